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
#include <cstdio>

#include "BenchScreen.h"
#include "catalogue/frmCrystal_Report.h"
#include "foundation/DBConnection.h"
#include "launcher/frmReport.h"

namespace {

constexpr double kFirstPageTarget = 2;
constexpr StepColumns kColumns{42, 9};
const QString kReportName = QStringLiteral("Monthly Manpower Cost Report");

struct Timings {
  Measure floor, viewReport, firstPage, toFirstPage;
};

// The month's cost rows of every business unit, read from the company's
// cost query with its dates turned to sort in date order.
QString FloorQuery(const QDate& from, const QDate& to) {
  return QStringLiteral(
             "SELECT * FROM MONTHLY_MANPOWER_COST_SUMMARY_BY_BUSINESS_UNIT_CODES_REPORT "
             "WHERE substr(Pay_Date, 7, 4) || '-' || substr(Pay_Date, 4, 2) || '-' || substr(Pay_Date, 1, 2) "
             "BETWEEN '%1' AND '%2' AND Category BETWEEN '00000000' AND 'ZZZZZZZZ'")
      .arg(from.toString(QStringLiteral("yyyy-MM-dd")), to.toString(QStringLiteral("yyyy-MM-dd")));
}

class ManpowerCostBench {
 public:
  ManpowerCostBench(frmReport& launcher, forms::ScriptedUi& ui) : launcher_(launcher), ui_(ui) {}

  void Run(Timings& timings) {
    db::Connection& company = DBConnection::CompanyConnection();
    ui_.Clear();
    const QDate today = BenchToday();
    const QDate first(today.year(), today.month(), 1);
    int rows = 0;
    timings.floor.Keep(MillisecondsOf(
        [&] { rows = company.OpenNative(FloorQuery(first, first.addMonths(1).addDays(-1))).RecordCount(); }));

    auto& viewer = forms::Forms::get<frmCrystal_Report>();
    const double click = MillisecondsOf([&] { launcher_.cmdViewReport.Click(); });
    Require(ui_.Prompts(forms::PromptKind::InputBox).empty(), "View Report asked for a parameter");
    Require(viewer.Content().has_value(), "View Report showed no report: " + viewer.lblNoReport.Caption());
    const double firstPage = MillisecondsOf([&] { canvas_.Draw(*viewer.PageArea()); });
    Require(viewer.Content()->body.rowCount == rows,
            QString("the report reads %1 rows, its floor %2").arg(viewer.Content()->body.rowCount).arg(rows));
    timings.viewReport.Keep(click);
    timings.firstPage.Keep(firstPage);
    timings.toFirstPage.Keep(click + firstPage);
    rows_ = rows;
    pages_ = static_cast<int>(viewer.Content()->layout->pages.size());
    forms::Forms::Unload<frmCrystal_Report>();
  }

  int Rows() const { return rows_; }
  int Pages() const { return pages_; }

 private:
  frmReport& launcher_;
  forms::ScriptedUi& ui_;
  PageCanvas canvas_;
  int rows_ = 0;
  int pages_ = 0;
};

void PrintTable(const Timings& t, int rows, int pages) {
  std::printf("\n%d cost rows, %d pages (best of the runs)\n", rows, pages);
  std::printf("%-42s %9s %8s\n", "step", "ms", "x floor");
  PrintStep(kColumns, "(a)  floor: the month's cost rows", t.floor.best, t.floor.best, 0);
  PrintStep(kColumns, "(b)  View Report + first page", t.toFirstPage.best, t.floor.best, kFirstPageTarget);
  std::printf("\nstages\n");
  PrintStep(kColumns, "  View Report (step, content, viewer)", t.viewReport.best, t.floor.best, 0);
  PrintStep(kColumns, "  first page drawn", t.firstPage.best, t.floor.best, 0);
}

}  // namespace

int main(int argc, char** argv) {
  return RunScreenBench(argc, argv, "breltpay-bench-manpower-cost", [](ScreenBench& run) {
    const QString code = PrepareBenchCompany(run.options);
    StartProgram(code, kReportName, run.ui);
    Require(!run.ended, "the program ended at start-up");
    ManpowerCostBench bench(forms::Forms::get<frmReport>(), run.ui);
    Timings timings;
    run.Repeat([&] { bench.Run(timings); });
    PrintTable(timings, bench.Rows(), bench.Pages());
  });
}
