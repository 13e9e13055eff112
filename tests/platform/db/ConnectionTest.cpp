#include <gtest/gtest.h>

#include <QDateTime>
#include <array>
#include <vector>

#include "TempFolder.h"
#include "platform/db/BoundQuery.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"
#include "platform/db/SqlTextList.h"

namespace {

class ConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    connection.OpenFile(folder.File("c.db"), true);
    connection.ExecuteNative(
        "CREATE TABLE Emp (Employee_No TEXT COLLATE NOCASE, Name TEXT COLLATE NOCASE, "
        "Pay_Date DATETIME, Foreign_Workers YESNO, Amount REAL);"
        "INSERT INTO Emp VALUES ('E1', 'Ali', '2025-03-05 00:00:00', -1, 10.5);"
        "INSERT INTO Emp VALUES ('E2', NULL, NULL, 0, 2);");
  }
  TempFolder folder;
  db::Connection connection;
};

TEST_F(ConnectionTest, RecordsetIsReadWholeAndWalked) {
  db::Recordset rs = connection.OpenRecordset("SELECT Employee_No, Name, Pay_Date, Foreign_Workers FROM Emp ORDER BY Employee_No");
  ASSERT_EQ(rs.RecordCount(), 2);
  EXPECT_FALSE(rs.Eof());
  EXPECT_EQ(rs.Fields("employee_no").toString(), "E1");
  EXPECT_EQ(rs.Fields(2).toDateTime(), QDateTime(QDate(2025, 3, 5), QTime(0, 0)));
  EXPECT_EQ(rs.Fields("Foreign_Workers").toBool(), true);
  EXPECT_EQ(rs.FieldInfo(0).originTable, "Emp");
  rs.MoveNext();
  EXPECT_TRUE(db::Recordset::IsNull(rs.Fields("Name")));
  EXPECT_TRUE(db::Recordset::IsNull(rs.Fields("Pay_Date")));
  rs.MoveNext();
  EXPECT_TRUE(rs.Eof());
  EXPECT_THROW(rs.Fields("Name"), db::DbError);
  rs.MoveFirst();
  EXPECT_THROW(rs.Fields("Nothing"), db::DbError);
}

// A column is found by its name in any case, however often and in whatever
// order the names are asked for, written as a literal or a QString; a name
// no column has is found nowhere, and a recordset of other columns or a
// closed one finds none of the names found before.
TEST_F(ConnectionTest, ARecordsetFindsEachColumnByItsNameInAnyCaseAndOrder) {
  db::Recordset rs = connection.OpenRecordset("SELECT Employee_No, Name, Amount FROM Emp ORDER BY Employee_No");
  const struct {
    const char* name;
    int index;
  } asked[] = {{"Amount", 2}, {"employee_no", 0}, {"NAME", 1}, {"Employee_No", 0},
               {"amount", 2}, {"Name", 1},        {"Nothing", -1}, {"Amount", 2}};
  for (int round = 0; round < 3; ++round)
    for (const auto& a : asked) {
      EXPECT_EQ(rs.FieldIndex(a.name), a.index) << a.name;
      EXPECT_EQ(rs.FieldIndex(QString::fromLatin1(a.name)), a.index) << a.name;
      EXPECT_EQ(rs.FieldIndex(QLatin1StringView(a.name)), a.index) << a.name;
    }
  EXPECT_EQ(rs.Fields("NAME").toString(), "Ali");

  // Past the names a recordset keeps with their columns.
  QStringList columns;
  for (int c = 0; c < 80; ++c) columns << QString("%1 AS C%1").arg(c);
  db::Recordset wide = connection.OpenRecordset("SELECT " + columns.join(", "));
  for (int round = 0; round < 2; ++round)
    for (int c = 79; c >= 0; --c) ASSERT_EQ(wide.Fields(QString("c%1").arg(c)).toInt(), c) << c;

  rs = connection.OpenRecordset("SELECT Amount, Name FROM Emp");
  EXPECT_EQ(rs.FieldIndex("Name"), 1);
  EXPECT_EQ(rs.FieldIndex("Amount"), 0);
  EXPECT_EQ(rs.FieldIndex("Employee_No"), -1);
  rs.Close();
  EXPECT_EQ(rs.FieldIndex("Name"), -1);
}

// A Jet query read row by row gives what its recordset holds.
TEST_F(ConnectionTest, AJetQueryReadRowByRowGivesItsRecordsetsValues) {
  const QString jet =
      "SELECT Employee_No, Name, Pay_Date, Foreign_Workers, Amount FROM Emp "
      "WHERE Format(Pay_Date, 'mm-yyyy') = '03-2025' OR Name Is Null ORDER BY Employee_No DESC";
  std::vector<db::Recordset::Row> rows;
  connection.Read(jet, [&rows](const db::RowView& row) {
    db::Recordset::Row& values = rows.emplace_back();
    for (int column = 0; column < 5; ++column) values.push_back(row.Value(column));
  });
  const db::Recordset whole = connection.OpenRecordset(jet);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows, whole.Rows());
  EXPECT_EQ(rows[1][2].toDateTime(), QDateTime(QDate(2025, 3, 5), QTime(0, 0)));
  EXPECT_EQ(rows[1][3], QVariant(true));
}

