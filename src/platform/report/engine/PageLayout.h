#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>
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
  QVariant value;  // Field of a formula or total: the value before formatting, for a workbook
  QString format;  // Field: its VB format text
  BandKind band = BandKind::Detail;  // the band it was printed in
  int instance = 0;  // which printing of a band, counted in print order
};

struct LayoutPage {
  std::vector<LayoutItem> items;
};

struct PageLayout {
  QSizeF paper;  // millimetres
  std::vector<LayoutPage> pages;
};

}  // namespace report
