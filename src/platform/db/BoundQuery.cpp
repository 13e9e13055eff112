/*
 * Translates the Jet text, prepares it, records each column's name and origin, binds the values to
 * the "?" marks from position 1 in order, then steps every row into a Recordset. The statement is
 * finalized on success and on a failed step, and the no-amount check comes only after that.
 */
#include "platform/db/BoundQuery.h"

#include <sqlite3.h>

#include "platform/db/DbError.h"
#include "platform/db/NoAmountLog.h"
#include "platform/db/RowView.h"
#include "platform/db/SqliteValues.h"

namespace db {

Recordset OpenBound(Connection& connection, const QString& jetSql, const QVariantList& values) {
  const QByteArray text = connection.Translate(jetSql).toUtf8();
  sqlite3* handle = connection.Handle();
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(handle, text.constData(), static_cast<int>(text.size()), &stmt, nullptr) != SQLITE_OK)
    throw DbError(QString::fromUtf8(sqlite3_errmsg(handle)));
  const int columnCount = sqlite3_column_count(stmt);
  std::vector<Recordset::Column> columns;
  for (int i = 0; i < columnCount; ++i) {
    Recordset::Column column;
    column.name = QString::fromUtf8(sqlite3_column_name(stmt, i));
    // An expression column has no origin table or column, so both stay empty.
    if (const char* table = sqlite3_column_table_name(stmt, i)) column.originTable = QString::fromUtf8(table);
    if (const char* origin = sqlite3_column_origin_name(stmt, i)) column.originColumn = QString::fromUtf8(origin);
    columns.push_back(column);
  }
  for (qsizetype i = 0; i < values.size(); ++i) BindValue(stmt, static_cast<int>(i) + 1, values[i]);
  std::vector<Recordset::Row> rows;
  const RowView view(stmt);
  // The watch spans the stepping, because amount_sen logs each value that is no amount while the
  // rows are read.
  const NoAmountWatch watch(connection.NoAmounts());
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    Recordset::Row row;
    row.reserve(static_cast<size_t>(columnCount));
    for (int i = 0; i < columnCount; ++i) row.push_back(view.Value(i));
    rows.push_back(std::move(row));
  }
  // The engine's message is read before finalizing, while the handle still holds it.
  if (rc != SQLITE_DONE) {
    const DbError error(QString::fromUtf8(sqlite3_errmsg(handle)));
    sqlite3_finalize(stmt);
    throw error;
  }
  sqlite3_finalize(stmt);
  // This runs after the last row is read and the statement is finalized, so the failure
  // AmountSen.h describes leaves no statement open.
  watch.Finish();
  return Recordset(std::move(columns), std::move(rows));
}

}  // namespace db
