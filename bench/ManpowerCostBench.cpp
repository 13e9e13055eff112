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
#include "launcher/frmReport.h"

namespace {

constexpr double kFirstPageTarget = 2;
const QString kReportName = QStringLiteral("Monthly Manpower Cost Report");

// The month's cost rows of every business unit, read from the company's
// cost query with its dates turned to sort in date order.
QString FloorQuery(const QDate& from, const QDate& to) {
  return QStringLiteral(
             "SELECT * FROM MONTHLY_MANPOWER_COST_SUMMARY_BY_BUSINESS_UNIT_CODES_REPORT "
             "WHERE substr(Pay_Date, 7, 4) || '-' || substr(Pay_Date, 4, 2) || '-' || substr(Pay_Date, 1, 2) "
             "BETWEEN '%1' AND '%2' AND Category BETWEEN '00000000' AND 'ZZZZZZZZ'")
      .arg(from.toString(QStringLiteral("yyyy-MM-dd")), to.toString(QStringLiteral("yyyy-MM-dd")));
}

}  // namespace

int main(int argc, char** argv) {
  return RunScreenBench(argc, argv, "breltpay-bench-manpower-cost", [](ScreenBench& run) {
    const QString code = PrepareBenchCompany(run.options);
    StartProgram(code, kReportName, run.ui);
    Require(!run.ended, "the program ended at start-up");
    const QDate today = BenchToday();
    const QDate first(today.year(), today.month(), 1);
    const QString floorQuery = FloorQuery(first, first.addMonths(1).addDays(-1));
    PageCanvas canvas;
    FirstPageTimings timings;
    FirstPageRun costed;
    run.Repeat([&] {
      costed = TimeFirstPage(forms::Forms::get<frmReport>(), run.ui, canvas, floorQuery, timings);
    });
    PrintFirstPageTable(timings, costed, "cost rows", "(a)  floor: the month's cost rows", kFirstPageTarget);
  });
}
