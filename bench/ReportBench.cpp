// Times the report engine on a large generated company: the report's query
// alone, then the viewer's first page, a formatted workbook and a PDF of the
// same report, each from opening the definition to the finished output, and
// prints each against the query.
//
//   breltpay-bench-report --folder DIR [--employees N] [--months M] [--runs R]
//
// The company is generated once into DIR and reused; the report definition
// and the outputs are written there too.
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "BenchCompany.h"
#include "BenchTiming.h"
#include "ReportBenchDefinition.h"
#include "platform/db/Connection.h"
#include "platform/report/engine/ColumnPages.h"
#include "platform/report/engine/PageRenderer.h"
#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/SheetRenderer.h"

namespace {

// The viewer's scale at 100%: screen dots per point.
constexpr double kScreenDotsPerPoint = 96.0 / 72.0;
constexpr double kFirstPageTarget = 2;
constexpr double kWorkbookTarget = 3;
constexpr double kPdfTarget = 4;
constexpr StepColumns kColumns{34, 10};

// Milliseconds since the timer started, restarting it.
double Lap(QElapsedTimer& timer) {
  const double milliseconds = timer.nsecsElapsed() / 1e6;
  timer.restart();
  return milliseconds;
}

// The best of the runs for each measure: whole steps and their stages.
struct Timings {
  double query = 1e300;
  double firstPage = 1e300, workbook = 1e300, pdf = 1e300;
  double open = 1e300, compute = 1e300, paginate = 1e300, drawPage = 1e300, writeWorkbook = 1e300,
         writePdf = 1e300;
};

void KeepBest(double& best, double milliseconds) { best = std::min(best, milliseconds); }

int DetailCount(const report::GroupContent& group) {
  int count = static_cast<int>(group.details.size());
  for (const report::GroupContent& child : group.groups) count += DetailCount(child);
  return count;
}

class ReportBench {
 public:
  ReportBench(const QString& folder, db::Connection& connection)
      : folder_(folder),
        definitionPath_(folder + "/PayslipBench.rpt"),
        query_(report::ReportDocument::Open(definitionPath_).SQLQueryString()),
        connection_(connection),
        screen_(ScreenPage()) {}

  // One run of every step; every run must print the rows the query reads.
  void Run(Timings& best) {
    QElapsedTimer timer;
    timer.start();
    const int queryRows = connection_.OpenRecordset(query_).RecordCount();
    KeepBest(best.query, Lap(timer));
    if (rows_ >= 0 && queryRows != rows_) throw std::runtime_error("the query's rows changed between runs");
    rows_ = queryRows;
    FirstPage(best);
    Workbook(best);
    Pdf(best);
  }

  int Rows() const { return rows_; }
  int PageCount() const { return pageCount_; }

 private:
  // Each step runs from opening the definition to its output; the content is
  // freed after the clock stops.
  void FirstPage(Timings& best) {
    QElapsedTimer step, timer;
    step.start();
    const report::ReportContent content = OpenAndCompute(best, timer);
    const report::PageRenderer pages(content);
    KeepBest(best.paginate, Lap(timer));
    QPainter painter(&screen_);
    pages.DrawPage(painter, 1, QRectF(screen_.rect()));
    painter.end();
    KeepBest(best.drawPage, Lap(timer));
    KeepBest(best.firstPage, Lap(step));
    if (DetailCount(content.body) != rows_) throw std::runtime_error("the report prints other rows than its query reads");
    pageCount_ = pages.PageCount();
  }

  void Workbook(Timings& best) {
    // The writer never replaces a file it finds at its name: the last run's
    // workbook goes first, outside the timings.
    QFile::remove(folder_ + "/PayslipBench.xls");
    QElapsedTimer step, timer;
    step.start();
    const report::ReportContent content = OpenAndCompute(best, timer);
    report::RenderWorkbook(content, report::SheetLayout::Formatted, folder_ + "/PayslipBench.xls");
    KeepBest(best.writeWorkbook, Lap(timer));
    KeepBest(best.workbook, Lap(step));
  }

  void Pdf(Timings& best) {
    QElapsedTimer step, timer;
    step.start();
    const report::ReportContent content = OpenAndCompute(best, timer);
    report::RenderPdf(content, folder_ + "/PayslipBench.pdf");
    KeepBest(best.writePdf, Lap(timer));
    KeepBest(best.pdf, Lap(step));
  }

  report::ReportContent OpenAndCompute(Timings& best, QElapsedTimer& timer) {
    timer.start();
    const report::ReportDocument document = report::ReportDocument::Open(definitionPath_);
    KeepBest(best.open, Lap(timer));
    report::ReportContent content = document.Compute(&connection_);
    KeepBest(best.compute, Lap(timer));
    return content;
  }

  // The viewer draws into a window that is already there: the page's image
  // is made once, not timed with each drawing.
  static QImage ScreenPage() {
    const QSizeF points = report::ColumnPageSize();
    return QImage(static_cast<int>(std::lround(points.width() * kScreenDotsPerPoint)),
                  static_cast<int>(std::lround(points.height() * kScreenDotsPerPoint)),
                  QImage::Format_ARGB32_Premultiplied);
  }

  QString folder_;
  QString definitionPath_;
  QString query_;
  db::Connection& connection_;
  QImage screen_;
  int rows_ = -1;
  int pageCount_ = 0;
};

void PrintTable(const Timings& best, int rows, int pages) {
  std::printf("\n%d rows, %d pages (best of the runs)\n", rows, pages);
  std::printf("%-34s %10s %8s\n", "step", "ms", "x query");
  PrintStep(kColumns, "(a) query (OpenRecordset)", best.query, best.query, 0);
  PrintStep(kColumns, "(b) first page (open..QImage)", best.firstPage, best.query, kFirstPageTarget);
  PrintStep(kColumns, "(c) workbook, formatted", best.workbook, best.query, kWorkbookTarget);
  PrintStep(kColumns, "(d) PDF, every page", best.pdf, best.query, kPdfTarget);
  std::printf("\nstages\n");
  PrintStep(kColumns, "  open definition", best.open, best.query, 0);
  PrintStep(kColumns, "  compute (query + content)", best.compute, best.query, 0);
  PrintStep(kColumns, "  paginate (PageRenderer)", best.paginate, best.query, 0);
  PrintStep(kColumns, "  draw page 1 onto a QImage", best.drawPage, best.query, 0);
  PrintStep(kColumns, "  write workbook (RenderWorkbook)", best.writeWorkbook, best.query, 0);
  PrintStep(kColumns, "  write PDF (RenderPdf)", best.writePdf, best.query, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const BenchOptions options = ReadBenchOptions(app.arguments(), {});
  if (!BenchOptionsUsable(options, "breltpay-bench-report")) return 2;
  const QString folder = QFileInfo(options.folder).absoluteFilePath();
  try {
    const QString code = PrepareBenchCompany(options);
    // The report prints the company's last month.
    WriteBenchReport(folder + "/PayslipBench.rpt", BenchToday());
    db::Connection connection;
    connection.OpenDataSource(code);
    ReportBench bench(folder, connection);
    Timings best;
    for (int run = 1; run <= options.runs; ++run) {
      std::printf("run %d of %d\n", run, options.runs);
      std::fflush(stdout);
      bench.Run(best);
    }
    PrintTable(best, bench.Rows(), bench.PageCount());
  } catch (const std::exception& e) {  // the database, report and workbook errors say what failed
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
