// The Baitumal fund return's data step on the demo company: the range as
// "yyyy-MM", the ticked rows' employees, the company, its Baitumal fund
// number and the signatory go to the report by position.
#include <gtest/gtest.h>

#include "PassedParameters.h"
#include "ReturnReportFixture.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"
#include "returns/frmMonthly_BF_Return.h"

namespace {

using forms::Forms;

class BaitumalReturnReportsTest : public ReturnReportTest<frmMonthly_BF_Return> {
 protected:
  void SetUp() override {
    ReturnReportTest::SetUp();
    OpenScreen("Monthly BF Return", "01-2025");
    screen->txtPay_Period_To.SetText("06-2025");
  }

  std::string TickedUnits() const { return screen->TickedBusinessUnits().join(QLatin1Char('|')).toStdString(); }
};

// An employee ticked in two months stands twice; a number with an
// apostrophe goes as it is.
TEST_F(BaitumalReturnReportsTest, TheReturnGetsTheRangeTheTickedRowsTheCompanyAndTheSignatory) {
  Fill({{"E1", "2025-05", true}, {"NOT-TICKED", "2025-05", false}, {"E1", "2025-06", true}, {"E'2", "2025-06", true}});
  Request();
  EXPECT_EQ(PassedParameters(),
            (Parameters{"2025-01", "E1|E1|E'2", "DEMO PLANTATION & ENGINEERING SDN BHD",
                        "LOT 1234, JALAN DATUK ABANG ABDUL RAHIM", "BTM-KCH-00123", "FINANCE MANAGER", "2025-06",
                        "Employee No.", TickedUnits(), "LIM SOON HOCK"}));
  ASSERT_TRUE(Forms::get<frmCrystal_Report>().Content().has_value());
  EXPECT_EQ(Forms::get<frmCrystal_Report>().Content()->title, "Monthly BF Return");
}

// The signatory is found with blanks around the name ignored and an
// apostrophe in it doubled; a name that matches nobody gives empty values.
TEST_F(BaitumalReturnReportsTest, TheSignatoryIsLookedUpByTheTrimmedName) {
  DBConnection::CompanyConnection().ExecuteNative(
      "INSERT INTO tblPerson_In_Charge (Name, IC_No, [Position]) VALUES ('O''NEIL', '1', 'PAYROLL CLERK')");
  Fill({{"E1", "2025-05", true}});
  const struct {
    const char* box;
    const char* name;
    const char* position;
  } cases[] = {{"  O'NEIL ", "O'NEIL", "PAYROLL CLERK"}, {"NOBODY", "", ""}, {"", "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    screen->cboPerson_In_Charge.SetText(c.box);
    Request();
    const Parameters passed = PassedParameters();
    ASSERT_EQ(passed.size(), 10u);
    EXPECT_EQ(passed[5], c.position);
    EXPECT_EQ(passed[9], c.name);
  }
}

TEST_F(BaitumalReturnReportsTest, NoTickedRowEndsTheRequestBeforeAnyParameterOrReport) {
  Fill({{"E1", "2025-05", false}});
  Request();
  ASSERT_TRUE(ReportDeclare::CurrentReport().has_value());
  EXPECT_EQ(PassedParameters(), Parameters(10, kNoValue));
  EXPECT_FALSE(Forms::get<frmCrystal_Report>().Content().has_value());
}

}  // namespace
