#pragma once

#include <QString>

// Pieces of the SQLite statements the export builds: names quoted whatever
// they hold, and the company database attached to the temporary one.
namespace ExportSql {

// The schema name under which the company database is attached.
inline constexpr const char* kCompany = "company";

// The export's rows as they are staged, before the work table takes them
// whole: the fixed columns of each source row, in source order.
inline constexpr const char* kStagedRows = "temp.export_rows";

// A column or table name between double quotes, each double quote doubled, so
// that "]", blanks and quotes in an allowance type's name stay part of it.
inline QString Name(const QString& name) {
  QString quoted = name;
  quoted.replace('"', QStringLiteral("\"\""));
  return '"' + quoted + '"';
}

// The column an allowance type adds to the work table: its description and
// its code in parentheses, with no blank between.
inline QString AllowanceColumn(const QString& description, const QString& code) {
  return description + '(' + code + ')';
}

// A column named in the selection's bracket syntax ("[Employee No]") as its
// plain name; a text without brackets is the name itself.
inline QString BracketedName(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.size() >= 2 && trimmed.startsWith('[') && trimmed.endsWith(']')) return trimmed.mid(1, trimmed.size() - 2);
  return trimmed;
}

}  // namespace ExportSql
