#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace report {

// A table a report reads, and the logon through which it reads: an ODBC data
// source name (the company's, "Temp", a sister company's). The data source is
// the "DSN" connection property when one is set, else SetLogOnInfo's.
class ReportTable {
 public:
  explicit ReportTable(QString name) : name_(std::move(name)), location_(name_) {}

  const QString& Name() const { return name_; }
  const QString& Location() const { return location_; }
  void SetLocation(const QString& location) { location_ = location; }

  void DeleteAllConnectionProperties() { properties_.clear(); }
  void AddConnectionProperty(const QString& name, const QString& value) { properties_.emplace_back(name, value); }

  void SetLogOnInfo(const QString& dataSource, const QString& database, const QString& userId,
                    const QString& password);

  // The data source the table reads through; "" when it has no logon.
  QString DataSourceName() const;

 private:
  QString name_;
  QString location_;
  std::vector<std::pair<QString, QString>> properties_;
  QString logOnDataSource_;
  QString logOnDatabase_;
};

}  // namespace report
