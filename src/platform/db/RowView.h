#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "platform/db/SqliteValues.h"

struct sqlite3_stmt;

namespace db {

// The current row of a statement being read, for readers that turn many rows
// straight into their own records: a column's value or text without a row of
// values kept in between. Columns are 0-based; a view is valid only inside
// the call that hands it over.
// A column's text as the row before held it, for readers whose columns
// repeat row after row (a line's bank, its pay type): RowView::Text given it
// hands back the row before's copy when this row stores the same text.
class RepeatedText {
 private:
  friend class RowView;
  QByteArray stored_;  // the text as stored, when plain
  bool plain_ = false;
  QString text_;
};

class RowView {
 public:
  explicit RowView(sqlite3_stmt* stmt);

  // The value a recordset would hold for the column.
  QVariant Value(int column) const;
  // The column's value as text, as Value(column).toString() gives it.
  QString Text(int column) const;
  // The same text, `repeated`'s copy when the column stores what it did in
  // the row it was last given: no copy is made of a text read again.
  const QString& Text(int column, RepeatedText& repeated) const;
  bool IsNull(int column) const;
  // The column's text as stored, UTF-8, when it is plain text (not a
  // date's): read as it is, without a value in between.
  std::optional<QByteArrayView> PlainText(int column) const;
  // The column's whole number, or its double, as Value would hold it; nothing
  // for any other value (Null, a text, a Yes/No).
  std::optional<qint64> Integer(int column) const;
  std::optional<double> Real(int column) const;

 private:
  sqlite3_stmt* stmt_;
  // What each column is declared (a date's, a Yes/No), asked once per
  // statement rather than for every value read.
  std::vector<Declared> declared_;
};

}  // namespace db
