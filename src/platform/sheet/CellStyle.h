#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace sheet {

enum class HorizontalAlignment { General = 0, Left = 1, Centre = 2, Right = 3, Fill = 4, Justify = 5 };
enum class VerticalAlignment { Top = 0, Centre = 1, Bottom = 2, Justify = 3 };

struct Font {
  QString name = "Arial";
  double points = 10;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  // 0xRRGGBB; none means the spreadsheet program's automatic colour.
  std::optional<quint32> colour;

  bool operator==(const Font&) const = default;
};

// Thin lines on the chosen sides.
struct Borders {
  bool left = false;
  bool right = false;
  bool top = false;
  bool bottom = false;

  static Borders All() { return {true, true, true, true}; }
  bool operator==(const Borders&) const = default;
};

// How one cell looks. numberFormat is a spreadsheet format code ("@",
// "#,##0.00", "0"); empty or "General" is the general format.
struct CellStyle {
  Font font;
  QString numberFormat;
  HorizontalAlignment horizontal = HorizontalAlignment::General;
  VerticalAlignment vertical = VerticalAlignment::Bottom;
  bool wrap = false;
  Borders borders;

  bool operator==(const CellStyle&) const = default;
};

}  // namespace sheet
