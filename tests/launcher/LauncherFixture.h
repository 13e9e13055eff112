#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <optional>

#include "DemoCompanyFixture.h"
#include "ScriptedUiAccess.h"
#include "UnloadAllForms.h"
#include "foundation/CommandLine.h"
#include "foundation/DBConnection.h"
#include "foundation/SystemGlobals.h"
#include "launcher/frmReport.h"
#include "platform/forms/Forms.h"
#include "platform/winenv/Clock.h"

// A small demo company of its own for every test, and the launcher started
// on it as the program starts it, with End caught instead of quitting.
class LauncherTest : public ::testing::Test {
 public:
  void SetUp() override {
    demo::DemoOptions options;
    options.employees = 24;
    options.months = 2;
    company = demotest::WriteCompanyIn(folder, options);
    winenv::Clock::Fix(QDateTime(QDate(2025, 3, 14), QTime(10, 0)));
    previousHook = forms::SetEndHook([this](int status) { endStatus = status; });
  }

  void TearDown() override {
    forms::SetEndHook(std::move(previousHook));
    UnloadAllForms();
    DBConnection::CompanyConnection().Close();
    winenv::Clock::Release();
  }

  // Starts the launcher on the command line "user;DEMO;report name".
  frmReport& Launch(const QString& reportName, const QString& user = "admin") {
    ui = &FreshScriptedUi();
    for (QString* global : {&SystemFunction::UserId, &SystemFunction::CompanyId, &SystemFunction::ReportName,
                            &SystemFunction::TempDataPath})
      global->clear();
    SystemFunction::SetCommandLineText(user + ";DEMO;" + reportName);
    frmReport& launcher = frmReport::Start();
    QCoreApplication::processEvents();
    return launcher;
  }

  // Ends the first run's forms, as a new start-up of the program would find them.
  void Restart() {
    UnloadAllForms();
    DBConnection::CompanyConnection().Close();
    DBConnection::TempDbConnection().Close();
  }

  // A native query's first value on the company database, opened afresh.
  QVariant CompanyValue(const QString& sql) {
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    return demotest::Scalar(connection, sql);
  }

  TempFolder folder;
  demo::DemoResult company;
  forms::ScriptedUi* ui = nullptr;
  std::optional<int> endStatus;
  forms::EndHook previousHook;
};
