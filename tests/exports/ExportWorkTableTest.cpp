// The export run on a small company of the test's own: the work table and
// the result table after a run, compared with tables worked out by hand, and
// the run's filters and failures.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>

#include "ExportFixture.h"
#include "exports/ExportConditions.h"

namespace {

const QStringList kNameAndAllowances{"[Employee No]", "[Employee Name]", "[Allowance Details]"};

}  // namespace

// Every column group: the fixed columns of two payslips of a monthly-paid
// employee and one of a daily-paid one, each row with its own lists once,
// the allowance columns (the latest row of a type wins, a code without a
// type is left out) and the monthly and daily history.
TEST_F(ExportTest, WorkAndResultTablesHoldWhatTheSourcesGive) {
  Run(January(kNameAndAllowances));
  EXPECT_EQ(Dump("Employee_Details_Export", "\"PaySlip No\"").toStdString(), Expected("work-table.txt").toStdString());
  EXPECT_EQ(Dump("BreltPayrollExport", "\"Employee No\"").toStdString(), Expected("result-table.txt").toStdString());
  EXPECT_EQ(temp.ColumnsOf("BreltPayrollExport"),
            (QStringList{"Employee No", "Employee Name", "Meal(A01)", "Site [Remote](A02)", "Tool's(A03)"}));
}

// Without payslips every employee in the range is a row (the view dates
// them by their latest payslip), with zero amounts, and the result takes
// every work row.
TEST_F(ExportTest, WithoutPayslipsTheAmountsAreZero) {
  ExportRequest request = January({"[Employee No]", "[Basic]", "[NettPay]"});
  request.withoutPayslip = true;
  Company("UPDATE Payslip SET Pay_Date = '2025-01-20 00:00:00' WHERE PaySlip_No = 'S4'");
  Run(request);
  EXPECT_EQ(Dump("BreltPayrollExport", "\"Employee No\"").toStdString(),
            "[E1]\nEmployee No = E1\nBasic = 0\nNettPay = 0\n[E2]\nEmployee No = E2\nBasic = 0\nNettPay = 0\n"
            "[E3]\nEmployee No = E3\nBasic = 0\nNettPay = 0\n");
}

// The filters, each with typed texts that hold apostrophes: they are quoted
// literals, never part of the statement.
TEST_F(ExportTest, FiltersTakeTypedTextsAsValues) {
  struct Case {
    const char* name;
    void (*change)(ExportRequest&);
    const char* payslips;
  };
  const Case cases[] = {
      {"every filter open", [](ExportRequest&) {}, "S1,S2,S3"},
      {"one business unit", [](ExportRequest& r) { r.businessUnits = {"MRI"}; }, "S3"},
      {"a unit with an apostrophe", [](ExportRequest& r) { r.businessUnits = {"K'CH"}; }, ""},
      {"employee range over ticks", [](ExportRequest& r) {
         r.employees = {"E2"};
         r.employeeFrom = "E1";
         r.employeeTo = "E1'";
       }, "S1,S2"},
      {"ticked employees", [](ExportRequest& r) { r.employees = {"E2", "O'Hara"}; }, "S3"},
      {"one project box", [](ExportRequest& r) { r.projectFrom = "P1"; }, "S1,S2,S3"},
      {"project range", [](ExportRequest& r) {
         r.projectFrom = "P1";
         r.projectTo = "P1' OR 'a' = 'a";
       }, "S1,S2"},
      {"pay mode", [](ExportRequest& r) { r.payMode = "d"; }, "S3"},
      {"pay mode with an apostrophe", [](ExportRequest& r) { r.payMode = "M' OR '1' = '1"; }, ""},
      {"pay dates", [](ExportRequest& r) { r.payDateFrom = "15-01-2025"; }, "S1,S2"},
  };
  for (const Case& c : cases) {
    ExportRequest request = January({"[PaySlip No]"});
    c.change(request);
    // A filter that matches nothing exports nothing (and keeps the last run).
    const bool found = Run(request);
    EXPECT_EQ(found, *c.payslips != '\0') << c.name;
    if (!found) continue;
    const db::Recordset rows = temp.OpenNative(
        "SELECT group_concat(p, ',') FROM (SELECT \"PaySlip No\" AS p FROM BreltPayrollExport ORDER BY p)");
    EXPECT_EQ(rows.Rows().front()[0].toString().toStdString(), c.payslips) << c.name;
  }
}

// The work rows follow the payslips as stored (S1, S2, S3), though their pay
// dates run the other way: the history a row carries depends on that order.
TEST_F(ExportTest, WorkRowsKeepTheStoredOrderOfThePayslips) {
  Run(January({"[PaySlip No]"}));
  const db::Recordset rows = temp.OpenNative(
      "SELECT group_concat(p, ',') FROM (SELECT \"PaySlip No\" AS p FROM Employee_Details_Export ORDER BY rowid)");
  EXPECT_EQ(rows.Rows().front()[0].toString().toStdString(), "S1,S2,S3");
}

