#include "BenchFirstPage.h"

#include <cstdio>

#include "catalogue/frmCrystal_Report.h"
#include "foundation/DBConnection.h"
#include "launcher/frmReport.h"

namespace {

constexpr StepColumns kColumns{42, 9};

}  // namespace

FirstPageRun TimeFirstPage(frmReport& launcher, forms::ScriptedUi& ui, PageCanvas& canvas, const QString& floorQuery,
                           FirstPageTimings& timings) {
  ui.Clear();
  FirstPageRun run;
  timings.floor.Keep(
      MillisecondsOf([&] { run.rows = DBConnection::CompanyConnection().OpenNative(floorQuery).RecordCount(); }));

  auto& viewer = forms::Forms::get<frmCrystal_Report>();
  viewer.Show();
  const double click = MillisecondsOf([&] { launcher.cmdViewReport.Click(); });
  Require(ui.Prompts(forms::PromptKind::InputBox).empty(), "View Report asked for a parameter");
  Require(viewer.Content().has_value(), "View Report showed no report: " + viewer.lblNoReport.Caption());
  const double firstPage = MillisecondsOf([&] { canvas.Draw(*viewer.PageArea()); });
  Require(viewer.Content()->body.rowCount == run.rows,
          QString("the report prints %1 rows, its floor reads %2").arg(viewer.Content()->body.rowCount).arg(run.rows));
  timings.viewReport.Keep(click);
  timings.firstPage.Keep(firstPage);
  timings.toFirstPage.Keep(click + firstPage);
  run.pages = static_cast<int>(viewer.Content()->layout->pages.size());
  forms::Forms::Unload<frmCrystal_Report>();
  return run;
}

void PrintFirstPageTable(const FirstPageTimings& t, const FirstPageRun& run, const char* what,
                         const char* floorCaption, double target) {
  std::printf("\n%d %s, %d pages (best of the runs; first run in brackets)\n", run.rows, what, run.pages);
  std::printf("%-42s %9s %8s\n", "step", "ms", "x floor");
  PrintStep(kColumns, floorCaption, t.floor, t.floor, 0);
  PrintStep(kColumns, "(b)  View Report + first page", t.toFirstPage, t.floor, target);
  std::printf("\nstages\n");
  PrintStep(kColumns, "  View Report (step, content, viewer)", t.viewReport.best, t.floor.best, 0);
  PrintStep(kColumns, "  first page drawn", t.firstPage.best, t.floor.best, 0);
}
