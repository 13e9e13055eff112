#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/db/JetDateRange.h"

// The system's SQL is Jet SQL; this turns one Jet statement into what the
// embedded engine runs with the same result. String literals, bracketed names
// and comments are never rewritten. What changes:
//   a & b             jet_concat(a, b)   (Jet's Null and number rules)
//   '3' beside a number  3, or jet_num('...') / jet_num(text expression)
//   "text"            'text';  [name] and `name`  "name"
//   #3/5/2025#        '2025-03-05 00:00:00'  (month first, as Jet reads it)
//   True, False       -1, 0
//   x LIKE 'A*?'      x LIKE 'A%_'
//   text compares     COLLATE NOCASE where no column's collation applies
//   TOP n             LIMIT n;  DISTINCTROW dropped
//   SELECT ... INTO T      CREATE TABLE T AS SELECT ...
//   INSERT INTO T SELECT * FROM V   both sides name V's columns that T has
//   UPDATE over joins      UPDATE T ... FROM (a query over the joins)
//   ALTER TABLE ... ADD a, b  one ALTER TABLE per column; Jet's column types
//   View.Table.Column      "View"."Table.Column" (or "View"."Column")
//   Format(DateColumn, 'MM-yyyy') = '06-2026'
//                          DateColumn >= '2026-06-01' AND DateColumn < '2026-07-01'
//                          (and the ranges of JetDateRange.h)
// Jet's functions keep their names; those the engine reads as keywords
// (Left, Right, IsNull) are quoted.
namespace db::JetTranslator {

// Column names of a table or view in stored order (empty when unknown).
using ColumnsOf = std::function<QStringList(const QString& table)>;

// Formatted dates become ranges only for the columns isDateColumn names.
QString Translate(const QString& jetSql, const ColumnsOf& columnsOf, const jet::IsDateColumn& isDateColumn = {});

}  // namespace db::JetTranslator
