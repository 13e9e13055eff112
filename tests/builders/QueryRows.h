#pragma once

#include <QStringList>

#include "platform/db/Connection.h"

// The rows of a native query, each as its values joined by "|", a value
// empty of value written "NULL".
inline QStringList QueryRows(db::Connection& connection, const QString& sql) {
  QStringList rows;
  const db::Recordset result = connection.OpenNative(sql);
  for (const db::Recordset::Row& row : result.Rows()) {
    QStringList values;
    for (const QVariant& value : row) values << (value.isNull() ? QStringLiteral("NULL") : value.toString());
    rows << values.join('|');
  }
  return rows;
}
