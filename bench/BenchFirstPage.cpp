/*
 * Times one View Report of a report asked for on the launcher's parameter screen and prints its
 * table. TimeFirstPage reads the floor query whole, clicks View Report, draws the viewer's first
 * page into a PageCanvas and, when asked, writes the whole PDF, checking the printed rows against
 * the floor's; PrintFirstPageTable then sets each step against the floor's best time.
 */
#include "BenchFirstPage.h"

#include <cstdio>

#include "catalogue/frmCrystal_Report.h"
#include "foundation/DBConnection.h"
#include "launcher/frmReport.h"
#include "platform/report/engine/PageRenderer.h"

namespace {

constexpr StepColumns kColumns{42, 9};

}  // namespace

FirstPageRun TimeFirstPage(frmReport& launcher, forms::ScriptedUi& ui, PageCanvas& canvas, const QString& floorQuery,
                           FirstPageTimings& timings, const QString& pdfPath) {
  ui.Clear();
  FirstPageRun run;
  timings.floor.Keep(
      MillisecondsOf([&] { run.rows = DBConnection::CompanyConnection().OpenNative(floorQuery).RecordCount(); }));

  auto& viewer = forms::Forms::get<frmCrystal_Report>();
  // The viewer is shown before the clock starts, so showing the window is not part of the click's
  // time.
  viewer.Show();
  const double click = MillisecondsOf([&] { launcher.cmdViewReport.Click(); });
  Require(ui.Prompts(forms::PromptKind::InputBox).empty(), "View Report asked for a parameter");
  Require(viewer.Content().has_value(), "View Report showed no report: " + viewer.lblNoReport.Caption());
  const double firstPage = MillisecondsOf([&] { canvas.Draw(*viewer.PageArea()); });
  Require(viewer.Content()->body.rowCount == run.rows,
          QString("the report prints %1 rows, its floor reads %2").arg(viewer.Content()->body.rowCount).arg(run.rows));
  timings.viewReport.Keep(click);
  timings.firstPage.Keep(firstPage);
  // The sum is taken within one run, so its best is the best of the sums, not the sum of the two
  // bests.
  timings.toFirstPage.Keep(click + firstPage);
  if (!pdfPath.isEmpty()) {
    // The PDF is written from the content the click already built; toPdf adds only the click, not
    // the first page's drawing.
    const double pdf = MillisecondsOf([&] { report::RenderPdf(*viewer.Content(), pdfPath); });
    timings.pdf.Keep(pdf);
    timings.toPdf.Keep(click + pdf);
  }
  run.pages = static_cast<int>(viewer.Content()->layout->pages.size());
  forms::Forms::Unload<frmCrystal_Report>();
  return run;
}

void PrintFirstPageTable(const FirstPageTimings& t, const FirstPageRun& run, const char* what,
                         const char* floorCaption, double target, double pdfTarget) {
  std::printf("\n%d %s, %d pages (best of the runs; first run in brackets)\n", run.rows, what, run.pages);
  std::printf("%-42s %9s %8s\n", "step", "ms", "x floor");
  PrintStep(kColumns, floorCaption, t.floor, t.floor, 0);
  PrintStep(kColumns, "(b)  View Report + first page", t.toFirstPage, t.floor, target);
  // toPdf.first stays -1 until a run keeps a time, so it tells whether any run wrote the PDF.
  const bool pdf = t.toPdf.first >= 0;
  if (pdf) PrintStep(kColumns, "(c)  View Report + whole PDF", t.toPdf, t.floor, pdfTarget);
  std::printf("\nstages\n");
  // The stages pass plain bests, so these rows have no first-run column and their ratio is to the
  // floor's best.
  PrintStep(kColumns, "  View Report (step, content, viewer)", t.viewReport.best, t.floor.best, 0);
  PrintStep(kColumns, "  first page drawn", t.firstPage.best, t.floor.best, 0);
  if (pdf) PrintStep(kColumns, "  whole PDF written (RenderPdf)", t.pdf.best, t.floor.best, 0);
}
