/*
 * Tests the translation of Jet SQL into the engine's SQL. Each fixture test opens a fresh database
 * file in a temporary folder and fills it with kFixture through ExecuteNative. It then runs Jet
 * statements through OpenRecordset or Execute and compares the rows, flattened to text by
 * RowsText, with the expected text. The last test calls JetTranslator::Translate directly and
 * compares the text it writes, for cases where the rows would look the same either way.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>

#include "TempFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/JetTranslator.h"

namespace {

// A small company: employees with NOCASE text, a date, a Yes/No, amounts, a
// text date ("dd-mm-yyyy") and Nulls; departments; views that keep a
// table's name in their column names, or not.
constexpr const char* kFixture = R"(
  CREATE TABLE Emp (Employee_No TEXT COLLATE NOCASE PRIMARY KEY, Name TEXT COLLATE NOCASE, Pay_Date DATETIME,
                    Foreign_Workers YESNO, Amount REAL, Terminate_Date TEXT COLLATE NOCASE,
                    "Cost & Profit" REAL, Dept TEXT COLLATE NOCASE);
  INSERT INTO Emp VALUES ('E1', 'Ali', '2025-03-05 00:00:00', -1, 10.5, NULL, 1.5, 'D1');
  INSERT INTO Emp VALUES ('E2', NULL, '2024-12-31 00:00:00', 0, 2, '', 2, 'D2');
  INSERT INTO Emp VALUES ('E3', 'bob', '2025-05-13 10:30:00', 0, 100, '15-01-2025', NULL, 'D9');
  INSERT INTO Emp VALUES ('e4', 'Cat & Co', NULL, -1, NULL, NULL, NULL, NULL);
  CREATE TABLE Dept (Dept_Code TEXT COLLATE NOCASE PRIMARY KEY, Description TEXT COLLATE NOCASE,
                     Head TEXT COLLATE NOCASE, "Group" TEXT COLLATE NOCASE);
  INSERT INTO Dept VALUES ('d1', 'Finance', NULL, 'G1');
  INSERT INTO Dept VALUES ('D2', 'Works', NULL, 'G2');
  CREATE VIEW View_Report AS SELECT Emp.Employee_No AS Employee_No, Emp.Pay_Date AS "Emp.Pay_Date",
                                    Dept.Description AS "Dept.Description"
                             FROM Emp LEFT JOIN Dept ON Emp.Dept = Dept.Dept_Code;
  CREATE VIEW View_Plain AS SELECT Employee_No, Pay_Date FROM Emp;
  CREATE TABLE Cost_Report (Total REAL, Code TEXT COLLATE NOCASE, Name TEXT COLLATE NOCASE);
  CREATE VIEW Cost_Summary AS SELECT Employee_No AS Code, Name, Amount AS Total, Dept AS Extra FROM Emp;
)";

// Null is written as Null to tell it apart from empty text. A bool is written as True or False,
// unlike the -1 and 0 that the True and False constants give. A date uses one fixed pattern so the
// text does not depend on the locale.
QString CellText(const QVariant& value) {
  if (db::Recordset::IsNull(value)) return "Null";
  if (value.typeId() == QMetaType::Bool) return value.toBool() ? "True" : "False";
  if (value.typeId() == QMetaType::QDateTime) return value.toDateTime().toString("yyyy-MM-dd HH:mm:ss");
  return value.toString();
}

// Rows as "a,b|c,d".
QString RowsText(const db::Recordset& rs) {
  QStringList rows;
  for (const db::Recordset::Row& row : rs.Rows()) {
    QStringList cells;
    for (const QVariant& value : row) cells << CellText(value);
    rows << cells.join(',');
  }
  return rows.join('|');
}

struct RowCase {
  const char* what;
  const char* jet;
  const char* rows;
};

class JetTranslatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Google Test builds a new fixture for each test, so each test starts from its own copy of the
    // company data and may change it.
    connection.OpenFile(folder.File("company.db"), true);
    connection.ExecuteNative(kFixture);
  }

  QString Rows(const QString& jetSql) { return RowsText(connection.OpenRecordset(jetSql)); }

  // The trace shows both the Jet text and the translator's output. A DbError fails only the
  // current case, and the loop goes on with the next one.
  void ExpectRows(std::initializer_list<RowCase> cases) {
    for (const RowCase& c : cases) {
      SCOPED_TRACE(std::string(c.what) + "\n  jet:    " + c.jet +
                   "\n  engine: " + connection.Translate(c.jet).toStdString());
      try {
        EXPECT_EQ(Rows(c.jet).toStdString(), c.rows);
      } catch (const db::DbError& e) {
        ADD_FAILURE() << e.Text().toStdString();
      }
    }
  }

  // folder is declared before connection, so the connection is destroyed first, while the folder
  // object still exists.
  TempFolder folder;
  db::Connection connection;
};

TEST_F(JetTranslatorTest, AmpersandJoinsTextTheJetWay) {
  // & becomes jet_concat. Terminate_Date is Null for E1 and e4 and empty for E2, and all three
  // give '' once joined with ''. Amount * 2 is worked out before the join, so E1's row reads
  // E1-10.5-21.
  ExpectRows({
      {"Null & '' is '' and '' & '' is ''",
       "SELECT Employee_No FROM Emp WHERE [Terminate_Date] & ''='' ORDER BY Employee_No", "E1|E2|e4"},
      {"Null & 'x' is 'x'", "SELECT Name & 'x' FROM Emp WHERE Employee_No = 'E2'", "x"},
      {"Null & Null is Null", "SELECT Dept & Terminate_Date FROM Emp WHERE Employee_No = 'e4'", "Null"},
      {"a chain, with * binding tighter than &",
       "SELECT Employee_No & '-' & Amount & '-' & Amount * 2 FROM Emp WHERE Employee_No = 'E1'", "E1-10.5-21"},
      {"+ binds tighter than &; whole numbers lose their .0",
       "SELECT Amount + 1 & 'x' FROM Emp WHERE Employee_No = 'E3'", "101x"},
      {"& is no bitwise AND", "SELECT 3 & 5 FROM Emp WHERE Employee_No = 'E1'", "35"},
      {"& binds tighter than =, and the compare ignores case", "SELECT Employee_No FROM Emp WHERE 'A' & Name = 'abob'",
       "E3"},
  });
}

TEST_F(JetTranslatorTest, DateLiteralsInEveryWrittenForm) {
  // A first number of 12 or less is the month, so #03/05/2025# is 5 March. 13 cannot be a month,
  // so #13/05/2025 10:30# is 13 May at 10:30, E3's pay date.
  ExpectRows({
      {"mm/dd/yyyy is month first", "SELECT Employee_No FROM Emp WHERE Pay_Date = #03/05/2025#", "E1"},
      {"m/d/yyyy", "SELECT Employee_No FROM Emp WHERE Pay_Date = #3/5/2025#", "E1"},
      {"mm-dd-yyyy", "SELECT Employee_No FROM Emp WHERE Pay_Date = #03-05-2025#", "E1"},
      {"yyyy-mm-dd", "SELECT Employee_No FROM Emp WHERE Pay_Date = #2025-03-05#", "E1"},
      {"yyyy/mm/dd", "SELECT Employee_No FROM Emp WHERE Pay_Date = #2025/03/05#", "E1"},
      {"dd-mmm-yyyy, any case", "SELECT Employee_No FROM Emp WHERE Pay_Date = #05-MAR-2025#", "E1"},
      {"a first number above 12 is the day", "SELECT Employee_No FROM Emp WHERE Pay_Date = #13/05/2025 10:30#", "E3"},
      {"time with AM/PM", "SELECT Employee_No FROM Emp WHERE Pay_Date = #5/13/2025 10:30:00 AM#", "E3"},
      {"BETWEEN two literals",
       "SELECT Employee_No FROM Emp WHERE Pay_Date BETWEEN #12/01/2024# AND #03/05/2025# ORDER BY Employee_No",
       "E1|E2"},
  });
}

TEST_F(JetTranslatorTest, YesNoValuesAndBareConditions) {
  // Yes/No values are stored as -1 and 0, so a compare has to give -1 to equal True. Amount > 5
  // holds for E1 and E3, and e4's Null amount drops out. In the last case AND binds before OR: E2
  // has no name, and E1 and E3 each have a department and an amount above 5.
  ExpectRows({
      {"= True", "SELECT Employee_No FROM Emp WHERE Foreign_Workers = True ORDER BY Employee_No", "E1|e4"},
      {"= False", "SELECT Employee_No FROM Emp WHERE Foreign_Workers = False ORDER BY Employee_No", "E2|E3"},
      {"a bare column", "SELECT Employee_No FROM Emp WHERE Foreign_Workers ORDER BY Employee_No", "E1|e4"},
      {"NOT a bare column", "SELECT Employee_No FROM Emp WHERE NOT Foreign_Workers ORDER BY Employee_No", "E2|E3"},
      {"the constants", "SELECT True, False FROM Emp WHERE Employee_No = 'E1'", "-1,0"},
      {"a compare gives True as -1", "SELECT Employee_No FROM Emp WHERE (Amount > 5) = True ORDER BY Employee_No",
       "E1|E3"},
      {"IS NULL and IS NOT NULL",
       "SELECT Employee_No FROM Emp WHERE Name IS NULL OR Dept IS NOT NULL AND Amount > 5 ORDER BY Employee_No",
       "E1|E2|E3"},
  });
}

TEST_F(JetTranslatorTest, TopDistinctrowAndLike) {
  // TOP becomes LIMIT, and e4 sorts above E3 because the key column ignores case. DISTINCTROW over
  // one table drops no duplicates, so all four values come back. A pattern built with & still
  // matches without case: '%O%' finds bob and Cat & Co. E2's Null name matches neither LIKE nor
  // NOT LIKE.
  ExpectRows({
      {"TOP with ORDER BY", "SELECT TOP 2 Employee_No FROM Emp ORDER BY Employee_No DESC", "e4|E3"},
      {"TOP in a subquery",
       "SELECT Employee_No FROM Emp WHERE Employee_No IN (SELECT TOP 1 Employee_No FROM Emp ORDER BY Amount DESC)",
       "E3"},
      {"DISTINCTROW keeps every row of one table",
       "SELECT DISTINCTROW Foreign_Workers FROM Emp ORDER BY Foreign_Workers", "True|True|False|False"},
      {"* in a pattern", "SELECT Employee_No FROM Emp WHERE Name LIKE 'B*'", "E3"},
      {"? in a pattern", "SELECT Employee_No FROM Emp WHERE Name LIKE '?li'", "E1"},
      {"% stays", "SELECT Employee_No FROM Emp WHERE Name LIKE 'a%'", "E1"},
      {"a built pattern", "SELECT Employee_No FROM Emp WHERE Name LIKE '%' & 'O' & '%' ORDER BY Employee_No", "E3|e4"},
      {"NOT LIKE", "SELECT Employee_No FROM Emp WHERE Name NOT LIKE '*o*' ORDER BY Employee_No", "E1"},
  });
}

TEST_F(JetTranslatorTest, NumbersComparedWithText) {
  // When a number meets a text literal, the literal is read as a number. So BETWEEN '3' AND ' 3 '
  // has both bounds at 3, which is the length of Ali and of bob. Format's result is text, so its
  // literal stays text.
  ExpectRows({
      {"Year() = '2025'", "SELECT Employee_No FROM Emp WHERE Year(Pay_Date) = '2025' ORDER BY Employee_No", "E1|E3"},
      {"'2025' = Year()", "SELECT Employee_No FROM Emp WHERE '2024' = Year(Pay_Date)", "E2"},
      {"Len() > '3'", "SELECT Employee_No FROM Emp WHERE Len(Name) > '3'", "e4"},
      {"arithmetic", "SELECT Employee_No FROM Emp WHERE Amount * 2 = '21'", "E1"},
      {"IN list", "SELECT Employee_No FROM Emp WHERE Year(Pay_Date) IN ('2024')", "E2"},
      {"BETWEEN", "SELECT Employee_No FROM Emp WHERE Len(Name) BETWEEN '3' AND ' 3 ' ORDER BY Employee_No", "E1|E3"},
      {"Format() stays text",
       "SELECT Employee_No FROM Emp WHERE Format(Pay_Date, 'yyyy') = '2025' ORDER BY Employee_No", "E1|E3"},
      {"a number against a text function", "SELECT Employee_No FROM Emp WHERE Year(Pay_Date) = Right('x2024', 4)",
       "E2"},
  });
}

TEST_F(JetTranslatorTest, DivisionIsAlwaysReal) {
  // 3 * 7 / 2 * 2 runs left to right: 21 / 2 is 10.5, and times 2 gives 21 rather than the 20 that
  // whole-number division would give.
  ExpectRows({
      {"two whole numbers", "SELECT 7 / 2 FROM Emp WHERE Employee_No = 'E1'", "3.5"},
      {"after a product, left to right", "SELECT 3 * 7 / 2 * 2 FROM Emp WHERE Employee_No = 'E1'", "21"},
      {"whole results of functions", "SELECT Int(Amount) / 4 FROM Emp WHERE Employee_No = 'E2'", "0.5"},
      {"of a negated operand", "SELECT -Amount / 4 FROM Emp WHERE Employee_No = 'E3'", "-25"},
  });
}

TEST_F(JetTranslatorTest, TextComparesIgnoreCase) {
  // A compare with a text literal gets COLLATE NOCASE, so function results and joined texts ignore
  // case just as NOCASE columns do. E2's Null name fails Name <> '' and drops out of the sort. The
  // subquery matches D1 to d1 and D2, but not D9.
  ExpectRows({
      {"a NOCASE column", "SELECT Employee_No FROM Emp WHERE Employee_No = 'E4'", "e4"},
      {"a function result", "SELECT Employee_No FROM Emp WHERE UCase(Name) = 'ali'", "E1"},
      {"a joined text", "SELECT Employee_No FROM Emp WHERE Name & '' = 'BOB'", "E3"},
      {"<> on a function result", "SELECT Employee_No FROM Emp WHERE LCase(Name) <> 'ALI' ORDER BY Employee_No",
       "E3|e4"},
      {"IN on a function result",
       "SELECT Employee_No FROM Emp WHERE Mid(Name, 1, 1) IN ('a', 'B') ORDER BY Employee_No", "E1|E3"},
      {"BETWEEN on a function result", "SELECT Employee_No FROM Emp WHERE Left(Name, 1) BETWEEN 'A' AND 'B' ORDER BY 1",
       "E1|E3"},
      {"NOT IN on a column", "SELECT Employee_No FROM Emp WHERE Employee_No NOT IN ('e1', 'e2', 'E4')", "E3"},
      {"a sort on an expression", "SELECT Employee_No FROM Emp WHERE Name <> '' ORDER BY Left(Name, 3)", "E1|E3|e4"},
      {"a subquery's rows", "SELECT Employee_No FROM Emp WHERE UCase(Dept) IN (SELECT Dept_Code FROM Dept) ORDER BY 1",
       "E1|E2"},
  });
}

TEST_F(JetTranslatorTest, LiteralsNamesAndFunctions) {
  // Bracketed and back-quoted names become double-quoted names. A double-quoted text becomes a
  // string with its doubled quotes made single. Group is reserved, but after a dot it names a
  // column.
  ExpectRows({
      {"a string literal is never rewritten", "SELECT 'A & B #1/2/2003# True' FROM Emp WHERE Employee_No = 'E1'",
       "A & B #1/2/2003# True"},
      {"a bracketed name is never rewritten", "SELECT [Cost & Profit] FROM Emp WHERE Employee_No = 'E1'", "1.5"},
      {"a back-quoted name", "SELECT `Cost & Profit` FROM `Emp` WHERE Employee_No = 'E2'", "2"},
      {"a double-quoted literal is text", "SELECT \"it's \"\"x\"\"\" FROM Emp WHERE Employee_No = 'E1'", "it's \"x\""},
      {"a double-quoted format", "SELECT Format(Pay_Date, \"yyyy-MM\") FROM Emp WHERE Employee_No = 'E1'", "2025-03"},
      {"reserved words after a dot", "SELECT Dept.Group FROM Dept WHERE Dept_Code = 'D1'", "G1"},
      {"IsNull() as a condition", "SELECT Employee_No FROM Emp WHERE IsNull(Name)", "E2"},
      {"Last() of a group", "SELECT Dept, Last(Name) FROM Emp WHERE Employee_No = 'E1' GROUP BY Dept", "D1,Ali"},
      {"comments stay put", "SELECT Employee_No /* & True */ FROM Emp -- #1/1/2000# &\nWHERE Employee_No = 'E1';",
       "E1"},
  });
}

