#include <QVariant>

#include "LauncherFixture.h"
#include "QtPrint.h"
#include "builders/MonthlyTaxTable.h"
#include "platform/db/DbError.h"

namespace {

// Two schedules of the company's own:
//   TAX_Table (pay months before April 2009): 1001-10000, Single 7;
//   TAX_Table_New: 1001-2000 (Single 10, MWoman 11, MMWW2 22, MMNWW0 30,
//   MMNWW1 31, MMNWW2 32, MMNWW3 33), 2001-2025 (Single 40), 2026-10000
//   (Single 500, the column's highest); an over-limit rate of 25%.
// Employees: ES single; ED divorced woman; EF married woman with children;
// EW married man, wife working, 2 children; EN married man, wife at home,
// 3 children and no family members marked as children; EC the same with one
// child born 15-06-1992 and no relief claimed; ER with that child claiming 2
// reliefs; EL with a child born 29-02-1992; E11 eleven children; O'N single.
const char* const kSchedules[] = {
    "DELETE FROM TAX_Table",
    "DELETE FROM TAX_Table_New",
    "INSERT INTO TAX_Table (\"From\", \"To\", Single) VALUES (1001, 10000, 7)",
    "INSERT INTO TAX_Table_New (\"From\", \"To\", Single, MWoman, MMWW2, MMNWW0, MMNWW1, MMNWW2, MMNWW3) "
    "VALUES (1001, 2000, 10, 11, 22, 30, 31, 32, 33)",
    "INSERT INTO TAX_Table_New (\"From\", \"To\", Single) VALUES (2001, 2025, 40), (2026, 10000, 500)",
    "UPDATE SA_Company_Profile SET Over_Limit_Tax_Rate = 25",
    "INSERT INTO Employee (Employee_No, M_Status, Sex, Wife_Work, No_Children) VALUES "
    "('ES', 'S', 'M', 0, 0), ('ED', 'D', 'F', 0, 2), ('EF', 'M', 'F', 0, 2), ('EW', 'M', 'M', -1, 2), "
    "('EN', 'M', 'M', 0, 3), ('EC', 'M', 'M', 0, 3), ('ER', 'M', 'M', 0, 0), ('EL', 'M', 'M', 0, 0), "
    "('E11', 'M', 'M', -1, 11), ('O''N', 'S', 'M', 0, 0)",
    "INSERT INTO Employee_Family_Members (Employee_No, Date_Of_Birth, Child, No_Of_Child_Relief) VALUES "
    "('EN', '01-01-2000', 'No', 0), ('EC', '15-06-1992', 'Yes', 0), ('ER', '15-06-1992', 'Yes', 2), "
    "('EL', '29-02-1992', 'Yes', NULL)",
};

class MonthlyTaxLookupTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    Launch("Monthly PaySlip");
    for (const char* sql : kSchedules) DBConnection::CompanyConnection().ExecuteNative(sql);
  }
};

TEST_F(MonthlyTaxLookupTest, FindsTheBandAndTheColumnOfTheEmployee) {
  struct Case {
    const char* employee;
    const char* payDate;
    double base;
    double tax;
  };
  const Case cases[] = {
      {"ES", "01-04-2009", 1500, 10},    {"ES", "31-03-2009", 1500, 7},  // the schedule by pay month
      {"ES", "01-04-2009", 2001, 40},    {"ES", "01-04-2009", 2025, 40},
      {"ES", "01-04-2009", 2025.99, 40}, {"ES", "01-04-2009", 2026, 500},
      {"ES", "01-04-2009", 1000, 0},  // below the lowest band
      {"ES", "01-04-2009", 10002, 500}, {"ES", "01-04-2009", 10006, 502},  // 500.5 and 501.5, half to even
      {"ED", "01-04-2009", 1500, 10},    {"EF", "01-04-2009", 1500, 11},
      {"EW", "01-04-2009", 1500, 22},    {"EN", "01-04-2009", 1500, 33},
      {"EC", "15-06-2010", 1500, 31},    {"EC", "16-06-2010", 1500, 30},  // the child turns 18
      {"ER", "15-06-2010", 1500, 32},    {"ER", "16-06-2010", 1500, 32},  // claimed reliefs count at any age
      {"EL", "01-03-2010", 1500, 31},    {"EL", "02-03-2010", 1500, 30},  // 29 February carried to 1 March
      {"E11", "01-04-2009", 1500, 0},  // a category without a column in a band
      {"O'N", "01-04-2009", 1500, 10},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(forms::Forms::get<frmReport>().GetTAXForReport(c.base, c.payDate, c.employee), c.tax)
        << c.employee << " " << c.payDate << " " << c.base;
}

TEST_F(MonthlyTaxLookupTest, WhatCannotBeLookedUpFailsToTheCaller) {
  struct Case {
    const char* employee;
    const char* payDate;
    double base;
  };
  const Case cases[] = {
      {"E11", "01-04-2009", 20000},   // above the bands, a category without a column
      {"NOBODY", "01-04-2009", 1500},  // no employee
      {"ES", "2009-04-01", 1500},      // a pay date of another form
  };
  for (const Case& c : cases)
    EXPECT_THROW(forms::Forms::get<frmReport>().GetTAXForReport(c.base, c.payDate, c.employee), db::DbError) << c.employee;
  DBConnection::CompanyConnection().ExecuteNative("UPDATE Employee_Family_Members SET Date_Of_Birth = '' WHERE Employee_No = 'EC'");
  EXPECT_THROW(forms::Forms::get<frmReport>().GetTAXForReport(1500, "01-04-2009", "EC"), db::DbError);
}

}  // namespace
