// Times the SOCSO and EIS contribution files on a large generated company
// as the chooser's entries write them for every employee of the month that
// the SOCSO return screen's Display lists, every row ticked: Borang 8A, the
// combined SOCSO and EIS layout and the EIS file, each against the one query
// that yields its rows, written for the engine directly. The period's disk
// marks are removed (and the removal checkpointed) and the month displayed
// again before each file, so that every run marks every employee with a
// line. Then the chooser's RHB SOCSO and EIS outputs, which read the list as
// Display leaves it, every row ticked (for the SOCSO text format only those
// whose amount fits its field), each against the query of its rows. Every
// text file is read back: one line per row of its query.
//
//   breltpay-bench-socso-files --folder DIR [--employees N] [--months M] [--runs R]
//
// The program is started in this process as "admin;BENCH<N>;Monthly SOCSO
// Return", off screen and with a scripted Ui, which answers the save dialog
// with a file in DIR.
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "BenchScreen.h"
#include "SocsoFileBenchQueries.h"
#include "diskfiles/ReturnList.h"
#include "foundation/DBConnection.h"
#include "platform/db/SqlText.h"
#include "returns/frmEPF_Socso_Disk.h"
#include "returns/frmMonthly_SOCSO_Return.h"

namespace {

constexpr double kTarget = 2;
constexpr StepColumns kColumns{40, 9};

struct FileStep {
  const char* entry;  // the chooser's entry
  const char* path;   // in the bench's folder, each file kept to be compared
  bool eis;
  Measure query, file;
  int lines = 0;
};

// The chooser opened by Disk, its entry of that description selected.
frmEPF_Socso_Disk& Choose(frmMonthly_SOCSO_Return& screen, forms::ScriptedUi& ui, const char* entry) {
  screen.cmdDisk.Click();
  const auto told = ui.Prompts(forms::PromptKind::MsgBox);
  Require(forms::Forms::IsLoaded<frmEPF_Socso_Disk>(),
          "Disk opened no chooser: " + (told.empty() ? QStringLiteral("no message") : told.back().text));
  auto& chooser = forms::Forms::get<frmEPF_Socso_Disk>();
  forms::ListView& formats = chooser.Listview_Disk;
  for (int i = 1; i <= formats.ListItems().Count(); ++i)
    if (formats.ListItems()(i).SubItems(1) == QLatin1String(entry)) formats.SetSelectedItem(&formats.ListItems()(i));
  Require(formats.SelectedItem() && formats.SelectedItem()->SubItems(1) == QLatin1String(entry),
          QString("the chooser lists no \"%1\"").arg(entry));
  return chooser;
}

// A text file holds one line per row of its query.
void RequireLines(const QString& path, int lines, const char* entry) {
  Require(CrLfLines(path) == lines, QString("the %1 holds other lines than its query reads").arg(entry));
}

// The period's marks removed, Display, every row ticked, and the file
// written from the chooser's entry.
void RunOnce(frmMonthly_SOCSO_Return& screen, forms::ScriptedUi& ui, const QString& folder, const QString& period,
             FileStep& step) {
  const QString path = folder + "/" + step.path;
  db::Connection& company = DBConnection::CompanyConnection();
  company.ExecuteNative("DELETE FROM MonthlySOCSODisk WHERE Pay_Period = " + db::SqlLiteral(period));
  // The removal is the bench's own write, not the clerk's: checkpointed
  // here, so that no file step pays to copy it into the database.
  Require(company.OpenNative("PRAGMA wal_checkpoint(TRUNCATE)").Fields(0).toInt() == 0,
          "the removed marks could not be checkpointed");
  screen.cmdView.Click();
  screen.lblSelectAll.Click();
  const QString query = SocsoFileQuery(period, ListedEmployees(screen.ListViewAdvance), step.eis);
  db::Recordset rows;
  step.query.Keep(MillisecondsOf([&] { rows = company.OpenNative(query); }));
  step.lines = SocsoFileLines(rows, step.eis);
  frmEPF_Socso_Disk& chooser = Choose(screen, ui, step.entry);
  QFile::remove(path);
  ui.Clear();
  ui.AnswerSave(path);
  step.file.Keep(MillisecondsOf([&] { chooser.cmdPrint.Click(); }));
  const auto messages = ui.Prompts(forms::PromptKind::MsgBox);
  Require(!messages.empty() && messages.back().text.startsWith(QLatin1String("Operation completed.")),
          QString("the %1 was not written: %2")
              .arg(step.entry, messages.empty() ? QString("no message") : messages.back().text));
  RequireLines(path, step.lines, step.entry);
}

// An RHB output: the chooser's entry, run with its dialog answered, against
// the query of its rows.
struct RhbStep {
  const char* entry;
  const char* path;  // in the bench's folder
  RhbRows rows;
  Measure query, file;
  int lines = 0;
  bool refused = false;  // its rows pass one sheet
};

// Every row of the list ticked, or only those whose SOCSO amount fits.
void Tick(forms::ListView& list, bool fittingAmounts) {
  const forms::ListItemCollection& rows = list.ListItems();
  for (int i = 1; i <= rows.Count(); ++i)
    rows(i).SetChecked(!fittingAmounts ||
                       rows(i).SubItems(ReturnList::kAmount).toDouble() < kLargestTextAmount + 0.005);
}

void RunRhbOnce(frmMonthly_SOCSO_Return& screen, forms::ScriptedUi& ui, const QString& folder,
                const QString& period, const QStringList& units, RhbStep& step) {
  const QString query = RhbRowsQuery(period, units, step.rows);
  step.query.Keep(
      MillisecondsOf([&] { step.lines = DBConnection::CompanyConnection().OpenNative(query).RecordCount(); }));
  Tick(screen.ListViewAdvance, step.rows.fittingAmounts);
  frmEPF_Socso_Disk& chooser = Choose(screen, ui, step.entry);
  const QString path = folder + "/" + step.path;
  QFile::remove(path);
  ui.Clear();
  ui.AnswerSave(path);
  step.file.Keep(MillisecondsOf([&] { chooser.cmdPrint.Click(); }));
  const auto messages = ui.Prompts(forms::PromptKind::MsgBox);
  const QString told = messages.empty() ? QString("no message") : messages.back().text;
  if (path.endsWith(QLatin1String(".xls"))) {
    step.refused = RequireBankWorkbookOutcome(step.entry, step.lines, told, path);
    return;
  }
  Require(told.startsWith(QLatin1String("Process completed.")) && QFile::exists(path),
          QString("the %1 was not written: %2").arg(step.entry, told));
  RequireLines(path, step.lines, step.entry);
}

}  // namespace

