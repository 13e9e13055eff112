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
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "BenchScreen.h"
#include "TaxReturnBenchQueries.h"
#include "diskfiles/ReturnList.h"
#include "foundation/DBConnection.h"
#include "returns/frmMonthly_Tax_Return.h"

namespace {

constexpr double kTarget = 2;
constexpr StepColumns kColumns{40, 9};
const QString kTaxArea = QStringLiteral("KUC");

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
  Require(!messages.empty() && messages.back().text.startsWith(QLatin1String("Operation completed.")),
          "the CP39 file was not written: " + (messages.empty() ? QString("no message") : messages.back().text));
  const QStringList files = QDir(desktop).entryList({"CP39_*.TXT"}, QDir::Files);
  Require(files.size() == 1, "no CP39 file on the desktop");
  // The header, then a line per row of its query.
  Require(CrLfLines(QDir(desktop).filePath(files.front())) == lines + 1,
          "the CP39 file holds other lines than its query reads");
  timings.rows = expected;
  timings.lines = lines;
}

}  // namespace

int main(int argc, char** argv) {
  return RunScreenBench(argc, argv, "breltpay-bench-tax-return", [](ScreenBench& run) {
    const QString code = PrepareBenchCompany(run.options);
    const QString home = QFileInfo(run.options.folder).absoluteFilePath();
    qputenv("HOME", home.toUtf8());
    auto& screen = LaunchScreen<frmMonthly_Tax_Return>(code, "Monthly TAX Return", run.ui, "the tax return");
    Require(!run.ended, "the program ended at start-up");
    screen.cboTax_Area.SetText(kTaxArea);
    Timings timings;
    run.Repeat([&] { RunOnce(screen, run.ui, home + "/Desktop", timings); });
    std::printf("\n%s, tax area %s: %d rows listed, %d lines in the CP39 file\n",
                qPrintable(screen.txtPay_Period.Text()), qPrintable(kTaxArea), timings.rows, timings.lines);
    std::printf("%-40s %9s %8s %10s\n", "step", "best ms", "x query", "1st run ms");
    PrintStep(kColumns, "(a)  list query (native, marks, country)", timings.listQuery, timings.listQuery, 0);
    PrintStep(kColumns, "(b)  Display (cmdView click)", timings.display, timings.listQuery, kTarget);
    PrintStep(kColumns, "(a') CP39 detail query (native)", timings.detailQuery, timings.detailQuery, 0);
    PrintStep(kColumns, "(c)  tick all + Disk + write CP39", timings.cp39, timings.detailQuery, kTarget);
  });
}
