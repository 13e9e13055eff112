/*
 * Tests the script engine's ADODB.Connection and ADODB.Recordset objects against a SQLite file,
 * reached as data source COMPANY through an odbc.ini written in a temporary folder. SetUp builds
 * the Employee table, points HOME and ODBCINI at that folder and opens the shared connection.
 * Tests use that connection directly through Call, or hand it to a script as conn through
 * RunOnEmployees. TearDown unsets ODBCINI and restores HOME. The tests cover opening and refusing
 * connection strings, Execute, cursor moves and their errors at the ends, value subtypes, the
 * Fields collection, a Field's default value in scripts, and the host stopping a long query.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "ScriptObjectCalls.h"
#include "ScriptRunner.h"
#include "TempFolder.h"
#include "platform/db/Connection.h"
#include "platform/script/Conversions.h"
#include "platform/script/DefaultValue.h"
#include "platform/script/ObjectErrors.h"

namespace {

using namespace script_calls;
using script::Value;
using script::VarType;

// rs(key) as a script reads it into a variable: the Field's default value.
Value ReadField(const std::shared_ptr<script::Object>& rs, std::vector<Value> key) {
  // An empty member name calls rs's default member with the key, which gives a Field object.
  // DefaultValueOf then reduces that Field to its value, as a script's assignment does.
  return script::DefaultValueOf(Call(rs, "", std::move(key)));
}

// A small company database reached through the data source COMPANY of an
// odbc.ini in the test's own folder.
class AdoObjectsTest : public ::testing::Test {
 protected:
  // The rows cover a Boolean true (-1), a Days value beyond the 32-bit range (3000000000), a
  // non-ASCII name, a date before 1899-12-30 and the all-Null row E3.
  void SetUp() override {
    db::Connection database;
    database.OpenFile(folder.File("company.db"), true);
    database.ExecuteNative(
        "CREATE TABLE Employee (Employee_No TEXT COLLATE NOCASE, Name TEXT COLLATE NOCASE, Amount REAL, "
        "Days INTEGER, Pay_Date DATETIME, Foreign_Worker YESNO);"
        "INSERT INTO Employee VALUES ('E1', 'Ali', 1500.5, 26, '2025-03-05 06:00:00', -1);"
        "INSERT INTO Employee VALUES ('E2', 'Renée', 980, 3000000000, '1899-12-29 00:00:00', 0);"
        "INSERT INTO Employee VALUES ('E3', NULL, NULL, NULL, NULL, NULL);");
    QFile ini(folder.File("odbc.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The ini names the database file, so the data source COMPANY resolves to this test's own
    // file.
    ini.write("[COMPANY]\nDriver=SQLite3\nDatabase=" + folder.File("company.db").toUtf8() + "\n");
    ini.close();
    // HOME is saved before it is replaced, so that TearDown can put it back. Both variables point
    // into the test's folder, where the data source is looked up.
    savedHome = qgetenv("HOME");
    qputenv("HOME", folder.Path().toUtf8());
    qputenv("ODBCINI", folder.File("odbc.ini").toUtf8());
    // Each test gets a fresh fixture and so a freshly opened connection. A test that closes the
    // connection affects only itself.
    connection = script::CreateObject("ADODB.Connection");
    Call(connection, "Open", {Value::String("COMPANY")});
  }
  void TearDown() override {
    qunsetenv("ODBCINI");
    qputenv("HOME", savedHome);
  }

  // What r holds after the script ran with the open connection as conn and
  // rs on the employees in their order ("error <number>" when it failed).
  QString RunOnEmployees(const QString& script) {
    // The script itself opens rs ordered by Employee_No, so rs starts at E1. Only r is read back,
    // and an error becomes "error " followed by its number, such as "error 3251".
    const QString whole = "Dim conn, rs, r\nSet rs = conn.Execute(\"SELECT * FROM Employee ORDER BY Employee_No\")\n" + script;
    const script_runner::Run run =
        script_runner::RunScript(whole, {"r"}, {{"conn", Value::FromObject(connection)}});
    if (run.error) return "error " + QString::number(run.error->Number());
    return script_runner::Describe(run.globals.at("r"));
  }

  std::shared_ptr<script::Object> Query(const char* sql) {
    return ObjectOf(Call(connection, "Execute", {Value::String(sql)}));
  }

  TempFolder folder;
  QByteArray savedHome;
  std::shared_ptr<script::Object> connection;
};

TEST_F(AdoObjectsTest, OpensADataSourceByNameOrConnectionString) {
  // The data source name matches in any case. DSN= may be wrapped in Provider=..., in spaces or
  // among extra keys such as UID and PWD. ConnectionString returns the text exactly as it was
  // given.
  const char* connectionStrings[] = {"COMPANY", "company", "DSN=Company;UID=admin;PWD=secret",
                                     "Provider=MSDASQL; DSN = COMPANY ;"};
  for (const char* text : connectionStrings) {
    auto opened = script::CreateObject("ADODB.Connection");
    EXPECT_EQ(Call(opened, "State").LongRef(), 0);
    Call(opened, "Open", {Value::String(text)});
    EXPECT_EQ(Call(opened, "State").LongRef(), 1) << text;
    EXPECT_EQ(Call(opened, "ConnectionString").StringRef(), text);
    Call(opened, "Close");
    EXPECT_EQ(Call(opened, "State").LongRef(), 0);
  }
  // The connection string can also be set as a property, with the member name in any case, before
  // Open is called with no arguments.
  auto byProperty = script::CreateObject("adodb.connection");
  std::vector<Value> none;
  byProperty->Assign("connectionstring", none, Value::String("DSN=COMPANY"));
  Call(byProperty, "Open");
  EXPECT_EQ(Call(byProperty, "State").LongRef(), 1);
}

TEST_F(AdoObjectsTest, RefusesWhatItCannotOpen) {
  struct Case {
    const char* connectionString;
    int number;
    const char* inDescription;
  };
  // Strings that name a provider or a driver directly fail with kProviderNotFound and mention DSN.
  // A data source name that cannot be found, including an empty one, fails with kDataSourceError.
  // In each case State stays 0.
  const Case cases[] = {
      {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Pay\\company.mdb", script::errors::kProviderNotFound, "DSN"},
      {"Driver={SQLite3};Database=/tmp/x.db", script::errors::kProviderNotFound, "DSN"},
      {"NOSUCH", script::errors::kDataSourceError, "NOSUCH"},
      {"", script::errors::kDataSourceError, "Data source name not found"},
  };
  for (const Case& c : cases) {
    auto opened = script::CreateObject("ADODB.Connection");
    QString description;
    EXPECT_EQ(ErrorNumberOf([&] { Call(opened, "Open", {Value::String(c.connectionString)}); }, &description), c.number)
        << c.connectionString;
    EXPECT_TRUE(description.contains(c.inDescription)) << description.toStdString();
    EXPECT_EQ(Call(opened, "State").LongRef(), 0);
  }
  // The shared connection is already open, so opening it again or changing its ConnectionString is
  // refused with kObjectOpen.
  EXPECT_EQ(ErrorNumberOf([&] { Call(connection, "Open", {Value::String("COMPANY")}); }), script::errors::kObjectOpen);
  std::vector<Value> none;
  EXPECT_EQ(ErrorNumberOf([&] { connection->Assign("ConnectionString", none, Value::String("X")); }),
            script::errors::kObjectOpen);
}

TEST_F(AdoObjectsTest, ExecuteRunsJetStatementsAndReturnsTheRowsOfAQuery) {
  // #03/15/2025# is a Jet date literal, month first. Every row matches: E1 and E2 are earlier and
  // E3's date is Null. So args[1], the out argument for the rows affected, becomes 3, and the Sum
  // below is 1500.5 + 980 + 3, since E3's Null amount counts as 0. An UPDATE returns a record set
  // whose State is 0.
  std::vector<Value> args = {Value::String("UPDATE Employee SET Amount = IIf(IsNull(Amount), 0, Amount) + 1 "
                                           "WHERE Pay_Date < #03/15/2025# OR Pay_Date Is Null"),
                             Value()};
  const auto result = ObjectOf(connection->Invoke("Execute", args));
  EXPECT_EQ(Call(result, "State").LongRef(), 0);
  EXPECT_EQ(args[1].LongRef(), 3);

  // Leading spaces and a lower-case select still return rows. The alias Total is found as "total",
  // and Count(*) comes back as a Long.
  const auto rs = Query("  select Sum(Amount) AS Total, Count(*) AS Staff FROM Employee");
  EXPECT_EQ(Call(rs, "State").LongRef(), 1);
  EXPECT_DOUBLE_EQ(ReadField(rs, {Value::String("total")}).DoubleRef(), 1500.5 + 980 + 3);
  EXPECT_EQ(ReadField(rs, {Value::Long(1)}).LongRef(), 3);

  QString description;
  EXPECT_EQ(ErrorNumberOf([&] { Query("SELECT * FROM Missing_Table"); }, &description), script::errors::kDataSourceError);
  EXPECT_TRUE(description.contains("Missing_Table")) << description.toStdString();
  // After Close, both Execute and a second Close fail with kObjectClosed.
  Call(connection, "Close");
  EXPECT_EQ(ErrorNumberOf([&] { Query("SELECT 1"); }), script::errors::kObjectClosed);
  EXPECT_EQ(ErrorNumberOf([&] { Call(connection, "Close"); }), script::errors::kObjectClosed);
}

TEST_F(AdoObjectsTest, RecordsetWalksForwardAndBackAndStopsAtTheEnds) {
  auto rs = script::CreateObject("ADODB.Recordset");
  EXPECT_EQ(Call(rs, "State").LongRef(), 0);
  Call(rs, "Open", {Value::String("SELECT Employee_No FROM Employee ORDER BY Employee_No"), Value::FromObject(connection),
                    Value::Long(3), Value::Long(3)});
  // All three rows are counted as soon as the record set opens.
  EXPECT_EQ(Call(rs, "RecordCount").LongRef(), 3);
  EXPECT_FALSE(Call(rs, "BOF").BooleanRef());
  QStringList walked;
  while (!Call(rs, "eof").BooleanRef()) {
    walked << ReadField(rs, {Value::String("Employee_No")}).StringRef();
    Call(rs, "MoveNext");
  }
  EXPECT_EQ(walked, QStringList({"E1", "E2", "E3"}));
  // Once rs is at EOF, moving further and reading a field through either path fail with
  // kNoCurrentRecord and the same description.
  const std::pair<const char*, std::function<void()>> pastTheEnd[] = {
      {"MoveNext", [&] { Call(rs, "MoveNext"); }},
      {"Fields(0).Value", [&] { Call(ObjectOf(Call(rs, "Fields", {Value::Long(0)})), "Value"); }},
      {"rs(\"Employee_No\")", [&] { ReadField(rs, {Value::String("Employee_No")}); }},
  };
  for (const auto& [read, work] : pastTheEnd) {
    QString description;
    EXPECT_EQ(ErrorNumberOf(work, &description), script::errors::kNoCurrentRecord) << read;
    EXPECT_EQ(description, "Either BOF or EOF is True, or the current record has been deleted.");
  }
  // From the last row, E3, three MovePrevious steps pass E2 and E1 and land on BOF, and a fourth
  // is refused.
  Call(rs, "MoveLast");
  EXPECT_EQ(ReadField(rs, {Value::Long(0)}).StringRef(), "E3");
  Call(rs, "MovePrevious");
  Call(rs, "MovePrevious");
  Call(rs, "MovePrevious");
  EXPECT_TRUE(Call(rs, "BOF").BooleanRef());
  EXPECT_EQ(ErrorNumberOf([&] { Call(rs, "MovePrevious"); }), script::errors::kNoCurrentRecord);
  Call(rs, "MoveFirst");
  EXPECT_EQ(ReadField(rs, {Value::Long(0)}).StringRef(), "E1");

  // A record set that is open refuses a second Open. After Close, even reading EOF fails with
  // kObjectClosed.
  EXPECT_EQ(ErrorNumberOf([&] { Call(rs, "Open", {Value::String("SELECT 1"), Value::FromObject(connection)}); }),
            script::errors::kObjectOpen);
  Call(rs, "Close");
  EXPECT_EQ(Call(rs, "State").LongRef(), 0);
  EXPECT_EQ(ErrorNumberOf([&] { Call(rs, "EOF"); }), script::errors::kObjectClosed);
}

TEST_F(AdoObjectsTest, AnEmptyResultIsBothBofAndEof) {
  // With no rows, EOF and BOF are both true from the start, and reading a field finds no current
  // record.
  const auto rs = Query("SELECT * FROM Employee WHERE Employee_No = 'none'");
  EXPECT_TRUE(Call(rs, "EOF").BooleanRef());
  EXPECT_TRUE(Call(rs, "BOF").BooleanRef());
  EXPECT_EQ(Call(rs, "RecordCount").LongRef(), 0);
  EXPECT_EQ(ErrorNumberOf([&] { ReadField(rs, {Value::String("Name")}); }), script::errors::kNoCurrentRecord);
}

TEST_F(AdoObjectsTest, RecordsetOpensOnAConnectionStringButNotOnAClosedConnection) {
  auto rs = script::CreateObject("ADODB.Recordset");
  // A connection string given in place of a Connection object opens a connection of its own.
  Call(rs, "Open", {Value::String("SELECT Name FROM Employee WHERE Employee_No = 'E1'"), Value::String("DSN=COMPANY")});
  EXPECT_EQ(ReadField(rs, {Value::String("Name")}).StringRef(), "Ali");

  auto closed = script::CreateObject("ADODB.Recordset");
  // A Connection that was never opened, an Empty value and an object that is not a Connection are
  // each refused with kDataSourceError.
  const Value connections[] = {Value::FromObject(script::CreateObject("ADODB.Connection")), Value(),
                               Value::FromObject(script::CreateObject("Scripting.FileSystemObject"))};
  for (const Value& on : connections)
    EXPECT_EQ(ErrorNumberOf([&] { Call(closed, "Open", {Value::String("SELECT 1"), on}); }),
              script::errors::kDataSourceError);
}

TEST_F(AdoObjectsTest, ValuesComeAsTheirScriptSubtypes) {
  struct Case {
    const char* employee;
    const char* field;
    VarType type;
    double number;  // Long, Double, Date and Boolean (-1/0) as a number
    const char* text;
  };
  // Days 3000000000 is too large for a Long, so it arrives as a Double while 26 stays a Long.
  // Dates are day numbers: 2025-03-05 06:00 is 45721.25 and 1899-12-29 is -1. YESNO values -1 and
  // 0 come as Booleans, and every Null column comes as Null.
  const Case cases[] = {
      {"E1", "Employee_No", VarType::String, 0, "E1"},
      {"E2", "Name", VarType::String, 0, "Renée"},
      {"E1", "Amount", VarType::Double, 1500.5, nullptr},
      {"E2", "Amount", VarType::Double, 980, nullptr},
      {"E1", "Days", VarType::Long, 26, nullptr},
      {"E2", "Days", VarType::Double, 3000000000.0, nullptr},
      {"E1", "Pay_Date", VarType::Date, 45721.25, nullptr},
      {"E2", "Pay_Date", VarType::Date, -1, nullptr},
      {"E1", "Foreign_Worker", VarType::Boolean, -1, nullptr},
      {"E2", "Foreign_Worker", VarType::Boolean, 0, nullptr},
      {"E3", "Name", VarType::Null, 0, nullptr},
      {"E3", "Amount", VarType::Null, 0, nullptr},
      {"E3", "Pay_Date", VarType::Null, 0, nullptr},
      {"E3", "Foreign_Worker", VarType::Null, 0, nullptr},
  };
  for (const Case& c : cases) {
    // Each case runs its own query for a single employee, so the record set starts on that
    // employee's row.
    const auto rs = Query(qPrintable(QString("SELECT * FROM Employee WHERE Employee_No = '%1'").arg(c.employee)));
    const Value value = ReadField(rs, {Value::String(c.field)});
    const std::string label = std::string(c.employee) + "." + c.field;
    EXPECT_EQ(value.Type(), c.type) << label;
    if (c.text) {
      EXPECT_EQ(value.StringRef(), QString::fromUtf8(c.text)) << label;
    } else if (c.type != VarType::Null) {
      EXPECT_DOUBLE_EQ(script::ToDouble(value), c.number) << label;
    }
  }
}

TEST_F(AdoObjectsTest, FieldsAreACollectionByNameAndIndex) {
  const auto rs = Query("SELECT Employee_No, Name, Amount FROM Employee ORDER BY Employee_No");
  const auto fields = ObjectOf(Call(rs, "Fields"));
  EXPECT_EQ(Call(fields, "Count").LongRef(), 3);

  QStringList names;
  // Enumerating the collection yields the Field objects in SELECT order.
  for (const Value& field : fields->Items()) names << Call(ObjectOf(field), "Name").StringRef();
  EXPECT_EQ(names, QStringList({"Employee_No", "Name", "Amount"}));

  // A name matches in any case, and an index may be a Long or a Double holding a whole number.
  // Item and the collection's default member return the same Field.
  const Value byKey[] = {Value::String("NAME"), Value::Long(1), Value::Double(1.0), Value::String("name")};
  for (const Value& key : byKey) {
    EXPECT_EQ(Call(ObjectOf(Call(fields, "Item", {key})), "Value").StringRef(), "Ali");
    EXPECT_EQ(Call(ObjectOf(Call(fields, "", {key})), "").StringRef(), "Ali");
    EXPECT_EQ(Call(ObjectOf(Call(rs, "Fields", {key})), "Name").StringRef(), "Name");
  }

  // A Field follows the record set's current record.
  const auto name = ObjectOf(Call(rs, "Fields", {Value::String("Name")}));
  Call(rs, "MoveNext");
  EXPECT_EQ(Call(name, "Value").StringRef(), "Renée");

  // Index 3 is one past the last of the three fields and -1 comes before the first. Both raise
  // kItemNotFound, as an unknown name does.
  const Value missing[] = {Value::String("Salary"), Value::Long(3), Value::Long(-1)};
  for (const Value& key : missing) {
    EXPECT_EQ(ErrorNumberOf([&] { Call(fields, "Item", {key}); }), script::errors::kItemNotFound);
    EXPECT_EQ(ErrorNumberOf([&] { ReadField(rs, {key}); }), script::errors::kItemNotFound);
  }
}

// rs("X") is the Field object: its Value, Name and Set work, and wherever a
// value is needed (assignment, operators, functions, procedures) its default
// member gives the current record's value. The rows are a read-only copy.
TEST_F(AdoObjectsTest, ReadingAColumnGivesTheFieldWhoseDefaultIsItsValue) {
  struct Case {
    const char* script;
    const char* r;
  };
  // SELECT * returns six columns, so Fields.Count is 6. A plain x = rs("Amount") keeps the value,
  // which MoveNext leaves unchanged, while Set f keeps the Field, which follows the current
  // record. Writes fail with 3251, an unknown name with 3265, and a read past the last record with
  // 3021.
  const Case cases[] = {
      {"r = rs(\"Name\").Value", "String:Ali"},
      {"r = rs.Fields(\"Name\").Value", "String:Ali"},
      {"r = rs(1).Name", "String:Name"},
      {"r = rs.Fields(0).Name & rs.Fields.Count", "String:Employee_No6"},
      {"Set f = rs(\"Name\")\nrs.MoveNext\nr = f.Value", "String:Renée"},
      {"Set f = rs(\"Amount\")\nr = TypeName(f)", "String:Field"},
      {"x = rs(\"Amount\")\nrs.MoveNext\nr = TypeName(x) & x", "String:Double1500.5"},
      {"r = rs(\"Name\") & \"!\"", "String:Ali!"},
      {"r = rs(\"Amount\") > 1000 And rs(\"Name\") = \"Ali\"", "Boolean:True"},
      {"r = UCase(rs(\"Name\")) & Len(rs(\"Name\"))", "String:ALI3"},
      {"Function Shout(v)\nShout = v & \"?\"\nEnd Function\nr = Shout(rs(\"Name\"))", "String:Ali?"},
      {"If rs(\"Foreign_Worker\") Then r = \"foreign\"", "String:foreign"},
      {"Select Case rs(\"Employee_No\")\nCase \"E1\"\nr = 1\nEnd Select", "Integer:1"},
      {"rs.MoveLast\nr = IsNull(rs(\"Name\")) And IsNull(rs.Fields(\"Amount\").Value)", "Boolean:True"},
      {"rs(\"Name\") = \"Bob\"", "error 3251"},
      {"rs(\"Name\").Value = \"Bob\"", "error 3251"},
      {"rs.Fields(\"Name\") = \"Bob\"", "error 3251"},
      {"Set f = rs(\"Nope\")", "error 3265"},
      {"Set f = rs(\"Name\")\nrs.MoveLast\nrs.MoveNext\nr = f.Value", "error 3021"},
  };
  for (const Case& c : cases) EXPECT_EQ(RunOnEmployees(QString::fromUtf8(c.script)).toStdString(), c.r) << c.script;
}

// A query that runs long is interrupted when the host says stop during it,
// and the script ends as stopped, whatever On Error Resume Next says.
TEST_F(AdoObjectsTest, TheHostCanStopAScriptInsideALongQuery) {
  // A second connection to the same file adds a Digit table of 100 rows. The four-way cross join
  // then counts 100^4 = 100000000 combinations, enough time for the stop callback to be asked many
  // times.
  db::Connection database;
  database.OpenFile(folder.File("company.db"));
  database.ExecuteNative(
      "CREATE TABLE Digit (N INTEGER); "
      "WITH RECURSIVE d(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM d WHERE n < 99) INSERT INTO Digit SELECT n FROM d;");
  int asked = 0;
  // The callback returns false on its 100th call, which stops the script. The error has Number 0
  // and the stopped description despite On Error Resume Next. r = 1 never runs, so r stays Empty.
  const script_runner::Run run = script_runner::RunScript(
      "Dim conn, r\nOn Error Resume Next\n"
      "Set rs = conn.Execute(\"SELECT Count(*) FROM Digit a, Digit b, Digit c, Digit d\")\nr = 1",
      {"r"}, {{"conn", Value::FromObject(connection)}}, [&asked] { return ++asked < 100; });
  ASSERT_TRUE(run.error.has_value());
  EXPECT_EQ(run.error->Number(), 0);
  EXPECT_EQ(run.error->Description(), "The script was stopped.");
  EXPECT_EQ(asked, 100);
  EXPECT_TRUE(run.globals.at("r").IsEmpty());

  // The connection serves the next query, asked nothing once no script runs.
  EXPECT_EQ(ReadField(Query("SELECT Count(*) FROM Digit"), {Value::Long(0)}).LongRef(), 100);
}

}  // namespace