TEST_F(JetTranslatorTest, ThreePartNamesAndDesignerBrackets) {
  // View_Report's column names contain the dot, as in Emp.Pay_Date, so View_Report.Emp.Pay_Date
  // has to reach that column. View_Plain's names are plain, so View_Plain.Emp.Employee_No has to
  // reach Employee_No.
  ExpectRows({
      {"a view's column named Table.Column",
       "SELECT View_Report.Emp.Pay_Date FROM View_Report WHERE View_Report.Dept.Description = 'FINANCE'",
       "2025-03-05 00:00:00"},
      {"a view's plain column",
       "SELECT View_Plain.Emp.Employee_No FROM View_Plain WHERE View_Plain.Emp.Pay_Date = #03/05/2025#", "E1"},
      {"bracketed joins and criteria",
       "SELECT Emp.Employee_No, Dept.Description FROM ((Emp INNER JOIN Dept ON Emp.Dept = Dept.Dept_Code) "
       "LEFT JOIN View_Plain ON (Emp.Employee_No = View_Plain.Employee_No)) WHERE (((Emp.Foreign_Workers)=True))",
       "E1,Finance"},
  });
}

TEST_F(JetTranslatorTest, UpdateOverJoinsTakesJetsRows) {
  // Only E1 and e4 are foreign workers, and e4 has no department, so d1 gets Ali and D2 keeps a
  // Null head.
  connection.Execute(
      "UPDATE Emp INNER JOIN Dept ON Emp.Dept = Dept.Dept_Code SET Dept.Head = Emp.Name WHERE Emp.Foreign_Workers = "
      "True;");
  EXPECT_EQ(Rows("SELECT Dept_Code, Head FROM Dept ORDER BY Dept_Code"), "d1,Ali|D2,Null");

  // A LEFT JOIN sets the rows without a partner to Null.
  connection.Execute(
      "UPDATE Emp LEFT JOIN Dept ON Emp.Dept = Dept.Dept_Code SET Emp.Terminate_Date = Dept.Description");
  EXPECT_EQ(Rows("SELECT Terminate_Date FROM Emp ORDER BY Employee_No"), "Finance|Works|Null|Null");

  // An unqualified target is the joined table that has the column.
  connection.Execute("UPDATE (Emp INNER JOIN Dept ON Emp.Dept = Dept.Dept_Code) SET Head = 'x' & Amount");
  // Only Dept has a Head column, so Dept is the target. The amounts 10.5 and 2 are written as 10.5
  // and 2.
  EXPECT_EQ(Rows("SELECT Head FROM Dept ORDER BY Dept_Code"), "x10.5|x2");

  // Aliases name the target inside the joins.
  connection.Execute("UPDATE Emp AS e INNER JOIN Dept d ON e.Dept = d.Dept_Code SET d.Head = e.Employee_No");
  EXPECT_EQ(Rows("SELECT Head FROM Dept ORDER BY Dept_Code"), "E1|E2");

  // The target inside bracketed joins on the right.
  connection.Execute(
      "UPDATE Emp INNER JOIN (View_Plain INNER JOIN Dept ON View_Plain.Employee_No = Dept.Head) "
      "ON Emp.Employee_No = View_Plain.Employee_No SET Dept.Description = Emp.Name");
  // The heads now hold E1 and E2, so d1 pairs with E1 and D2 with E2, whose Null name becomes the
  // description.
  EXPECT_EQ(Rows("SELECT Description FROM Dept ORDER BY Dept_Code"), "Ali|Null");

  // 'e1' finds E1 through the NOCASE key, and 'A' & Name reads the old name, giving AAli.
  connection.Execute("UPDATE Emp SET Emp.Amount = 0, [Emp].[Name] = 'A' & Name WHERE Emp.Employee_No = 'e1'");
  EXPECT_EQ(Rows("SELECT Amount, Name FROM Emp WHERE Employee_No = 'E1'"), "0,AAli");
}

