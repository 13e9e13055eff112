// Times the monthly SOCSO return screen's Display on a large generated
// company as the clerk uses it (every business unit, pay mode and
// foreigner), against the one query that yields its rows, written for the
// engine directly.
//
//   breltpay-bench-socso-return --folder DIR [--employees N] [--months M] [--runs R]
//
// The program is started in this process as "admin;BENCH<N>;Monthly SOCSO
// Return", off screen and with a scripted Ui.
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

#include "BenchCompany.h"
#include "SocsoReturnBenchQueries.h"
#include "foundation/CommandLine.h"
#include "foundation/DBConnection.h"
#include "foundation/ProgramEnd.h"
#include "launcher/frmReport.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"
#include "returns/frmMonthly_SOCSO_Return.h"

namespace {

constexpr double kTarget = 2;

double MillisecondsOf(const std::function<void()>& step) {
  QElapsedTimer timer;
  timer.start();
  step();
  return timer.nsecsElapsed() / 1e6;
}

struct Measure {
  double first = -1;
  double best = 1e300;

  void Keep(double milliseconds) {
    if (first < 0) first = milliseconds;
    best = std::min(best, milliseconds);
  }
};

void Require(bool condition, const QString& what) {
  if (!condition) throw std::runtime_error(qPrintable(what));
}

QStringList TickedUnits(const forms::ListView& units) {
  QStringList codes;
  for (int i = 1; i <= units.ListItems().Count(); ++i)
    if (units.ListItems()(i).Checked()) codes << units.ListItems()(i).Text();
  return codes;
}

void PrintStep(const char* name, const Measure& step, const Measure& query, bool targeted) {
  const double ratio = step.best / query.best;
  std::printf("%-40s %9.1f %8.2f %10.1f", name, step.best, ratio, step.first);
  if (targeted) std::printf("   target <= %.0fx: %s", kTarget, ratio <= kTarget ? "met" : "MISSED");
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  forms::Ui::Install(std::make_unique<forms::ScriptedUi>());
  const BenchOptions options = ReadBenchOptions(app.arguments(), {});
  if (options.folder.isEmpty() || options.employees < 1 || options.months < 1 || options.runs < 1) {
    std::fprintf(stderr, "usage: breltpay-bench-socso-return --folder DIR [--employees N] [--months M] [--runs R]\n");
    return 2;
  }
  bool ended = false;
  forms::SetEndHook([&ended](int) { ended = true; });
  int status = 0;
  try {
    const QString code = PrepareBenchCompany(options);
    SystemFunction::SetCommandLineText("admin;" + code + ";Monthly SOCSO Return");
    frmReport::Start();
    QCoreApplication::processEvents();
    Require(!ended && forms::Forms::IsLoaded<frmMonthly_SOCSO_Return>(), "the launcher did not open the SOCSO return");
    auto& screen = forms::Forms::get<frmMonthly_SOCSO_Return>();
    const QString period = screen.txtPay_Period.Text().trimmed();
    const QString listQuery = SocsoListQuery(period, TickedUnits(screen.ListViewBusiness_Unit));
    Measure query, display;
    int expected = 0;
    for (int run = 1; run <= options.runs; ++run) {
      query.Keep(MillisecondsOf(
          [&] { expected = DBConnection::CompanyConnection().OpenNative(listQuery).RecordCount(); }));
      display.Keep(MillisecondsOf([&] { screen.cmdView.Click(); }));
      const int listed = screen.ListViewAdvance.ListItems().Count();
      Require(listed == expected, QString("Display listed %1 rows, the query reads %2").arg(listed).arg(expected));
      Require(!ended, "the program ended during the benchmark");
    }
    std::printf("\n%s: %d rows listed\n", qPrintable(period), expected);
    std::printf("%-40s %9s %8s %10s\n", "step", "best ms", "x query", "1st run ms");
    PrintStep("(a)  list query (native, marks, country)", query, query, false);
    PrintStep("(b)  Display (cmdView click)", display, query, true);
  } catch (const ProgramEnd& end) {
    std::fprintf(stderr, "%s\n", qPrintable(end.Reason()));
    status = 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    status = 1;
  }
  forms::SetEndHook([](int) {});
  forms::End(status);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return status;
}
