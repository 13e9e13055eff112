#include "payments/BankRoute.h"

#include "diskfiles/ControlCharacters.h"
#include "payments/BankFileLines.h"

namespace payments {

bool BankCodeAtFault(const SavedLine& line) { return line.bankCode.trimmed().isEmpty() || !line.bankRow; }

bool BankNamed(const SavedLine& line, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (line.bankName.contains(QLatin1String(name), Qt::CaseInsensitive)) return true;
  return false;
}

void CheckRoute(diskfiles::LineFaults& faults, const SavedLine& line, std::initializer_list<RouteCode> codes,
                bool ownBank) {
  using diskfiles::LineValue;
  const QString code = line.bankCode.trimmed();
  // A cash or cheque payment names no bank, and is told as what it is.
  if (code.isEmpty() && line.payTypeRow && !NamesBankTransfer(line.payTypeName)) return;
  if (code.isEmpty()) {
    faults.push_back({LineValue::Bank, QStringLiteral("it names no bank, so this file cannot tell which bank pays it")});
    return;
  }
  if (!line.bankRow) {
    // Told as the completions of the other files tell a line left out for it
    // (diskfiles::WithoutBankRow), its remedy apart.
    faults.push_back({LineValue::Bank, QStringLiteral("its bank code \"%1\" has no row in the payroll's bank codes, so "
                                                      "this file cannot tell which bank pays it")
                                           .arg(diskfiles::ShownValue(line.bankCode))});
    return;
  }
  if (ownBank) return;
  for (const RouteCode& route : codes)
    if ((line.*route.value).trimmed().isEmpty())
      faults.push_back({LineValue::Bank, QStringLiteral("its bank %1 (%2) has no %3 in the payroll's bank codes, and "
                                                        "this file routes the payment by it")
                                             .arg(diskfiles::ShownValue(code),
                                                  diskfiles::ShownValue(line.bankName.trimmed()),
                                                  QLatin1String(route.name))});
}

}  // namespace payments
