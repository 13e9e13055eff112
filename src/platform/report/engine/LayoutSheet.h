#pragma once

#include "platform/report/engine/PageLayout.h"
#include "platform/report/engine/SheetRenderer.h"

namespace sheet {
class ContinuedSheet;
}

namespace report {

// A banded report's texts and fields into a worksheet. Laid out as on the
// pages: a row for each height at which something is printed, page after
// page, and a column for each left edge, in order (a figure set flush right
// in that of the narrowest flush-right box ending where it ends, so that a
// total whose box reaches over the column beside it stays under its
// heading); the page header comes once at the top and the page footer once
// at the bottom. Data only: a row
// for each printing of a detail band, under one row of the texts marked as
// column headings (those of the first page), each in its left edge's column. A field of a number keeps its number
// and format; lines and boxes are left out. A further sheet starts under
// the rows of the first page's page header, or of the headings.
void WriteLayout(const PageLayout& layout, SheetLayout how, sheet::ContinuedSheet& sheet);

}  // namespace report
