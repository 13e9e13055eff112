#include <gtest/gtest.h>

#include <QStringList>

#include "TempFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/JetTranslator.h"

namespace {

// Pay dates at the edges of June 2026 and of the year, one without its time,
// Nulls, and beside them the same days as text dates ("dd-mm-yyyy").
constexpr const char* kFixture = R"(
  CREATE TABLE Slip (Id INTEGER, Pay_Date DATETIME, Text_Date TEXT COLLATE NOCASE, Employee_No TEXT COLLATE NOCASE);
  CREATE INDEX Slip_Pay_Date ON Slip (Pay_Date);
  INSERT INTO Slip VALUES
    (1, '2026-05-31 23:59:59', '31-05-2026', 'E1'), (2, '2026-06-01 00:00:00', '01-06-2026', 'E1'),
    (3, '2026-06-30 23:59:59', '30-06-2026', 'E2'), (4, '2026-07-01 00:00:00', '01-07-2026', 'E2'),
    (5, NULL, NULL, 'E3'), (6, '2026-06-15', '15-06-2026', 'E3'), (7, '2025-06-15 12:00:00', '15-06-2025', 'E1'),
    (8, '2026-12-31 23:59:59', '31-12-2026', 'E2'), (9, '2027-01-01 00:00:00', '01-01-2027', 'E3'),
    (10, '2026-01-01 00:00:00', '01-01-2026', 'E1');
  CREATE TABLE Employee (Employee_No TEXT COLLATE NOCASE, Joined DATETIME);
  INSERT INTO Employee VALUES ('E1', '2026-06-01 00:00:00'), ('E2', NULL), ('E3', '2020-01-01 00:00:00');
)";

class JetDateRangeTest : public testing::Test {
 protected:
  void SetUp() override {
    connection.OpenFile(folder.File("dates.db"), true);
    connection.ExecuteNative(kFixture);
  }

  QStringList Ids(db::Recordset rows) {
    QStringList ids;
    for (; !rows.Eof(); rows.MoveNext()) ids << rows.Fields(0).toString();
    return ids;
  }

  // The statement as translated without the rewrite: Format over every row.
  QString Formatted(const QString& jet) {
    return db::JetTranslator::Translate(jet, [this](const QString& table) { return connection.ColumnsOf(table); });
  }

  TempFolder folder;
  db::Connection connection;
};

struct RangeCase {
  const char* where;  // the statement's condition and what follows it
  bool rewritten;
};

