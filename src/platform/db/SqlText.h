#pragma once

#include <QString>

// Text put into SQL that the program builds by concatenation.
namespace db {

// The text with every apostrophe doubled, for use between apostrophes.
inline QString SqlText(QString text) { return text.replace('\'', QStringLiteral("''")); }

// Appends the text as a SQL string literal (between apostrophes, each
// apostrophe doubled) to `sql`, without a copy of the text: lists of
// thousands of literals are written this way.
inline void AppendSqlLiteral(QString& sql, QStringView text) {
  sql += QLatin1Char('\'');
  qsizetype from = 0;
  for (qsizetype at; (at = text.indexOf(QLatin1Char('\''), from)) >= 0; from = at + 1) {
    sql += text.sliced(from, at + 1 - from);
    sql += QLatin1Char('\'');
  }
  sql += text.sliced(from);
  sql += QLatin1Char('\'');
}

// The text as a SQL string literal: between apostrophes, each apostrophe doubled.
inline QString SqlLiteral(const QString& text) {
  QString sql;
  sql.reserve(text.size() + 2);
  AppendSqlLiteral(sql, text);
  return sql;
}

}  // namespace db
