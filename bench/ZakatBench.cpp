// Times the monthly zakat return screen on a large generated company as the
// clerk uses it: Display (the list, its marks and the report table rebuilt),
// then ticking every row and writing the zakat payment file from Disk; each
// against the SQL that yields the same rows, written for the engine
// directly as one would write it.
//
//   breltpay-bench-zakat --folder DIR [--employees N] [--months M] [--runs R]
//
// The program is started in this process as "admin;BENCH<N>;Monthly Zakat
// Return", off screen and with a scripted Ui, which confirms the file; the
// desktop is a folder in DIR. The company is written into DIR once and
// reused.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

#include "BenchCompany.h"
#include "ZakatBenchQueries.h"
#include "diskfiles/FileProcedures.h"
#include "foundation/CommandLine.h"
#include "foundation/DBConnection.h"
#include "foundation/ProgramEnd.h"
#include "launcher/frmReport.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"
#include "returns/ReturnList.h"
#include "returns/frmMonthly_Zakat_Return.h"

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

struct Timings {
  Measure displayFloor, display, fileFloor, disk;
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

QStringList ListedEmployees(const forms::ListView& list) {
  QStringList numbers;
  for (int i = 1; i <= list.ListItems().Count(); ++i) numbers << list.ListItems()(i).SubItems(ReturnList::kEmployeeNo);
  numbers.removeDuplicates();
  return numbers;
}

class ZakatReturnBench {
 public:
  ZakatReturnBench(frmMonthly_Zakat_Return& screen, forms::ScriptedUi& ui)
      : screen_(screen), ui_(ui), period_(screen.txtPay_Period.Text().trimmed()) {}

  void Run(Timings& timings) {
    db::Connection& company = DBConnection::CompanyConnection();
    ui_.Clear();
    const QStringList units = TickedUnits(screen_.ListViewBusiness_Unit);

    int listed = 0;
    timings.displayFloor.Keep(MillisecondsOf([&] {
      listed = company.OpenNative(ZakatListQuery(period_, units)).RecordCount();
      company.OpenNative(ZakatMarkQuery("MonthlyZakatReport", period_));
      company.OpenNative(ZakatMarkQuery("MonthlyZakatDisk", period_));
      db::Transaction transaction(company);
      for (const QString& statement : ZakatReportTableRebuild(period_, units)) company.ExecuteNative(statement);
      transaction.Commit();
    }));
    timings.display.Keep(MillisecondsOf([&] { screen_.cmdView.Click(); }));
    Require(screen_.ListViewAdvance.ListItems().Count() == listed,
            QString("Display listed %1 rows, the query reads %2").arg(screen_.ListViewAdvance.ListItems().Count()).arg(listed));

    const QStringList employees = ListedEmployees(screen_.ListViewAdvance);
    int lines = 0;
    timings.fileFloor.Keep(
        MillisecondsOf([&] { lines = company.OpenNative(ZakatFileQuery(period_, employees)).RecordCount(); }));
    const QDir desktop(OutputEPFSOCSOTAXToDisk::GetDesktopPath());
    for (const QString& old : desktop.entryList({"ZAKAT*.TXT"}, QDir::Files)) QFile::remove(desktop.filePath(old));
    timings.disk.Keep(MillisecondsOf([&] {
      screen_.lblSelectAll.Click();
      screen_.cmdOnline.Click();
    }));
    CheckWritten(desktop, lines);
    rows_ = listed;
    lines_ = lines;
  }

  int Rows() const { return rows_; }
  int Lines() const { return lines_; }

 private:
  void CheckWritten(const QDir& desktop, int lines) const {
    const auto messages = ui_.Prompts(forms::PromptKind::MsgBox);
    Require(!messages.empty() && messages.back().text == QLatin1String("Operation completed."),
            "the zakat file was not written: " + (messages.empty() ? QString("no message") : messages.back().text));
    const QStringList files = desktop.entryList({"ZAKAT*.TXT"}, QDir::Files);
    Require(files.size() == 1, "the desktop holds no zakat file");
    QFile file(desktop.filePath(files.front()));
    Require(file.open(QIODevice::ReadOnly), "the zakat file cannot be read");
    Require(file.readAll().count("\r\n") == lines + 2, "the zakat file holds other lines than its query reads");
  }

  frmMonthly_Zakat_Return& screen_;
  forms::ScriptedUi& ui_;
  QString period_;
  int rows_ = 0;
  int lines_ = 0;
};

frmMonthly_Zakat_Return& Launch(const QString& companyCode, forms::ScriptedUi& ui) {
  SystemFunction::SetCommandLineText("admin;" + companyCode + ";Monthly Zakat Return");
  frmReport::Start();
  QCoreApplication::processEvents();
  const auto messages = ui.Prompts(forms::PromptKind::MsgBox);
  Require(messages.empty(), "the launcher said: " + (messages.empty() ? QString() : messages.front().text));
  Require(forms::Forms::IsLoaded<frmMonthly_Zakat_Return>(), "the launcher did not open the zakat return");
  return forms::Forms::get<frmMonthly_Zakat_Return>();
}

void PrintStep(const char* name, const Measure& step, const Measure& floor, bool targeted) {
  const double ratio = step.best / floor.best;
  std::printf("%-44s %9.1f %8.2f %10.1f", name, step.best, ratio, step.first);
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
    std::fprintf(stderr, "usage: breltpay-bench-zakat --folder DIR [--employees N] [--months M] [--runs R]\n");
    return 2;
  }
  // The file goes to a desktop of the bench's own.
  qputenv("HOME", (QFileInfo(options.folder).absoluteFilePath() + "/home").toUtf8());
  bool ended = false;
  forms::SetEndHook([&ended](int) { ended = true; });
  int status = 0;
  try {
    const QString code = PrepareBenchCompany(options);
    frmMonthly_Zakat_Return& screen = Launch(code, ui);
    Require(!ended, "the program ended at start-up");
    ZakatReturnBench bench(screen, ui);
    Timings timings;
    for (int run = 1; run <= options.runs; ++run) {
      std::printf("run %d of %d\n", run, options.runs);
      std::fflush(stdout);
      bench.Run(timings);
      Require(!ended, "the program ended during the benchmark");
    }
    std::printf("\n%s: %d rows listed, %d lines in the zakat file\n", qPrintable(screen.txtPay_Period.Text()),
                bench.Rows(), bench.Lines());
    std::printf("%-44s %9s %8s %10s\n", "step", "best ms", "x floor", "1st run ms");
    PrintStep("(a) list, marks and report table (native)", timings.displayFloor, timings.displayFloor, false);
    PrintStep("(b) Display (cmdView click)", timings.display, timings.displayFloor, true);
    PrintStep("(a') zakat file query (native)", timings.fileFloor, timings.fileFloor, false);
    PrintStep("(c) tick all + Disk: write and mark", timings.disk, timings.fileFloor, true);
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
