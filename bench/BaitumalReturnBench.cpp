// Times the Baitumal fund return screen on a large generated company as the
// clerk uses it: Display of the half year, then every row ticked and View
// Report with the report's first page; each against the one query that
// yields its rows, written for the engine directly as one would write it.
//
//   breltpay-bench-bf-return --folder DIR [--employees N] [--months M] [--runs R]
//
// The program is started in this process as "admin;BENCH<N>;Monthly BF
// Return", off screen and with a scripted Ui, on the half year of the
// company's last month. The company is written into DIR once and reused.
#include <cstdio>

#include "BenchScreen.h"
#include "BenchSql.h"
#include "catalogue/frmCrystal_Report.h"
#include "foundation/DBConnection.h"
#include "returns/frmMonthly_BF_Return.h"

namespace {

constexpr double kTarget = 2;
constexpr StepColumns kColumns{40, 9};

// Display's rows: each employee's months with a deduction, by name, each
// with the month's deductions added (the row keeps them for the print).
QString ListQuery(const QDate& first, const QStringList& units) {
  return "SELECT e.Employee_No, e.Employee_Name, strftime('%Y-%m', p.Pay_Date) AS PayPeriod, sum(p.BF) "
         "FROM Employee e INNER JOIN Payslip p ON e.Employee_No = p.Employee_No WHERE " +
         DateRange("p.Pay_Date", first, 6) + " AND p.BF <> 0 AND p.BU_Code IN (" + SqlInList(units) +
         ") GROUP BY e.Employee_No, e.Employee_Name, PayPeriod ORDER BY e.Employee_Name, e.Employee_No, PayPeriod";
}

// The report's rows: the ticked employees' deductions of the half year,
// with every column the report prints (the IC number it lists is the new
// one, else the old one).
QString ReportQuery(const QDate& first, const QStringList& employees, const QStringList& units) {
  return "SELECT p.Pay_Date, p.BF, e.Employee_No, e.Employee_Name, e.BF_Code, "
         "CASE WHEN COALESCE(e.New_IC_No, '') = '' THEN e.IC_No ELSE e.New_IC_No END AS IC_Number FROM Payslip p "
         "INNER JOIN Employee e ON e.Employee_No = p.Employee_No WHERE " +
         DateRange("p.Pay_Date", first, 6) + " AND p.BF <> 0 AND p.Employee_No IN (" + SqlInList(employees) +
         ") AND p.BU_Code IN (" + SqlInList(units) + ") ORDER BY p.Pay_Date, p.PaySlip_No";
}

struct Timings {
  Measure listQuery, display, reportQuery, viewReport;
};

class BaitumalReturnBench {
 public:
  BaitumalReturnBench(frmMonthly_BF_Return& screen, const QDate& first) : screen_(screen), first_(first) {}

  void Run(Timings& timings) {
    db::Connection& company = DBConnection::CompanyConnection();
    const QStringList units = screen_.TickedBusinessUnits();
    int expected = 0;
    timings.listQuery.Keep(
        MillisecondsOf([&] { expected = company.OpenNative(ListQuery(first_, units)).RecordCount(); }));
    timings.display.Keep(MillisecondsOf([&] { screen_.cmdView.Click(); }));
    const forms::ListView& list = screen_.ListViewAdvance;
    Require(list.ListItems().Count() == expected,
            QString("Display listed %1 rows, the query reads %2").arg(list.ListItems().Count()).arg(expected));
    rows_ = expected;

    screen_.lblSelectAll.Click();
    const QStringList employees = ListedEmployees(list);
    timings.reportQuery.Keep(MillisecondsOf(
        [&] { reportRows_ = company.OpenNative(ReportQuery(first_, employees, units)).RecordCount(); }));
    auto& viewer = forms::Forms::get<frmCrystal_Report>();
    timings.viewReport.Keep(MillisecondsOf([&] {
      screen_.cmdViewReport.Click();
      canvas_.Draw(*viewer.PageArea());
    }));
    Require(viewer.Content().has_value(), "View Report showed no report: " + viewer.lblNoReport.Caption());
    Require(viewer.Content()->body.rowCount == reportRows_, QString("the report prints %1 rows, its query reads %2")
                                                                .arg(viewer.Content()->body.rowCount)
                                                                .arg(reportRows_));
    forms::Forms::Unload<frmCrystal_Report>();
  }

  int Rows() const { return rows_; }
  int ReportRows() const { return reportRows_; }

 private:
  frmMonthly_BF_Return& screen_;
  QDate first_;
  int rows_ = 0;
  int reportRows_ = 0;
  PageCanvas canvas_;
};

frmMonthly_BF_Return& Launch(const QString& companyCode, forms::ScriptedUi& ui, const QDate& first) {
  auto& screen =
      LaunchScreen<frmMonthly_BF_Return>(companyCode, "Monthly BF Return", ui, "the Baitumal fund return");
  screen.txtPay_Period.SetText(first.toString("MM-yyyy"));
  screen.txtPay_Period_To.SetText(first.addMonths(5).toString("MM-yyyy"));
  return screen;
}

}  // namespace

int main(int argc, char** argv) {
  return RunScreenBench(argc, argv, "breltpay-bench-bf-return", [](ScreenBench& run) {
    const QString code = PrepareBenchCompany(run.options);
    const QDate today = BenchToday();
    const QDate first(today.year(), today.month() <= 6 ? 1 : 7, 1);
    BaitumalReturnBench bench(Launch(code, run.ui, first), first);
    Require(!run.ended, "the program ended at start-up");
    Timings timings;
    run.Repeat([&] { bench.Run(timings); });
    std::printf("\n%s to %s: %d rows listed, %d payslips on the report\n", qPrintable(first.toString("MM-yyyy")),
                qPrintable(first.addMonths(5).toString("MM-yyyy")), bench.Rows(), bench.ReportRows());
    std::printf("%-40s %9s %8s %10s\n", "step", "best ms", "x query", "1st run ms");
    PrintStep(kColumns, "(a) list query (native)", timings.listQuery, timings.listQuery, 0);
    PrintStep(kColumns, "(b) Display (cmdView click)", timings.display, timings.listQuery, kTarget);
    PrintStep(kColumns, "(r) report query (native)", timings.reportQuery, timings.reportQuery, 0);
    PrintStep(kColumns, "(d) View Report + first page", timings.viewReport, timings.reportQuery, kTarget);
  });
}
