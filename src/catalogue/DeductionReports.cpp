#include "catalogue/DeductionReports.h"

#include "catalogue/DataStepSupport.h"
#include "catalogue/frmCrystal_Report.h"
#include "diskfiles/ShownValue.h"
#include "foundation/Clocks.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/SqlText.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"
#include "platform/winenv/Settings.h"

namespace {

using DataStep::ColumnText;
using DataStep::FirstRow;
using DataStep::Pass;

const QString kCompanyQuery = QStringLiteral(
    "SELECT Company_Id, Company_Name, Company_Address_Line_1, Person_In_Charge, IC_No, [Position], "
    "Kuching_Address, Kuala_Lumpur_Address, Kota_Kinabalu_Address FROM SA_Company_Profile ");

// The pay period is written mm-yyyy: its month and its year.
QString Month(const LauncherValues& launcher) { return DataStep::TextField(launcher, 1).left(2); }
QString Year(const LauncherValues& launcher) { return DataStep::TextField(launcher, 1).right(4); }

// Who signs is the company's own choice, kept in the settings; the name
// below when they name nobody.
QString PtptnSignatory() {
  return winenv::Settings::Value(QStringLiteral("PTPTN/Signatory")).value_or(QStringLiteral("ZORV KELU ANIX"));
}

// A signatory without a person-in-charge row would sign a blank block: the
// clerk is told whom to add instead, and no report is shown.
bool RefuseUnknownSignatory(const QString& signatory) {
  forms::Forms::Unload<frmCrystal_Report>();
  forms::Ui::Current().MsgBox(
      QStringLiteral("The PTPTN list is signed by %1 (the setting PTPTN/Signatory of breltpay.ini), who is not "
                     "in the person-in-charge list. Add that person to the list, or name another person in the "
                     "setting, and ask for the report again.")
          .arg(diskfiles::QuotedValue(signatory)),
      forms::vbExclamation, QStringLiteral("PTPTN"));
  return false;
}

bool Ptptn(const LauncherValues& launcher) {
  SystemFunction::GetLocalDateTime();
  const QString signatory = PtptnSignatory();
  const QString personQuery = "SELECT Name, IC_No, [Position], Contact_No FROM tblPerson_In_Charge WHERE Name = " +
                              db::SqlLiteral(signatory);
  const std::optional<db::Recordset> person = FirstRow(personQuery);
  if (!person) return RefuseUnknownSignatory(signatory);
  const std::optional<db::Recordset> company = FirstRow(kCompanyQuery);
  Pass(1, ColumnText(company, "Company_Name"));
  Pass(2, ColumnText(company, "Company_Address_Line_1"));
  Pass(3, ColumnText(person, "Name"));
  Pass(4, ColumnText(person, "IC_No"));
  Pass(5, ColumnText(person, "Position"));
  // Position 6 takes both, the contact number first.
  Pass(6, ColumnText(person, "Contact_No"));
  Pass(6, SystemFunction::TodayDate);
  Pass(7, Month(launcher));
  Pass(8, Year(launcher));
  return true;
}

void TabungHaji(const LauncherValues& launcher) {
  const std::optional<db::Recordset> company = FirstRow(kCompanyQuery);
  Pass(1, ColumnText(company, "Company_Name"));
  Pass(2, ColumnText(company, "Company_Address_Line_1"));
  Pass(3, Month(launcher));
  Pass(4, Year(launcher));
}

}  // namespace

bool PrepareDeductionReport(const QString& reportName, const LauncherValues& launcher) {
  if (reportName == QLatin1String("PTPTN")) return Ptptn(launcher);
  if (reportName == QLatin1String("Tabung Haji")) TabungHaji(launcher);
  return true;
}
