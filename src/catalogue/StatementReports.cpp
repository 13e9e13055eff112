#include "catalogue/StatementReports.h"

#include <QStringList>
#include <optional>

#include "annual/DeclaredYear.h"
#include "annual/StoredAmount.h"
#include "annual/frmEA_Form.h"
#include "catalogue/DataStepSupport.h"
#include "catalogue/LauncherSteps.h"
#include "catalogue/ReportDeclare.h"
#include "foundation/AccessFilter.h"
#include "foundation/DBConnection.h"
#include "foundation/Lookup.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/SqlText.h"
#include "platform/db/SqlTextList.h"
#include "platform/forms/Forms.h"

namespace {

using DataStep::ColumnText;
using DataStep::Guarded;
using DataStep::Pass;

const QString kEaForm = QStringLiteral("EA_Form");
const QString kEcForm = QStringLiteral("EC_Form");
const QString kBorangE = QStringLiteral("Borang E");

// The employer's tax number printed on the statements: Kota Kinabalu's and
// Kuala Lumpur's for their areas (compared exactly), Kuching's for any other.
const char* BranchTaxNumberColumn(const QString& taxArea) {
  if (taxArea == QLatin1String("KK")) return "Kota_Kinabalu_Tax_Code";
  if (taxArea == QLatin1String("KL")) return "Kuala_Lumpur_Tax_Code";
  return "Kuching_Tax_Code";
}

// The user's restriction behind " AND Employee.EMPLOYEE_NO "; "" for none.
QString AccessCondition() {
  const QString filter = SystemFunction::GetAccessFilter(QStringLiteral("Employee_No"), SystemFunction::UserId);
  return filter.trimmed().isEmpty() ? QString() : " AND Employee.EMPLOYEE_NO " + filter;
}

// The employees ticked on the statement screen, in list order.
QStringList TickedEmployees(const frmEA_Form& screen) {
  QStringList employees;
  const forms::ListItemCollection& items = screen.ListViewEAForm.ListItems();
  for (int i = 1; i <= items.Count(); ++i)
    if (items(i).Checked()) employees << items(i).SubItems(1);
  return employees;
}

QString EmployeeCondition(const QStringList& employees) {
  return employees.isEmpty() ? QString() : " AND Employee.Employee_No IN (" + db::SqlTextList(employees) + ") ";
}

// The ticks of the statement screen limit a print of the year and tax area
// it lists; a print of another (the launcher's own View Report, its Year or
// Branch changed since the screen was opened) takes every statement.
QString ScreenEmployeeCondition(const QString& year, const QString& taxArea) {
  const frmEA_Form& screen = forms::Forms::get<frmEA_Form>();
  if (screen.txtYear.Text() != year || screen.txtTax_Area.Text() != taxArea) return {};
  return EmployeeCondition(TickedEmployees(screen));
}

// The two statement queries up to their payslips. Their rows carry the
// statement's year and tax area, by which the definition files select and
// page the statements, and the statement's own designation, as the
// statement screen shows and saves it. The EC's carry every amount the EA
// declares: those it has no line of its own for (the bonus first among
// them) it declares in its salary line.
const char* const kEaSelect =
    "SELECT `Employee`.`Employee_No`, `Payslip`.`Pay_Date`, `Employee`.`Terminate_Date`, "
    "`Employee`.`Commencing_Date`, `Employee`.`Tax_Area`, `Employee`.`Employee_Name`, `Payslip`.`Basic`, "
    "`Payslip`.`Overtime`, `Payslip`.`Allowance`, `Payslip`.`LeavePay`, `Payslip`.`AdjPay`, `Payslip`.`Others`, "
    "`Payslip`.`Bonus`, `Employee`.`Tax_Code`, `Employee`.`New_IC_No`, `Employee`.`EPF_Code`, "
    "`EA_Form_New`.`EA_Year`, `Payslip`.`TaxAfterZakat`, `EA_Form_New`.`Job_Designation`, "
    "`Employee`.`Passport_No`, `Employee`.`SOCSO_Code`, "
    "`EA_Form_New`.`Number_Of_Children`, `EA_Form_New`.`Date_Of_Commencement`, "
    "`EA_Form_New`.`Date_Of_Cessation`, `EA_Form_New`.`Gross_Salary_Amt`, `EA_Form_New`.`Bonus_Amt`, "
    "`EA_Form_New`.`Details_Of_Payment`, `EA_Form_New`.`Gross_Tip_Amt`, `EA_Form_New`.`Income_Tax_Amt`, "
    "`EA_Form_New`.`Employee_Share_Amt`, `EA_Form_New`.`Gratuity_Amt`, `EA_Form_New`.`Gratuity_Period_From`, "
    "`EA_Form_New`.`Gratuity_Period_To`, `EA_Form_New`.`Type_Of_Income_A`, `EA_Form_New`.`Type_Of_Income_B`, "
    "`EA_Form_New`.`Type_Of_Income_Amt`, `EA_Form_New`.`Benefits`, `EA_Form_New`.`Benefits_Amt`, "
    "`EA_Form_New`.`Living_Address`, `EA_Form_New`.`Values_Of_Living_Amt`, `EA_Form_New`.`Refund_From_Amt`, "
    "`EA_Form_New`.`Compensation_Amt`, `EA_Form_New`.`Pension_Amt`, `EA_Form_New`.`Annuities_Amt`, "
    "`EA_Form_New`.`Total_Pension`, `EA_Form_New`.`Monthly_Tax_Amt`, `EA_Form_New`.`CP_38_Amt`, "
    "`EA_Form_New`.`Zakat_Amt`, `EA_Form_New`.`Relief_Amt`, `EA_Form_New`.`Zakat_Other_Amt`, "
    "`EA_Form_New`.`Qualifying_Child_Relief_Amt`, `EA_Form_New`.`Name_Provident_Fund`, "
    "`EA_Form_New`.`Amount_Compulsory_EPF`, `EA_Form_New`.`SOCSO_Amt`, `EA_Form_New`.`Tax_Exempt_Amt`, "
    "`EA_Form_New`.`EA_Date`, `EA_Form_New`.`Approved_Donations`, `EA_Form_New`.`TAX_Area` "
    "FROM   (`EA_Form_New` `EA_Form_New` INNER JOIN `Employee` `Employee` ON "
    "`Employee`.`Employee_No`=`EA_Form_New`.`Employee_No`) ";

const char* const kEcSelect =
    "SELECT `Employee`.`Employee_Name`, `Employee`.`Employee_No`, `Employee`.`IC_No`, "
    "`EA_Form_New`.`Job_Designation`, `EA_Form_New`.`Gross_Salary_Amt`, "
    "`EA_Form_New`.`Gratuity_Period_To`, `EA_Form_New`.`Gratuity_Period_From`, `EA_Form_New`.`Gratuity_Amt`, "
    "`EA_Form_New`.`Benefits`, `EA_Form_New`.`Benefits_Amt`, `EA_Form_New`.`Benefit_Of_Leave_Passage_For_Travel`, "
    "`EA_Form_New`.`Type_Of_Income_B`, `EA_Form_New`.`Type_Of_Income_A`, `EA_Form_New`.`Type_Of_Income_Amt`, "
    "`EA_Form_New`.`Qualifying_Child_Relief_Amt`, `EA_Form_New`.`Zakat_Amt`, `EA_Form_New`.`CP_38_Amt`, "
    "`EA_Form_New`.`Monthly_Tax_Amt`, `EA_Form_New`.`Zakat_Other_Amt`, `EA_Form_New`.`Relief_Amt`, "
    "`EA_Form_New`.`SOCSO_Amt`, `EA_Form_New`.`Amount_Compulsory_EPF`, `EA_Form_New`.`EA_Date`, "
    "`EA_Form_New`.`Tax_Exempted_Type_1`, `EA_Form_New`.`Tax_Exempted_Type_2`, `EA_Form_New`.`Tax_Exempted_Type_3`, "
    "`EA_Form_New`.`Tax_Exempted_Type_4`, `EA_Form_New`.`Tax_Exempted_Amout_1`, `EA_Form_New`.`Tax_Exempted_Amout_2`, "
    "`EA_Form_New`.`Tax_Exempted_Amout_3`, `EA_Form_New`.`Tax_Exempted_Amout_4`, "
    "`EA_Form_New`.`Number_Of_Children`, `EA_Form_New`.`Date_Of_Commencement`, `EA_Form_New`.`Date_Of_Cessation`, "
    "`EA_Form_New`.`Department`, `Employee`.`EPF_Code`, `EA_Form_New`.`IC_No`, `EA_Form_New`.`Passport_No`, "
    "`Payslip`.`Pay_Period`, `EA_Form_New`.`Approved_Donations`, `EA_Form_New`.`EA_Year`, `EA_Form_New`.`TAX_Area`, "
    "`EA_Form_New`.`Bonus_Amt`, `EA_Form_New`.`Gross_Tip_Amt`, `EA_Form_New`.`Income_Tax_Amt`, "
    "`EA_Form_New`.`Employee_Share_Amt`, `EA_Form_New`.`Values_Of_Living_Amt`, `EA_Form_New`.`Refund_From_Amt`, "
    "`EA_Form_New`.`Compensation_Amt`, `EA_Form_New`.`Pension_Amt`, `EA_Form_New`.`Annuities_Amt` "
    "FROM   (`EA_Form_New` `EA_Form_New` INNER JOIN `Employee` `Employee` ON "
    "`Employee`.`Employee_No`=`EA_Form_New`.`Employee_No`) ";

const char* const kBorangEColumns =
    "SELECT `EA_Form_New`.`Employee_Name`, `Employee`.`Tax_Code`, `EA_Form_New`.`Category_Of_Employee`, "
    "`EA_Form_New`.`Tax_Borne_By_Employee`, `EA_Form_New`.`Number_Of_Children`, "
    "`EA_Form_New`.`Qualifying_Child_Relief_Amt`, `EA_Form_New`.`Gross_Salary_Amt`, `EA_Form_New`.`Benefits_Amt`, "
    "`EA_Form_New`.`Values_Of_Living_Amt`, `EA_Form_New`.`Employee_Share_Amt`, `EA_Form_New`.`Tax_Exempt_Amt`, "
    "`EA_Form_New`.`Relief_Amt`, `EA_Form_New`.`Zakat_Other_Amt`, `EA_Form_New`.`Amount_Compulsory_EPF`, "
    "`EA_Form_New`.`Zakat_Amt`, `EA_Form_New`.`Monthly_Tax_Amt`, `EA_Form_New`.`CP_38_Amt`, `Employee`.`IC_No`, "
    "`Employee`.`Employee_No`, `Employee`.`Employee_Name`, `Employee`.`Passport_No`, `EA_Form_New`.`EA_Year`, "
    "`EA_Form_New`.`TAX_Area`, `Employee`.`Commencing_Date`, `Employee`.`Terminate_Date`, `EA_Form_New`.`Bonus_Amt` "
    " FROM   `EA_Form_New` `EA_Form_New` INNER JOIN `Employee` `Employee` ON "
    "`EA_Form_New`.`Employee_No`=`Employee`.`Employee_No` ";

const char* const kListingColumns =
    "SELECT `EA_Form_New`.`Employee_No`, `EA_Form_New`.`Employee_Name`, `EA_Form_New`.`IC_No`, `Employee`.`Tax_Code`, "
    "`EA_Form_New`.`Category_Of_Employee`, `EA_Form_New`.`Number_Of_Children`, `EA_Form_New`.`Gross_Salary_Amt`, "
    "`EA_Form_New`.`Bonus_Amt`, `EA_Form_New`.`Benefits_Amt`, `EA_Form_New`.`Tax_Exempt_Amt`, "
    "`EA_Form_New`.`Amount_Compulsory_EPF`, `EA_Form_New`.`SOCSO_Amt`, `EA_Form_New`.`Zakat_Amt`, "
    "`EA_Form_New`.`Monthly_Tax_Amt`, `EA_Form_New`.`CP_38_Amt`, `EA_Form_New`.`EA_Year`, `EA_Form_New`.`TAX_Area` "
    "FROM `EA_Form_New` INNER JOIN `Employee` ON `EA_Form_New`.`Employee_No`=`Employee`.`Employee_No` ";

// The statements of the tax area that hold an amount and declare their
// employee's year, the area compared as chosen: a moved employee's year
// prints once, under his present area where his statement there holds an
// amount, else under the area he left.
QString AreaCondition(const QString& taxArea) {
  return "`EA_Form_New`.`TAX_Area`=" + db::SqlLiteral(taxArea) + " AND " + annual::DeclaresTheYear();
}

// One row per payslip of the year of each employee whose statement of the
// year and area is printed, each carrying that one statement; one row
// without a payslip for a statement of someone not paid in the year that
// holds an amount typed on it.
QString StatementQuery(const QString& tag, const QString& taxArea, const QString& year,
                       const QString& employeeCondition, const QString& accessCondition) {
  return QString::fromLatin1(tag == kEaForm ? kEaSelect : kEcSelect) + annual::PayslipsOfTheYear() + "WHERE  " +
         AreaCondition(taxArea) + "   AND `EA_Form_New`.`EA_Year`= " + db::SqlLiteral(year) + " " +
         employeeCondition + accessCondition + " ORDER BY `Employee`.`Employee_Name`";
}

// Names, whatever is ticked, the employees of the user's access whose year
// the print of the area leaves out, after the statements it leaves out as an
// amount of theirs is stored as no amount.
void TellLeftOut(const QString& year, const QString& taxArea, const QString& leftOutOf,
                 const std::vector<annual::UnreadAmount>& unread = {}) {
  annual::TellLeftOut(year, taxArea, AccessCondition(), leftOutOf, QStringLiteral("EA/EC Form"),
                      annual::UnreadAmountsNote(unread, annual::LeftOutAsUnread(year, leftOutOf)));
}

// The statements the query reads as the print takes them, each amount its
// figure to the sen, handed to the report; those it leaves out as an amount
// is stored as no amount.
std::vector<annual::UnreadAmount> HandStatements(report::ReportDocument& report, const QString& query) {
  annual::StatementRows read = annual::ToTheSen(DBConnection::CompanyConnection().OpenRecordset(query));
  report.SetDataSource(std::move(read.rows));
  return std::move(read.unread);
}

// The EA details listing's rows: every statement of the year and tax area
// that holds an amount and declares its employee's year, in name order, as
// the definition's own query reads them.
QString ListingQuery(const QString& taxArea, const QString& year) {
  return QString::fromLatin1(kListingColumns) + "WHERE `EA_Form_New`.`EA_Year`=" + db::SqlLiteral(year) + " AND " +
         AreaCondition(taxArea) + " ORDER BY `EA_Form_New`.`Employee_Name`, `EA_Form_New`.`Employee_No`";
}

// The least gross salary listed, as a number for the query; none when the
// setting is empty or not a number.
QString ThresholdCondition() {
  bool isNumber = false;
  const double threshold =
      SystemFunction::LookupValue(QStringLiteral("Annual_Gross_Remuneration"), QStringLiteral("tblSystem_Parameter"), {})
          .trimmed()
          .toDouble(&isNumber);
  return isNumber ? " AND `EA_Form_New`.`Gross_Salary_Amt` >=" + QString::number(threshold, 'g', 15) : QString();
}

// One row per statement of the year and tax area that holds an amount and
// declares its employee's year, as the EA forms and the Borang E file hold
// them: those at or above the threshold or, when the setting asks for it, those
// with monthly tax deducted within the user's access.
QString BorangEQuery(const QString& taxArea, const QString& year, const QString& employeeCondition) {
  QString switchText;
  Guarded([&] {
    switchText = SystemFunction::LookupValue(QStringLiteral("ShowMTDMoreThan0"), QStringLiteral("tblSystem_Parameter"), {});
  });
  QString condition;
  if (switchText == QLatin1String("YES")) {
    condition = AccessCondition() + employeeCondition + " AND " +
                annual::ShowsAnAmountAboveNothing(QStringLiteral("`EA_Form_New`.`Monthly_Tax_Amt`"));
  } else {
    condition = employeeCondition;
    Guarded([&] { condition += ThresholdCondition(); });
  }
  return QString::fromLatin1(kBorangEColumns) + "WHERE  `EA_Form_New`.`EA_Year`=" + db::SqlLiteral(year) + " AND " +
         AreaCondition(taxArea) + " " + condition +
         " ORDER BY `Employee`.`Employee_Name`";
}

void PrepareStatements(const QString& tag, const QString& year, const QString& taxArea,
                       const std::optional<db::Recordset>& company) {
  Pass(4, ColumnText(company, BranchTaxNumberColumn(taxArea)));
  if (company)
    Pass(3, ColumnText(company, "Company_Name").value_or(QString()) + " (" +
                ColumnText(company, "Company_Registration_Number").value_or(QString()) + ")");
  for (const auto& [position, column] : {std::pair{5, "Person_In_Charge"}, {6, "Position"}, {7, "Contact_Telephone_1"}})
    if (company) Pass(position, ColumnText(company, column).value_or(QString()));
  if (tag == kEcForm && company) Pass(8, ColumnText(company, "Company_Address_Line_1").value_or(QString()));

  const QString employees = ScreenEmployeeCondition(year, taxArea);
  const QString query = StatementQuery(tag, taxArea, year, employees, AccessCondition());
  report::ReportDocument& report = ReportDeclare::OpenedReport();
  report.SetSQLQueryString(query);
  std::vector<annual::UnreadAmount> unread;
  Guarded([&] { unread = HandStatements(report, query); });
  Guarded([&] { TellLeftOut(year, taxArea, QStringLiteral("this print"), unread); });
}

}  // namespace

