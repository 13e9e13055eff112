#include "catalogue/BuiltSummaryReports.h"

#include <QStringList>

#include "builders/PayrollSummaryRows.h"
#include "catalogue/DataStepSupport.h"
#include "catalogue/LauncherSteps.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"
#include "foundation/DBConnection.h"
#include "foundation/PayModeCondition.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"

namespace {

using DataStep::ComboBoxField;
using DataStep::Guarded;
using DataStep::Pass;
using DataStep::TextField;

const QString kStaging = QStringLiteral("Report_Payslip_Summary_TempA");
const QString kStatutorySummary = QStringLiteral("Monthly Statutory Summary");
const QString kRaceAndSex = QStringLiteral("Race And Sex Statistics Report");

// The ticked business units: their codes in the builder's list form, and the
// codes as the heading prints them ("All" when every unit is taken).
struct BusinessUnits {
  QStringList codes;  // empty when every unit is taken
  QString list;
  QString heading;
};

BusinessUnits ChosenUnits(const LauncherValues& launcher) {
  const QStringList codes = DataStep::TickedBusinessUnits(launcher);
  const QString heading = DataStep::TickedHeading(codes, static_cast<int>(launcher.businessUnits.size()));
  if (heading == QLatin1String("All")) return {{}, QString(), heading};
  QString list;
  for (const QString& code : codes) list += '\'' + code + "', ";
  return {codes, list, heading};
}

// The pay-mode field's code: "ALL" for every mode, else the text's first
// letter ("D" for "D" and for "Daily").
QString PayModeCode(const QString& payMode) {
  if (payMode == QLatin1String("ALL") || payMode.isEmpty()) return QStringLiteral("ALL");
  return payMode.left(1);
}

// The pay-mode field's LIKE pattern: every mode, or the mode of its code.
QString PayModePattern(const QString& payMode) {
  const QString code = PayModeCode(payMode);
  return code == QLatin1String("ALL") ? QStringLiteral("%") : code + '%';
}

// The viewer is closed and the clerk told why when a builder fails: a report
// of what it could not build would print none or another request's figures.
bool NotBuilt(const QString& what, const QString& reason) {
  forms::Forms::Unload<frmCrystal_Report>();
  if (!reason.isEmpty())
    forms::Ui::Current().MsgBox(what + " could not be prepared, so it is not shown: " + reason,
                                forms::vbOKOnly + forms::vbExclamation);
  return false;
}

// Runs a builder; false (the clerk told why) when it fails. A builder that
// met stored amounts that are none passes them to the runner, which names
// each in the viewer.
template <class Operation>
bool Built(const QString& what, Operation operation) {
  try {
    return operation() || NotBuilt(what, QString());
  } catch (const db::DbError& error) {
    if (!error.NoAmounts().empty()) throw;
    return NotBuilt(what, error.Text());
  } catch (const std::runtime_error& error) {
    return NotBuilt(what, QString::fromStdString(error.what()));
  }
}

// Copies the payroll of the launcher's range, pay mode and business units
// into the temporary database and lays out the summary's rows there. The
// copy tells its own failure; either failure shows no report.
bool BuildPayrollSummary(const QString& what, LauncherSteps& steps, QString payMode, QString businessUnits,
                         const std::optional<PayrollSummaryRows::EmployeeRange>& employees) {
  return Built(what, [&] { return steps.InsertIntoMonthlyPayrollSummaryTemp(payMode, businessUnits); }) &&
         Built(what, [&] {
           PayrollSummaryRows::Stage(DBConnection::TempDbConnection(),
                                     DBConnection::CompanyConnection().DatabasePath(), kStaging, employees);
           steps.RunUpdateSQL(QStringLiteral("A"));
           return true;
         });
}

std::optional<QString> CompanyName() {
  return DataStep::FirstRowText(QStringLiteral("SELECT Company_Name FROM SA_Company_Profile "), "Company_Name");
}

// "Daily PaySlip Summary By Project" and "Monthly PaySlip Summary": the
// daily-paid or the monthly-paid, in the employee range.
bool PayslipSummary(const QString& reportName, const LauncherValues& launcher, LauncherSteps& steps) {
  const bool daily = reportName.startsWith(QLatin1String("Daily"));
  const BusinessUnits units = ChosenUnits(launcher);
  const QString employeeFrom = ComboBoxField(launcher, 1);
  const QString employeeTo = ComboBoxField(launcher, 2);
  if (!BuildPayrollSummary("The payslip summary", steps, daily ? QStringLiteral("D") : QStringLiteral("M"),
                           units.list, PayrollSummaryRows::EmployeeRange{employeeFrom, employeeTo}))
    return false;
  Pass(1, CompanyName());
  Pass(2, daily ? QStringLiteral("Daily") : QStringLiteral("Monthly"));
  Pass(3, DataStep::DayMonthYear(TextField(launcher, 1)));
  Pass(4, DataStep::DayMonthYear(TextField(launcher, 2)));
  Pass(5, employeeFrom);
  Pass(6, employeeTo);
  Pass(7, units.heading);
  return true;
}

bool MonthlyPayrollSummary(const LauncherValues& launcher, LauncherSteps& steps) {
  const BusinessUnits units = ChosenUnits(launcher);
  const QString payMode = ComboBoxField(launcher, 1);
  if (!BuildPayrollSummary("The payroll summary", steps, PayModePattern(payMode), units.list, std::nullopt))
    return false;
  Pass(1, CompanyName());
  Pass(2, DataStep::DayMonthYear(TextField(launcher, 1)));
  Pass(3, DataStep::DayMonthYear(TextField(launcher, 2)));
  Pass(4, DataStep::PayModeWord(payMode));
  Pass(5, units.heading);
  return true;
}

// The statutory summary of the same menu reads the company's payroll itself:
// the payslips of the screen's pay dates and pay mode, of the ticked business
// units only when not every unit is ticked (the blank unit holding those
// without a code); its heading names each choice.
void StatutorySummary(const LauncherValues& launcher) {
  const BusinessUnits units = ChosenUnits(launcher);
  Pass(1, TextField(launcher, 1));
  Pass(2, TextField(launcher, 2));
  Pass(3, CompanyName());
  Pass(4, PayModeCode(ComboBoxField(launcher, 1)));
  Pass(5, units.heading);
  if (units.codes.isEmpty()) return;
  Guarded([&] {
    ReportDeclare::OpenedReport().SelectOnly({QStringLiteral("Payslip"), QStringLiteral("BU_Code"), units.codes, true});
  });
}

// The heading of both reports of the statistics screen: the company, the
// pay dates and the pay mode chosen.
void PassStatisticsChoices(const LauncherValues& launcher) {
  Pass(1, CompanyName());
  Pass(2, DataStep::DayMonthYear(TextField(launcher, 1)));
  Pass(3, DataStep::DayMonthYear(TextField(launcher, 2)));
  Pass(4, DataStep::PayModeWord(ComboBoxField(launcher, 1)));
}

// "Race And Sex Statistics Report", a choice of "Position And Sex
// Statistics": the employees of the payroll copied for the screen's pay dates
// and pay mode, every business unit (the screen lists none). When the copy
// cannot be made (it is told) no report is shown.
bool RaceAndSexStatistics(const LauncherValues& launcher, LauncherSteps& steps) {
  QString pattern = PayModePattern(ComboBoxField(launcher, 1));
  QString everyUnit;
  if (!Built("The race and sex statistics", [&] {
        DBConnection::OpenTempConnection(QStringLiteral("Temp"));
        return steps.InsertIntoMonthlyPayrollSummaryTemp(pattern, everyUnit);
      }))
    return false;
  PassStatisticsChoices(launcher);
  return true;
}

// The screen's own report counts the same people as its race and sex
// statistics: those of the pay mode paid between the two pay dates, each
// once, by the company's employee table as it stands. When they cannot be
// read, no one is counted rather than every employee.
void PositionAndSexStatistics(const LauncherValues& launcher) {
  QStringList paid;
  Guarded([&] {
    const db::Recordset rows = DBConnection::CompanyConnection().OpenRecordset(
        "SELECT DISTINCT Employee_No FROM Payslip WHERE " +
        DataStep::StoredDateRange(QStringLiteral("Pay_Date"), TextField(launcher, 1), TextField(launcher, 2)) +
        SystemFunction::PayModeCondition(QStringLiteral("Pay_Mode"), PayModePattern(ComboBoxField(launcher, 1))));
    for (const db::Recordset::Row& row : rows.Rows()) paid << row[0].toString();
  });
  Guarded([&] {
    ReportDeclare::OpenedReport().SelectOnly({QStringLiteral("Employee"), QStringLiteral("Employee_No"), paid});
  });
  PassStatisticsChoices(launcher);
}

// "Manpower Position Report": the head counts of the company and its sister
// company. When the tables cannot be made (it is told) no report is shown.
bool ManpowerPosition(const LauncherValues& launcher, LauncherSteps& steps) {
  if (!Built("The manpower position report", [&] { return steps.ManPowerPositionReport(); })) return false;
  Pass(1, DataStep::DayMonthYear(TextField(launcher, 1)));
  Pass(2, DataStep::DayMonthYear(TextField(launcher, 2)));
  return true;
}

}  // namespace

bool PrepareBuiltSummaryReport(const QString& reportName, const LauncherValues& launcher, LauncherSteps& steps) {
  if (reportName == QLatin1String("Position And Sex Statistics")) {
    if (ComboBoxField(launcher, 2) == kRaceAndSex) return RaceAndSexStatistics(launcher, steps);
    PositionAndSexStatistics(launcher);
    return true;
  }
  if (reportName == QLatin1String("Manpower Position Report")) return ManpowerPosition(launcher, steps);
  if (launcher.tag == kStatutorySummary) {
    if (reportName == QLatin1String("Monthly Payroll Summary")) StatutorySummary(launcher);
    return true;
  }
  if (!Built("The summary", [] {
        DBConnection::OpenTempConnection(QStringLiteral("Temp"));
        return true;
      }))
    return false;
  if (reportName == QLatin1String("Monthly Payroll Summary")) return MonthlyPayrollSummary(launcher, steps);
  return PayslipSummary(reportName, launcher, steps);
}
