#include "catalogue/AnnualReturnReports.h"

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <initializer_list>

#include "annual/DeclaredYear.h"
#include "builders/SenAmountSql.h"
#include "catalogue/DataStepSupport.h"
#include "catalogue/ReportDeclare.h"
#include "foundation/AccessFilter.h"
#include "foundation/DBConnection.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/SqlText.h"

namespace {

using DataStep::ComboBoxField;
using DataStep::Guarded;
using DataStep::Pass;
using DataStep::TextField;

// Each of a payslip's amounts as the report reads it: in whole sen by the one
// reading of a stored amount, under the column's own name, which the
// definition declares sen; the payslip's employee and number name one that
// is no amount.
QString PayslipAmounts(std::initializer_list<const char*> columns) {
  QStringList read;
  for (const char* column : columns) {
    const QString name = QString::fromLatin1(column);
    read << SenAmountSql("Payslip." + name, name, QStringLiteral("Payslip")) + " AS " + name;
  }
  return read.join(QStringLiteral(", "));
}

// The user's restriction behind the report's own prefix; "" for none.
QString AccessCondition(const QString& prefix) {
  const QString filter = SystemFunction::GetAccessFilter(QStringLiteral("Employee_No"), SystemFunction::UserId);
  return filter.trimmed().isEmpty() ? QString() : prefix + filter;
}

// One row per payslip of the year of each employee whose statement of the
// year and tax area holds an amount and declares his year, joined to that
// one statement, so that his year stands once; one row without a payslip
// for such a statement of someone not paid in the year, so that the summary
// holds the people the statements and the Borang E file hold. The clerk is
// told whom the summary leaves out and where each one's year is declared.
// The rows carry the area for the heading.
void EaSummaryReturn(const LauncherValues& launcher) {
  const QString year = TextField(launcher, 1);
  const QString taxArea = ComboBoxField(launcher, 1);
  const QString access = AccessCondition(QStringLiteral(" AND Employee.EMPLOYEE_NO "));
  Pass(1, year);
  Pass(2, launcher.employeeResignTicked ? QStringLiteral("YES") : QStringLiteral("NO"));
  const QString query =
      "SELECT Employee.Employee_Name, Employee.Employee_No, Payslip.Pay_Date, Employee.Tax_Code, " +
      PayslipAmounts({"TaxAfterZakat"}) + ", Employee.IC_No, " +
      PayslipAmounts({"Basic", "Overtime", "Allowance", "LeavePay", "Bonus", "AdjPay", "Others"}) +
      ", Employee.Terminate_Date, Employee.Commencing_Date, " + PayslipAmounts({"ThisZakat"}) +
      ", Employee.Tax_Area, EA_Form_New.EA_Year, EA_Form_New.TAX_Area FROM (EA_Form_New INNER JOIN "
      "Employee ON Employee.Employee_No = EA_Form_New.Employee_No) " +
      annual::PayslipsOfTheYear() + "WHERE EA_Form_New.EA_Year = " +
      db::SqlLiteral(year) + " and EA_Form_New.TAX_Area= " + db::SqlLiteral(taxArea) + " and " +
      annual::DeclaresTheYear() + " " + access;
  Guarded([&] { ReportDeclare::OpenedReport().SetDataSource(DBConnection::CompanyConnection().OpenRecordset(query)); });
  Guarded([&] {
    annual::TellLeftOut(year, taxArea, access, QStringLiteral("this summary"), QStringLiteral("EA Summary Return"));
  });
}

// A launcher month, "mm-yyyy" (the month in one or two digits), written
// with two; any other text as it is.
QString TwoDigitMonth(const QString& month) {
  const QStringList parts = month.trimmed().split('-');
  bool monthOk = false, yearOk = false;
  const int m = parts.value(0).toInt(&monthOk);
  const int y = parts.value(1).toInt(&yearOk);
  if (parts.size() != 2 || !monthOk || !yearOk || m < 1 || m > 12) return month;
  return QStringLiteral("%1-%2").arg(m, 2, 10, QChar('0')).arg(y, 4, 10, QChar('0'));
}

// A payslip's basic and overtime lines, added up per payslip under their
// tables' names: joined line by line, a payslip with two overtime lines would
// print, and be totalled, twice.
const QString kDaysPerPayslip = QStringLiteral(
    "(SELECT PaySlip_No, Sum(Total_Unit) AS Total_Unit FROM Payslip_Detail_Basic GROUP BY PaySlip_No) "
    "AS Payslip_Detail_Basic");
const QString kHoursPerPayslip = QStringLiteral(
    "(SELECT PaySlip_No, Sum(OT_Hrs) AS OT_Hrs FROM Payslip_Detail_Overtime GROUP BY PaySlip_No) "
    "AS Payslip_Detail_Overtime");

void PersonsEmployed(const LauncherValues& launcher) {
  const QString payMode = ComboBoxField(launcher, 3);
  const QString modes =
      payMode.trimmed().isEmpty() ? QStringLiteral("('H','M','D')") : "(" + db::SqlLiteral(payMode.trimmed()) + ")";
  const QString query =
      "SELECT Employee.Employee_Name, Employee.Employee_No, Employee.IC_No, Employee.Address, Employee.Sex, "
      "Employee.DOB, Employee.Commencing_Date, Employee.Terminate_Date, Payslip.Pay_Date, Nationality.Description, "
      "Position.Position_Description, Payslip_Detail_Basic.Total_Unit, Payslip.Pay_Mode, " +
      PayslipAmounts({"Basic", "Overtime"}) + ", Payslip_Detail_Overtime.OT_Hrs, " +
      PayslipAmounts({"Allowance", "LeavePay", "Bonus", "AdjPay", "Others"}) +
      ", Employee.Academic "
      "FROM   ((((Employee Employee INNER JOIN Payslip Payslip ON Employee.Employee_No=Payslip.Employee_No) "
      "LEFT OUTER JOIN Nationality Nationality ON Employee.Nationality=Nationality.Nationality_Code) LEFT OUTER JOIN " +
      kDaysPerPayslip + " ON Payslip.PaySlip_No=Payslip_Detail_Basic.PaySlip_No) LEFT OUTER JOIN " +
      kHoursPerPayslip + " ON Payslip.PaySlip_No=Payslip_Detail_Overtime.PaySlip_No) "
      "LEFT OUTER JOIN Position Position ON Payslip.Position_Code=Position.Position_Code "
      "WHERE  (Employee.Employee_No>=" +
      db::SqlLiteral(ComboBoxField(launcher, 1)) + " AND Employee.Employee_No<=" +
      db::SqlLiteral(ComboBoxField(launcher, 2)) + ") AND Payslip.Pay_Mode IN " + modes + " " +
      AccessCondition(QStringLiteral("AND Employee.Employee_No"));
  Pass(1, TwoDigitMonth(TextField(launcher, 1)));
  Pass(2, ComboBoxField(launcher, 1));
  Pass(3, ComboBoxField(launcher, 2));
  Pass(4, payMode.isEmpty() ? QStringLiteral("*") : payMode == QLatin1String("D") ? payMode : QStringLiteral("M"));
  ReportDeclare::OpenedReport().SetSQLQueryString(query);
}

// A launcher date as a date literal with the month's English abbreviation,
// #01-Mar-2024#; a text that is no date stays as it is between the signs.
QString DateLiteral(const QString& launcherDate) {
  const QString iso = DataStep::IsoDate(launcherDate);
  const QDate date = QDate::fromString(iso, QStringLiteral("yyyy-MM-dd"));
  return "#" + (date.isValid() ? QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy")) : launcherDate) + "#";
}

// The rows of View_Licensing_Report, one per payslip, under its name, read
// from the payslips themselves: the view passes the basic pay and the EPF
// share on as stored, and names no payslip by which one that is no amount
// could be told.
QString LicensingRows() {
  return "(SELECT Category.Description, Employee.Employee_Name, IIf(Employee.Foreign_Workers <> 0, 'Foreign', "
         "IIf(Race.Category_Code = 'BUMIPURA', 'Bumiputra', 'Non-Bumiputra')) AS [Bumiputra-Foreign], "
         "[Position].Position_Description, Employee.Race, Employee.State, Employee.IC_No, " +
         PayslipAmounts({"EESEPF"}) + ", Employee.EPF_Code, Payslip.Pay_Date, Payslip.Employee_No, " +
         PayslipAmounts({"Basic"}) +
         ", Payslip.Pay_Mode, Employee.Academic FROM (((Payslip INNER JOIN Employee ON Employee.Employee_No = "
         "Payslip.Employee_No) LEFT JOIN Category ON Category.Category_Code = Payslip.BU_Code) LEFT JOIN Race ON "
         "Race.Race_Code = Employee.Race) LEFT JOIN [Position] ON [Position].Position_Code = Payslip.Position_Code) "
         "AS View_Licensing_Report ";
}

void MonthsWorked(const LauncherValues& launcher) {
  const QString payMode = ComboBoxField(launcher, 3);
  const QString query =
      "SELECT Description, Employee_Name, [Bumiputra-Foreign], Position_Description, Race, State, IC_No, EESEPF, "
      "EPF_Code, Pay_Date, Employee_No, Basic, Pay_Mode, Academic FROM   " + LicensingRows() +
      "WHERE  Employee_No <> '' AND Pay_Date >= " +
      DateLiteral(TextField(launcher, 1)) + " AND Pay_Date <= " + DateLiteral(TextField(launcher, 2)) + " " +
      AccessCondition(QStringLiteral("AND Employee_No")) + "  AND Employee_No Between " +
      db::SqlLiteral(ComboBoxField(launcher, 1)) + " AND " + db::SqlLiteral(ComboBoxField(launcher, 2)) +
      " ORDER BY [Bumiputra-Foreign], Position_Description ";
  const QString payModeTerm =
      payMode.isEmpty() ? QString() : QStringLiteral("{View_Licensing_Report.Pay_Mode} = {?PayMode} and ");
  report::ReportDocument& report = ReportDeclare::OpenedReport();
  report.SetRecordSelectionFormula("{@PayPeriodYearMonth} in {?PayPeriodFrom} to {?PayPeriodTo} and " + payModeTerm +
                                   "{View_Licensing_Report.Employee_No} in {?EmployeeNoFrom} to {?EmployeeNoTo}");
  Pass(1, DataStep::FirstRowText(QStringLiteral("SELECT Company_Name FROM SA_Company_Profile "), "Company_Name"));
  Pass(2, DataStep::IsoDate(TextField(launcher, 1)));
  Pass(3, DataStep::IsoDate(TextField(launcher, 2)));
  Pass(4, ComboBoxField(launcher, 1));
  Pass(5, ComboBoxField(launcher, 2));
  Pass(6, payMode);
  report.SetSQLQueryString(query);
}

}  // namespace

void PrepareAnnualReturnReport(const QString& reportName, const LauncherValues& launcher) {
  if (reportName == QLatin1String("EA Summary Return")) return Guarded([&] { EaSummaryReturn(launcher); });
  if (reportName == QLatin1String("Return Of Persons Employed")) return Guarded([&] { PersonsEmployed(launcher); });
  if (reportName == QLatin1String("Months Worked Report")) return Guarded([&] { MonthsWorked(launcher); });
}
