#include <gtest/gtest.h>

#include <QStringList>
#include <chrono>
#include <functional>
#include <latch>
#include <optional>
#include <thread>
#include <vector>

#include "CompanyDatabase.h"
#include "TwoAtOnce.h"
#include "diskfiles/MarkTable.h"
#include "platform/db/Connection.h"
#include "platform/db/RowView.h"

namespace {

using MarkTable::Key;

// The mark tables as a company database holds them: no key, every column
// text compared without regard to case.
struct MarkTableShape {
  const char* table;
  const char* columns;
  QStringList values;  // what a mark carries between the employee number and "Yes"
};

const MarkTableShape kTaxDisk{"MonthlyTaxDisk", "Employee_No, Pay_Period, Tax_Area, Disk", {"12-2025", "KUC"}};
const MarkTableShape kShapes[] = {
    kTaxDisk,
    {"MonthlyEPFDisk", "Employee_No, Pay_Period, Disk", {"12-2025"}},
    {"MonthlySOCSODisk", "Employee_No, Pay_Period, Disk", {"12-2025"}},
    {"MonthlyZakatDisk", "Employee_No, Pay_Period, Disk", {"12-2025"}},
    {"MonthlyTaxReport", "Employee_No, Pay_Period, Tax_Area, Printed", {"12-2025", "KUC"}},
    {"MonthlyEPFReport", "Employee_No, Pay_Period, Printed", {"12-2025"}},
    {"MonthlySOCSOReport", "Employee_No, Pay_Period, Printed", {"12-2025"}},
    {"MonthlyBFReport", "Employee_No, Pay_Period, Printed", {"2025-12"}},
    {"MonthlyZakatReport", "Employee_No, Pay_Period, Printed", {"12-2025"}},
};

QString Ddl(const MarkTableShape& shape) {
  QStringList columns;
  for (const QString& column : QString(shape.columns).split(", ")) columns << column + " TEXT COLLATE NOCASE";
  return "CREATE TABLE " + QString(shape.table) + " (" + columns.join(", ") + ")";
}

QStringList Employees(int count) {
  QStringList employees;
  for (int i = 1; i <= count; ++i) employees << QStringLiteral("E%1").arg(i, 5, 10, QChar('0'));
  return employees;
}

// The two ways marks are written: all of an output's at once (the files),
// or one statement per row up to the first refused (the prints).
using Writer = std::function<void(db::Connection&, const QString& table, const QStringList& values,
                                  const QStringList& employees)>;

void AllAtOnce(db::Connection& connection, const QString& table, const QStringList& values,
               const QStringList& employees) {
  MarkTable::AddMissing(connection, table, values, employees);
}

void OneByOne(db::Connection& connection, const QString& table, const QStringList& values,
              const QStringList& employees) {
  std::vector<Key> keys;
  for (const QString& employeeNo : employees) keys.push_back(Key{employeeNo} + values);
  std::optional<db::DbError> failure;
  const std::size_t standing = MarkTable::AddEach(connection, table, keys, failure);
  if (failure) throw *failure;
  ASSERT_EQ(standing, keys.size());
}

class MarkTableTest : public CompanyDatabaseTest {
 protected:
  static void Create(const MarkTableShape& shape) { Exec(Ddl(shape)); }

  // Inserts a mark as another program would, every value bound.
  static void Store(const QString& table, const QStringList& row) {
    const auto insert = DBConnection::CompanyConnection().Prepare(
        "INSERT INTO " + table + " VALUES(" + QStringList(row.size(), "?").join(", ") + ")");
    for (int i = 0; i < row.size(); ++i) insert->Bind(i + 1, row[i]);
    insert->Run();
  }

