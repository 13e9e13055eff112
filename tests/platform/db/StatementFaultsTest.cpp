// Statements that once crashed or hung the program: nesting deep enough to
// exhaust the stack, and NUL characters, which the engine reads as the end
// of the text.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/JetTranslator.h"
#include "platform/db/SqlText.h"

namespace {

// Each test gets a fresh database file in its own temporary folder, holding two employees: E1 with
// 10 and E2 with 20. Employee_No compares without case, which the test of NULs in values relies on
// when it looks up a lowered copy of its text.
class StatementFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    connection.OpenFile(folder.File("c.db"), true);
    connection.ExecuteNative(
        "CREATE TABLE Emp (Employee_No TEXT COLLATE NOCASE, Amount REAL);"
        "INSERT INTO Emp VALUES ('E1', 10);"
        "INSERT INTO Emp VALUES ('E2', 20);");
  }

  // The text of the error the statement raises; "" when it runs.
  QString ErrorOf(const QString& jetSql) {
    // Goes through OpenRecordset, not OpenNative. Only a DbError is caught and turned into its
    // text; any other exception escapes and fails the test.
    try {
      connection.OpenRecordset(jetSql);
      return {};
    } catch (const db::DbError& error) {
      return error.Text();
    }
  }

  TempFolder folder;
  db::Connection connection;
};

// Wraps inner in depth copies of each bracket; for example, Nested("(", 3, "1", ")") gives
// "(((1)))".
QString Nested(const QString& open, int depth, const QString& inner, const QString& close) {
  return open.repeated(depth) + inner + close.repeated(depth);
}

