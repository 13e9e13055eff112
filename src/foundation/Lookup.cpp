#include "foundation/Lookup.h"

#include <QDateTime>

#include "foundation/DBConnection.h"
#include "platform/db/SqliteValues.h"

namespace SystemFunction {
namespace {

const QString kAttendanceTag = QStringLiteral("QORSV");

// A database value as text: Yes/No as "True"/"False", dates in their stored
// form, fractions with 15 significant digits, everything else as Qt writes it.
QString ValueText(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDateTime: return value.toDateTime().toString(db::kStoredDateFormat);
    case QMetaType::Double: return QString::number(value.toDouble(), 'g', 15);
    default: return value.toString();
  }
}

}  // namespace

QString LookupSql(const QString& fieldExpression, const QString& tableName, const QString& criteria,
                  const QString& suffix) {
  QString sql = "Select " + fieldExpression + " From " + tableName;
  if (!criteria.isEmpty()) sql += " Where " + criteria;
  return sql + " " + suffix;
}

QString LookupValue(const QString& fieldExpression, const QString& tableName, const QString& criteria, bool,
                    const QString& suffix, const QString& databaseTag) {
  db::Connection& connection = databaseTag == kAttendanceTag ? DBConnection::AttendanceConnection()
                                                             : DBConnection::CompanyConnection();
  const db::Recordset result = connection.OpenRecordset(LookupSql(fieldExpression, tableName, criteria, suffix));
  if (result.Bof() || result.Eof()) return {};
  const QVariant value = result.Fields(0);
  return db::Recordset::IsNull(value) ? QString() : ValueText(value);
}

}  // namespace SystemFunction
