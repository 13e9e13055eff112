// Times the monthly EPF return screen on a large generated company as the
// clerk uses it: Display, then ticking every row, View Report with the
// report's first page, writing the EPF Form A file from the Disk chooser
// and then the RHB EPF workbook of the same ticked rows; each against the one query that yields its rows, written for the
// engine directly as one would write it. The marks that earlier runs wrote
// stay: reading them back is part of Display.
//
//   breltpay-bench-returns --folder DIR [--employees N] [--months M] [--runs R]
//
// The program is started in this process as "admin;BENCH<N>;Monthly EPF
// Return", off screen and with a scripted Ui, which answers the save dialog
// with a file in DIR. The company is written into DIR once and reused.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

#include "BenchCompany.h"
#include "ReturnBenchQueries.h"
#include "catalogue/frmCrystal_Report.h"
#include "foundation/CommandLine.h"
#include "foundation/DBConnection.h"
#include "foundation/ProgramEnd.h"
#include "launcher/frmReport.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"
#include "returns/ReturnList.h"
#include "returns/frmEPF_Socso_Disk.h"
#include "returns/frmMonthly_EPF_Return.h"

namespace {

constexpr double kTarget = 2;
const QString kDiskFile = QStringLiteral("Disk File");
const QString kRhbListing = QStringLiteral("RHB EPF Excel Listing");
const QString kCompleted = QStringLiteral("Operation completed.");

double MillisecondsOf(const std::function<void()>& step) {
  QElapsedTimer timer;
  timer.start();
  step();
  return timer.nsecsElapsed() / 1e6;
}

// A step's time in milliseconds: its first run (cold: the list still
// empty, the translations of the Jet layer not yet cached) and its best run.
struct Measure {
  double first = -1;
  double best = 1e300;

  void Keep(double milliseconds) {
    if (first < 0) first = milliseconds;
    best = std::min(best, milliseconds);
  }
};

struct Timings {
  Measure listQuery, display, firstPaint;
  Measure reportQuery, viewReport, reportCompute, reportFirstPage;
  Measure memberQuery, formA, tickAll, openChooser, writeFile, rhbListing;
};

void Require(bool condition, const QString& what) {
  if (!condition) throw std::runtime_error(qPrintable(what));
}

QStringList Column(const forms::ListView& list, int subItem) {
  QStringList texts;
  const forms::ListItemCollection& rows = list.ListItems();
  texts.reserve(rows.Count());
  for (int i = 1; i <= rows.Count(); ++i) texts << rows(i).SubItems(subItem);
  return texts;
}

QStringList TickedUnits(const forms::ListView& units) {
  QStringList codes;
  for (int i = 1; i <= units.ListItems().Count(); ++i)
    if (units.ListItems()(i).Checked()) codes << units.ListItems()(i).Text();
  return codes;
}

class EpfReturnBench {
 public:
  EpfReturnBench(frmMonthly_EPF_Return& screen, forms::ScriptedUi& ui, const QString& formAPath,
                 const QString& listingPath)
      : screen_(screen),
        ui_(ui),
        formAPath_(formAPath),
        listingPath_(listingPath),
        period_(screen.txtPay_Period.Text().trimmed()) {}

  // One run of every step.
  void Run(Timings& timings) {
    db::Connection& company = DBConnection::CompanyConnection();
    ui_.Clear();

    db::Recordset expected;
    const QString listQuery = EpfListQuery(period_, TickedUnits(screen_.ListViewBusiness_Unit));
    timings.listQuery.Keep(MillisecondsOf([&] { expected = company.OpenNative(listQuery); }));
    timings.display.Keep(MillisecondsOf([&] { screen_.cmdView.Click(); }));
    timings.firstPaint.Keep(MillisecondsOf([] { QCoreApplication::processEvents(); }));
    CheckListed(expected);

    const QStringList employees = Column(screen_.ListViewAdvance, ReturnList::kEmployeeNo);
    ViewReport(timings, company, employees);

    const QString memberQuery = FormAMemberQuery(period_, employees);
    int members = 0;
    timings.memberQuery.Keep(MillisecondsOf([&] { members = company.OpenNative(memberQuery).RecordCount(); }));

    double tickAll = 0, openChooser = 0, writeFile = 0;
    QFile::remove(formAPath_);
    timings.formA.Keep(MillisecondsOf([&] {
      tickAll = MillisecondsOf([&] { screen_.lblSelectAll.Click(); });
      openChooser = MillisecondsOf([&] { screen_.cmdDisk.Click(); });
      writeFile = MillisecondsOf([&] { WriteFormA(); });
    }));
    timings.tickAll.Keep(tickAll);
    timings.openChooser.Keep(openChooser);
    timings.writeFile.Keep(writeFile);
    CheckWritten(members);
    QFile::remove(listingPath_);
    timings.rhbListing.Keep(MillisecondsOf([&] { Choose(kRhbListing, listingPath_); }));
    Require(ui_.Prompts(forms::PromptKind::MsgBox).back().text == QLatin1String("Process completed.") &&
                QFileInfo::exists(listingPath_),
            "the RHB EPF listing was not written");
    forms::Forms::Unload<frmEPF_Socso_Disk>();
    rows_ = expected.RecordCount();
    members_ = members;
  }

