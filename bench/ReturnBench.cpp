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
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "BenchScreen.h"
#include "ReturnBenchQueries.h"
#include "catalogue/frmCrystal_Report.h"
#include "diskfiles/ReturnList.h"
#include "foundation/DBConnection.h"
#include "returns/frmEPF_Socso_Disk.h"
#include "returns/frmMonthly_EPF_Return.h"

namespace {

constexpr double kTarget = 2;
constexpr StepColumns kColumns{40, 9};
const QString kDiskFile = QStringLiteral("Disk File");
const QString kRhbListing = QStringLiteral("RHB EPF Excel Listing");
const QString kCompleted = QStringLiteral("Operation completed.");

struct Timings {
  Measure listQuery, display, firstPaint;
  Measure reportQuery, viewReport, reportCompute, reportFirstPage;
  Measure memberQuery, formA, tickAll, openChooser, writeFile, rhbListing;
};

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
    listingRefused_ = RequireBankWorkbookOutcome("RHB EPF listing", members,
                                                 ui_.Prompts(forms::PromptKind::MsgBox).back().text, listingPath_);
    forms::Forms::Unload<frmEPF_Socso_Disk>();
    rows_ = expected.RecordCount();
    members_ = members;
  }

  int Rows() const { return rows_; }
  int Members() const { return members_; }
  bool ListingRefused() const { return listingRefused_; }
  int ReportRows() const { return reportRows_; }

 private:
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
      firstPage = MillisecondsOf([&] { canvas_.Draw(*viewer.PageArea()); });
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
    Require(!messages.empty() && messages.back().text.startsWith(kCompleted),
            "Form A was not written: " + (messages.empty() ? QString("no message") : messages.back().text));
    Require(CrLfLines(formAPath_) == members + 3, "Form A holds other members than its query reads");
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
  bool listingRefused_ = false;
  int reportRows_ = 0;
  PageCanvas canvas_;
};

// Each step against its query: the best runs of each, and the first run.
void PrintTable(const Timings& t, int rows, int reportRows, int members, bool refused, const QString& period) {
  std::printf("\n%s: %d rows listed, %d on the report, %d members on Form A\n", qPrintable(period), rows,
              reportRows, members);
  std::printf("%-40s %9s %8s %10s\n", "step", "best ms", "x query", "1st run ms");
  PrintStep(kColumns, "(a)  list query (native, marks, country)", t.listQuery, t.listQuery, 0);
  PrintStep(kColumns, "(b)  Display (cmdView click)", t.display, t.listQuery, kTarget);
  PrintStep(kColumns, "       then the first paint", t.firstPaint, t.listQuery, 0);
  PrintStep(kColumns, "(r)  report query (native)", t.reportQuery, t.reportQuery, 0);
  PrintStep(kColumns, "(d)  View Report + first page", t.viewReport, t.reportQuery, kTarget);
  PrintStep(kColumns, "       View Report (compute)", t.reportCompute, t.reportQuery, 0);
  PrintStep(kColumns, "       first page drawn", t.reportFirstPage, t.reportQuery, 0);
  PrintStep(kColumns, "(a') Form A member query (native)", t.memberQuery, t.memberQuery, 0);
  PrintStep(kColumns, "(c)  tick all + Disk + write Form A", t.formA, t.memberQuery, kTarget);
  PrintStep(kColumns, "       tick all (Select All)", t.tickAll, t.memberQuery, 0);
  PrintStep(kColumns, "       Disk: open the chooser", t.openChooser, t.memberQuery, 0);
  PrintStep(kColumns, "       Disk File: write and log", t.writeFile, t.memberQuery, 0);
  PrintStep(kColumns, "(e)  RHB EPF Excel Listing", t.rhbListing, t.listQuery, kTarget);
  if (refused) std::printf("       refused: its %d members pass one sheet\n", members);
}

}  // namespace

int main(int argc, char** argv) {
  return RunScreenBench(argc, argv, "breltpay-bench-returns", [](ScreenBench& run) {
    const QString code = PrepareBenchCompany(run.options);
    frmMonthly_EPF_Return* screen = nullptr;
    // The EPF screen leads the run.
    const double started = MillisecondsOf([&] {
      screen = &LaunchScreen<frmMonthly_EPF_Return>(code, "Monthly EPF Return", run.ui, "the EPF return");
    });
    Require(!run.ended, "the program ended at start-up");
    const QString folder = QFileInfo(run.options.folder).absoluteFilePath();
    EpfReturnBench bench(*screen, run.ui, folder + "/EPFORMA_bench.txt", folder + "/EPF_bench.xls");
    Timings timings;
    run.Repeat([&] { bench.Run(timings); });
    std::printf("launcher start-up: %.1f ms\n", started);
    PrintTable(timings, bench.Rows(), bench.ReportRows(), bench.Members(), bench.ListingRefused(), screen->txtPay_Period.Text());
  });
}