// A text read again from the row before is its copy; any other value, a
// text of the same length or another, a Null, a date or a number, is read as
// it is.
TEST_F(ConnectionTest, ARepeatedTextIsTheRowBeforesCopyAndNoOtherValueIs) {
  connection.ExecuteNative(
      "CREATE TABLE Seq (N INTEGER, T TEXT, D DATETIME);"
      "INSERT INTO Seq VALUES (1, 'Ali', '2025-03-05 00:00:00'), (2, 'Ali', '2025-03-05 00:00:00'),"
      "(3, 'Ale', '2025-03-05 00:00:00'), (4, 'Alice', NULL), (5, NULL, NULL), (6, '', 7),"
      "(7, '', 7), (8, 7, '2025-03-06 00:00:00'), (9, '7', '2025-03-06 00:00:00'), (10, 'Bé', 'x');");
  std::vector<db::RepeatedText> repeated(2);
  std::vector<std::array<QString, 2>> read;
  int row = 0;
  connection.ReadNative("SELECT T, D FROM Seq ORDER BY N", [&](const db::RowView& view) {
    std::array<QString, 2> texts;
    for (int column = 0; column < 2; ++column) {
      texts[column] = view.Text(column, repeated[column]);
      EXPECT_EQ(texts[column], view.Text(column)) << "row " << row << ", column " << column;
    }
    read.push_back(texts);
    ++row;
  });
  ASSERT_EQ(read.size(), 10u);
  EXPECT_TRUE(read[1][0].isSharedWith(read[0][0]));
  EXPECT_EQ(read[2][0], "Ale");
  EXPECT_EQ(read[3][0], "Alice");
  EXPECT_EQ(read[4][0], QString());
  EXPECT_EQ(read[7][0], "7");
  EXPECT_EQ(read[8][0], "7");
  EXPECT_EQ(read[9][0], QStringLiteral("B\u00e9"));
}

TEST_F(ConnectionTest, EmptyResultIsBothBofAndEof) {
  db::Recordset rs = connection.OpenRecordset("SELECT * FROM Emp WHERE Employee_No = 'none'");
  EXPECT_TRUE(rs.Eof());
  EXPECT_TRUE(rs.Bof());
  EXPECT_EQ(rs.RecordCount(), 0);
  EXPECT_EQ(rs.FieldCount(), 5);
}

TEST_F(ConnectionTest, ErrorsCarryTheEngineText) {
  try {
    connection.OpenRecordset("SELECT * FROM Missing_Table");
    FAIL();
  } catch (const db::DbError& e) {
    EXPECT_TRUE(e.Text().contains("Missing_Table")) << e.Text().toStdString();
  }
}

TEST_F(ConnectionTest, ExecuteReportsRowsChangedAndTransactionsRollBack) {
  EXPECT_EQ(connection.Execute("UPDATE Emp SET Amount = 1"), 2);
  {
    db::Transaction transaction(connection);
    connection.Execute("DELETE FROM Emp");
  }
  EXPECT_EQ(connection.OpenRecordset("SELECT * FROM Emp").RecordCount(), 2);
  {
    db::Transaction transaction(connection);
    connection.Execute("DELETE FROM Emp WHERE Employee_No = 'E2'");
    transaction.Commit();
  }
  EXPECT_EQ(connection.OpenRecordset("SELECT * FROM Emp").RecordCount(), 1);
}

// A transaction begun inside another is a part of it: undone alone when it
// fails, and gone with the enclosing one when that is not committed.
TEST_F(ConnectionTest, TransactionInsideAnotherIsAPartOfIt) {
  {
    db::Transaction outer(connection);
    connection.Execute("DELETE FROM Emp WHERE Employee_No = 'E1'");
    {
      db::Transaction failed(connection);
      connection.Execute("DELETE FROM Emp WHERE Employee_No = 'E2'");
    }
    EXPECT_TRUE(connection.InTransaction());
    {
      db::Transaction kept(connection);
      connection.Execute("UPDATE Emp SET Amount = 7");
      kept.Commit();
    }
    EXPECT_EQ(connection.OpenRecordset("SELECT * FROM Emp WHERE Amount = 7").RecordCount(), 1);
  }
  EXPECT_FALSE(connection.InTransaction());
  EXPECT_EQ(connection.OpenRecordset("SELECT * FROM Emp").RecordCount(), 2);
  EXPECT_EQ(connection.OpenRecordset("SELECT * FROM Emp WHERE Amount = 7").RecordCount(), 0);
  {
    db::Transaction outer(connection);
    {
      db::Transaction part(connection);
      connection.Execute("DELETE FROM Emp WHERE Employee_No = 'E2'");
      part.Commit();
    }
    outer.Commit();
  }
  EXPECT_EQ(connection.OpenRecordset("SELECT * FROM Emp").RecordCount(), 1);
}

