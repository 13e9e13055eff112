/*
 * Reads the allotment file's company values from the program's settings, each under a key formed
 * from the company id, and falls back to fixed defaults when a key is absent.
 */
#include "payments/HomeAllotmentBankSettings.h"

#include "foundation/SystemGlobals.h"
#include "platform/winenv/Settings.h"

namespace HomeAllotmentBankSettings {
namespace {

QString Setting(const char* name, const QString& fallback) {
  // The key is a group named from the company id, then a slash and the setting's name, so each
  // company keeps its own values.
  const QString key = "Maybank_" + SystemFunction::CompanyId + "/" + QString::fromLatin1(name);
  return winenv::Settings::Value(key).value_or(fallback);
}

}  // namespace

MaybankAllotment::Company Company() {
  const QString contraName = SystemFunction::CompanyId.contains(QLatin1String("KDT_RN"))
                                 ? QStringLiteral("Brelt Engineering Service Sdn Bhd")
                                 : QStringLiteral("Brelt Marine Sdn Bhd");
  return {Setting("Corporate_Code", QStringLiteral("brelt")), Setting("Disk_Batch_Code", QStringLiteral("n04")),
          Setting("Account_No", QString()), Setting("Originator_Id", QString()),
          Setting("Contra_Name", contraName)};
}

}  // namespace HomeAllotmentBankSettings
