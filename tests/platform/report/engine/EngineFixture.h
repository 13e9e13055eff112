#pragma once

#include <QString>

#include "TempFolder.h"
#include "platform/db/Connection.h"
#include "platform/report/engine/ReportDocument.h"

// A small company database named by the data source "CO1" in an odbc.ini
// that ODBCINI points to, and the engine's fixture report files.
class EngineFixture {
 public:
  EngineFixture();
  ~EngineFixture();

  db::Connection& Database() { return connection_; }
  static QString FixtureFile(const QString& name);
  static QString ExpectedText(const QString& name);
  QString WriteReport(const QString& name, const QString& text) const;
  // The definition written and opened, its first table logged on to CO1.
  report::ReportDocument OpenOnCompany(const QString& name, const QString& text) const;

 private:
  TempFolder folder_;
  db::Connection connection_;
};
