#pragma once

#include <QString>

#include "BenchScreen.h"

class frmReport;

// What the benches of reports asked for on the launcher's parameter screen
// share: View Report clicked with the viewer's first page drawn, against the
// floor query that yields the report's rows.
struct FirstPageTimings {
  Measure floor, viewReport, firstPage, toFirstPage;
};

// The report's size after a run.
struct FirstPageRun {
  int rows = 0;
  int pages = 0;
};

// One run: times the floor query (read whole), then View Report and the
// first page; the report must not ask for a parameter and must print the
// floor's rows. The viewer is closed after.
FirstPageRun TimeFirstPage(frmReport& launcher, forms::ScriptedUi& ui, PageCanvas& canvas, const QString& floorQuery,
                           FirstPageTimings& timings);

// The table of a run: `what` names the rows ("employees", "cost rows").
void PrintFirstPageTable(const FirstPageTimings& timings, const FirstPageRun& run, const char* what,
                         const char* floorCaption, double target);
