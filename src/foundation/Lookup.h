#pragma once

#include <QString>

namespace SystemFunction {

// The query LookupValue runs: "Select <field> From <table>", " Where
// <criteria>" when there are criteria, then a blank and the suffix.
QString LookupSql(const QString& fieldExpression, const QString& tableName, const QString& criteria,
                  const QString& suffix);

// The first field of the first row of that query as text; "" when there is
// no row or the value is Null. The criteria go into the SQL as they are: the
// caller quotes its values. The tag "QORSV" runs the query on the attendance
// connection, any other on the company connection. The flag is never read.
// Database errors pass to the caller.
QString LookupValue(const QString& fieldExpression, const QString& tableName, const QString& criteria,
                    bool flag = false, const QString& suffix = {}, const QString& databaseTag = {});

}  // namespace SystemFunction
