// Times the "Monthly PaySlip" on a large generated company as the clerk asks
// for it: the launcher's parameter screen set to the company's last month and
// every employee, the payslip step that copies the month's lines into
// Payslip_Detail_Temp, View Report with the viewer's first page, and the
// whole report written as a PDF from the viewer (laying out the pages after
// the first as it writes them); each against its floor, the statements that
// yield the same lines written for the engine directly. The peak resident
// memory from View Report to the written PDF is told beside the times: the
// pages are let go as they are written, so it should not grow with the
// batch.
//
//   breltpay-bench-payslip --folder DIR [--employees N] [--months M] [--runs R]
//
// The program is started in this process as "admin;BENCH<N>;Monthly
// PaySlip", off screen and with a scripted Ui. The company is written into
// DIR once and reused; the PDF is written there too.
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>

#include "BenchScreen.h"
#include "PayslipBenchQueries.h"
#include "catalogue/PayslipReports.h"
#include "catalogue/frmCrystal_Report.h"
#include "foundation/DBConnection.h"
#include "launcher/LauncherValuesOf.h"
#include "launcher/frmReport.h"
#include "platform/report/engine/PageRenderer.h"

namespace {

constexpr double kFirstPageTarget = 2;
constexpr double kPdfTarget = 5;
constexpr StepColumns kColumns{42, 9};
const QString kReportName = QStringLiteral("Monthly PaySlip");
const QString kEmployeeFrom = QStringLiteral("00000000");
const QString kEmployeeTo = QStringLiteral("ZZZZZZZZ");

// The process's peak resident memory in megabytes since it was last set
// back to what it holds now (Linux: VmHWM, set back through clear_refs).
void ResetPeakMemory() {
  QFile refs(QStringLiteral("/proc/self/clear_refs"));
  if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

// A line of /proc/self/status in megabytes: "VmHWM" the peak, "VmRSS" now.
double StatusMb(const char* name) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  const QRegularExpressionMatch line = QRegularExpression(QString::fromLatin1(name) + QStringLiteral(":\\s+(\\d+) kB"))
                                           .match(QString::fromLatin1(status.readAll()));
  return line.hasMatch() ? line.captured(1).toDouble() / 1024 : 0;
}

struct Timings {
  Measure linesFloor, printFloor, dataStep, viewReport, firstPage, pdf;
  double peakMb = 0;    // the most of the runs, from View Report to the PDF written
  double beforeMb = 0;  // resident when View Report was clicked, in that run
  // The steps as the clerk waits for them: from View Report to the first
  // page, and to the finished PDF.
  Measure toFirstPage, toPdf;
};

class PayslipBench {
 public:
  PayslipBench(frmReport& launcher, forms::ScriptedUi& ui, const QString& pdfPath)
      : launcher_(launcher), ui_(ui), pdfPath_(pdfPath) {}

  void Run(Timings& timings) {
    db::Connection& company = DBConnection::CompanyConnection();
    ui_.Clear();

    const QStringList insert = PayslipLinesInsert(Month(), kEmployeeFrom, kEmployeeTo);
    timings.linesFloor.Keep(MillisecondsOf([&] {
      for (const QString& statement : insert) company.ExecuteNative(statement);
    }));
    const int floorLines = LineCount(company);
    int slips = 0;
    timings.printFloor.Keep(MillisecondsOf([&] {
      for (const QString& query : PayslipPrintQueries()) {
        const int rows = company.OpenNative(query).RecordCount();
        if (slips == 0) slips = rows;
      }
    }));

    company.ExecuteNative(QStringLiteral("DELETE FROM Payslip_Detail_Temp"));
    const LauncherValues values = Launcher::ValuesOf(launcher_);
    timings.dataStep.Keep(MillisecondsOf([&] { PreparePayslipReport(kReportName, values); }));
    Require(LineCount(company) == floorLines,
            QString("the payslip step copied %1 lines, its floor %2").arg(LineCount(company)).arg(floorLines));

    auto& viewer = forms::Forms::get<frmCrystal_Report>();
    double click = 0, firstPage = 0, pdf = 0;
    ResetPeakMemory();
    const double before = StatusMb("VmRSS");
    click = MillisecondsOf([&] { launcher_.cmdViewReport.Click(); });
    Require(ui_.Prompts(forms::PromptKind::InputBox).empty(), "View Report asked for a parameter");
    Require(viewer.Content().has_value(), "View Report showed no report: " + viewer.lblNoReport.Caption());
    firstPage = MillisecondsOf([&] { canvas_.Draw(*viewer.PageArea()); });
    pdf = MillisecondsOf([&] { report::RenderPdf(*viewer.Content(), pdfPath_); });
    const double peak = StatusMb("VmHWM");
    if (peak > timings.peakMb) {
      timings.peakMb = peak;
      timings.beforeMb = before;
    }
    Require(viewer.Content()->body.rowCount == slips,
            QString("the report prints %1 slips, its query reads %2").arg(viewer.Content()->body.rowCount).arg(slips));
    timings.viewReport.Keep(click);
    timings.firstPage.Keep(firstPage);
    timings.pdf.Keep(pdf);
    timings.toFirstPage.Keep(click + firstPage);
    timings.toPdf.Keep(click + pdf);
    lines_ = floorLines;
    slips_ = slips;
    pages_ = viewer.Content()->layout.PagesLaidOut();
    forms::Forms::Unload<frmCrystal_Report>();
  }