  int Rows() const { return rows_; }
  int Members() const { return members_; }
  int ReportRows() const { return reportRows_; }

 private:
  // The viewer's page drawn as its window paints it, into an image kept
  // from run to run as the window's own would be.
  void DrawFirstPage(QWidget& page) {
    if (canvas_.size() != page.size()) canvas_ = QImage(page.size(), QImage::Format_ARGB32_Premultiplied);
    page.render(&canvas_);
  }

  // Every row ticked, View Report, and the viewer's first page drawn; against
  // the query of the report's rows.
  void ViewReport(Timings& timings, db::Connection& company, const QStringList& employees) {
    screen_.lblSelectAll.Click();
    const QString reportQuery =
        EpfReturnReportQuery(period_, employees, TickedUnits(screen_.ListViewBusiness_Unit));
    int expected = 0;
    timings.reportQuery.Keep(MillisecondsOf([&] { expected = company.OpenNative(reportQuery).RecordCount(); }));
    auto& viewer = forms::Forms::get<frmCrystal_Report>();
    double click = 0, firstPage = 0;
    timings.viewReport.Keep(MillisecondsOf([&] {
      click = MillisecondsOf([&] { screen_.cmdViewReport.Click(); });
      firstPage = MillisecondsOf([&] { DrawFirstPage(*viewer.PageArea()); });
    }));
    timings.reportCompute.Keep(click);
    timings.reportFirstPage.Keep(firstPage);
    Require(ui_.Prompts(forms::PromptKind::InputBox).empty(), "View Report asked for a parameter");
    Require(viewer.Content().has_value(), "View Report showed no report: " + viewer.lblNoReport.Caption());
    Require(viewer.Content()->body.rowCount == expected,
            QString("the report prints %1 rows, its query reads %2").arg(viewer.Content()->body.rowCount).arg(expected));
    reportRows_ = expected;
    forms::Forms::Unload<frmCrystal_Report>();
  }

  void WriteFormA() { Choose(kDiskFile, formAPath_); }

  // The chooser's format of that description, its dialog answered with the
  // bench's file.
  void Choose(const QString& description, const QString& path) {
    auto& chooser = forms::Forms::get<frmEPF_Socso_Disk>();
    forms::ListView& formats = chooser.Listview_Disk;
    for (int i = 1; i <= formats.ListItems().Count(); ++i)
      if (formats.ListItems()(i).SubItems(1) == description) formats.SetSelectedItem(&formats.ListItems()(i));
    Require(formats.SelectedItem() && formats.SelectedItem()->SubItems(1) == description,
            "the chooser lists no \"" + description + "\"");
    ui_.AnswerSave(path);
    chooser.cmdPrint.Click();
  }

  // The list shows the query's employees in its order, with its marks.
  void CheckListed(db::Recordset& expected) const {
    const forms::ListView& list = screen_.ListViewAdvance;
    Require(list.ListItems().Count() == expected.RecordCount(), QString("Display listed %1 rows, the query reads %2")
                                                                    .arg(list.ListItems().Count())
                                                                    .arg(expected.RecordCount()));
    int index = 1;
    for (expected.MoveFirst(); !expected.Eof(); expected.MoveNext(), ++index) {
      const forms::ListItem& row = list.ListItems()(index);
      Require(row.SubItems(ReturnList::kEmployeeNo) == ReturnList::Text(expected.Fields("Employee_No")) &&
                  row.SubItems(ReturnList::kCountryCode) == ReturnList::Text(expected.Fields("Country_Code")) &&
                  row.SubItems(ReturnList::kPrinted) == ReturnList::Text(expected.Fields("Printed")) &&
                  row.SubItems(ReturnList::kDisk) == ReturnList::Text(expected.Fields("Disk")),
              QString("row %1 of the list is not the query's").arg(index));
    }
  }

  // Header, employer, one record per member and the trailer, every member
  // logged on the list.
  void CheckWritten(int members) const {
    const auto messages = ui_.Prompts(forms::PromptKind::MsgBox);
    Require(!messages.empty() && messages.back().text == kCompleted,
            "Form A was not written: " + (messages.empty() ? QString("no message") : messages.back().text));
    QFile file(formAPath_);
    Require(file.open(QIODevice::ReadOnly), "Form A is not at " + formAPath_);
    Require(file.readAll().count("\r\n") == members + 3, "Form A holds other members than its query reads");
    const QStringList disk = Column(screen_.ListViewAdvance, ReturnList::kDisk);
    Require(disk.count(QStringLiteral("Yes")) == members, "the list logs other members than Form A holds");
  }