  // Marks per employee of a period: the number of employees marked once,
  // and the number of marks besides.
  static std::pair<int, int> OnceAndBesides(const QString& table, const QString& period) {
    const db::Recordset rows = DBConnection::CompanyConnection().OpenNative(
        "SELECT COUNT(*), COALESCE(SUM(n - 1), 0) FROM (SELECT COUNT(*) AS n FROM " + table +
        " WHERE Pay_Period = '" + period + "' GROUP BY Employee_No)");
    return {rows.Rows().front()[0].toInt(), rows.Rows().front()[1].toInt()};
  }
};

// Two programs write the marks of the same 1,781 employees and period at
// once, each on its connection, each with a list that showed nobody marked:
// both lock the database before they look, so that the second finds the
// first's marks and writes none. Every mark table, both ways of writing,
// three rounds each (a period per round).
TEST_F(MarkTableTest, TwoProgramsMarkingAtOnceLeaveOneMarkPerEmployeeAndPeriod) {
  const QStringList employees = Employees(1781);
  const QString database = DBConnection::CompanyConnection().DatabasePath();
  const std::pair<const char*, Writer> writers[] = {{"all at once", AllAtOnce}, {"one by one", OneByOne}};
  for (const MarkTableShape& shape : kShapes) {
    Create(shape);
    for (const auto& [way, write] : writers) {
      for (int round = 1; round <= 3; ++round) {
        const QString period = QStringLiteral("%1-%2").arg(way).arg(round);
        const QStringList values = QStringList{period} + shape.values.mid(1);
        std::latch ready(2);
        const QStringList told = TwoAtOnce(
            [&](const char*) {
              db::Connection connection;
              connection.OpenFile(database);
              ready.arrive_and_wait();
              db::Transaction transaction(connection);
              write(connection, shape.table, values, employees);
              std::this_thread::sleep_for(std::chrono::milliseconds(50));
              transaction.Commit();
            },
            "FIRST", "SECOND");
        const std::string where = std::string(shape.table) + ", " + way + ", round " + std::to_string(round);
        EXPECT_TRUE(told.isEmpty()) << where << ": " << told.join("; ").toStdString();
        EXPECT_EQ(OnceAndBesides(shape.table, period), std::make_pair(1781, 0)) << where;
      }
    }
  }
}

// Whether a mark is held is asked as the table compares its columns, and
// a list's own repeated key counts once; a value holding a NUL character
// is compared whole.
TEST_F(MarkTableTest, AMarkIsHeldWhenTheTableHoldsItsKeyOrTheListHadItBefore) {
  Create(kTaxDisk);
  Exec("CREATE TABLE ExactDisk (Employee_No TEXT, Pay_Period TEXT, Tax_Area TEXT, Disk TEXT)");
  const QString nul = QString("E0") + QChar(0) + "7";
  for (const char* table : {"MonthlyTaxDisk", "ExactDisk"}) {
    Store(table, {"e001", "12-2025", "kuc", "Yes"});
    Store(table, {nul, "12-2025", "KUC", "Yes"});
    Store(table, {"E002", "11-2025", "KUC", "Yes"});
    Store(table, {"E003", "12-2025", "KL", "Yes"});
  }
  struct Case {
    const char* table;
    Key key;
    bool held;
  };
  const Case cases[] = {
      {"MonthlyTaxDisk", {"E001", "12-2025", "KUC"}, true},
      {"MonthlyTaxDisk", {"e001", "12-2025", "kuc"}, true},
      {"MonthlyTaxDisk", {"E0", "12-2025", "KUC"}, false},
      {"MonthlyTaxDisk", {nul, "12-2025", "KUC"}, true},
      {"MonthlyTaxDisk", {"E002", "12-2025", "KUC"}, false},
      {"MonthlyTaxDisk", {"E003", "12-2025", "KUC"}, false},
      {"MonthlyTaxDisk", {"E004", "12-2025", "KUC"}, false},
      {"MonthlyTaxDisk", {"E002", "11-2025", "kuc"}, true},
      {"MonthlyTaxDisk", {"E001", "10-2025", "KUC"}, false},  // no mark of the period at all
      {"ExactDisk", {"E001", "12-2025", "KUC"}, false},
      {"ExactDisk", {"e001", "12-2025", "kuc"}, true},
      {"ExactDisk", {nul, "12-2025", "KUC"}, true},
  };
  for (const Case& c : cases) {
    const std::vector<bool> held = MarkTable::Held(DBConnection::CompanyConnection(), c.table, {c.key});
    EXPECT_EQ(held, std::vector<bool>{c.held}) << c.table << " " << c.key.join("|").toStdString();
  }

  const std::vector<Key> repeated{{"E004", "12-2025", "KUC"}, {"E005", "12-2025", "KUC"}, {"E004", "12-2025", "KUC"},
                                  {"E001", "12-2025", "KUC"}, {"E001", "12-2025", "KUC"}};
  EXPECT_EQ(MarkTable::Held(DBConnection::CompanyConnection(), "MonthlyTaxDisk", repeated),
            (std::vector<bool>{false, false, true, true, true}));
}

// The marks written go in the employees' order, only those not held, and
// leave nothing behind in the company's database.
TEST_F(MarkTableTest, WritesOnlyTheMissingMarksInTheListsOrder) {
  Create(kTaxDisk);
  Store("MonthlyTaxDisk", {"E002", "12-2025", "KUC", "Yes"});
  const QStringList before = DBConnection::CompanyConnection().OpenNative(
      "SELECT group_concat(name) FROM sqlite_master").Rows().front()[0].toString().split(',');

  MarkTable::AddMissing(DBConnection::CompanyConnection(), "MonthlyTaxDisk", {"12-2025", "KUC"},
                        {"E003", "E002", "E001", "E003", "E'4"});
  // A period the table holds no mark of yet: each employee once all the same.
  MarkTable::AddMissing(DBConnection::CompanyConnection(), "MonthlyTaxDisk", {"01-2026", "KUC"},
                        {"E001", "E002", "E001"});

  const db::Recordset marks = DBConnection::CompanyConnection().OpenNative(
      "SELECT Employee_No || '|' || Pay_Period || '|' || Tax_Area || '|' || Disk FROM MonthlyTaxDisk ORDER BY rowid");
  QStringList written;
  for (const db::Recordset::Row& row : marks.Rows()) written << row[0].toString();
  EXPECT_EQ(written, (QStringList{"E002|12-2025|KUC|Yes", "E003|12-2025|KUC|Yes", "E001|12-2025|KUC|Yes",
                                  "E'4|12-2025|KUC|Yes", "E001|01-2026|KUC|Yes", "E002|01-2026|KUC|Yes"}));
  EXPECT_EQ(DBConnection::CompanyConnection().OpenNative("SELECT group_concat(name) FROM sqlite_master")
                .Rows().front()[0].toString().split(','),
            before);
}

// Every employee number is marked as it stands, whatever characters it
// holds, among others written with it: the numbers reach the engine as one
// list of texts, so that a quote, a backslash, a control character or a
// NUL in one of them must neither end nor change it.
TEST_F(MarkTableTest, MarksEveryEmployeeNumberWholeWhateverItHolds) {
  Create(kTaxDisk);
  const QString nul = QString("E0") + QChar(0) + "9";
  struct Case {
    const char* what;
    QString employeeNo;
  };
  const Case cases[] = {
      {"a double quote", QStringLiteral("E\"1")},
      {"a backslash", QStringLiteral("E\\2")},
      {"an escape's text", QStringLiteral("E\\u0041")},
      {"a tab", QStringLiteral("E\t3")},
      {"a line end", QStringLiteral("E\n4")},
      {"letters beyond ASCII", QStringLiteral(u"\u00C9\u4E00 5")},
      {"a NUL", nul},
  };
  for (const Case& c : cases) {
    const QString period = QStringLiteral("p-%1").arg(c.what);
    const QStringList employees{"E000", c.employeeNo, "E999"};
    MarkTable::AddMissing(DBConnection::CompanyConnection(), "MonthlyTaxDisk", {period, "KUC"}, employees);
    QStringList written;
    DBConnection::CompanyConnection().ReadNative(
        "SELECT Employee_No || '|' || Tax_Area || '|' || Disk FROM MonthlyTaxDisk WHERE Pay_Period = ? "
        "ORDER BY rowid",
        {period}, [&](const db::RowView& row) { written << row.Text(0); });
    EXPECT_EQ(written, (QStringList{"E000|KUC|Yes", c.employeeNo + "|KUC|Yes", "E999|KUC|Yes"})) << c.what;
  }
}

}  // namespace
