// Times the "Monthly PaySlip" on a large generated company as the clerk asks
// for it: the launcher's parameter screen set to the company's last month and
// every employee, the payslip step that copies the month's lines into
// Payslip_Detail_Temp, View Report with the viewer's first page, and the
// whole report written as a PDF; each against its floor, the statements that
// yield the same lines written for the engine directly.
//
//   breltpay-bench-payslip --folder DIR [--employees N] [--months M] [--runs R]
//
// The program is started in this process as "admin;BENCH<N>;Monthly
// PaySlip", off screen and with a scripted Ui. The company is written into
// DIR once and reused; the PDF is written there too.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

#include "BenchCompany.h"
#include "PayslipBenchQueries.h"
#include "catalogue/PayslipReports.h"
#include "catalogue/frmCrystal_Report.h"
#include "foundation/CommandLine.h"
#include "foundation/DBConnection.h"
#include "foundation/ProgramEnd.h"
#include "launcher/frmReport.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"
#include "platform/report/engine/PageRenderer.h"

namespace {

constexpr double kFirstPageTarget = 2;
constexpr double kPdfTarget = 5;
const QString kReportName = QStringLiteral("Monthly PaySlip");
const QString kEmployeeFrom = QStringLiteral("00000000");
const QString kEmployeeTo = QStringLiteral("ZZZZZZZZ");

double MillisecondsOf(const std::function<void()>& step) {
  QElapsedTimer timer;
  timer.start();
  step();
  return timer.nsecsElapsed() / 1e6;
}

// The best of the runs, in milliseconds.
struct Best {
  double value = 1e300;
  void Keep(double milliseconds) { value = std::min(value, milliseconds); }
};

struct Timings {
  Best linesFloor, printFloor, dataStep, viewReport, firstPage, pdf;
  // The steps as the clerk waits for them: from View Report to the first
  // page, and to the finished PDF.
  Best toFirstPage, toPdf;
};

void Require(bool condition, const QString& what) {
  if (!condition) throw std::runtime_error(qPrintable(what));
}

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
    timings.dataStep.Keep(MillisecondsOf([&] { PreparePayslipReport(kReportName, launcher_); }));
    Require(LineCount(company) == floorLines,
            QString("the payslip step copied %1 lines, its floor %2").arg(LineCount(company)).arg(floorLines));

    auto& viewer = forms::Forms::get<frmCrystal_Report>();
    double click = 0, firstPage = 0, pdf = 0;
    click = MillisecondsOf([&] { launcher_.cmdViewReport.Click(); });
    Require(ui_.Prompts(forms::PromptKind::InputBox).empty(), "View Report asked for a parameter");
    Require(viewer.Content().has_value(), "View Report showed no report: " + viewer.lblNoReport.Caption());
    firstPage = MillisecondsOf([&] { DrawFirstPage(*viewer.PageArea()); });
    pdf = MillisecondsOf([&] { report::RenderPdf(*viewer.Content(), pdfPath_); });
    Require(viewer.Content()->body.rowCount == slips,
            QString("the report prints %1 slips, its query reads %2").arg(viewer.Content()->body.rowCount).arg(slips));
    timings.viewReport.Keep(click);
    timings.firstPage.Keep(firstPage);
    timings.pdf.Keep(pdf);
    timings.toFirstPage.Keep(click + firstPage);
    timings.toPdf.Keep(click + pdf);
    lines_ = floorLines;
    slips_ = slips;
    pages_ = static_cast<int>(viewer.Content()->layout->pages.size());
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

  // The viewer's page drawn as its window paints it, into an image kept
  // from run to run as the window's own would be.
  void DrawFirstPage(QWidget& page) {
    if (canvas_.size() != page.size()) canvas_ = QImage(page.size(), QImage::Format_ARGB32_Premultiplied);
    page.render(&canvas_);
  }

  frmReport& launcher_;
  forms::ScriptedUi& ui_;
  QString pdfPath_;
  QImage canvas_;
  int lines_ = 0;
  int slips_ = 0;
  int pages_ = 0;
};