  frmMonthly_EPF_Return& screen_;
  forms::ScriptedUi& ui_;
  QString formAPath_;
  QString listingPath_;
  QString period_;
  int rows_ = 0;
  int members_ = 0;
  int reportRows_ = 0;
  QImage canvas_;
};

// Starts the launcher as the suite starts the program; the EPF screen then
// leads the run.
frmMonthly_EPF_Return& Launch(const QString& companyCode, forms::ScriptedUi& ui) {
  SystemFunction::SetCommandLineText("admin;" + companyCode + ";Monthly EPF Return");
  frmReport::Start();
  QCoreApplication::processEvents();
  const auto messages = ui.Prompts(forms::PromptKind::MsgBox);
  Require(messages.empty(), "the launcher said: " + (messages.empty() ? QString() : messages.front().text));
  Require(forms::Forms::IsLoaded<frmMonthly_EPF_Return>(), "the launcher did not open the EPF return");
  return forms::Forms::get<frmMonthly_EPF_Return>();
}

// A step against its query: the best runs of each, and the first run.
void PrintStep(const char* name, const Measure& step, const Measure& query, bool targeted) {
  const double ratio = step.best / query.best;
  std::printf("%-40s %9.1f %8.2f %10.1f", name, step.best, ratio, step.first);
  if (targeted) std::printf("   target <= %.0fx: %s", kTarget, ratio <= kTarget ? "met" : "MISSED");
  std::printf("\n");
}

void PrintTable(const Timings& t, int rows, int reportRows, int members, const QString& period) {
  std::printf("\n%s: %d rows listed, %d on the report, %d members on Form A\n", qPrintable(period), rows,
              reportRows, members);
  std::printf("%-40s %9s %8s %10s\n", "step", "best ms", "x query", "1st run ms");
  PrintStep("(a)  list query (native, marks, country)", t.listQuery, t.listQuery, false);
  PrintStep("(b)  Display (cmdView click)", t.display, t.listQuery, true);
  PrintStep("       then the first paint", t.firstPaint, t.listQuery, false);
  PrintStep("(r)  report query (native)", t.reportQuery, t.reportQuery, false);
  PrintStep("(d)  View Report + first page", t.viewReport, t.reportQuery, true);
  PrintStep("       View Report (compute)", t.reportCompute, t.reportQuery, false);
  PrintStep("       first page drawn", t.reportFirstPage, t.reportQuery, false);
  PrintStep("(a') Form A member query (native)", t.memberQuery, t.memberQuery, false);
  PrintStep("(c)  tick all + Disk + write Form A", t.formA, t.memberQuery, true);
  PrintStep("       tick all (Select All)", t.tickAll, t.memberQuery, false);
  PrintStep("       Disk: open the chooser", t.openChooser, t.memberQuery, false);
  PrintStep("       Disk File: write and log", t.writeFile, t.memberQuery, false);
  PrintStep("(e)  RHB EPF Excel Listing", t.rhbListing, t.listQuery, true);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  forms::Ui::Install(std::make_unique<forms::ScriptedUi>());
  auto& ui = static_cast<forms::ScriptedUi&>(forms::Ui::Current());
  const BenchOptions options = ReadBenchOptions(app.arguments(), {});
  if (options.folder.isEmpty() || options.employees < 1 || options.months < 1 || options.runs < 1) {
    std::fprintf(stderr, "usage: breltpay-bench-returns --folder DIR [--employees N] [--months M] [--runs R]\n");
    return 2;
  }
  // What ends the program (the screen's Exit, a failed start-up) only
  // records that it ended; forms are unloaded at the end.
  bool ended = false;
  forms::SetEndHook([&ended](int) { ended = true; });
  int status = 0;
  try {
    const QString code = PrepareBenchCompany(options);
    frmMonthly_EPF_Return* screen = nullptr;
    const double started = MillisecondsOf([&] { screen = &Launch(code, ui); });
    Require(!ended, "the program ended at start-up");
    const QString folder = QFileInfo(options.folder).absoluteFilePath();
    EpfReturnBench bench(*screen, ui, folder + "/EPFORMA_bench.txt", folder + "/EPF_bench.xls");
    Timings timings;
    for (int run = 1; run <= options.runs; ++run) {
      std::printf("run %d of %d\n", run, options.runs);
      std::fflush(stdout);
      bench.Run(timings);
      Require(!ended, "the program ended during the benchmark");
    }
    std::printf("launcher start-up: %.1f ms\n", started);
    PrintTable(timings, bench.Rows(), bench.ReportRows(), bench.Members(), screen->txtPay_Period.Text());
  } catch (const ProgramEnd& end) {
    std::fprintf(stderr, "%s\n", qPrintable(end.Reason()));
    status = 1;
  } catch (const std::exception& e) {  // the database and the bench's own checks say what failed
    std::fprintf(stderr, "%s\n", e.what());
    status = 1;
  }
  forms::SetEndHook([](int) {});
  forms::End(status);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return status;
}
