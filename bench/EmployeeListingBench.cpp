// Times the "Employee Detail Listing" on a large generated company as the
// clerk asks for it on the launcher's screen as it opens (the employee
// listing, every pay mode and business unit, employees still employed): View
// Report with the viewer's first page, against its floor, the query that a
// good SQLite user would write for the same rows, read whole.
//
//   breltpay-bench-employee-listing --folder DIR [--employees N] [--months M] [--runs R]
//
// The program is started in this process as "admin;BENCH<N>;Employee Detail
// Listing", off screen and with a scripted Ui. The company is written into
// DIR once and reused.
#include <cstdio>

#include "BenchScreen.h"
#include "catalogue/frmCrystal_Report.h"
#include "foundation/DBConnection.h"
#include "launcher/frmReport.h"

namespace {

constexpr double kFirstPageTarget = 2;
constexpr StepColumns kColumns{42, 9};

// The rows of the listing: the employees still employed, each with the basic
// pay of the last payslip and the salary, in number order.
const QString kFloorQuery = QStringLiteral(
    "SELECT e.Employee_No, e.Employee_Name, e.Pay_Mode, e.IC_No, e.Sex, e.Nationality, e.Race, e.State, "
    "e.Religion, CASE WHEN r.Category_Code = 'BUMIPURA' THEN 'YES' ELSE 'NO' END AS Bumi, e.Passport_No, "
    "(SELECT p.Basic FROM Payslip p WHERE p.Employee_No = e.Employee_No ORDER BY p.Pay_Date DESC LIMIT 1) "
    "AS LastOfBasic, e.OnShore_Rate, e.Commencing_Date, e.Terminate_Date, e.DOB, e.EPF_Code, e.Bank_Account_No, "
    "e.Bank, e.Tax_Code, e.Basic_Rate AS Amount "
    "FROM Employee e LEFT JOIN Race r ON r.Race_Code = e.Race "
    "WHERE e.Pay_Mode IN ('D', 'M', 'H') AND (e.Terminate_Date = '' OR e.Terminate_Date IS NULL "
    "OR e.Terminate_Date = '-') ORDER BY e.Employee_No");

struct Timings {
  Measure floor, viewReport, firstPage, toFirstPage;
};

class ListingBench {
 public:
  ListingBench(frmReport& launcher, forms::ScriptedUi& ui) : launcher_(launcher), ui_(ui) {}

  void Run(Timings& timings) {
    ui_.Clear();
    int floorRows = 0;
    timings.floor.Keep(MillisecondsOf(
        [&] { floorRows = DBConnection::CompanyConnection().OpenNative(kFloorQuery).RecordCount(); }));

    auto& viewer = forms::Forms::get<frmCrystal_Report>();
    viewer.Show();
    double click = 0, firstPage = 0;
    click = MillisecondsOf([&] { launcher_.cmdViewReport.Click(); });
    Require(viewer.Content().has_value(), "View Report showed no report: " + viewer.lblNoReport.Caption());
    firstPage = MillisecondsOf([&] { canvas_.Draw(*viewer.PageArea()); });
    Require(viewer.Content()->body.rowCount == floorRows,
            QString("the listing prints %1 employees, its floor reads %2")
                .arg(viewer.Content()->body.rowCount)
                .arg(floorRows));
    timings.viewReport.Keep(click);
    timings.firstPage.Keep(firstPage);
    timings.toFirstPage.Keep(click + firstPage);
    rows_ = floorRows;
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
  std::printf("\n%d employees, %d pages (best of the runs; first run in brackets)\n", rows, pages);
  std::printf("%-42s %9s %8s\n", "step", "ms", "x floor");
  PrintStep(kColumns, "(a)  floor: the listing's query", t.floor, t.floor, 0);
  PrintStep(kColumns, "(b)  View Report + first page", t.toFirstPage, t.floor, kFirstPageTarget);
  std::printf("\nstages\n");
  PrintStep(kColumns, "  View Report (step, content, viewer)", t.viewReport.best, t.floor.best, 0);
  PrintStep(kColumns, "  first page drawn", t.firstPage.best, t.floor.best, 0);
}

}  // namespace

int main(int argc, char** argv) {
  return RunScreenBench(argc, argv, "breltpay-bench-employee-listing", [](ScreenBench& run) {
    const QString code = PrepareBenchCompany(run.options);
    StartProgram(code, QStringLiteral("Employee Detail Listing"), run.ui);
    Require(!run.ended, "the program ended at start-up");
    auto& launcher = forms::Forms::get<frmReport>();
    Require(launcher.ComboBoxField(2).Text() == QLatin1String("Employee Listing"),
            "the screen does not start on the employee listing");
    ListingBench bench(launcher, run.ui);
    Timings timings;
    run.Repeat([&] { bench.Run(timings); });
    PrintTable(timings, bench.Rows(), bench.Pages());
  });
}
