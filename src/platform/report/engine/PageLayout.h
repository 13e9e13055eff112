#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

#include "platform/report/engine/BandDefinition.h"

// A banded report laid out on its pages, computed once: the viewer, a
// printer, a PDF, a workbook and plain text all draw from it. Positions and
// sizes are millimetres from the paper's top left corner.
namespace report {

struct LayoutItem {
  ElementKind kind = ElementKind::Text;
  QRectF rect;   // Line: from rect's top left to its bottom right (width or height may be 0 or below)
  QString text;  // Text, Field: its lines, separated by "\n" where it wrapped
  FontDefinition font;
  Alignment alignment = Alignment::Left;
  double pen = 0;  // Line, Box
  QString fill;    // Box: "#rrggbb", empty for none
};

struct LayoutPage {
  std::vector<LayoutItem> items;
};

struct PageLayout {
  QSizeF paper;  // millimetres
  std::vector<LayoutPage> pages;
};

}  // namespace report
