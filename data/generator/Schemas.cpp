#include "Schemas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace demo::schemas {
namespace {

QString Resource(const QString& name) {
  QFile file(":/breltpay/schema/" + name);
  if (!file.open(QIODevice::ReadOnly)) throw db::DbError("The built-in schema " + name + " is missing.");
  return QString::fromUtf8(file.readAll());
}

}  // namespace

QString CompanySql() { return Resource("company.sql"); }

QString TempDatabaseSql() { return Resource("tempdb.sql"); }

void RemoveDatabase(const QString& path) {
  for (const QString& suffix : {QString(), QString("-wal"), QString("-shm"), QString("-journal")}) {
    QFile file(path + suffix);
    if (file.exists() && !file.remove())
      throw db::DbError(QString("Could not replace '%1': %2").arg(path + suffix, file.errorString()));
  }
}

void CreateDatabase(const QString& path, const QString& schemaSql) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  RemoveDatabase(path);
  db::Connection connection;
  connection.OpenFile(path, true);
  connection.ExecuteNative(schemaSql);
  connection.ExecuteNative("PRAGMA journal_mode=DELETE");
}

}  // namespace demo::schemas
