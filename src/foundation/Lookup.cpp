/*
 * Builds a query for a single value and runs it on one of two connections, chosen by a tag.
 * LookupSql puts the text together. LookupValue picks the connection, runs that text and turns the
 * first field of the first row into text.
 */
#include "foundation/Lookup.h"

#include "foundation/DBConnection.h"
#include "foundation/ValueText.h"

namespace SystemFunction {
namespace {

const QString kAttendanceTag = QStringLiteral("QORSV");

}  // namespace

QString LookupSql(const QString& fieldExpression, const QString& tableName, const QString& criteria,
                  const QString& suffix) {
  // Even with no criteria and no suffix, the query ends in a blank: LookupSql("Name", "tblX", "",
  // "") gives "Select Name From tblX ".
  QString sql = "Select " + fieldExpression + " From " + tableName;
  if (!criteria.isEmpty()) sql += " Where " + criteria;
  return sql + " " + suffix;
}

QString LookupValue(const QString& fieldExpression, const QString& tableName, const QString& criteria, bool,
                    const QString& suffix, const QString& databaseTag) {
  db::Connection& connection = databaseTag == kAttendanceTag ? DBConnection::AttendanceConnection()
                                                             : DBConnection::CompanyConnection();
  const db::Recordset result = connection.OpenRecordset(LookupSql(fieldExpression, tableName, criteria, suffix));
  // Bof or Eof means no row came back, and the caller gets the empty text.
  if (result.Bof() || result.Eof()) return {};
  return DatabaseValueText(result.Fields(0));
}

}  // namespace SystemFunction