// Most cases nest 2500 or 100000 levels deep, far past the 128 that the message names. The last
// case nests 129, one level past, so the limit is checked at its edge. The unclosed parentheses
// must be refused for their depth, not reported as a syntax error.
TEST_F(StatementFaultsTest, NestingPastTheLimitIsRefusedByName) {
  struct Case {
    const char* what;
    QString sql;
  };
  const Case cases[] = {
      {"parentheses", "SELECT " + Nested("(", 2500, "1", ")") + " FROM Emp"},
      {"function calls", "SELECT " + Nested("Nz(", 2500, "Amount", ", 0)") + " FROM Emp"},
      {"calls in a condition", "SELECT * FROM Emp WHERE " + Nested("Abs(", 2500, "Amount", ")") + " > 0"},
      {"NOT", "SELECT * FROM Emp WHERE Amount > 0 AND " + QString("NOT ").repeated(100000) + "Amount > 0"},
      {"signs", "SELECT " + QString("- ").repeated(100000) + "Amount FROM Emp"},
      {"signs in parentheses", "SELECT " + Nested("-(", 2500, "1", ")") + " FROM Emp"},
      {"subqueries", "SELECT * FROM Emp WHERE Amount IN " + Nested("(SELECT Amount FROM Emp WHERE Amount IN ", 2500,
                                                                  "(10)", ")")},
      {"unclosed parentheses", "SELECT " + QString("(").repeated(100000)},
      {"just past the limit", "SELECT " + Nested("(", 129, "1", ")") + " FROM Emp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString error = ErrorOf(c.sql);
    // Any other outcome is a failure: a crash, a hang, a parse error or no error at all.
    EXPECT_TRUE(error.startsWith("The SQL statement is nested too deeply (more than 128 levels")) << error.toStdString();
    // Only the first 40 characters are checked, so the message need not quote the whole
    // 100000-character statement.
    EXPECT_TRUE(error.contains("The statement: " + c.sql.left(40))) << error.toStdString();
  }
}

// The depths 30, 20 and 20 all sit well under 128. Twenty NOTs cancel out, so only E1 passes
// Amount < 15, and Total = 10 + Nz(10, 0) = 20.
TEST_F(StatementFaultsTest, NestingWithinTheLimitRuns) {
  db::Recordset rs = connection.OpenRecordset("SELECT " + Nested("(", 30, "Amount", ")") + " + " +
                                              Nested("Nz(", 20, "Amount", ", 0)") + " AS Total FROM Emp " +
                                              "WHERE Amount > 0 AND " + QString("NOT ").repeated(20) + "Amount < 15");
  ASSERT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(rs.Fields("Total").toDouble(), 20);
}

// Each statement is tried in both dialects. The message must show the statement with its NUL
// written as the two characters "\0".
TEST_F(StatementFaultsTest, NulOutsideAValueIsRefusedNamingTheStatement) {
  const QString nul(QChar(0));
  const QString statements[] = {
      "SELECT * FROM Emp" + nul,
      "SELECT * FROM Emp WHERE " + nul + "Amount > 0",
      "SELECT * FROM [Em" + nul + "p]",
      "SELECT 1;" + nul + "SELECT 2",
  };
  // Of the engine's own dialect alone: a comment, a double-quoted name and a
  // blob.
  const QString nativeOnly[] = {
      "SELECT * FROM Emp -- a" + nul + "\n",
      "SELECT * FROM Emp /* '" + nul + "' */",
      "SELECT \"Employee" + nul + "No\" FROM Emp",
      "SELECT X'0" + nul + "0'",
  };
  // These forms are only valid in the engine's own dialect, so they go through OpenNative alone.
  // They are refused even though the NUL sits inside a comment, a quoted name or a blob.
  for (const QString& sql : nativeOnly) {
    SCOPED_TRACE(QString(sql).replace(nul, "\\0").toStdString());
    try {
      connection.OpenNative(sql);
      ADD_FAILURE() << "no error";
    } catch (const db::DbError& error) {
      EXPECT_TRUE(error.Text().startsWith("The SQL statement holds a NUL character")) << error.Text().toStdString();
    }
  }
  for (const QString& sql : statements) {
    SCOPED_TRACE(QString(sql).replace(nul, "\\0").toStdString());
    for (const bool native : {false, true}) {
      try {
        if (native)
          connection.OpenNative(sql);
        else
          connection.OpenRecordset(sql);
        ADD_FAILURE() << "no error";
      } catch (const db::DbError& error) {
        EXPECT_TRUE(error.Text().startsWith("The SQL statement holds a NUL character")) << error.Text().toStdString();
        // The statement's own text must appear in the message, not just the fault.
        EXPECT_TRUE(error.Text().contains("SELECT ")) << error.Text().toStdString();
        EXPECT_TRUE(error.Text().contains("\\0")) << error.Text().toStdString();
      }
    }
  }
}

// A NUL inside a quoted text value is kept as data in both dialects.
TEST_F(StatementFaultsTest, NulInsideATextValueIsAnyOtherCharacter) {
  // Six characters: E, NUL, 3, a quote, x and NUL. The quote checks that SqlLiteral's escaping
  // works beside the NULs.
  const QString odd = QString("E") + QChar(0) + "3'x" + QChar(0);
  connection.Execute("INSERT INTO Emp VALUES (" + db::SqlLiteral(odd) + ", 30)");
  // In either dialect, beside the text before its first NUL, which finds
  // nothing.
  const QString sql = "SELECT Employee_No, Amount FROM Emp WHERE Employee_No IN ('E1', 'E', " +
                      db::SqlLiteral(odd.toLower()) + ") ORDER BY Amount";
  for (const bool native : {false, true}) {
    SCOPED_TRACE(native);
    db::Recordset rs = native ? connection.OpenNative(sql) : connection.OpenRecordset(sql);
    ASSERT_EQ(rs.RecordCount(), 2);
    rs.MoveNext();
    EXPECT_EQ(rs.Fields("Employee_No").toString(), odd);
  }
  // The pattern is E, then NUL, then any characters. E1 and E2 have no NUL after the E, so only
  // the stored odd value matches.
  EXPECT_EQ(connection.OpenRecordset("SELECT COUNT(*) AS n FROM Emp WHERE Employee_No LIKE 'E" + QString(QChar(0)) + "*'")
                .Fields("n")
                .toInt(),
            1);
  // Len counts both NULs, so it gives 6, not 1.
  EXPECT_EQ(connection.OpenRecordset("SELECT Len(" + db::SqlLiteral(odd) + ") AS n").Fields("n").toInt(), 6);
}

}  // namespace
