// Times the monthly SOCSO return screen's Display on a large generated
// company as the clerk uses it (every business unit, pay mode and
// foreigner), against the one query that yields its rows, written for the
// engine directly.
//
//   breltpay-bench-socso-return --folder DIR [--employees N] [--months M] [--runs R]
//
// The program is started in this process as "admin;BENCH<N>;Monthly SOCSO
// Return", off screen and with a scripted Ui.
#include <cstdio>

#include "BenchScreen.h"
#include "SocsoReturnBenchQueries.h"
#include "foundation/DBConnection.h"
#include "returns/frmMonthly_SOCSO_Return.h"

namespace {

constexpr double kTarget = 2;
constexpr StepColumns kColumns{40, 9};

}  // namespace

int main(int argc, char** argv) {
  return RunScreenBench(argc, argv, "breltpay-bench-socso-return", [](ScreenBench& run) {
    const QString code = PrepareBenchCompany(run.options);
    auto& screen =
        LaunchScreen<frmMonthly_SOCSO_Return>(code, "Monthly SOCSO Return", run.ui, "the SOCSO return");
    Require(!run.ended, "the launcher did not open the SOCSO return");
    const QString period = screen.txtPay_Period.Text().trimmed();
    const QString listQuery = SocsoListQuery(period, TickedUnits(screen.ListViewBusiness_Unit));
    Measure query, display;
    int expected = 0;
    run.Repeat([&] {
      query.Keep(MillisecondsOf(
          [&] { expected = DBConnection::CompanyConnection().OpenNative(listQuery).RecordCount(); }));
      display.Keep(MillisecondsOf([&] { screen.cmdView.Click(); }));
      const int listed = screen.ListViewAdvance.ListItems().Count();
      Require(listed == expected, QString("Display listed %1 rows, the query reads %2").arg(listed).arg(expected));
    });
    std::printf("\n%s: %d rows listed\n", qPrintable(period), expected);
    std::printf("%-40s %9s %8s %10s\n", "step", "best ms", "x query", "1st run ms");
    PrintStep(kColumns, "(a)  list query (native, marks, country)", query, query, 0);
    PrintStep(kColumns, "(b)  Display (cmdView click)", display, query, kTarget);
  });
}
