/*
 * Checks that HasTimeSheetRateFormula answers YES once tblTimeSheet_Rate_Formula exists, even with
 * no rows, and NO before that or after the company connection is closed.
 */
#include <gtest/gtest.h>

#include "CompanyDatabase.h"
#include "foundation/TimeSheetRateFormula.h"

namespace {

using SystemFunction::HasTimeSheetRateFormula;

class TimeSheetRateFormulaTest : public CompanyDatabaseTest {};

TEST_F(TimeSheetRateFormulaTest, YesWhenTheTableCanBeReadEvenEmptyElseNo) {
  EXPECT_EQ(HasTimeSheetRateFormula(), "NO");
  Exec("CREATE TABLE tblTimeSheet_Rate_Formula (Formula TEXT)");
  EXPECT_EQ(HasTimeSheetRateFormula(), "YES");
  DBConnection::CompanyConnection().Close();
  EXPECT_EQ(HasTimeSheetRateFormula(), "NO");
}

}  // namespace
