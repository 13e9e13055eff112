// Times the SOCSO and EIS contribution files on a large generated company
// as the chooser's entries write them for every employee of the month
// ticked on the SOCSO return screen: Borang 8A, the combined SOCSO and EIS
// layout and the EIS file, each against the one query that yields its rows,
// written for the engine directly. The period's disk marks are removed
// before each file, so that every run marks every employee with a line.
//
//   breltpay-bench-socso-files --folder DIR [--employees N] [--months M] [--runs R]
//
// The program is started in this process as "admin;BENCH<N>;Monthly SOCSO
// Return", off screen and with a scripted Ui, which answers the save dialog
// with a file in DIR. The screen's list is filled with the month's employees
// that carry SOCSO or EIS shares, each ticked.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

#include "BenchCompany.h"
#include "SocsoFileBenchQueries.h"
#include "foundation/CommandLine.h"
#include "foundation/DBConnection.h"
#include "foundation/ProgramEnd.h"
#include "launcher/frmReport.h"
#include "platform/db/SqlText.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"
#include "returns/ReturnList.h"
#include "returns/frmEPF_Socso_Disk.h"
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

struct FileStep {
  const char* entry;  // the chooser's entry
  bool eis;
  Measure query, file;
  int lines = 0;
};

// The month's employees with SOCSO or EIS shares, each a ticked row.
QStringList FillList(frmMonthly_SOCSO_Return& screen, const QString& period) {
  QStringList employees;
  const db::Recordset rows = DBConnection::CompanyConnection().OpenNative(SocsoEmployeesQuery(period));
  for (const db::Recordset::Row& row : rows.Rows()) employees << row[0].toString();
  forms::ListView& list = screen.ListViewAdvance;
  list.ListItems().Clear();
  while (list.ColumnHeaders().Count() <= ReturnList::kDisk) list.ColumnHeaders().Add(QStringLiteral("Column"));
  list.SetCheckboxes(true);
  for (const QString& employeeNo : employees) {
    forms::ListItem& row = list.ListItems().Add(employeeNo);
    row.SetSubItems(ReturnList::kEmployeeNo, employeeNo);
    row.SetSubItems(ReturnList::kPrinted, ReturnList::kNotMarked);
    row.SetSubItems(ReturnList::kDisk, ReturnList::kNotMarked);
    row.SetChecked(true);
  }
  return employees;
}

void Unmark(frmMonthly_SOCSO_Return& screen, const QString& period) {
  DBConnection::CompanyConnection().ExecuteNative("DELETE FROM MonthlySOCSODisk WHERE Pay_Period = " +
                                                  db::SqlLiteral(period));
  const forms::ListItemCollection& rows = screen.ListViewAdvance.ListItems();
  for (int i = 1; i <= rows.Count(); ++i) rows(i).SetSubItems(ReturnList::kDisk, ReturnList::kNotMarked);
}

void Choose(const char* entry) {
  forms::ListView& formats = forms::Forms::get<frmEPF_Socso_Disk>().Listview_Disk;
  while (formats.ColumnHeaders().Count() < 2) formats.ColumnHeaders().Add(QStringLiteral("Column"));
  formats.ListItems().Clear();
  forms::ListItem& row = formats.ListItems().Add(QStringLiteral("1"));
  row.SetSubItems(1, entry);
  formats.SetSelectedItem(&row);
}

void RunOnce(frmMonthly_SOCSO_Return& screen, forms::ScriptedUi& ui, const QString& path, const QString& period,
             const QStringList& employees, FileStep& step) {
  db::Connection& company = DBConnection::CompanyConnection();
  const QString query = SocsoFileQuery(period, employees, step.eis);
  step.query.Keep(MillisecondsOf([&] { step.lines = company.OpenNative(query).RecordCount(); }));
  Unmark(screen, period);
  Choose(step.entry);
  QFile::remove(path);
  ui.Clear();
  ui.AnswerSave(path);
  step.file.Keep(MillisecondsOf([&] {
    if (step.eis)
      screen.mnSIP_Click();
    else
      screen.mnSOCSO_Click();
  }));
  const auto messages = ui.Prompts(forms::PromptKind::MsgBox);
  Require(!messages.empty() && messages.back().text == QLatin1String("Operation completed."),
          QString("the %1 was not written: %2")
              .arg(step.entry, messages.empty() ? QString("no message") : messages.back().text));
  Require(QFile::exists(path), QString("no file for %1").arg(step.entry));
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
    std::fprintf(stderr, "usage: breltpay-bench-socso-files --folder DIR [--employees N] [--months M] [--runs R]\n");
    return 2;
  }
  bool ended = false;
  forms::SetEndHook([&ended](int) { ended = true; });
  int status = 0;
  try {
    const QString code = PrepareBenchCompany(options);
    const QString folder = QFileInfo(options.folder).absoluteFilePath();
    SystemFunction::SetCommandLineText("admin;" + code + ";Monthly SOCSO Return");
    frmReport::Start();
    QCoreApplication::processEvents();
    Require(!ended && forms::Forms::IsLoaded<frmMonthly_SOCSO_Return>(), "the launcher did not open the SOCSO return");
    auto& screen = forms::Forms::get<frmMonthly_SOCSO_Return>();
    const QString period = BenchToday().toString(QStringLiteral("MM-yyyy"));
    screen.txtPay_Period.SetText(period);
    const QStringList employees = FillList(screen, period);
    Require(!employees.isEmpty(), "no employee of " + period + " carries SOCSO or EIS shares");
    FileStep steps[] = {{"Socso Disk File", false, {}, {}, 0},
                        {"Socso & EIS Disk File", false, {}, {}, 0},
                        {"SIP Disk File", true, {}, {}, 0}};
    for (int run = 1; run <= options.runs; ++run) {
      std::printf("run %d of %d\n", run, options.runs);
      std::fflush(stdout);
      for (FileStep& step : steps) RunOnce(screen, ui, folder + "/socso-file.txt", period, employees, step);
      Require(!ended, "the program ended during the benchmark");
    }
    std::printf("\n%s: %lld employees ticked; %d, %d and %d rows for the three files\n", qPrintable(period),
                static_cast<long long>(employees.size()), steps[0].lines, steps[1].lines, steps[2].lines);
    std::printf("%-40s %9s %8s %10s\n", "step", "best ms", "x query", "1st run ms");
    PrintStep("(a)  SOCSO rows query (native)", steps[0].query, steps[0].query, false);
    PrintStep("(b)  Borang 8A file, marks", steps[0].file, steps[0].query, true);
    PrintStep("(c)  SOCSO and EIS file, marks", steps[1].file, steps[1].query, true);
    PrintStep("(a') EIS rows query (native)", steps[2].query, steps[2].query, false);
    PrintStep("(d)  EIS file, marks", steps[2].file, steps[2].query, true);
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
