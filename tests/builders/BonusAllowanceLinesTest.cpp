/*
 * Tests frmReport::InsertIntoTempBonusAllowance, which writes View_Bonus_Summary_A with a line per
 * payslip dated within the launcher's From and To fields and per bonus type, and
 * View_Allowance_Summary_A likewise per allowance type. SetUp launches the Monthly Payroll Summary
 * screen, loads kPayroll and sets the range to January 2030, so each test only calls the builder
 * and reads tables back as pipe-joined rows. Its argument picks the database: "SPECIAL" writes the
 * sister company's, while "special" and an empty string write the company's own.
 */
#include <QStringList>

#include "LauncherFixture.h"
#include "QtPrint.h"
#include "QueryRows.h"
#include "foundation/DBConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace {

// Payslips P1 on the From date, P2 on the To date, P3 between them and P4
// after them; two bonus types (one with blanks and an apostrophe) and three
// allowance types, two of them with one description.
const char* const kPayroll[] = {
    "DELETE FROM Payslip",
    "DELETE FROM Bonus_Type",
    "DELETE FROM Allowance_Type",
    "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date) VALUES ('P1', ' E1 ', '2030-01-01 00:00:00'), "
    "('P2', 'E2', '2030-01-31 00:00:00'), ('P3', 'E1', '2030-01-15 00:00:00'), ('P4', 'E2', '2030-02-01 00:00:00')",
    "INSERT INTO Bonus_Type VALUES ('ZB', 'Year-end'), (' B''1 ', ' Director''s fee ')",
    "INSERT INTO Allowance_Type VALUES ('A2', 'Meal'), ('A1', 'Car'), ('A3', 'Meal')",
};

class BonusAllowanceLinesTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    frmReport& launcher = Launch("Monthly Payroll Summary");
    for (const char* sql : kPayroll) DBConnection::CompanyConnection().ExecuteNative(sql);
    // Field 1 is From and field 2 is To; both ends count, so P1 and P2 fall in the range and P4,
    // on 1 February, does not.
    launcher.TextField(1).SetText("01-01-2030");
    launcher.TextField(2).SetText("31-01-2030");
  }

  static QStringList Rows(db::Connection& connection, const QString& sql) { return QueryRows(connection, sql); }
};

TEST_F(BonusAllowanceLinesTest, ALinePerPayslipOfTheRangeAndPerType) {
  db::Connection& company = DBConnection::CompanyConnection();
  // A stale line the builder must remove before it writes.
  company.ExecuteNative("INSERT INTO View_Bonus_Summary_A (PaySlip_No) VALUES ('STALE')");
  forms::Forms::get<frmReport>().InsertIntoTempBonusAllowance("special");  // not the sister company
  // Codes, descriptions and employee numbers come back trimmed (' B''1 ' reads B'1) and dates lose
  // their time; P4 has no line.
  EXPECT_EQ(Rows(company, "SELECT * FROM View_Bonus_Summary_A ORDER BY PaySlip_No, Bonus_Descr"),
            (QStringList{"P1|2030-01-01|B'1|Director's fee|E1", "P1|2030-01-01|ZB|Year-end|E1",
                         "P2|2030-01-31|B'1|Director's fee|E2", "P2|2030-01-31|ZB|Year-end|E2",
                         "P3|2030-01-15|B'1|Director's fee|E1", "P3|2030-01-15|ZB|Year-end|E1"}));
  // Allowance lines go in code order, not the table's insertion order A2, A1, A3, and both Meal
  // types stay separate lines.
  EXPECT_EQ(Rows(company, "SELECT Allowance_Code FROM View_Allowance_Summary_A WHERE PaySlip_No = 'P1' "
                          "ORDER BY rowid"),
            (QStringList{"A1", "A2", "A3"}));
  // Three payslips in range times three allowance types gives 9.
  EXPECT_EQ(Rows(company, "SELECT count(*) FROM View_Allowance_Summary_A"), QStringList{"9"});

  // Run again: the same lines, not twice as many.
  forms::Forms::get<frmReport>().InsertIntoTempBonusAllowance("");
  // Three payslips times two bonus types: the first run's 6 lines were replaced, not added to.
  EXPECT_EQ(Rows(company, "SELECT count(*) FROM View_Bonus_Summary_A"), QStringList{"6"});
}

TEST_F(BonusAllowanceLinesTest, SpecialWritesTheSisterCompanysDatabase) {
  db::Connection& sister = DBConnection::OtherCompanyConnection();
  sister.OpenFile(folder.File("sister.db"), true);
  // The sister database holds only the tables the builder reads and writes, with one payslip in
  // range and one bonus type.
  for (const char* sql :
       {"CREATE TABLE Payslip (PaySlip_No TEXT, Employee_No TEXT, Pay_Date DATETIME)",
        "CREATE TABLE Bonus_Type (Bonus_Code TEXT, Description TEXT)",
        "CREATE TABLE Allowance_Type (Allowance_Code TEXT, Description TEXT)",
        "CREATE TABLE View_Bonus_Summary_A (PaySlip_No, Bonus_Date, Bonus_Code, Bonus_Descr, Employee_No)",
        "CREATE TABLE View_Allowance_Summary_A (PaySlip_No, AllowanceDate, Allowance_Code, Allowance_Descr, "
        "Employee_No)",
        "INSERT INTO Payslip VALUES ('S1', 'X1', '2030-01-20 00:00:00')",
        "INSERT INTO Bonus_Type VALUES ('SB', 'Sister bonus')"})
    sister.ExecuteNative(sql);
  forms::Forms::get<frmReport>().InsertIntoTempBonusAllowance("SPECIAL");
  EXPECT_EQ(Rows(sister, "SELECT * FROM View_Bonus_Summary_A"), QStringList{"S1|2030-01-20|SB|Sister bonus|X1"});
  // A SPECIAL run leaves the company's own table empty.
  EXPECT_EQ(Rows(DBConnection::CompanyConnection(), "SELECT count(*) FROM View_Bonus_Summary_A"), QStringList{"0"});
  sister.Close();

  forms::Forms::get<frmReport>().TextField(2).SetText("31-02-2030");
  // With an impossible To date, the builder throws db::DbError.
  EXPECT_THROW(forms::Forms::get<frmReport>().InsertIntoTempBonusAllowance(""), db::DbError);
}

}  // namespace
