#include <gtest/gtest.h>

#include <QDateTime>
#include <vector>

#include "TempFolder.h"
#include "platform/db/Connection.h"

namespace {

// Rows kept by column must read back exactly as the recordset of the same
// query holds them: the same value of the same type, Null as Null, whatever
// kinds a column mixes and wherever its Nulls stand.
class ColumnRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    connection.OpenFile(folder.File("c.db"), true);
    connection.ExecuteNative(
        "CREATE TABLE T (N INTEGER, Code TEXT COLLATE NOCASE, Paid DATETIME, Flag YESNO, Amount REAL, Any_Value);"
        "INSERT INTO T VALUES (1, NULL, NULL, NULL, NULL, NULL);"
        "INSERT INTO T VALUES (2, 'A1', '2026-06-30 00:00:00', -1, 10.5, 7);"
        "INSERT INTO T VALUES (3, 'a1', '2026-06-30', 0, -0.0, 'seven');"
        "INSERT INTO T VALUES (4, 'A1', 'not a date', 0, 3, 7.25);"
        "INSERT INTO T VALUES (5, '', '2026-07-01 08:30:00', -1, NULL, NULL);"
        "INSERT INTO T VALUES (6, 'A1', NULL, NULL, 1e300, x'41');");
  }

  static void ExpectSame(const db::ColumnRows& kept, const db::Recordset& whole, const QString& query) {
    ASSERT_EQ(kept.RowCount(), whole.RecordCount()) << query.toStdString();
    ASSERT_EQ(kept.Columns().size(), whole.Columns().size()) << query.toStdString();
    for (int row = 0; row < whole.RecordCount(); ++row) {
      for (int column = 0; column < whole.FieldCount(); ++column) {
        const QVariant expected = whole.Rows()[row][column];
        const QVariant value = kept.Value(row, column);
        const std::string where = query.toStdString() + " row " + std::to_string(row) + " column " + std::to_string(column);
        EXPECT_EQ(value.isValid(), expected.isValid()) << where;
        EXPECT_EQ(value.typeId(), expected.typeId()) << where;
        EXPECT_EQ(value, expected) << where;
      }
      EXPECT_EQ(kept.RowAt(row), whole.Rows()[row]) << query.toStdString();
    }
    for (size_t column = 0; column < whole.Columns().size(); ++column) {
      EXPECT_EQ(kept.Columns()[column].name, whole.Columns()[column].name);
      EXPECT_EQ(kept.Columns()[column].originTable, whole.Columns()[column].originTable);
      EXPECT_EQ(kept.Columns()[column].originColumn, whole.Columns()[column].originColumn);
    }
  }

  TempFolder folder;
  db::Connection connection;
};

TEST_F(ColumnRowsTest, EveryValueReadsBackAsTheRecordsetHoldsIt) {
  const QStringList queries = {
      // Every kind, a Null first in each column, a column of mixed kinds.
      "SELECT * FROM T ORDER BY N",
      // A date column holding text that is no date, after and before dates.
      "SELECT Paid FROM T ORDER BY N DESC",
      // Texts that differ only in case are kept apart; the empty text is a text.
      "SELECT Code, Code & '' AS Joined FROM T WHERE Code Is Not Null ORDER BY N",
      // A column that is Null on every row, and one made by an expression.
      "SELECT Null AS Nothing, N * 2 AS Twice, Amount / 2 AS Half FROM T ORDER BY N",
      // Numbers of two kinds in one column.
      "SELECT IIf(N > 3, N, N + 0.5) AS Mixed FROM T ORDER BY N",
      // No row at all.
      "SELECT N, Code FROM T WHERE N > 99",
  };
  for (const QString& query : queries) {
    const db::Recordset whole = connection.OpenRecordset(query);
    ExpectSame(connection.OpenColumnRows(query), whole, query);
  }
}

// A long column of texts nearly all different (a payslip number per row)
// reads back as one that repeats a few, texts of either seen again after
// thousands of rows included, a text added after the others stop being
// looked for among them too.
TEST_F(ColumnRowsTest, ALongColumnOfDifferentTextsReadsBackAsItsRecordset) {
  connection.ExecuteNative(
      "CREATE TABLE Slip (N INTEGER, Slip_No TEXT, Unit TEXT);"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
      "INSERT INTO Slip SELECT i, CASE WHEN i % 1000 = 0 THEN 'PS1' WHEN i % 7 = 0 THEN NULL ELSE 'PS' || i END, "
      "'U' || (i % 3) FROM n;");
  const QString query = "SELECT Slip_No, Unit, Slip_No & '' AS Joined FROM Slip ORDER BY N";
  ExpectSame(connection.OpenColumnRows(query), connection.OpenRecordset(query), query);
}

// A column says it holds whole numbers only when every value read is Null
// or an integer: one double among them, even a whole one, and it does not.
TEST_F(ColumnRowsTest, AColumnHoldsWholeNumbersWhenEveryValueIsAnIntegerOrNull) {
  const db::ColumnRows kept = connection.OpenColumnRows(
      "SELECT N, Null AS Nothing, IIf(N = 1, Null, N) AS LaterWhole, Amount, IIf(N > 3, N + 0.5, N) AS ThenFraction, "
      "IIf(N = 6, 7.0, N) AS ThenWholeDouble, Flag, Code FROM T ORDER BY N");
  const std::vector<bool> whole = {true, true, true, false, false, false, false, false};
  ASSERT_EQ(kept.Columns().size(), whole.size());
  for (size_t column = 0; column < whole.size(); ++column)
    EXPECT_EQ(kept.WholeNumbers(static_cast<int>(column)), whole[column]) << kept.Columns()[column].name.toStdString();
}

TEST_F(ColumnRowsTest, TheRowsAreThoseOfTheLastStatementThatReturnsColumns) {
  const QString text = "SELECT N FROM T; UPDATE T SET Code = 'B' WHERE N = 6; SELECT Code, N FROM T ORDER BY N DESC";
  const db::ColumnRows kept = connection.OpenColumnRows(text);
  ASSERT_EQ(kept.Columns().size(), 2u);
  ASSERT_EQ(kept.RowCount(), 6);
  EXPECT_EQ(kept.Value(0, 0), QVariant(QStringLiteral("B")));
  EXPECT_EQ(kept.Value(5, 1), QVariant(qlonglong(1)));
  EXPECT_EQ(connection.OpenColumnRows("UPDATE T SET N = N").Columns().size(), 0u);
}

}  // namespace
