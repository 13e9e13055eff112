#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

// What an independent reader (Perl's Spreadsheet::ParseExcel, through
// read_workbook.pl) finds in a written workbook.
struct ReadCell {
  QString type;  // "Text" or "Numeric"
  QString value;
  QString format;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  QString fontName;
  double fontPoints = 0;
  int fontColour = 0;
  int horizontal = 0;
  int vertical = 0;
  bool wrap = false;
  QString borders;  // left,right,top,bottom line styles
};

struct ReadWorkbook {
  QStringList sheets;
  std::map<std::tuple<QString, int, int>, ReadCell> cells;
  std::map<std::pair<QString, int>, double> columnWidths;
  std::map<std::pair<QString, int>, double> rowHeights;
  std::vector<QString> mergedAreas;  // "sheet r1 c1 r2 c2"

  const ReadCell* Cell(const QString& sheet, int row, int column) const;
};

// Whether perl and the reader module are installed.
bool WorkbookReaderAvailable();

// Reads the file; nothing when the reader refuses it (its message goes to
// error).
std::optional<ReadWorkbook> ReadWithIndependentReader(const QString& path, QString* error);
