#include "catalogue/PayslipReports.h"

#include <QStringList>

#include "catalogue/DataStepSupport.h"
#include "catalogue/ReportDeclare.h"
#include "foundation/DBConnection.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/SqlText.h"

namespace {

using DataStep::ComboBoxField;
using DataStep::Guarded;
using DataStep::Pass;
using DataStep::TextField;

const QString kEmptyLines = QStringLiteral("DELETE FROM Payslip_Detail_Temp");
const QString kInsertHead = QStringLiteral(
    "INSERT INTO Payslip_Detail_Temp ( PaySlip_No, Employee_No, Adjust_Pay_Code, Description, Amount, "
    "Voucher, ID, Type, SorID ) ");
const QString kCompanyName = QStringLiteral("SELECT Company_Name FROM SA_Company_Profile ");
const QString kCompanyIdAndName = QStringLiteral("SELECT Company_Id, Company_Name FROM SA_Company_Profile ");

// The stored queries of the payslip lines, one per kind of line, in the
// order the daily payslips of a range and the view of every line take them ...
constexpr const char* kRangeLineQueries[] = {
    "Batch_Payslip_Detail_Adjust_Pay", "Batch_Payslip_Detail_Advance", "Batch_Payslip_Detail_Allowance",
    "Batch_Payslip_Detail_Basic",      "Batch_Payslip_Detail_Bonus",   "Batch_Payslip_Detail_Leave_Pay",
    "Batch_Payslip_Detail_OT_Type"};
// ... and those of a batch.
constexpr const char* kBatchLineQueries[] = {
    "Batch_Payslip_Detail_OT_Type", "Batch_Payslip_Detail_Advance", "Batch_Payslip_Detail_Basic",
    "Batch_Payslip_Detail_Leave_Pay", "Batch_Payslip_Detail_Allowance", "Batch_Payslip_Detail_Bonus",
    "Batch_Payslip_Detail_Adjust_Pay"};

// Every statement stands alone: one that fails leaves the others to run.
void Run(const QString& statement) {
  Guarded([&] { DBConnection::CompanyConnection().Execute(statement); });
}

// One stored query's lines that meet the condition, in the table's columns.
QString SelectLines(const QString& query, const QString& condition) {
  return QStringLiteral("SELECT %1.PaySlip_No, %1.Employee_No, %1.Pay_Code, %1.Description, %1.Amount, "
                        "%1.Voucher, %1.ID, %1.Type, Int([SortID]) FROM %1 WHERE ")
             .arg(query) +
         condition;
}

// The insert of one stored query's lines that meet the condition.
QString InsertLines(const QString& query, const QString& condition) { return kInsertHead + SelectLines(query, condition); }

// Batch and employee numbers go into the statements quoted: the clerk types
// them, and an apostrophe in one must not end the text. The line queries
// carry the payslip's pay mode and pay date as columns of their own.
QString DailyRangeCondition(const QString& from, const QString& to, const QString& employeeFrom,
                            const QString& employeeTo) {
  return QStringLiteral(" Pay_Mode = 'D' AND Format(Pay_Date, 'yyyy-MM-dd') BETWEEN '") + from + "' AND '" + to +
         "' AND Employee_No BETWEEN '" + db::SqlText(employeeFrom) + "' AND '" + db::SqlText(employeeTo) + "'";
}

std::optional<QString> CompanyName(const QString& query) { return DataStep::FirstRowText(query, "Company_Name"); }

QString BatchOrEmpty(const QString& batch) { return batch.isEmpty() ? QStringLiteral("Empty") : batch; }

// The report reads the lines from Payslip_Detail_Temp itself; no record set
// is handed over.
void DailyPayslip(const LauncherValues& launcher) {
  const QString from = DataStep::IsoDate(TextField(launcher, 1));
  const QString to = DataStep::IsoDate(TextField(launcher, 2));
  const QString employeeFrom = ComboBoxField(launcher, 1);
  const QString employeeTo = ComboBoxField(launcher, 2);
  Run(kEmptyLines);
  const QString condition = DailyRangeCondition(from, to, employeeFrom, employeeTo);
  for (const char* query : kRangeLineQueries) Run(InsertLines(QLatin1String(query), condition));
  Pass(1, CompanyName(kCompanyName));
  Pass(2, from);
  Pass(3, to);
  Pass(4, employeeFrom);
  Pass(5, employeeTo);
}

// The lines are in the table when the last insert returns: the report is
// shown at once.
void DailyPayslipBatch(const LauncherValues& launcher) {
  Run(kEmptyLines);
  // The batch as stored: "B1 " is another batch than "B1".
  const QString condition = "Batch = " + db::SqlLiteral(ComboBoxField(launcher, 1)) + ";";
  for (const char* query : kBatchLineQueries) Run(InsertLines(QLatin1String(query), condition));
  Pass(1, BatchOrEmpty(ComboBoxField(launcher, 1)));
  Pass(2, CompanyName(kCompanyName));
}

void DailyPayslipSummaryByBatch(const LauncherValues& launcher) {
  const std::optional<QString> company = CompanyName(kCompanyName);
  Pass(1, BatchOrEmpty(ComboBoxField(launcher, 1)));
  Pass(2, company);
  Pass(3, DataStep::DayMonthYear(TextField(launcher, 1)));
  Pass(4, DataStep::DayMonthYear(TextField(launcher, 2)));
}

// The lines of every pay mode whose payslips were paid in the range, in one
// statement: those of the view of every line, View_Payslip_Details_A, taken
// from the seven stored queries it joins. Those carry the payslip's stored
// pay date, so the range is one of stored dates, which the pay date's index
// serves; the view's dd-mm-yyyy text would be turned back and compared for
// every line the company ever paid.
void MonthlyPayslip(const LauncherValues& launcher) {
  const QString from = DataStep::IsoDate(TextField(launcher, 1));
  const QString to = DataStep::IsoDate(TextField(launcher, 2));
  const QString employeeFrom = ComboBoxField(launcher, 1);
  const QString employeeTo = ComboBoxField(launcher, 2);
  const QString condition = " Employee_No BETWEEN '" + db::SqlText(employeeFrom) + "' AND '" +
                            db::SqlText(employeeTo) + "' AND " +
                            DataStep::StoredDateRange(QStringLiteral("Pay_Date"), TextField(launcher, 1),
                                                      TextField(launcher, 2));
  QStringList selects;
  for (const char* query : kRangeLineQueries) selects << SelectLines(QLatin1String(query), condition);
  Run(kEmptyLines);
  Run(kInsertHead + selects.join(QStringLiteral(" UNION ALL ")));
  const std::optional<QString> company = CompanyName(kCompanyIdAndName);
  Pass(1, from);
  Pass(2, to);
  Pass(3, employeeFrom);
  Pass(4, employeeTo);
  Pass(5, company);
}

// The export's rows are those of the query the export screen left in
// ReportSelectionFormula, read from the temporary database; no query, or one
// that fails, hands nothing over.
void BusinessUnitSummaryExport() {
  DBConnection::OpenTempConnection(QStringLiteral("Temp"));
  if (SystemFunction::ReportSelectionFormula.trimmed().isEmpty()) return;
  Guarded([] {
    db::Recordset rows = DBConnection::TempDbConnection().OpenRecordset(SystemFunction::ReportSelectionFormula);
    ReportDeclare::OpenedReport().SetDataSource(std::move(rows));
  });
}

}  // namespace

void PreparePayslipReport(const QString& reportName, const LauncherValues& launcher) {
  if (reportName == QLatin1String("Daily PaySlip")) return DailyPayslip(launcher);
  if (reportName == QLatin1String("Daily PaySlip Batch")) return DailyPayslipBatch(launcher);
  if (reportName == QLatin1String("Daily PaySlip Summary By Batch")) return DailyPayslipSummaryByBatch(launcher);
  if (reportName == QLatin1String("Monthly PaySlip")) return MonthlyPayslip(launcher);
  if (reportName == QLatin1String("Business Unit Summary - Export")) return BusinessUnitSummaryExport();
}
