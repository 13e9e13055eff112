#pragma once

#include <QVariant>

struct sqlite3_stmt;
struct sqlite3_value;

// Conversions between the engine's values and QVariant. Dates are stored as
// ISO text "yyyy-MM-dd hh:mm:ss"; Yes/No values as -1 and 0, as Jet keeps them.
namespace db {

inline constexpr const char* kStoredDateFormat = "yyyy-MM-dd HH:mm:ss";

// Whether a declared column type is a date's (DATETIME, DATE, TIMESTAMP...).
bool IsDateType(const char* declaredType);

// What a column's declared type makes of its values.
enum class Declared { Plain, Date, YesNo };
Declared DeclaredKind(const char* declaredType);

// A column of the current row, its declared kind read once for the
// statement (RowView does): a column declared as a date or Yes/No comes back
// as a QDateTime or bool. Null is an invalid QVariant.
QVariant ColumnValue(sqlite3_stmt* stmt, int index, Declared kind);

// A function argument as a plain value (integer, double, text or Null).
QVariant ArgumentValue(sqlite3_value* value);

void BindValue(sqlite3_stmt* stmt, int position, const QVariant& value);

// A value as it is stored: dates as ISO text, true as -1.
QVariant StoredForm(const QVariant& value);

}  // namespace db
