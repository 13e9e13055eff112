#include "platform/report/engine/ReportTable.h"

namespace report {

void ReportTable::SetLogOnInfo(const QString& dataSource, const QString& database, const QString&,
                               const QString&) {
  // The database is found through the data source; the name and the (empty)
  // user and password are kept for nothing: SQLite files have no logon.
  logOnDataSource_ = dataSource;
  logOnDatabase_ = database;
}

QString ReportTable::DataSourceName() const {
  for (const auto& [name, value] : properties_) {
    if (name.compare(QLatin1String("DSN"), Qt::CaseInsensitive) == 0) return value;
  }
  return logOnDataSource_;
}

}  // namespace report
