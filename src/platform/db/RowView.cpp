#include "platform/db/RowView.h"

#include <sqlite3.h>

#include "platform/db/SqliteValues.h"

namespace db {

QVariant RowView::Value(int column) const { return ColumnValue(stmt_, column); }

// Plain text is the common case and needs no value in between; text in a
// date column, and numbers, read as their values do.
QString RowView::Text(int column) const {
  if (sqlite3_column_type(stmt_, column) == SQLITE_TEXT && !IsDateType(sqlite3_column_decltype(stmt_, column)))
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column)),
                             sqlite3_column_bytes(stmt_, column));
  return Value(column).toString();
}

bool RowView::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

}  // namespace db
