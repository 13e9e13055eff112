/*
 * Checks that ReadReportFileInputs, given the launcher's values, collects the report name, the
 * launcher's Tag, two SystemFunction globals and the drop-down texts. The second test writes a
 * province into the company profile and expects it back once the report name is the zakat return.
 */
#include <gtest/gtest.h>

#include "LauncherFixture.h"
#include "catalogue/ReportFileInputsReader.h"
#include "launcher/LauncherValuesOf.h"

namespace {

using ReportFileInputsReaderTest = LauncherTest;

TEST_F(ReportFileInputsReaderTest, ReadsTheGlobalsTheTagAndTheLaunchersDropDowns) {
  frmReport& launcher = Launch("Employee Detail Listing");
  launcher.SetTag("Export");
  SystemFunction::OldLayoutFlag = "OLD";
  SystemFunction::SOCSOReturnForm = "SIP";

  const ReportFileInputs inputs = ReadReportFileInputs(Launcher::ValuesOf(launcher));
  // The globals are cleared straight after reading so that later tests in the same process do not
  // start with these values.
  SystemFunction::OldLayoutFlag.clear();
  SystemFunction::SOCSOReturnForm.clear();

  EXPECT_EQ(inputs.reportName, "Employee Detail Listing");
  EXPECT_EQ(inputs.tag, "Export");
  EXPECT_EQ(inputs.oldLayoutFlag, "OLD");
  EXPECT_EQ(inputs.socsoReturnForm, "SIP");
  EXPECT_EQ(inputs.field2, "Employee Listing");
  EXPECT_EQ(inputs.field5, "");  // the screen has no fifth drop-down
  EXPECT_EQ(inputs.companyProvince, "");
}

TEST_F(ReportFileInputsReaderTest, LooksUpTheProvinceOnlyForTheZakatReturn) {
  frmReport& launcher = Launch("Employee Detail Listing");
  DBConnection::CompanyConnection().Execute("UPDATE SA_Company_Profile SET Company_Address_Province = 'Sarawak'");
  SystemFunction::ReportName = "Monthly Zakat Return";

  EXPECT_EQ(ReadReportFileInputs(Launcher::ValuesOf(launcher)).companyProvince, "Sarawak");
}

}  // namespace