  int Lines() const { return lines_; }
  int Slips() const { return slips_; }
  int Pages() const { return pages_; }

 private:
  static QDate Month() { return QDate(BenchToday().year(), BenchToday().month(), 1); }

  static int LineCount(db::Connection& company) {
    return company.OpenNative(QStringLiteral("SELECT count(*) AS n FROM Payslip_Detail_Temp")).Fields("n").toInt();
  }

  frmReport& launcher_;
  forms::ScriptedUi& ui_;
  QString pdfPath_;
  PageCanvas canvas_;
  int lines_ = 0;
  int slips_ = 0;
  int pages_ = 0;
};

// Starts the launcher as the suite starts the program, on the payslip's
// parameter screen, and asks for the whole month of every employee.
frmReport& Launch(const QString& companyCode, forms::ScriptedUi& ui) {
  StartProgram(companyCode, kReportName, ui);
  auto& launcher = forms::Forms::get<frmReport>();
  const QString dayMonthYear = QStringLiteral("dd-MM-yyyy");
  const QDate today = BenchToday();
  launcher.TextField(1).SetText(QDate(today.year(), today.month(), 1).toString(dayMonthYear));
  launcher.TextField(2).SetText(today.toString(dayMonthYear));
  Require(launcher.ComboBoxField(1).Text() == kEmployeeFrom && launcher.ComboBoxField(2).Text() == kEmployeeTo,
          "the screen's employee range is not every employee");
  return launcher;
}

void PrintTable(const Timings& t, int lines, int slips, int pages) {
  const double floor = t.linesFloor.best + t.printFloor.best;
  std::printf("\n%d lines, %d slips, %d pages (best of the runs)\n", lines, slips, pages);
  std::printf("%-42s %9s %8s\n", "step", "ms", "x floor");
  PrintStep(kColumns, "(a)  floor: the month's lines copied", t.linesFloor.best, t.linesFloor.best, 0);
  PrintStep(kColumns, "(b)  the payslip step", t.dataStep.best, t.linesFloor.best, 0);
  PrintStep(kColumns, "(p)  floor: lines copied + slips' queries", floor, floor, 0);
  PrintStep(kColumns, "(c)  View Report + first page", t.toFirstPage.best, floor, kFirstPageTarget);
  PrintStep(kColumns, "(d)  View Report + whole PDF", t.toPdf.best, floor, kPdfTarget);
  std::printf("\nstages\n");
  PrintStep(kColumns, "  the slips' queries alone", t.printFloor.best, floor, 0);
  PrintStep(kColumns, "  View Report (step, content, viewer)", t.viewReport.best, floor, 0);
  PrintStep(kColumns, "  first page drawn", t.firstPage.best, floor, 0);
  PrintStep(kColumns, "  PDF written (the other pages laid out)", t.pdf.best, floor, 0);
  std::printf("\npeak resident memory from View Report to the PDF written: %.0f MB (%.0f MB when it was clicked)\n",
              t.peakMb, t.beforeMb);
}

}  // namespace

int main(int argc, char** argv) {
  return RunScreenBench(argc, argv, "breltpay-bench-payslip", [](ScreenBench& run) {
    const QString code = PrepareBenchCompany(run.options);
    frmReport& launcher = Launch(code, run.ui);
    Require(!run.ended, "the program ended at start-up");
    PayslipBench bench(launcher, run.ui, QFileInfo(run.options.folder).absoluteFilePath() + "/Monthly PaySlip.pdf");
    Timings timings;
    run.Repeat([&] { bench.Run(timings); });
    PrintTable(timings, bench.Lines(), bench.Slips(), bench.Pages());
  });
}