int main(int argc, char** argv) {
  return RunScreenBench(argc, argv, "breltpay-bench-socso-files", [](ScreenBench& run) {
    const QString code = PrepareBenchCompany(run.options);
    const QString folder = QFileInfo(run.options.folder).absoluteFilePath();
    auto& screen =
        LaunchScreen<frmMonthly_SOCSO_Return>(code, "Monthly SOCSO Return", run.ui, "the SOCSO return");
    Require(!run.ended, "the launcher did not open the SOCSO return");
    const QString period = BenchToday().toString(QStringLiteral("MM-yyyy"));
    screen.txtPay_Period.SetText(period);
    FileStep steps[] = {{"Socso Disk File", "borang-8a.txt", false, {}, {}, 0},
                        {"Socso & EIS Disk File", "socso-eis.txt", false, {}, {}, 0},
                        {"SIP Disk File", "eis.txt", true, {}, {}, 0}};
    run.Repeat([&] {
      for (FileStep& step : steps) RunOnce(screen, run.ui, folder, period, step);
    });
    const qsizetype employees = ListedEmployees(screen.ListViewAdvance).size();
    Require(employees > 0, "no employee of " + period + " carries SOCSO");

    forms::Forms::Unload<frmEPF_Socso_Disk>();
    screen.cmdView.Click();
    const int listed = screen.ListViewAdvance.ListItems().Count();
    const QStringList units = TickedUnits(screen.ListViewBusiness_Unit);
    RhbStep rhbSteps[] = {{"RHB Socso Excel Listing", "rhb-socso.xls", {false, true, false}, {}, {}, 0},
                          {"RHB Socso Text Format", "rhb-socso.txt", {false, false, true}, {}, {}, 0},
                          {"RHB EIS Excel Listing", "rhb-eis.xls", {true, true, false}, {}, {}, 0},
                          {"RHB EIS Text Format", "rhb-eis.txt", {true, false, false}, {}, {}, 0}};
    run.Repeat([&] {
      for (RhbStep& step : rhbSteps) RunRhbOnce(screen, run.ui, folder, period, units, step);
    });

    std::printf("\n%s: %lld employees listed and ticked; %d, %d and %d rows for the three files\n",
                qPrintable(period), static_cast<long long>(employees), steps[0].lines, steps[1].lines,
                steps[2].lines);
    std::printf("%-40s %9s %8s %10s\n", "step", "best ms", "x query", "1st run ms");
    PrintStep(kColumns, "(a)  SOCSO rows query (native)", steps[0].query, steps[0].query, 0);
    PrintStep(kColumns, "(b)  Borang 8A file, marks", steps[0].file, steps[0].query, kTarget);
    PrintStep(kColumns, "(c)  SOCSO and EIS file, marks", steps[1].file, steps[1].query, kTarget);
    PrintStep(kColumns, "(a') EIS rows query (native)", steps[2].query, steps[2].query, 0);
    PrintStep(kColumns, "(d)  EIS file, marks", steps[2].file, steps[2].query, kTarget);
    std::printf("\nDisplay: %d rows listed; %d, %d, %d and %d rows for the RHB outputs\n", listed,
                rhbSteps[0].lines, rhbSteps[1].lines, rhbSteps[2].lines, rhbSteps[3].lines);
    const char* floors[] = {"(r)  local SOCSO rows query (native)", "(r') fitting SOCSO rows query (native)",
                            "(s)  local EIS rows query (native)", "(s') EIS rows query (native)"};
    const char* outputs[] = {"(e)  RHB Socso Excel Listing", "(f)  RHB Socso Text Format",
                             "(g)  RHB EIS Excel Listing", "(h)  RHB EIS Text Format"};
    for (int i = 0; i < 4; ++i) {
      PrintStep(kColumns, floors[i], rhbSteps[i].query, rhbSteps[i].query, 0);
      PrintStep(kColumns, outputs[i], rhbSteps[i].file, rhbSteps[i].query, kTarget);
      if (rhbSteps[i].refused) std::printf("       refused: its %d rows pass one sheet\n", rhbSteps[i].lines);
    }
  });
}
