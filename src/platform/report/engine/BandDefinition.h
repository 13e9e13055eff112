#pragma once

#include <QString>
#include <vector>

// What a definition says of a banded page layout (see docs/report-format.md).
// Every position and size is in millimetres: an element's from the top left
// of its band, the margins from the paper's edges.
namespace report {

enum class Alignment { Left, Right, Center };

struct FontDefinition {
  QString family = QStringLiteral("Liberation Sans");
  double size = 9;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

// A font's size is in points, a seventy-second of an inch.
inline constexpr double kMillimetresPerPoint = 25.4 / 72;
inline constexpr double kPointsPerMillimetre = 72 / 25.4;

enum class ElementKind { Text, Field, Line, Box, Subreport };

struct ElementDefinition {
  ElementKind kind = ElementKind::Text;
  double x = 0, y = 0, width = 0, height = 0;  // Line: from (x, y) to (x + width, y + height)
  QString content;  // Text: a text with {...} parts; Field: one {...} part; Subreport: its name
  QString format;   // Field: VB format text
  FontDefinition font;
  Alignment alignment = Alignment::Left;
  bool grow = false;   // Text, Field: wraps within its width and grows downwards
  bool shrink = false;  // Text, Field: one wider than its box is set in a font just small enough to fit it
  bool heading = false;  // Text: a column's heading, the caption row of a workbook of data only
  double pen = 0.2;    // Line, Box: the stroke's width; a box with 0 has no border
  QString fill;        // Box: "#rrggbb", empty for none
};

enum class BandKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };

struct BandDefinition {
  BandKind kind = BandKind::Detail;
  int group = -1;  // GroupHeader, GroupFooter: the group's index, outermost 0
  double height = 0;
  QString suppress;  // formula text; the band is left out where it is true
  int columns = 1;   // Detail: printings side by side across the page's width
  std::vector<ElementDefinition> elements;
};

struct PageSetup {
  bool landscape = false;
  double top = 15, right = 15, bottom = 15, left = 15;
};

enum class TotalKind { Sum, Count, RunningSum, RunningCount, DistinctCount };

// A total printed as {#Name}: over its group (or the report) as a whole, or
// running up to the row it is printed on. A distinct count counts each
// different value once (texts without regard to case): the people of rows
// that hold a person once per business unit or project. A sum `by` a formula
// adds the values of the rows that share its value first, each such sum one
// figure: an employee's month of several payslips is one figure to the sen.
struct TotalDefinition {
  QString name;
  TotalKind kind = TotalKind::Sum;
  QString expression;  // formula text
  int groups = 0;      // how many groups deep it resets: 0 never (the report's), n at each group of level n
  QString by;          // formula text; empty when each row's value is a figure of its own
};

}  // namespace report
