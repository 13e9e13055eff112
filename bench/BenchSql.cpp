/*
 * Builds the SQL text of the floor queries and reads their results through OpenNative.
 */
#include "BenchSql.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlText.h"

QString SqlInList(const QStringList& values) {
  QStringList literals;
  literals.reserve(values.size());
  // Each value is quoted by db::SqlLiteral; an empty list gives an empty string.
  for (const QString& value : values) literals << db::SqlLiteral(value);
  return literals.join(QStringLiteral(", "));
}

QDate PeriodStart(const QString& period) {
  // "01-" makes the period a dd-MM-yyyy date on its first day; text that does not parse gives an
  // invalid QDate.
  return QDate::fromString("01-" + period, QStringLiteral("dd-MM-yyyy"));
}

QString DateRange(const QString& column, const QDate& first, int months) {
  const QString iso = QStringLiteral("yyyy-MM-dd");
  // The upper bound is the first day after the last month and is excluded, so six months give six
  // whole months of days.
  return column + " >= '" + first.toString(iso) + "' AND " + column + " < '" + first.addMonths(months).toString(iso) +
         "'";
}

QStringList FirstColumnTexts(db::Connection& connection, const QString& sql) {
  QStringList texts;
  const db::Recordset rows = connection.OpenNative(sql);
  for (const db::Recordset::Row& row : rows.Rows()) texts << row[0].toString();
  return texts;
}

int CountOf(db::Connection& connection, const QString& sql) {
  const db::Recordset count = connection.OpenNative(sql);
  // The number is the first column of the first row.
  return count.Rows().front()[0].toInt();
}
