#include "BenchSql.h"

#include "platform/db/SqlText.h"

QString SqlInList(const QStringList& values) {
  QStringList literals;
  literals.reserve(values.size());
  for (const QString& value : values) literals << db::SqlLiteral(value);
  return literals.join(QStringLiteral(", "));
}

QDate PeriodStart(const QString& period) {
  return QDate::fromString("01-" + period, QStringLiteral("dd-MM-yyyy"));
}

QString DateRange(const QString& column, const QDate& first, int months) {
  const QString iso = QStringLiteral("yyyy-MM-dd");
  return column + " >= '" + first.toString(iso) + "' AND " + column + " < '" + first.addMonths(months).toString(iso) +
         "'";
}