TEST_F(JetTranslatorTest, InsertSelectStarMatchesColumnsByName) {
  // Cost_Summary has Code, Name, Total and Extra in that order, while Cost_Report has Total, Code
  // and Name. The columns are matched by name, and Extra, with nowhere to go, is left out.
  connection.Execute("INSERT INTO Cost_Report SELECT * FROM Cost_Summary WHERE Code = 'e1'");
  EXPECT_EQ(Rows("SELECT Total, Code, Name FROM Cost_Report"), "10.5,E1,Ali");
}

TEST_F(JetTranslatorTest, SelectIntoMakesATableThatStillComparesWithoutCase) {
  connection.Execute("SELECT Employee_No, Name INTO Copy FROM Emp WHERE Foreign_Workers");
  EXPECT_EQ(Rows("SELECT Employee_No FROM Copy WHERE Name = 'ALI'"), "E1");
}

TEST_F(JetTranslatorTest, DdlTakesJetTypes) {
  // One ADD COLUMN with three columns runs as three statements. TEXT(50) gets NOCASE, so 'ABC'
  // finds Abc, and the new Yes/No column reads False on an existing row. mid(4) skips Dept's four
  // original columns.
  connection.Execute("ALTER TABLE Dept ADD COLUMN Note TEXT(50), Active YESNO, Budget CURRENCY;");
  connection.Execute("UPDATE Dept SET Note = 'Abc' WHERE Dept_Code = 'D1'");
  EXPECT_EQ(Rows("SELECT Note, Active FROM Dept WHERE Note = 'ABC'"), "Abc,False");
  EXPECT_EQ(connection.ColumnsOf("Dept").mid(4), QStringList({"Note", "Active", "Budget"}));

  // AUTOINCREMENT numbers the rows 1 and 2. A BIT left out reads False, a DATETIME left out stays
  // Null, and #01/02/2025# is 2 January.
  connection.Execute(
      "CREATE TABLE tblDisk ([IDD] AUTOINCREMENT, [Description] TEXT(255) NOT NULL, Flag BIT, Made DATETIME) ;");
  connection.Execute("INSERT INTO tblDisk (Description, Made) VALUES ('Disk File', #01/02/2025#)");
  connection.Execute("INSERT INTO tblDisk (Description, Flag) VALUES ('Text File', True)");
  EXPECT_EQ(Rows("SELECT IDD, Description, Flag, Made FROM tblDisk WHERE Description LIKE '*FILE' ORDER BY IDD"),
            "1,Disk File,False,2025-01-02 00:00:00|2,Text File,True,Null");
}

