// The Baitumal fund return's data step on the demo company: the range as
// "yyyy-MM", the ticked rows' employees, the company, its Baitumal fund
// number and the signatory go to the report by position.
#include <gtest/gtest.h>

#include "LauncherFixture.h"
#include "PassedParameters.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"
#include "returns/frmMonthly_BF_Return.h"

namespace {

using forms::Forms;

struct ListRow {
  QString employeeNo;
  QString month;
  bool ticked;
};

class BaitumalReturnReportsTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    Launch("Monthly BF Return");
    screen = &Forms::get<frmMonthly_BF_Return>();
    screen->txtPay_Period.SetText("01-2025");
    screen->txtPay_Period_To.SetText("06-2025");
    screen->cboSort_By.SetText("Employee No.");
    screen->cboPerson_In_Charge.SetText("LIM SOON HOCK");
  }

  void TearDown() override {
    ReportDeclare::CurrentReport().reset();
    LauncherTest::TearDown();
  }

  void Fill(const std::vector<ListRow>& rows) {
    forms::ListView& list = screen->ListViewAdvance;
    list.ListItems().Clear();
    for (const ListRow& row : rows) {
      forms::ListItem& item = list.ListItems().Add("Name of " + row.employeeNo);
      item.SetSubItems(1, row.employeeNo);
      item.SetSubItems(2, "No");
      item.SetSubItems(3, "No");
      item.SetSubItems(4, row.month);
      item.SetChecked(row.ticked);
    }
  }

  void Request() {
    Forms::get<frmCrystal_Report>().Show();
    Forms::get<frmReport>().OpenReport();
  }

  std::string TickedUnits() const { return screen->TickedBusinessUnits().join(QLatin1Char('|')).toStdString(); }

  frmMonthly_BF_Return* screen = nullptr;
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
