/*
 * Checks the access filters that GetAccessFilter builds for a user and a kind of code, against a
 * small company database made in SetUp. Each test adds grant rows to tblBU_Control through Grant,
 * then compares the returned " IN (...)" clause, or the employee query that EmployeeAccessSql
 * builds from ReadAccessGrants. The filter is on only while tblSystem_Parameter holds exactly
 * 'YES', the user admin is never filtered, and an unknown kind gives an empty filter. A missing
 * parameter row throws.
 */
#include <gtest/gtest.h>

#include "CompanyDatabase.h"
#include "foundation/AccessFilter.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/DbError.h"

namespace {

using SystemFunction::EmployeeAccessSql;
using SystemFunction::GetAccessFilter;
using SystemFunction::ReadAccessGrants;

// The clause returned for Employee_No when the grants match no employee; the tests compare it as
// it stands.
const char* const kNoEmployee = " IN ('SDFDGDFFSFDFGDFGDSGDGDSGDFGETEGTTRYHG')";
// The six kinds that get a filter, spelled with underscores or a slash; the spaced and lower-case
// spellings in the cases below give an empty filter.
const char* const kAllKinds[] = {"Employee_No", "Payroll_Station", "Department/Worksite", "Section", "Grade", "Pay_Mode"};

// Employees E1 and E2 at HQ and KL on grade G1, E3 at HQ on G2, E4 at PG;
// access control on.
class AccessFilterTest : public CompanyDatabaseTest {
 protected:
  // The fifth employee has an empty number and is absent from every employee list, which matches
  // the query's Employee_No <> ''. The blank Category code is likewise absent from the full
  // Payroll_Station list. The columns compare without case in SQL, yet 'yes' still leaves the
  // filter off.
  void SetUp() override {
    CompanyDatabaseTest::SetUp();
    Exec("CREATE TABLE tblSystem_Parameter (Allow_Access_Control TEXT COLLATE NOCASE);"
        "INSERT INTO tblSystem_Parameter VALUES ('YES');"
        "CREATE TABLE tblBU_Control (User_ID TEXT COLLATE NOCASE, Category_Type TEXT COLLATE NOCASE, "
        "  Category_Code TEXT COLLATE NOCASE);"
        "CREATE TABLE Employee (Employee_No TEXT COLLATE NOCASE, Category TEXT COLLATE NOCASE, "
        "  Project TEXT COLLATE NOCASE, [Group] TEXT COLLATE NOCASE, Grade TEXT COLLATE NOCASE, "
        "  Pay_Mode TEXT COLLATE NOCASE);"
        "INSERT INTO Employee VALUES ('E1', 'HQ', 'P1', 'S1', 'G1', 'M');"
        "INSERT INTO Employee VALUES ('E2', 'KL', 'P1', 'S1', 'G1', 'D');"
        "INSERT INTO Employee VALUES ('E3', 'HQ', 'P2', 'S2', 'G2', 'M');"
        "INSERT INTO Employee VALUES ('E4', 'PG', 'P2', 'S2', 'G1', 'M');"
        "INSERT INTO Employee VALUES ('', 'HQ', 'P1', 'S1', 'G1', 'M');"
        "CREATE TABLE Category (Category_Code TEXT COLLATE NOCASE, Description TEXT COLLATE NOCASE);"
        "INSERT INTO Category VALUES ('HQ', 'Head office'), ('KL', 'Kuala Lumpur'), ('PG', 'Penang'), ('', 'blank');"
        "CREATE TABLE Project (Project_Code TEXT COLLATE NOCASE, Description TEXT COLLATE NOCASE);"
        "INSERT INTO Project VALUES ('P1', 'One'), ('P2', 'Two');"
        "CREATE TABLE [Group] (Group_Code TEXT COLLATE NOCASE, Description TEXT COLLATE NOCASE);"
        "INSERT INTO [Group] VALUES ('S1', 'One'), ('S2', 'Two');"
        "CREATE TABLE Grade (Grade_Code TEXT COLLATE NOCASE, Description TEXT COLLATE NOCASE);"
        "INSERT INTO Grade VALUES ('G1', 'One'), ('G2', 'Two');"
        "CREATE TABLE Pay_Mode (Pay_Mode TEXT COLLATE NOCASE, Description TEXT COLLATE NOCASE);"
        "INSERT INTO Pay_Mode VALUES ('M', 'Monthly'), ('D', 'Daily');");
  }
  // Doubles apostrophes in the user and code so names such as O'Neil fit in the literal; the type
  // goes in as given, so callers pass plain type names only.
  static void Grant(const QString& user, const QString& type, const QString& code) {
    QString quotedUser = user;
    QString quotedCode = code;
    quotedUser.replace("'", "''");
    quotedCode.replace("'", "''");
    Exec(QString("INSERT INTO tblBU_Control VALUES ('%1', '%2', '%3')").arg(quotedUser, type, quotedCode));
  }
};

// The company connection is closed first, so admin's empty filter for every kind comes without any
// read.
TEST_F(AccessFilterTest, AdminReadsNothingAndSeesEverything) {
  DBConnection::CompanyConnection().Close();
  for (const char* kind : kAllKinds) EXPECT_EQ(GetAccessFilter(kind, "admin"), "") << kind;
}

// Each setting other than exactly 'YES' leaves every filter empty, even with a grant present. That
// includes lower case, a trailing space, the empty text and NULL.
TEST_F(AccessFilterTest, AccessControlOnlyExactlyYesSwitchesTheFilterOn) {
  Grant("u1", "Payroll Station", "HQ");
  for (const char* setting : {"'NO'", "NULL", "'yes'", "'YES '", "''"}) {
    Exec(QString("UPDATE tblSystem_Parameter SET Allow_Access_Control = %1").arg(setting));
    for (const char* kind : kAllKinds) EXPECT_EQ(GetAccessFilter(kind, "u1"), "") << setting << " " << kind;
  }
}

// Codes of one type share one IN list, in sorted order (HQ before KL though KL was granted first),
// and different types are joined with AND. The unknown type and u2's grant play no part.
TEST_F(AccessFilterTest, CategoriesRestrictEmployeesAndMasterLists) {
  Grant("u1", "Payroll Station", "KL");
  Grant("u1", "Payroll Station", "HQ");
  Grant("u1", "Grade", "G1");
  Grant("u1", "Unknown Type", "X");
  Grant("u2", "Pay Mode", "D");
  EXPECT_EQ(EmployeeAccessSql(ReadAccessGrants("u1")),
            "SELECT Employee_No FROM Employee WHERE Employee_No <> ''  AND [Category] in ('HQ', 'KL') AND [Grade] in ('G1')");
  // A kind with its own grants lists the granted codes, and Employee_No lists the employees
  // matching all grants: E1 and E2, since E3 is on G2 and E4 is at PG. Kinds without a grant of
  // their own (Section, Department/Worksite, Pay_Mode) list every code in their master table.
  const struct {
    const char* kind;
    const char* filter;
  } cases[] = {
      {"Employee_No", " IN ('E1', 'E2')"},
      {"Payroll_Station", " IN ('HQ', 'KL')"},
      {"Grade", " IN ('G1')"},
      {"Pay_Mode", " IN ('M', 'D')"},
      {"Section", " IN ('S1', 'S2')"},
      {"Department/Worksite", " IN ('P1', 'P2')"},
      {"Payroll Station", ""},
      {"employee_no", ""},
      {"Pay Mode", ""},
      {"Anything", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GetAccessFilter(c.kind, "u1"), c.filter) << c.kind;
}

// A user with no grant rows gets the no-employee clause for Employee_No, yet every non-blank
// Payroll_Station code.
TEST_F(AccessFilterTest, UserWithoutRowsSeesNoEmployeeButEveryCode) {
  Grant("u2", "Payroll Station", "HQ");
  EXPECT_EQ(GetAccessFilter("Employee_No", "u1"), kNoEmployee);
  EXPECT_EQ(GetAccessFilter("Payroll_Station", "u1"), " IN ('HQ', 'KL', 'PG')");
}

// KL together with G2 matches no employee, so Employee_No falls back to the no-employee clause. A
// Section grant naming S9, which no Group row holds, gives an empty filter rather than an empty
// list.
TEST_F(AccessFilterTest, GrantsThatMatchNoEmployeeOrNoCodeGiveTheNoEmployeeCodeOrNothing) {
  Grant("u1", "Payroll Station", "KL");
  Grant("u1", "Grade", "G2");
  Grant("u1", "Section", "S9");
  EXPECT_EQ(GetAccessFilter("Employee_No", "u1"), kNoEmployee);
  EXPECT_EQ(GetAccessFilter("Section", "u1"), "");
}

// The returned clauses double the apostrophe. Repeating the calls three times and then checking
// UserId shows the quoting neither builds up nor changes the global.
TEST_F(AccessFilterTest, ApostrophesInUserAndCodesAreQuoted) {
  Exec("INSERT INTO Category VALUES ('O''B', 'Quoted');"
      "INSERT INTO Employee VALUES ('E''5', 'O''B', 'P1', 'S1', 'G1', 'M');");
  SystemFunction::UserId = "O'Neil";
  Grant("O'Neil", "Payroll Station", "O'B");
  for (int call = 0; call < 3; ++call) {
    EXPECT_EQ(GetAccessFilter("Employee_No", SystemFunction::UserId), " IN ('E''5')");
    EXPECT_EQ(GetAccessFilter("Payroll_Station", SystemFunction::UserId), " IN ('O''B')");
  }
  EXPECT_EQ(SystemFunction::UserId, "O'Neil");
}

// With no parameter row, a non-admin call throws db::DbError instead of giving no filter.
TEST_F(AccessFilterTest, NonAdminNeedsTheSystemParameterRow) {
  Exec("DELETE FROM tblSystem_Parameter");
  EXPECT_THROW(GetAccessFilter("Employee_No", "u1"), db::DbError);
}

}  // namespace