// Employee numbers match without case, as the payroll's tables do: a detail
// row typed "e2" joins E2's list in ID order, not a list of its own.
TEST_F(ExportTest, ListRowsTypedInAnotherCaseJoinTheirEmployee) {
  Company("INSERT INTO Employee_Family_Members VALUES ('e2', 3, 'Ah Hock', 'SON', 'M', '07-08-2018', 7, NULL, "
          "'Yes', 1.5)");
  Run(January({"[Employee No]"}));
  const QString e2 = Dump("Employee_Details_Export", "\"PaySlip No\"").section("[S3]", 1);
  EXPECT_TRUE(e2.contains("FM Contact Name = 1) Mei  2) Ling  3) Ah Hock  \n")) << e2.toStdString();
  EXPECT_TRUE(e2.contains("FM No Of Child Relief = 1) 0  2) 1  3) 1.5  \n")) << e2.toStdString();
}

// A failure part-way (here the result's column that the work table lacks)
// leaves both tables as the last good run left them.
TEST_F(ExportTest, AFailedRunChangesNothing) {
  Run(January({"[PaySlip No]"}));
  const QString work = Dump("Employee_Details_Export", "\"PaySlip No\"");
  ExportRequest request = January({"[PaySlip No]", "[No Such Column]"});
  request.businessUnits = {"MRI"};
  EXPECT_THROW(Run(request), std::exception);
  EXPECT_EQ(Dump("Employee_Details_Export", "\"PaySlip No\"").toStdString(), work.toStdString());
  EXPECT_EQ(Dump("BreltPayrollExport", "\"PaySlip No\"").toStdString(), "[S1]\nPaySlip No = S1\n[S2]\nPaySlip No = S2\n"
                                                                        "[S3]\nPaySlip No = S3\n");
  // The company database is free again: the next run goes through.
  EXPECT_NO_THROW(Run(January({"[Employee No]"})));
}

// The history a row carries follows the rows written one by one: each
// source row rewrites the employee's rows so far, and only the kind that
// matches the employee's current pay mode finds history. A row written after
// the employee's last monthly row keeps none; a source pay mode other than
// exactly "M" asks for the daily kind.
TEST_F(ExportTest, HistoryReachesTheRowsUpToTheLastThatAskedForIt) {
  Company("UPDATE Payslip SET Pay_Mode = 'm' WHERE PaySlip_No = 'S1'");
  Company("UPDATE Payslip SET Pay_Date = '2025-01-31 00:00:00' WHERE PaySlip_No = 'S2'");
  Company("UPDATE Payslip SET Pay_Date = '2025-01-15 00:00:00' WHERE PaySlip_No = 'S1'");
  Run(January({"[PaySlip No]"}));
  const db::Recordset rows = temp.OpenNative(
      "SELECT \"PaySlip No\", IFNULL(\"Contract Start Date\", '-'), IFNULL(\"History Daily Commencing Date\", '-') "
      "FROM Employee_Details_Export ORDER BY rowid");
  QStringList seen;
  for (const db::Recordset::Row& row : rows.Rows())
    seen << row[0].toString() + ":" + row[1].toString() + ":" + row[2].toString();
  // S1 (pay mode "m") asks for daily history, which the monthly-paid E1
  // lacks; whichever of E1's rows comes first is covered by S2's monthly rewrite
  // only when S2 comes after it.
  const int s1 = seen.indexOf(QRegularExpression("^S1:.*"));
  const int s2 = seen.indexOf(QRegularExpression("^S2:.*"));
  EXPECT_EQ(seen[s2].toStdString(), "S2:01-01-2024:-");
  EXPECT_EQ(seen[s1].toStdString(), s1 < s2 ? "S1:01-01-2024:-" : "S1:-:-");
}

// An allowance type whose column is also a history column (its
// description and code spell the history column's name) leaves the column
// to the history, which is set after the allowances.
TEST_F(ExportTest, AHistoryColumnNamedByAnAllowanceTypeKeepsTheHistory) {
  Company("INSERT INTO Allowance_Type VALUES ('1', 'Date Contract Expiry ')");
  Company("INSERT INTO \"Allowance\" (Employee_No, ID, Allowance_Code, Valid_From, Valid_To, Amount) VALUES "
          "('E1', 4, '1', '', '', 75)");
  ASSERT_TRUE(Run(January(kNameAndAllowances)));
  const db::Recordset rows = temp.OpenNative(
      "SELECT group_concat(v, ',') FROM (SELECT \"PaySlip No\" || '=' || IFNULL(\"Date Contract Expiry (1)\", '-') "
      "AS v FROM Employee_Details_Export ORDER BY rowid)");
  EXPECT_EQ(rows.Rows().front()[0].toString().toStdString(), "S1=31-12-2020,S2=31-12-2020,S3=-");
}

