#include "platform/db/RowView.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/db/SqliteValues.h"

namespace db {

RowView::RowView(sqlite3_stmt* stmt) : stmt_(stmt) {
  const int columns = sqlite3_column_count(stmt);
  declared_.reserve(static_cast<size_t>(columns));
  for (int column = 0; column < columns; ++column)
    declared_.push_back(DeclaredKind(sqlite3_column_decltype(stmt, column)));
}

QVariant RowView::Value(int column) const {
  return ColumnValue(stmt_, column, declared_[static_cast<size_t>(column)]);
}

// Plain text is the common case and needs no value in between; text in a
// date column, and numbers, read as their values do. The column is asked
// for once: each question to the statement takes the connection's lock, and
// a text value is read as it is stored, without a conversion.
std::optional<QByteArrayView> RowView::PlainText(int column) const {
  sqlite3_value* const value = sqlite3_column_value(stmt_, column);
  if (sqlite3_value_type(value) != SQLITE_TEXT || declared_[static_cast<size_t>(column)] == Declared::Date)
    return std::nullopt;
  return QByteArrayView(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
}

// Numbers are read as they are stored, one question to the statement each.
std::optional<qint64> RowView::Integer(int column) const {
  sqlite3_value* const value = sqlite3_column_value(stmt_, column);
  if (sqlite3_value_type(value) != SQLITE_INTEGER || declared_[static_cast<size_t>(column)] == Declared::YesNo)
    return std::nullopt;
  return sqlite3_value_int64(value);
}

std::optional<double> RowView::Real(int column) const {
  sqlite3_value* const value = sqlite3_column_value(stmt_, column);
  if (sqlite3_value_type(value) != SQLITE_FLOAT) return std::nullopt;
  return sqlite3_value_double(value);
}

QString RowView::Text(int column) const {
  if (const std::optional<QByteArrayView> stored = PlainText(column)) return QString::fromUtf8(*stored);
  return Value(column).toString();
}

const QString& RowView::Text(int column, RepeatedText& repeated) const {
  if (const std::optional<QByteArrayView> stored = PlainText(column)) {
    if (repeated.plain_ && *stored == repeated.stored_) return repeated.text_;
    // Kept in the room of the text before, without a copy of its own.
    repeated.stored_.resize(stored->size());
    std::copy_n(stored->data(), stored->size(), repeated.stored_.data());
    repeated.plain_ = true;
    repeated.text_ = QString::fromUtf8(*stored);
    return repeated.text_;
  }
  repeated.plain_ = false;
  repeated.text_ = Value(column).toString();
  return repeated.text_;
}

bool RowView::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

}  // namespace db
