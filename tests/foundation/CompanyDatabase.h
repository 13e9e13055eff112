#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

#include "ScriptedUiAccess.h"
#include "TempFolder.h"
#include "foundation/DBConnection.h"

// A fresh company database in a temporary folder, open as CompanyConnection,
// and a scripted Ui without prompts.
class CompanyDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DBConnection::CompanyConnection().OpenFile(folder.File("company.db"), true);
    FreshScriptedUi();
  }
  void TearDown() override { DBConnection::CompanyConnection().Close(); }

  static void Exec(const QString& nativeSql) { DBConnection::CompanyConnection().ExecuteNative(nativeSql); }
  static const std::vector<forms::ScriptedUi::Prompt>& Prompts() {
    return dynamic_cast<forms::ScriptedUi&>(forms::Ui::Current()).Prompts();
  }

  TempFolder folder;
};

// An empty SQLite database file.
inline void CreateDatabaseFile(const QString& path) {
  db::Connection connection;
  connection.OpenFile(path, true);
}

// An odbc.ini naming each data source's SQLite 3 database file.
inline void WriteOdbcIni(const QString& iniPath, const QList<QPair<QString, QString>>& sources) {
  QFile file(iniPath);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
  QTextStream out(&file);
  for (const auto& [name, database] : sources)
    out << "[" << name << "]\nDriver=SQLite3\nDatabase=" << database << "\n\n";
}
