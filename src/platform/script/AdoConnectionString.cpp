/*
 * Turns a script's connection string into a data source name and opens the connection on it, with
 * the open wrapped in WithDatabaseErrors.
 */
#include "platform/script/AdoConnectionString.h"

#include <QStringList>

#include "platform/db/Connection.h"
#include "platform/script/ObjectErrors.h"

namespace script {

QString DataSourceNameOf(const QString& connectionString) {
  // A string with no '=' is the name itself, for example " DEMO " gives "DEMO".
  if (!connectionString.contains('=')) return connectionString.trimmed();
  for (const QString& part : connectionString.split(';')) {
    const qsizetype equals = part.indexOf('=');
    // The first part whose key is DSN in any case wins, for example "UID=a; dsn = DEMO ;PWD=b"
    // gives "DEMO".
    if (equals >= 0 && part.left(equals).trimmed().compare(QLatin1String("DSN"), Qt::CaseInsensitive) == 0)
      return part.mid(equals + 1).trimmed();
  }
  throw ScriptError(errors::kProviderNotFound,
                    QStringLiteral("Provider cannot be found. Databases are opened by data source name only: "
                                   "use \"DSN=<name>\" or the name alone."));
}

void OpenConnectionString(db::Connection& connection, const QString& connectionString) {
  const QString dataSource = DataSourceNameOf(connectionString);
  WithDatabaseErrors([&] { connection.OpenDataSource(dataSource); });
}

}  // namespace script
