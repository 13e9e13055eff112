#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "returns/MonthlyReturnScreen.h"

namespace report {
class ReportDocument;
}

// Printing a monthly return from the viewer records whose return was
// printed: each employee whose line the pages printed hold (of a range of
// pages, those whose every line is on them) gets a mark in
// the return's mark table of the company database (the Baitumal fund
// return, whose lines hold months: a mark for each month printed), and his
// rows of the return screen's list then read "Yes". The marks are those of
// the paper, not of the ticks on the screen when Print is pressed: a row
// ticked or unticked after View Report changes nothing the pages hold, and
// so nothing they mark; and the marks carry the period (and tax area) the
// pages were laid out for. A report name that is not one of the five
// returns marks nothing.

// A return's report as the viewer laid it out: the return, the values its
// marks carry after the employee number, and the period (and tax area) its
// screen's list was displayed for then: the list's rows show the marks only
// while it is displayed for those, not once displayed for another period.
struct ViewedReturn {
  int index = 0;  // the return's place among the five
  QStringList markValues;
  std::vector<MonthlyReturnScreen::ListChoice> listedFor;
};

// As the viewer lays a report out while a return leads the run: the report
// is asked to keep the employee (and the month) of each row it holds, and
// the values the marks are to carry are taken from the return's screen as
// they stand. None for any other report name, or without the screen.
std::optional<ViewedReturn> ViewingReturn(report::ReportDocument& report);

// Once the pages are printed: marks the employees (and months) of the rows
// they hold, printedRows being the row keys (ReportContent::rowKeys) of the
// rows on the pages printed (report::PrintedPages). A mark the table holds
// already is not written again, so that an employee is marked once per
// period, printed once or many times. A mark that cannot be written stops
// the marking there: the marks before it stay and show "Yes", and the
// database's message is shown once.
void MarkPrintedReturn(const ViewedReturn& viewed, const std::vector<QStringList>& printedRows);
