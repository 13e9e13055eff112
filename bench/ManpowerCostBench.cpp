// Times the "Monthly Manpower Cost Report" on a large generated company as
// the clerk asks for it: the launcher's parameter screen as it opens (this
// month, every business unit, the summary by business unit codes), View
// Report with the manpower cost step and the viewer's first page; against
// its floor, the query that yields the same rows from the company's cost
// query, written for the engine directly.
//
//   breltpay-bench-manpower-cost --folder DIR [--employees N] [--months M] [--runs R]
//
// The program is started in this process as "admin;BENCH<N>;Monthly Manpower
// Cost Report", off screen and with a scripted Ui. The company is written
// into DIR once and reused.
#include "BenchFirstPage.h"
#include "BenchSql.h"
#include "launcher/frmReport.h"

namespace {

constexpr double kFirstPageTarget = 2;
const QString kReportName = QStringLiteral("Monthly Manpower Cost Report");

// The month's cost rows of every business unit: the cost query's fourteen
// columns written over the payslips, each amount read once in whole sen and
// the gross pay and the cost added of those, the month as a range of the
// stored pay date that its index serves, each payslip's employee, unit and
// position found by their keys. No cheaper SQL yields these rows: the
// month's payslips are read once through the index and nothing else is read.
QString FloorQuery(const QDate& from) {
  QString staged;
  for (const char* column :
       {"Basic", "Overtime", "Bonus", "Allowance", "AdjPay", "LeavePay", "Others", "EEREPF", "EERSOCSO", "EERSIP"})
    staged += QStringLiteral(", amount_sen(p.\"%1\", p.Employee_No, p.PaySlip_No, '%1') AS \"%1\"").arg(column);
  const QString gross = QStringLiteral(
      "(IFNULL(s.Basic, 0) + IFNULL(s.Overtime, 0) + IFNULL(s.Bonus, 0) + IFNULL(s.\"Allowance\", 0) "
      "+ IFNULL(s.AdjPay, 0) + IFNULL(s.LeavePay, 0) + IFNULL(s.Others, 0))");
  return "SELECT s.BU_Code, s.Description, s.Project, s.Position_Code, s.IDD, s.Pay_Date, s.Pay_Mode, "
         "s.Employee_No, s.Employee_Name, s.Position_Description, " +
         gross + ", s.EEREPF, s.EERSOCSO, " + gross +
         " + IFNULL(s.EEREPF, 0) + IFNULL(s.EERSOCSO, 0) + IFNULL(s.EERSIP, 0) "
         "FROM (SELECT p.BU_Code, c.Description, p.Project, p.Position_Code, c.IDD, "
         "strftime('%d-%m-%Y', p.Pay_Date) AS Pay_Date, p.Pay_Mode, p.Employee_No, e.Employee_Name, "
         "po.Position_Description" + staged + " "
         "FROM Payslip p JOIN Employee e ON e.Employee_No = p.Employee_No "
         "LEFT JOIN Category c ON c.Category_Code = p.BU_Code "
         "LEFT JOIN \"Position\" po ON po.Position_Code = p.Position_Code WHERE " +
         DateRange("p.Pay_Date", from, 1) + " AND p.BU_Code BETWEEN '00000000' AND 'ZZZZZZZZ' LIMIT -1 OFFSET 0) s";
}

}  // namespace

int main(int argc, char** argv) {
  return RunScreenBench(argc, argv, "breltpay-bench-manpower-cost", [](ScreenBench& run) {
    const QString code = PrepareBenchCompany(run.options);
    StartProgram(code, kReportName, run.ui);
    Require(!run.ended, "the program ended at start-up");
    const QDate today = BenchToday();
    const QDate first(today.year(), today.month(), 1);
    const QString floorQuery = FloorQuery(first);
    PageCanvas canvas;
    FirstPageTimings timings;
    FirstPageRun costed;
    run.Repeat([&] {
      costed = TimeFirstPage(forms::Forms::get<frmReport>(), run.ui, canvas, floorQuery, timings);
    });
    PrintFirstPageTable(timings, costed, "cost rows", "(a)  floor: the month's cost rows", kFirstPageTarget);
  });
}
