#include "catalogue/PayslipSummaryReports.h"

#include "catalogue/CodeRange.h"
#include "catalogue/DataStepSupport.h"
#include "catalogue/ReportDeclare.h"
#include "foundation/DBConnection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlText.h"

namespace {

using DataStep::ComboBoxField;
using DataStep::Guarded;
using DataStep::Pass;
using DataStep::TextField;

const QString kCompanyQuery = QStringLiteral(
    "SELECT Company_Id, Company_Name, Company_Address_Line_1, Person_In_Charge, IC_No, [Position], SOCSO_Code "
    "FROM SA_Company_Profile ");
const QString kCompanyNameQuery = QStringLiteral("SELECT Company_Name FROM SA_Company_Profile ");
const QString kDailyPayMode = QStringLiteral("D");

std::optional<QString> CompanyName(const QString& query) { return DataStep::FirstRowText(query, "Company_Name"); }

void SetSelection(const QString& formula) {
  Guarded([&] { ReportDeclare::OpenedReport().SetRecordSelectionFormula(formula); });
}

// Only Grade From decides whether the grade range selects.
void DailyPayslipSummary(const LauncherValues& launcher) {
  const std::optional<QString> company = CompanyName(kCompanyQuery);
  const QString gradeFrom = ComboBoxField(launcher, 3);
  QString formula = QStringLiteral(
      "{View_Monthly_PaySlip_Summary.Pay_Mode} = {?PayMode} and {@PayDate} in {?PayDateFrom} to {?PayDateTo} and "
      "{View_Monthly_PaySlip_Summary.Employee_No} in {?EmployeeNoFrom} to {?EmployeeNoTo}");
  if (!gradeFrom.isEmpty())
    formula += QStringLiteral(" and {View_Monthly_PaySlip_Summary.Grade} in {?GradeFrom} to {?GradeTo}");
  SetSelection(formula);
  Pass(1, company);
  Pass(2, kDailyPayMode);
  Pass(3, DataStep::IsoDate(TextField(launcher, 1)));
  Pass(4, DataStep::IsoDate(TextField(launcher, 2)));
  Pass(5, ComboBoxField(launcher, 1));
  Pass(6, ComboBoxField(launcher, 2));
  Pass(7, gradeFrom);
  Pass(8, ComboBoxField(launcher, 4));
}

void DailyPayslipExpenseSummary(const LauncherValues& launcher) {
  Pass(1, CompanyName(kCompanyNameQuery));
  Pass(2, kDailyPayMode);
  Pass(3, DataStep::IsoDate(TextField(launcher, 1)));
  Pass(4, DataStep::IsoDate(TextField(launcher, 2)));
}

// One row per position of the month's payslips in the range: its payslips,
// their basic pay and the average per payslip, in whole sen as the report
// declares them (each basic pay read by the one reading of a stored amount,
// the average to the sen). A payslip without a position is the blank
// position's, in the range and in the grouping alike, as the report engine
// reads a Null code beside a text. The clerk's texts go into the query
// quoted.
QString AveragePaySql(const QString& month, const QString& positionFrom, const QString& positionTo) {
  const QString code = QStringLiteral("Nz(Payslip.Position_Code, '')");
  const QString basic =
      QStringLiteral("Sum(amount_sen(Payslip.Basic, Payslip.Employee_No, Payslip.PaySlip_No, 'Basic'))");
  return "SELECT " + code + " AS Position_Code, [Position].Position_Description, "
         "Count(Payslip.Employee_No) AS Payslips, " + basic + " AS Basic, "
         "sen_divided(" + basic + ", Count(Payslip.Employee_No)) AS Average "
         "FROM Payslip LEFT JOIN [Position] ON [Position].Position_Code = " + code +
         " WHERE Format([Pay_Date],'MM-yyyy') = " + db::SqlLiteral(month) +
         DataStep::CodeRangeSql(QStringLiteral("Payslip.Position_Code"), positionFrom, positionTo) + " GROUP BY " +
         code + ", [Position].Position_Description ORDER BY " + code;
}

// The sum of the rows' averages in ringgit, each added before it is rounded
// to the sen; a position whose average cannot be worked out (no basic pay,
// or no payslip counted) adds nothing.
double AveragesAdded(const db::Recordset& rows) {
  const int basic = rows.FieldIndex(QStringLiteral("Basic"));
  const int count = rows.FieldIndex(QStringLiteral("Payslips"));
  double total = 0;
  for (const db::Recordset::Row& row : rows.Rows()) {
    const double payslips = row[count].toDouble();
    if (db::Recordset::IsNull(row[basic]) || payslips == 0) continue;
    total += static_cast<double>(row[basic].toLongLong()) / payslips / 100;
  }
  return total;
}

// The rows are read once and handed to the report, and the total of the
// averages is added up from those very rows, so that the printed lines and
// the total cover the same payslips. The screen's default positions take
// every payslip of the month, one without a position among them.
void AveragePayByPosition(const LauncherValues& launcher) {
  const std::optional<QString> company = CompanyName(kCompanyQuery);
  const QString month = TextField(launcher, 1);
  const QString positionFrom = ComboBoxField(launcher, 1);
  const QString positionTo = ComboBoxField(launcher, 2);
  double total = 0;
  Guarded([&] {
    db::Recordset rows =
        DBConnection::CompanyConnection().OpenRecordset(AveragePaySql(month, positionFrom, positionTo));
    total = AveragesAdded(rows);
    report::ReportDocument& report = ReportDeclare::OpenedReport();
    report.SetDataSource(std::move(rows));
    // The rows handed are those of the month and the range already.
    report.SetRecordSelectionFormula(QString());
  });
  Pass(1, month);
  Pass(2, company);
  Pass(3, total == 0 ? std::optional<QVariant>(0) : std::optional<QVariant>(total));
  Pass(4, positionFrom);
  Pass(5, positionTo);
}

// Loans deducted through pay under their own reports are left out. An
// advance whose kind has no row (a Null description) is none of them and
// is kept: a Null test chooses IIf's second value.
void MonthlyAdvanceSummary(const LauncherValues& launcher) {
  const std::optional<QString> company = CompanyName(kCompanyQuery);
  const QString voucher = TextField(launcher, 2);
  const QString payMode = ComboBoxField(launcher, 1);
  const QString exclusion = QStringLiteral(
      "AND IIf({Advance_Type.Description} in ['Bank Rakyat Loan', 'PTPTN', 'Tabung Haji'], 1, 0) = 0 ");
  const QString payModeTest =
      payMode == QLatin1String("ALL") ? QString() : "{Payslip.Pay_Mode} = '" + payMode.left(1) + "' ";
  QString formula = QStringLiteral("Totext({Payslip.Pay_Date}, 'MM-yyyy') = {?PayDate} and {Payslip.Advance} > 0.00 ");
  if (!voucher.isEmpty()) {
    formula += QStringLiteral("and {Payslip_Detail_Advance.Voucher} = {?Voucher} ");
  }
  if (!payModeTest.isEmpty()) formula += "and " + payModeTest;
  SetSelection(formula + exclusion);
  Pass(1, TextField(launcher, 1));
  Pass(2, company);
  if (!voucher.isEmpty()) Pass(3, voucher);
  // The heading names the pay mode the selection takes.
  Pass(4, payModeTest.isEmpty() ? payMode : payMode.left(1));
}

}  // namespace

void PreparePayslipSummaryReport(const QString& reportName, const LauncherValues& launcher) {
  if (reportName == QLatin1String("Daily PaySlip Summary")) return DailyPayslipSummary(launcher);
  if (reportName == QLatin1String("Daily PaySlip Expense Summary")) return DailyPayslipExpenseSummary(launcher);
  if (reportName == QLatin1String("Average-Pay By Position Report")) return AveragePayByPosition(launcher);
  if (reportName == QLatin1String("Monthly Advance Summary")) return MonthlyAdvanceSummary(launcher);
}