TEST_F(ConnectionTest, ClosedConnectionAndMissingFileAreErrors) {
  db::Connection closed;
  EXPECT_EQ(closed.State(), db::Connection::Closed);
  EXPECT_THROW(closed.Execute("SELECT 1"), db::DbError);
  EXPECT_THROW(closed.OpenFile(folder.File("absent.db")), db::DbError);
  EXPECT_EQ(connection.State(), db::Connection::Open);
  EXPECT_EQ(connection.ColumnsOf("emp").size(), 5);
}


// Statements that name thousands of employees are long: the translations
// kept stay within a bound in bytes however many such statements run, and a
// statement met again still runs as it did.
TEST_F(ConnectionTest, TheTranslationsKeptStayWithinTheirBytes) {
  constexpr qsizetype kBound = 16 * 1024 * 1024;
  const QString longText(400'000, QLatin1Char('a'));
  for (int i = 0; i < 24; ++i) {
    const db::Recordset rs =
        connection.OpenRecordset(QString("SELECT %1 AS N, '%2' AS T").arg(i).arg(longText));
    ASSERT_EQ(rs.Fields("N").toInt(), i);
    EXPECT_LE(connection.TranslationCacheBytes(), kBound) << i;
  }
  EXPECT_GT(connection.TranslationCacheBytes(), 0);
  EXPECT_EQ(connection.OpenRecordset(QString("SELECT 3 AS N, '%1' AS T").arg(longText)).Fields("T").toString().size(),
            longText.size());
}

// A literal reads back as its text wherever its apostrophes stand, and is
// the same whether made alone or written onto the end of a statement.
TEST_F(ConnectionTest, ALiteralReadsBackAsItsText) {
  for (const QString text : {"", "'", "''", "D'SOUZA", "'A'", "A''B'"}) {
    SCOPED_TRACE(text.toStdString());
    QString statement = "SELECT ";
    db::AppendSqlLiteral(statement, text);
    EXPECT_EQ(statement, "SELECT " + db::SqlLiteral(text));
    EXPECT_EQ(connection.OpenNative(statement).Fields(0).toString(), text);
  }
}

// A few texts are literals; many are read from one JSON text. Either way,
// in a Jet statement or one of the engine's own, the list selects what its
// literals would: the column's case rule holds, and apostrophes, quotes,
// backslashes, accents and control characters are the texts' own. A text
// holding a NUL character finds that text, not its part before the NUL.
// The texts read as a table bound to one mark select the same.
TEST_F(ConnectionTest, AListOfTextsSelectsTheSameRowsShortOrLong) {
  connection.ExecuteNative(
      "INSERT INTO Emp (Employee_No) VALUES ('D''SOUZA'), ('A\\B\"C'), ('\u00c9X'), ('E9'), ('E8'), "
      "('T' || char(9) || 'A' || char(10) || 'B' || char(31)), ('E8' || char(0) || 'x''')");
  const QString controls = QString("T\tA\nB") + QChar(31);
  for (const bool withNul : {false, true}) {
    for (const int fillers : {0, 200}) {
      for (const bool native : {false, true}) {
        QStringList texts = {"e1", "D'SOUZA", "A\\B\"C", "\u00c9X", controls};
        if (withNul) texts << QString("E8") + QChar(0) + "X'";
        for (int i = 0; i < fillers; ++i) texts << QString("F%1").arg(i);
        SCOPED_TRACE(testing::Message() << "NUL " << withNul << ", fillers " << fillers << ", native " << native);
        const QString list = db::SqlTextList(texts);
        EXPECT_EQ(list.startsWith("SELECT"), fillers > 0 && !withNul);
        const QString sql = "SELECT Employee_No FROM Emp WHERE Employee_No IN (" + list + ") ORDER BY Employee_No";
        db::Recordset rows = native ? connection.OpenNative(sql) : connection.OpenRecordset(sql);
        QStringList found;
        for (; !rows.Eof(); rows.MoveNext()) found << rows.Fields(0).toString();
        QStringList expected{"A\\B\"C", "D'SOUZA", "E1"};
        if (withNul) expected << QString("E8") + QChar(0) + "x'";
        expected << controls << "\u00c9X";
        EXPECT_EQ(found, expected);
        if (native) continue;
        // The same texts read as a table bound to the statement's mark.
        const db::BoundTextRows table = db::TextRows(texts);
        db::Recordset bound = db::OpenBound(
            connection, "SELECT Employee_No FROM Emp WHERE Employee_No IN (" + table.sql + ") ORDER BY Employee_No",
            table.values);
        found.clear();
        for (; !bound.Eof(); bound.MoveNext()) found << bound.Fields(0).toString();
        EXPECT_EQ(found, expected) << table.sql.left(80).toStdString();
      }
    }
  }
}

}  // namespace