TEST_F(JetTranslatorTest, UnreadableDateLiteralIsRefused) {
  // Neither 13 can be a month, so the literal has no reading and OpenRecordset throws instead of
  // returning rows.
  EXPECT_THROW(connection.OpenRecordset("SELECT Employee_No FROM Emp WHERE Pay_Date = #13/13/2025#"), db::DbError);
}

// Where rows cannot show the point, the text the engine runs.
TEST(JetTranslatorText, RewritesOnlyWhatJetMeansDifferently) {
  struct TextCase {
    const char* jet;
    const char* engine;
  };
  // Strings and comments are copied untouched, and a final ; is dropped. TOP moves to a LIMIT
  // after ORDER BY, both inside a subquery and before a trailing comment. A text literal compared
  // with a number becomes that number, or a jet_num call when it is not plain. Text compares
  // against a literal get COLLATE NOCASE, but a column compared with a column does not.
  const TextCase cases[] = {
      {"SELECT 'A & B #1/2/2003# True', [Cost & Profit] FROM T -- x & True #1/1/2000#",
       "SELECT 'A & B #1/2/2003# True', \"Cost & Profit\" FROM T -- x & True #1/1/2000#"},
      {"SELECT a /* & [b] 'c */ FROM T", "SELECT a /* & [b] 'c */ FROM T"},
      {"DELETE FROM A; DELETE FROM B;", "DELETE FROM A; DELETE FROM B"},
      {"SELECT a FROM (SELECT TOP 3 a FROM T ORDER BY a) ORDER BY a",
       "SELECT a FROM (SELECT a FROM T ORDER BY a LIMIT 3) ORDER BY a"},
      {"SELECT TOP 5 a FROM T -- last", "SELECT a FROM T LIMIT 5 -- last"},
      {"ALTER TABLE W ADD COLUMN [Last_Date] TEXT(255), [Last_No] TEXT(255)",
       "ALTER TABLE W ADD COLUMN \"Last_Date\" TEXT COLLATE NOCASE; ALTER TABLE W ADD COLUMN \"Last_No\" TEXT COLLATE "
       "NOCASE"},
      {"SELECT Year(d) FROM T WHERE Year(d) = '2025' AND Format(d, 'yyyy') = '2025'",
       "SELECT Year(d) FROM T WHERE Year(d) = 2025 AND Format(d, 'yyyy') = '2025'"},
      {"SELECT a FROM T WHERE IsNull(a) AND Left(a, 1) = 'x'",
       "SELECT a FROM T WHERE \"IsNull\"(a) AND \"Left\"(a, 1) = 'x' COLLATE NOCASE"},
      {"SELECT a FROM T WHERE a = b AND a = 'x'", "SELECT a FROM T WHERE a = b AND a = 'x' COLLATE NOCASE"},
      {"SELECT a FROM T WHERE a & b = 'x' & c",
       "SELECT a FROM T WHERE jet_concat(a, b) = jet_concat('x', c) COLLATE NOCASE"},
      {"SELECT a FROM T WHERE Len(a) >= '1,000'", "SELECT a FROM T WHERE Len(a) >= jet_num('1,000')"},
      {"SELECT a FROM T WHERE #03/05/2025# < d", "SELECT a FROM T WHERE '2025-03-05 00:00:00' < d"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(db::JetTranslator::Translate(c.jet, {}).toStdString(), c.engine) << c.jet;
}

}  // namespace