// Starts the launcher as the suite starts the program, on the payslip's
// parameter screen, and asks for the whole month of every employee.
frmReport& Launch(const QString& companyCode, forms::ScriptedUi& ui) {
  SystemFunction::SetCommandLineText("admin;" + companyCode + ";" + kReportName);
  frmReport::Start();
  QCoreApplication::processEvents();
  const auto messages = ui.Prompts(forms::PromptKind::MsgBox);
  Require(messages.empty(), "the launcher said: " + (messages.empty() ? QString() : messages.front().text));
  auto& launcher = forms::Forms::get<frmReport>();
  const QString dayMonthYear = QStringLiteral("dd-MM-yyyy");
  const QDate today = BenchToday();
  launcher.TextField(1).SetText(QDate(today.year(), today.month(), 1).toString(dayMonthYear));
  launcher.TextField(2).SetText(today.toString(dayMonthYear));
  Require(launcher.ComboBoxField(1).Text() == kEmployeeFrom && launcher.ComboBoxField(2).Text() == kEmployeeTo,
          "the screen's employee range is not every employee");
  return launcher;
}

void PrintStep(const char* name, double milliseconds, double floor, double target) {
  std::printf("%-42s %9.1f %8.2f", name, milliseconds, milliseconds / floor);
  if (target > 0) std::printf("   target <= %.0fx: %s", target, milliseconds / floor <= target ? "met" : "MISSED");
  std::printf("\n");
}

void PrintTable(const Timings& t, int lines, int slips, int pages) {
  const double floor = t.linesFloor.value + t.printFloor.value;
  std::printf("\n%d lines, %d slips, %d pages (best of the runs)\n", lines, slips, pages);
  std::printf("%-42s %9s %8s\n", "step", "ms", "x floor");
  PrintStep("(a)  floor: the month's lines copied", t.linesFloor.value, t.linesFloor.value, 0);
  PrintStep("(b)  the payslip step", t.dataStep.value, t.linesFloor.value, 0);
  PrintStep("(p)  floor: lines copied + slips' queries", floor, floor, 0);
  PrintStep("(c)  View Report + first page", t.toFirstPage.value, floor, kFirstPageTarget);
  PrintStep("(d)  View Report + whole PDF", t.toPdf.value, floor, kPdfTarget);
  std::printf("\nstages\n");
  PrintStep("  the slips' queries alone", t.printFloor.value, floor, 0);
  PrintStep("  View Report (step, content, viewer)", t.viewReport.value, floor, 0);
  PrintStep("  first page drawn", t.firstPage.value, floor, 0);
  PrintStep("  PDF written", t.pdf.value, floor, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  forms::Ui::Install(std::make_unique<forms::ScriptedUi>());
  auto& ui = static_cast<forms::ScriptedUi&>(forms::Ui::Current());
  const BenchOptions options = ReadBenchOptions(app.arguments(), {});
  if (options.folder.isEmpty() || options.employees < 1 || options.months < 1 || options.runs < 1) {
    std::fprintf(stderr, "usage: breltpay-bench-payslip --folder DIR [--employees N] [--months M] [--runs R]\n");
    return 2;
  }
  bool ended = false;
  forms::SetEndHook([&ended](int) { ended = true; });
  int status = 0;
  try {
    const QString code = PrepareBenchCompany(options);
    frmReport& launcher = Launch(code, ui);
    Require(!ended, "the program ended at start-up");
    PayslipBench bench(launcher, ui, QFileInfo(options.folder).absoluteFilePath() + "/Monthly PaySlip.pdf");
    Timings timings;
    for (int run = 1; run <= options.runs; ++run) {
      std::printf("run %d of %d\n", run, options.runs);
      std::fflush(stdout);
      bench.Run(timings);
      Require(!ended, "the program ended during the benchmark");
    }
    PrintTable(timings, bench.Lines(), bench.Slips(), bench.Pages());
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
