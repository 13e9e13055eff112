#pragma once

#include <QString>

#include "BenchScreen.h"

class frmReport;

// What the benches of reports asked for on the launcher's parameter screen
// share: View Report clicked with the viewer's first page drawn, and the
// whole report written as a PDF from the viewer, against the floor query that
// yields the report's rows.
struct FirstPageTimings {
  Measure floor, viewReport, firstPage, toFirstPage;
  Measure pdf, toPdf;  // only when the runs write the PDF
};

// The report's size after a run.
struct FirstPageRun {
  int rows = 0;
  int pages = 0;
};

// One run: times the floor query (read whole), then View Report and the
// first page and, when pdfPath is not empty, the whole PDF written there from
// the viewer (laying out the pages the viewer has not yet); the report must
// not ask for a parameter and must print the floor's rows. The viewer is
// closed after.
FirstPageRun TimeFirstPage(frmReport& launcher, forms::ScriptedUi& ui, PageCanvas& canvas, const QString& floorQuery,
                           FirstPageTimings& timings, const QString& pdfPath = {});

// The table of a run: `what` names the rows ("employees", "cost rows"); the
// whole PDF's row (against pdfTarget) when the runs wrote it.
void PrintFirstPageTable(const FirstPageTimings& timings, const FirstPageRun& run, const char* what,
                         const char* floorCaption, double target, double pdfTarget = 0);
