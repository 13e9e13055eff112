#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/report/engine/BandDefinition.h"

// A banded report laid out on its pages, computed once: the viewer, a
// printer, a PDF, a workbook and plain text all draw from it. Positions and
// sizes are millimetres from the paper's top left corner.
namespace report {

// How an element's items look, the same for every printing of the element:
// shared by them rather than copied into each, as a long report lays out
// hundreds of thousands of items.
struct ItemStyle {
  FontDefinition font;
  Alignment alignment = Alignment::Left;
  double pen = 0;  // Line, Box
  QString fill;    // Box: "#rrggbb", empty for none
  QString format;  // Field: its VB format text
  bool heading = false;  // Text: a column's heading
  // Text, Field set smaller to fit its box: the size in points of the line
  // it stands in (its element's own), so that it keeps the baseline of the
  // texts beside it; 0 where it keeps its element's size.
  double lineSize = 0;
};

struct LayoutItem {
  ElementKind kind = ElementKind::Text;
  QRectF rect;   // Line: from rect's top left to its bottom right (width or height may be 0 or below)
  QString text;  // Text, Field: its lines, separated by "\n" where it wrapped
  std::shared_ptr<const ItemStyle> style;  // never null
  QVariant value;  // Field of a formula or total: the value before formatting, for a workbook
  BandKind band = BandKind::Detail;  // the band it was printed in
  int instance = 0;  // which printing of a band, counted in print order
};

struct LayoutPage {
  std::vector<LayoutItem> items;
  // The report's rows whose lines the page holds, as positions in print
  // order (ReportContent::rowKeys): a detail band's row, and the rows of a
  // group that print no detail band of their own, whose line is its footer.
  // A row whose lines run on over two pages is on both. Kept when the items
  // are released.
  std::vector<int> rows;
};

struct PageLayout {
  QSizeF paper;  // millimetres
  std::vector<LayoutPage> pages;
};

}  // namespace report