// Each condition selects the same rows with the rewrite as with Format; the
// comparisons of a date column with a constant that reads in the format
// become ranges of the column (rewritten), the others stay as they are.
TEST_F(JetDateRangeTest, AFormattedDateComparedWithAConstantSelectsTheSameRowsAsARange) {
  const RangeCase cases[] = {
      {"FROM Slip WHERE Format(Pay_Date, 'MM-yyyy') = '06-2026'", true},
      {"FROM Slip WHERE Format(Slip.Pay_Date, 'mm-yyyy') = '06-2026'", true},
      {"FROM Slip AS s WHERE Format(s.Pay_Date, \"MM-yyyy\") = '06-2026'", true},
      {"FROM Slip s WHERE '06-2026' = Format([s].[Pay_Date], 'MM-yyyy')", true},
      {"FROM Slip WHERE NOT Format(Pay_Date, 'MM-yyyy') = '06-2026'", true},
      {"FROM Slip WHERE Format(Pay_Date, 'MM-yyyy') = '12-2026' OR Format(Pay_Date, 'yyyy') = '2027'", true},
      {"FROM Slip WHERE Format(Pay_Date, 'yyyy-MM') >= '2026-06'", true},
      {"FROM Slip WHERE Format(Pay_Date, 'yyyy-MM') > '2026-06'", true},
      {"FROM Slip WHERE Format(Pay_Date, 'yyyy-MM') < '2026-06'", true},
      {"FROM Slip WHERE Format(Pay_Date, 'yyyy-MM') <= '2026-06'", true},
      {"FROM Slip WHERE '2026-06' < Format(Pay_Date, 'yyyy-MM')", true},
      {"FROM Slip WHERE Format(Pay_Date, 'yyyyMM') BETWEEN '202606' AND '202612'", true},
      {"FROM Slip WHERE Format(Pay_Date, 'yyyy-mm-dd') BETWEEN '2026-06-01' AND '2026-06-30'", true},
      {"FROM Slip WHERE Format(Pay_Date, 'yyyy') = '2026'", true},
      {"FROM Slip WHERE Format(Pay_Date, 'dd-MM-yyyy') = '15-06-2026'", true},
      {"FROM Slip INNER JOIN Employee ON Slip.Employee_No = Employee.Employee_No "
       "WHERE Format(Employee.Joined, 'MM-yyyy') = '06-2026'",
       true},
      // A subquery over one table that passes the date column through as
      // it is stored, under any alias, its own table's name too.
      {"FROM (SELECT Id, Pay_Date FROM Slip) AS s WHERE Format(s.Pay_Date, 'MM-yyyy') = '06-2026'", true},
      {"FROM (SELECT DISTINCT Slip.* FROM Slip WHERE Id > 2) s WHERE Format([s].[Pay_Date], 'yyyy') = '2026'", true},
      {"FROM (SELECT Id, Pay_Date, 0 - Id AS Minus FROM Slip) AS Slip INNER JOIN Employee "
       "ON Slip.Id > 0 AND Employee.Employee_No = 'E1' WHERE Format(Slip.Pay_Date, 'MM-yyyy') = '06-2026'",
       true},
      // A column the subquery computes or renames, or a subquery over a join.
      {"FROM (SELECT Id, Text_Date AS Pay_Date FROM Slip) AS s WHERE Format(s.Pay_Date, 'MM-yyyy') = '06-2026'", false},
      {"FROM (SELECT Id, Pay_Date Paid FROM Slip) AS s WHERE Format(s.Paid, 'MM-yyyy') = '06-2026'", false},
      {"FROM (SELECT Slip.Id, Slip.Pay_Date FROM Slip INNER JOIN Employee ON Slip.Employee_No = Employee.Employee_No) "
       "AS s WHERE Format(s.Pay_Date, 'MM-yyyy') = '06-2026'",
       false},
      // A text date column compares as text; so would a month written
      // another way, or one that is no month; a format that does not order
      // as the date cannot be a range.
      {"FROM Slip WHERE Format(Text_Date, 'MM-yyyy') = '06-2026'", false},
      {"FROM Slip WHERE Format(Pay_Date, 'MM-yyyy') = '6-2026'", false},
      {"FROM Slip WHERE Format(Pay_Date, 'MM-yyyy') = '13-2026'", false},
      {"FROM Slip WHERE Format(Pay_Date, 'MM-yyyy') > '06-2026'", false},
      {"FROM Slip WHERE Format(Pay_Date, 'MM-yyyy') <> '06-2026'", false},
      {"FROM Slip WHERE Format(Pay_Date, 'yyyy-MM') NOT BETWEEN '2026-06' AND '2026-07'", false},
      {"FROM Slip WHERE Format(Pay_Date, 'MMM-yyyy') = 'Jun-2026'", false},
      // A column without its table is rewritten only where one table is read.
      {"FROM Slip INNER JOIN Employee ON Slip.Employee_No = Employee.Employee_No "
       "WHERE Format(Joined, 'yyyy') = '2020'",
       false},
      {"FROM Slip WHERE Employee_No IN (SELECT Employee_No FROM Employee WHERE Format(Joined, 'yyyy') = '2020')", false},
  };
  for (const RangeCase& c : cases) {
    const QString jet = QStringLiteral("SELECT Id ") + QString::fromUtf8(c.where) + " ORDER BY Id";
    SCOPED_TRACE(jet.toStdString());
    const QString translated = connection.Translate(jet);
    EXPECT_EQ(!translated.contains("Format", Qt::CaseInsensitive), c.rewritten) << translated.toStdString();
    EXPECT_EQ(Ids(connection.OpenRecordset(jet)), Ids(connection.OpenNative(Formatted(jet))));
  }
}

// The month of the EPF screen's list reads the month's payslips by the index
// on the pay date, not by formatting every stored date.
TEST_F(JetDateRangeTest, TheMonthIsReadThroughTheIndexOfThePayDate) {
  const QString translated = connection.Translate("SELECT Id FROM Slip WHERE Format(Slip.Pay_Date, 'MM-yyyy') = '06-2026'");
  EXPECT_EQ(translated.toStdString(),
            "SELECT Id FROM Slip WHERE (\"Slip\".\"Pay_Date\" >= '2026-06-01' AND \"Slip\".\"Pay_Date\" < '2026-07-01')");
  const db::Recordset plan = connection.OpenNative("EXPLAIN QUERY PLAN " + translated);
  ASSERT_GT(plan.RecordCount(), 0);
  EXPECT_TRUE(plan.Rows()[0].back().toString().contains("Slip_Pay_Date")) << plan.Rows()[0].back().toString().toStdString();
}

}  // namespace
