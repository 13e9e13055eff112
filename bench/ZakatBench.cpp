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
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "BenchScreen.h"
#include "ZakatBenchQueries.h"
#include "diskfiles/FileProcedures.h"
#include "foundation/DBConnection.h"
#include "returns/frmMonthly_Zakat_Return.h"

namespace {

constexpr double kTarget = 2;
constexpr StepColumns kColumns{44, 9};

struct Timings {
  Measure displayFloor, display, fileFloor, disk;
};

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
    Require(!messages.empty() && messages.back().text.startsWith(QLatin1String("Operation completed.")),
            "the zakat file was not written: " + (messages.empty() ? QString("no message") : messages.back().text));
    const QStringList files = desktop.entryList({"ZAKAT*.TXT"}, QDir::Files);
    Require(files.size() == 1, "the desktop holds no zakat file");
    Require(CrLfLines(desktop.filePath(files.front())) == lines + 2,
            "the zakat file holds other lines than its query reads");
  }

  frmMonthly_Zakat_Return& screen_;
  forms::ScriptedUi& ui_;
  QString period_;
  int rows_ = 0;
  int lines_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  return RunScreenBench(argc, argv, "breltpay-bench-zakat", [](ScreenBench& run) {
    // The file goes to a desktop of the bench's own.
    qputenv("HOME", (QFileInfo(run.options.folder).absoluteFilePath() + "/home").toUtf8());
    const QString code = PrepareBenchCompany(run.options);
    auto& screen = LaunchScreen<frmMonthly_Zakat_Return>(code, "Monthly Zakat Return", run.ui, "the zakat return");
    Require(!run.ended, "the program ended at start-up");
    ZakatReturnBench bench(screen, run.ui);
    Timings timings;
    run.Repeat([&] { bench.Run(timings); });
    std::printf("\n%s: %d rows listed, %d lines in the zakat file\n", qPrintable(screen.txtPay_Period.Text()),
                bench.Rows(), bench.Lines());
    std::printf("%-44s %9s %8s %10s\n", "step", "best ms", "x floor", "1st run ms");
    PrintStep(kColumns, "(a) list, marks and report table (native)", timings.displayFloor, timings.displayFloor, 0);
    PrintStep(kColumns, "(b) Display (cmdView click)", timings.display, timings.displayFloor, kTarget);
    PrintStep(kColumns, "(a') zakat file query (native)", timings.fileFloor, timings.fileFloor, 0);
    PrintStep(kColumns, "(c) tick all + Disk: write and mark", timings.disk, timings.fileFloor, kTarget);
  });
}
