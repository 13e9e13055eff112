// Times the monthly tax return screen on a large generated company as the
// clerk uses it: Display of the tax area KUC, then ticking every row and
// writing the CP39 file from the Disk button; each against the one query
// that yields its rows, written for the engine directly. The marks that
// earlier runs wrote stay: reading them back is part of Display.
//
//   breltpay-bench-tax-return --folder DIR [--employees N] [--months M] [--runs R]
//
// The program is started in this process as "admin;BENCH<N>;Monthly TAX
// Return", off screen and with a scripted Ui; the CP39 file goes to the
// desktop of DIR, which stands in for the home folder.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

#include "BenchCompany.h"
#include "TaxReturnBenchQueries.h"
#include "foundation/CommandLine.h"
#include "foundation/DBConnection.h"
#include "foundation/ProgramEnd.h"
#include "launcher/frmReport.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"
#include "returns/ReturnList.h"
#include "returns/frmMonthly_Tax_Return.h"

namespace {

constexpr double kTarget = 2;
const QString kTaxArea = QStringLiteral("KUC");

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

QStringList Column(const forms::ListView& list, int subItem) {
  QStringList texts;
  const forms::ListItemCollection& rows = list.ListItems();
  for (int i = 1; i <= rows.Count(); ++i) texts << rows(i).SubItems(subItem);
  return texts;
}

QStringList TickedUnits(const forms::ListView& units) {
  QStringList codes;
  for (int i = 1; i <= units.ListItems().Count(); ++i)
    if (units.ListItems()(i).Checked()) codes << units.ListItems()(i).Text();
  return codes;
}

struct Timings {
  Measure listQuery, display, detailQuery, cp39;
  int rows = 0;
  int lines = 0;
};

void RunOnce(frmMonthly_Tax_Return& screen, forms::ScriptedUi& ui, const QString& desktop, Timings& timings) {
  db::Connection& company = DBConnection::CompanyConnection();
  const QString period = screen.txtPay_Period.Text().trimmed();
  ui.Clear();

  int expected = 0;
  const QString listQuery = TaxListQuery(period, kTaxArea, TickedUnits(screen.ListViewBusiness_Unit));
  timings.listQuery.Keep(MillisecondsOf([&] { expected = company.OpenNative(listQuery).RecordCount(); }));
  timings.display.Keep(MillisecondsOf([&] { screen.cmdView.Click(); }));
  const int listed = screen.ListViewAdvance.ListItems().Count();
  Require(listed == expected, QString("Display listed %1 rows, the query reads %2").arg(listed).arg(expected));

  const QStringList employees = Column(screen.ListViewAdvance, ReturnList::kEmployeeNo);
  int lines = 0;
  const QString detailQuery = Cp39DetailQuery(period, kTaxArea, employees);
  timings.detailQuery.Keep(MillisecondsOf([&] { lines = company.OpenNative(detailQuery).RecordCount(); }));
  for (const QString& file : QDir(desktop).entryList({"CP39_*.TXT"}, QDir::Files)) QDir(desktop).remove(file);
  timings.cp39.Keep(MillisecondsOf([&] {
    screen.lblSelectAll.Click();
    screen.cmdDisk.Click();
  }));
  const auto messages = ui.Prompts(forms::PromptKind::MsgBox);
  Require(!messages.empty() && messages.back().text == QLatin1String("Operation completed."),
          "the CP39 file was not written: " + (messages.empty() ? QString("no message") : messages.back().text));
  Require(QDir(desktop).entryList({"CP39_*.TXT"}, QDir::Files).size() == 1, "no CP39 file on the desktop");
  timings.rows = expected;
  timings.lines = lines;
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
  auto& ui = static_cast<forms::ScriptedUi&>(forms::Ui::Current());
  const BenchOptions options = ReadBenchOptions(app.arguments(), {});
  if (options.folder.isEmpty() || options.employees < 1 || options.months < 1 || options.runs < 1) {
    std::fprintf(stderr, "usage: breltpay-bench-tax-return --folder DIR [--employees N] [--months M] [--runs R]\n");
    return 2;
  }
  bool ended = false;
  forms::SetEndHook([&ended](int) { ended = true; });
  int status = 0;
  try {
    const QString code = PrepareBenchCompany(options);
    const QString home = QFileInfo(options.folder).absoluteFilePath();
    qputenv("HOME", home.toUtf8());
    SystemFunction::SetCommandLineText("admin;" + code + ";Monthly TAX Return");
    frmReport::Start();
    QCoreApplication::processEvents();
    Require(!ended && forms::Forms::IsLoaded<frmMonthly_Tax_Return>(), "the launcher did not open the tax return");
    auto& screen = forms::Forms::get<frmMonthly_Tax_Return>();
    screen.cboTax_Area.SetText(kTaxArea);
    Timings timings;
    for (int run = 1; run <= options.runs; ++run) {
      std::printf("run %d of %d\n", run, options.runs);
      std::fflush(stdout);
      RunOnce(screen, ui, home + "/Desktop", timings);
      Require(!ended, "the program ended during the benchmark");
    }
    std::printf("\n%s, tax area %s: %d rows listed, %d lines in the CP39 file\n",
                qPrintable(screen.txtPay_Period.Text()), qPrintable(kTaxArea), timings.rows, timings.lines);
    std::printf("%-40s %9s %8s %10s\n", "step", "best ms", "x query", "1st run ms");
    PrintStep("(a)  list query (native, marks, country)", timings.listQuery, timings.listQuery, false);
    PrintStep("(b)  Display (cmdView click)", timings.display, timings.listQuery, true);
    PrintStep("(a') CP39 detail query (native)", timings.detailQuery, timings.detailQuery, false);
    PrintStep("(c)  tick all + Disk + write CP39", timings.cp39, timings.detailQuery, true);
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
