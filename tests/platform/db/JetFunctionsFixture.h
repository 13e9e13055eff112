#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "TempFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

// A fresh database on which a test calls Jet's functions with the engine's
// own SQL, so that they are tested apart from the translator.
class JetFunctionsFixture : public ::testing::Test {
 protected:
  struct Case {
    const char* expression;
    const char* expected;  // "Null" for Null, "[text]" for an error's text
  };

  void SetUp() override { connection.OpenFile(folder.File("functions.db"), true); }

  QString Evaluate(const QString& expression) {
    try {
      const db::Recordset rs = connection.OpenNative("SELECT " + expression);
      const QVariant value = rs.Fields(0);
      return db::Recordset::IsNull(value) ? QString("Null") : value.toString();
    } catch (const db::DbError& e) {
      return "[" + e.Text() + "]";
    }
  }

  void ExpectAll(std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(Evaluate(c.expression).toStdString(), c.expected) << c.expression;
  }

  TempFolder folder;
  db::Connection connection;
};
