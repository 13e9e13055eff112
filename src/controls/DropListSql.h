#pragma once

#include <QString>
#include <initializer_list>
#include <vector>

// The text work of the drop-down list on its query: the expression of a list
// column, the items of a width list, and the query narrowed by the filter
// boxes.
namespace Report::DropListSql {

// Where the words stand one after the other in the statement as keywords:
// whole words outside literals, bracketed names and parentheses, in any
// letter case (so BASIC_PAY holds no AS, and 'SORT ORDER BY' no ORDER BY).
// The position of the first word; -1 when they do not stand there.
qsizetype FindWords(const QString& sql, std::initializer_list<const char*> words);

// The whichField-th expression of the query's select list, without its alias
// and blanks around, the list counted over columnCount expressions (the last
// of them runs up to FROM). Expects the expressions separated by ", " and
// keeps a FORMAT(...) or IIF(...) whole across its commas. Rewrites sql as it
// goes. Throws forms::ControlError when the text lacks a separator it needs.
QString TableField(QString& sql, int whichField, int columnCount);

// The col-th item of a width list "1200;3500;": for col above 1 the first
// item and its ";" are first removed from widths. "" when widths is empty;
// throws forms::ControlError when the item has no closing ";".
QString NextWidth(QString& widths, int col);

// A filter box of the list: the column's expression and what was typed.
struct FilterTerm {
  QString expression;
  QString text;
};

// The stored query narrowed to the rows whose columns begin with the typed
// texts: "expression LIKE 'text%'" for each box, joined by AND, after the
// query's WHERE clause (or as its WHERE clause) and before its ORDER BY (or
// at its end, without a closing ";"). The typed texts are quoted.
QString FilteredQuery(const QString& storedSql, const std::vector<FilterTerm>& terms);

}  // namespace Report::DropListSql
