/*
 * Checks the SQL text LookupSql builds and the text LookupValue returns, comparing each case with
 * an expected string. The LookupValueTest fixture sets up a company database through its base
 * fixture. It then adds a two-row profile table and an empty table. The profile rows hold NULLs, a
 * date, a YESNO flag, a real and an integer. The last test shows that database errors reach the
 * caller as db::DbError rather than as an empty text.
 */
#include <gtest/gtest.h>

#include "CompanyDatabase.h"
#include "foundation/Lookup.h"
#include "platform/db/DbError.h"

namespace {

using SystemFunction::LookupSql;
using SystemFunction::LookupValue;

// The expected SQL is "Select <field> From <table> ", then "Where <criteria> " only when criteria
// is non-empty, then the suffix as given. With an empty suffix the text ends in a blank, e.g.
// "Select F From T ".
TEST(LookupSql, EndsWithABlankAndTheSuffixAndAddsWhereOnlyForCriteria) {
  struct Case {
    const char *field, *table, *criteria, *suffix, *sql;
  };
  const Case cases[] = {
      {"Company_Name", "SA_Company_Profile", "", "", "Select Company_Name From SA_Company_Profile "},
      {"F", "T", "criterion", "", "Select F From T Where criterion "},
      {"F", "T", "", "ORDER BY F", "Select F From T ORDER BY F"},
      {"Max(A)", "T", "B = 'x'", "GROUP BY C", "Select Max(A) From T Where B = 'x' GROUP BY C"},
  };
  for (const auto& c : cases) EXPECT_EQ(LookupSql(c.field, c.table, c.criteria, c.suffix), c.sql);
}

class LookupValueTest : public CompanyDatabaseTest {
 protected:
  void SetUp() override {
    CompanyDatabaseTest::SetUp();
    // Rate in the second row is 0.1 + 0.2, which is not exactly 0.3 in binary, so its text form is
    // tested. NOCASE lets the criterion 'r2' match 'R2'.
    Exec("CREATE TABLE SA_Company_Profile (Company_Name TEXT COLLATE NOCASE, Reg_No TEXT COLLATE NOCASE, "
        "Start_Date DATETIME, Active YESNO, Rate REAL, Staff INTEGER);"
        "INSERT INTO SA_Company_Profile VALUES ('Morvale Sdn Bhd', NULL, '2025-03-05 00:00:00', -1, 12.5, 40);"
        "INSERT INTO SA_Company_Profile VALUES ('Second', 'R2', NULL, 0, 0.1 + 0.2, 2);"
        "CREATE TABLE Empty_Table (Name TEXT);");
  }
};

TEST_F(LookupValueTest, ReturnsTheFirstRowsValueAsText) {
  struct Case {
    const char *field, *criteria, *value;
  };
  // Without criteria the first inserted row answers. The date '2025-03-05' reads day/month/year
  // without leading zeros, "5/3/2025". -1 and 0 read "True" and "False". A NULL or no matching row
  // gives "".
  const Case cases[] = {
      {"Company_Name", "", "Morvale Sdn Bhd"},
      {"Company_Name", "Reg_No = 'r2'", "Second"},
      {"Reg_No", "", ""},
      {"Start_Date", "", "5/3/2025"},
      {"Active", "", "True"},
      {"Active", "Company_Name = 'Second'", "False"},
      {"Rate", "", "12.5"},
      {"Rate", "Company_Name = 'Second'", "0.3"},
      {"Staff", "", "40"},
      {"Company_Name", "Company_Name = 'none'", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LookupValue(c.field, "SA_Company_Profile", c.criteria), c.value) << c.field << " " << c.criteria;
  EXPECT_EQ(LookupValue("Name", "Empty_Table", ""), "");
}

// After the attendance connection is closed, the upper-case tag throws. The same letters in lower
// case still return the company row.
TEST_F(LookupValueTest, ErrorsPassToTheCallerAndTheAttendanceTagNeedsItsConnection) {
  EXPECT_THROW(LookupValue("Name", "Missing_Table", ""), db::DbError);
  EXPECT_THROW(LookupValue("No_Such_Column", "SA_Company_Profile", ""), db::DbError);
  DBConnection::AttendanceConnection().Close();
  EXPECT_THROW(LookupValue("Company_Name", "SA_Company_Profile", "", false, "", "QORSV"), db::DbError);
  EXPECT_EQ(LookupValue("Company_Name", "SA_Company_Profile", "", false, "", "qorsv"), "Morvale Sdn Bhd");
}

}  // namespace