void PrepareStatementReport(const LauncherValues& launcher, LauncherSteps& steps) {
  const QString tag = launcher.tag;
  const QString year = DataStep::TextField(launcher, 1);
  const QString taxArea = DataStep::ComboBoxField(launcher, 1);
  const std::optional<db::Recordset> company = DataStep::FirstRow(
      "SELECT Kuching_Tax_Code, Company_Registration_Number, Kuala_Lumpur_Tax_Code, Kota_Kinabalu_Tax_Code, "
      "Company_Id, Company_Name, Company_Address_Line_1, Person_In_Charge, IC_No, [Position], SOCSO_Code, "
      "Contact_Telephone_1 FROM SA_Company_Profile WHERE Company_Id = " +
      db::SqlLiteral(SystemFunction::CompanyId));
  Pass(1, year);
  Pass(2, taxArea);
  if (tag == kEaForm || tag == kEcForm) {
    Guarded([&] { PrepareStatements(tag, year, taxArea, company); });
    steps.SetTag(QString());
    return;
  }
  Guarded([&] { steps.PrintBrangEAOrEAPayslipDetail(); });
  if (tag != kBorangE) {
    // The listing reads the statements as the prints do, each amount its
    // figure in whole sen, one stored as no amount leaving its statement out.
    std::vector<annual::UnreadAmount> unread;
    Guarded([&] { unread = HandStatements(ReportDeclare::OpenedReport(), ListingQuery(taxArea, year)); });
    Guarded([&] { TellLeftOut(year, taxArea, QStringLiteral("this listing"), unread); });
    return;
  }
  const QString employees = ScreenEmployeeCondition(year, taxArea);
  std::vector<annual::UnreadAmount> unread;
  Guarded([&] {
    report::ReportDocument& report = ReportDeclare::OpenedReport();
    report.SetSQLQueryString(BorangEQuery(taxArea, year, employees));
    unread = HandStatements(report, report.SQLQueryString());
  });
  Guarded([&] { TellLeftOut(year, taxArea, QStringLiteral("this print"), unread); });
}
