#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "PassedParameters.h"
#include "ReturnReportFixture.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"
#include "returns/frmMonthly_Zakat_Return.h"

namespace {

using forms::Forms;

// The zakat return asked for from its screen on the demo company, a
// Sarawak company whose person in charge LIM SOON HOCK signs.
class ZakatReturnDataStepTest : public ReturnReportTest<frmMonthly_Zakat_Return> {
 protected:
  void SetUp() override {
    ReturnReportTest::SetUp();
    OpenScreen("Monthly Zakat Return", "06-2025");
    screen->txtCheque_No.SetText("CHQ 771204");
    screen->txtName_Bank.SetText("BANK ISLAM");
  }

  static void Company(const QString& sql) { DBConnection::CompanyConnection().ExecuteNative(sql); }
};

const std::vector<ReturnListRow> kRows = {
    {"E01", "1,200.00", true}, {"E02", "9.99", false}, {"E07", "35.50", true}, {"E01", "0.50", true}};

TEST_F(ZakatReturnDataStepTest, ASarawakCompanyGetsTheSixValuesOfItsForm) {
  Fill(kRows);
  Request();

  EXPECT_EQ(PassedParameters(),
            (Parameters{"06-2025", "E01|E07|E01", "DEMO PLANTATION & ENGINEERING SDN BHD",
                        "LOT 1234, JALAN DATUK ABANG ABDUL RAHIM", "FINANCE MANAGER", "Employee No."}));
  const auto& content = Forms::get<frmCrystal_Report>().Content();
  ASSERT_TRUE(content.has_value()) << Forms::get<frmCrystal_Report>().lblNoReport.Caption().toStdString();
  EXPECT_EQ(content->title, "Monthly Zakat Return");
}

// Any state but Sarawak, an empty one included: the Selangor form, whose
// sixth position takes the sort order and then the employer's tax number.
// The total adds the amounts as the list shows them, thousands separated.
TEST_F(ZakatReturnDataStepTest, AnyOtherStateGetsTheFourteenValuesOfTheSelangorForm) {
  for (const char* province : {"SELANGOR", ""}) {
    SCOPED_TRACE(province);
    Company(QStringLiteral("UPDATE SA_Company_Profile SET Company_Address_Province = '%1'").arg(province));
    Fill(kRows);
    Request();

    EXPECT_EQ(PassedParameters(),
              (Parameters{"06-2025", "E01|E07|E01", "DEMO PLANTATION & ENGINEERING SDN BHD",
                          "LOT 1234, JALAN DATUK ABANG ABDUL RAHIM", "FINANCE MANAGER", "E 9123456708", "BANK ISLAM",
                          "CHQ 771204", "3", "1,236.00", "LIM SOON HOCK", "700415-13-5021", "082-333802",
                          "soonhock.lim@demo.com.my"}));
    const auto& content = Forms::get<frmCrystal_Report>().Content();
    ASSERT_TRUE(content.has_value()) << Forms::get<frmCrystal_Report>().lblNoReport.Caption().toStdString();
    EXPECT_EQ(content->title, "Monthly Zakat Return Selangor");
  }
}

// A name that matches nobody gives "" for the signatory's values; a name
// with an apostrophe is found.
TEST_F(ZakatReturnDataStepTest, TheSignatoryIsLookedUpByNameAsAValue) {
  Company("UPDATE SA_Company_Profile SET Company_Address_Province = 'SELANGOR'");
  Company("INSERT INTO tblPerson_In_Charge (Name, IC_No, [Position], Contact_No, Email_No) "
          "VALUES ('MOHD D''SOUZA', '1', 'CLERK', '2', 'd@x')");
  Fill({{"E01", "10.00", true}});
  for (const auto& [name, position, details] :
       std::vector<std::tuple<QString, std::string, Parameters>>{
           {"NOBODY", "", {"", "", "", ""}}, {" MOHD D'SOUZA ", "CLERK", {"MOHD D'SOUZA", "1", "2", "d@x"}}}) {
    screen->cboPerson_In_Charge.SetText(name);
    Request();
    const Parameters passed = PassedParameters();
    ASSERT_EQ(passed.size(), 14u);
    EXPECT_EQ(passed[4], position);
    EXPECT_EQ(Parameters(passed.begin() + 10, passed.end()), details);
  }
}

TEST_F(ZakatReturnDataStepTest, NoTickedRowEndsTheRequestBeforeAnyParameterOrReport) {
  Fill({{"E01", "10.00", false}});
  Request();
  EXPECT_EQ(PassedParameters(), Parameters(6, kNoValue));
  EXPECT_FALSE(Forms::get<frmCrystal_Report>().Content().has_value());
}

}  // namespace