// The result takes each different row once, in the order the work rows
// first give it, whether the chosen columns hold a number of their own on
// every row (a payslip's, or an employee's paid once) or repeat one.
TEST_F(ExportTest, ResultRowsAreTheDifferentWorkRowsInTheirOrder) {
  struct Case {
    const char* name;
    QStringList fields;
    QStringList businessUnits;
    const char* rows;
  };
  const Case cases[] = {
      {"a payslip's number", {"[Pay Date]", "[PaySlip No]"}, {"KCH", "MRI"},
       "31-01-2025|S1,15-01-2025|S2,10-01-2025|S3"},
      {"an employee paid twice, rows that differ", {"[Employee No]", "[Pay Date]"}, {"KCH", "MRI"},
       "E1|31-01-2025,E1|15-01-2025,E2|10-01-2025"},
      {"an employee paid twice, rows alike", {"[Employee Name]", "[Employee No]"}, {"KCH", "MRI"},
       "O'Brien Lee|E1,Ah Kow|E2"},
      {"the same rows without a number", {"[Employee Name]", "[Pay Mode]"}, {"KCH", "MRI"}, "O'Brien Lee|M,Ah Kow|D"},
      {"each employee paid once", {"[Employee No]", "[Pay Mode]"}, {"MRI"}, "E2|D"},
  };
  for (const Case& c : cases) {
    ExportRequest request = January(c.fields);
    request.businessUnits = c.businessUnits;
    ASSERT_TRUE(Run(request)) << c.name;
    const QStringList columns = temp.ColumnsOf("BreltPayrollExport");
    ASSERT_EQ(columns.size(), 2) << c.name;
    const db::Recordset rows = temp.OpenNative(
        "SELECT group_concat(r, ',') FROM (SELECT \"" + columns[0] + "\" || '|' || \"" + columns[1] +
        "\" AS r FROM BreltPayrollExport ORDER BY rowid)");
    EXPECT_EQ(rows.Rows().front()[0].toString().toStdString(), c.rows) << c.name;
  }
}

// The run writes the temporary database its own way and puts the
// connection's settings back, after a run that goes through, one that finds
// nothing and one that fails; the company database keeps its settings
// throughout.
TEST_F(ExportTest, RunsLeaveBothDatabasesAsTheyWereSet) {
  const char* const pragmas[] = {"main.journal_mode", "main.synchronous", "main.secure_delete", "main.cache_size",
                                 "temp.secure_delete"};
  auto settings = [&](db::Connection& connection) {
    QStringList values;
    for (const char* pragma : pragmas)
      values << QString::fromUtf8(pragma) + "=" +
                    connection.OpenNative("PRAGMA " + QString::fromUtf8(pragma)).Fields(0).toString();
    return values.join(' ');
  };
  const QString tempBefore = settings(temp);
  const QString companyBefore = settings(company);
  ASSERT_TRUE(tempBefore.startsWith("main.journal_mode=wal main.synchronous=1 ")) << tempBefore.toStdString();
  struct Case {
    const char* name;
    QStringList fields;
    QStringList businessUnits;
  };
  const Case cases[] = {
      {"a run that goes through", {"[PaySlip No]"}, {"KCH"}},
      {"a run that finds nothing", {"[PaySlip No]"}, {"K'CH"}},
      {"a run that fails", {"[PaySlip No]", "[No Such Column]"}, {"MRI"}},
  };
  for (const Case& c : cases) {
    ExportRequest request = January(c.fields);
    request.businessUnits = c.businessUnits;
    try {
      Run(request);
    } catch (const std::exception&) {
    }
    EXPECT_EQ(settings(temp).toStdString(), tempBefore.toStdString()) << c.name;
    EXPECT_EQ(settings(company).toStdString(), companyBefore.toStdString()) << c.name;
    EXPECT_FALSE(QFileInfo::exists(temp.DatabasePath() + "-journal")) << c.name;
  }
  EXPECT_EQ(Dump("BreltPayrollExport", "\"PaySlip No\"").toStdString(),
            "[S1]\nPaySlip No = S1\n[S2]\nPaySlip No = S2\n");
}

TEST(ExportConditionsTest, PayDatesAreDayMonthYear) {
  EXPECT_EQ(ExportConditions::IsoDate("31-01-2025").value_or("none").toStdString(), "2025-01-31");
  EXPECT_EQ(ExportConditions::IsoDate(" 01-02-2025 ").value_or("none").toStdString(), "2025-02-01");
  EXPECT_FALSE(ExportConditions::IsoDate("31-02-2025"));
  EXPECT_FALSE(ExportConditions::IsoDate("2025-01-31"));
}
