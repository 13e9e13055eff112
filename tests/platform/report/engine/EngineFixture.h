#pragma once

#include <QString>

#include "TempFolder.h"
#include "platform/db/Connection.h"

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

 private:
  TempFolder folder_;
  db::Connection connection_;
};
