/*
 * Table-driven checks of ReportFileRules::ChooseReportFile, which maps a request's inputs to the
 * report file to open, or to no file at all. Each Case names the situation, gives the inputs as
 * designated initialisers and states the expected result. One parameterised test runs every suite,
 * and the cases pin down rule order, where comparisons keep case and blanks, and where containment
 * rather than equality decides. A final test checks ReportReadsInput, which tells whether a
 * report's rules consult a given input.
 */
#include <gtest/gtest.h>

#include <optional>

#include "catalogue/ReportFileRules.h"

namespace {

using ReportFileRules::ChooseReportFile;

// Inputs left out of an initialiser keep their default value, so an omitted field counts as empty
// when the rules test it.
struct Case {
  const char* what;
  ReportFileInputs inputs;
  std::optional<QString> file;  // no value: no file is opened
};

// gtest finds this overload by argument-dependent lookup, so a failing parameter is shown by its
// description instead of a byte dump.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class ReportFileChoice : public testing::TestWithParam<Case> {};

TEST_P(ReportFileChoice, PicksTheFileOfTheFirstMatchingRule) {
  const Case& c = GetParam();
  // An empty optional and an optional holding an empty string differ here: the daily bank listing
  // with no Tag expects "", while several rules expect no file at all.
  EXPECT_EQ(ChooseReportFile(c.inputs), c.file) << c.what;
}

// kNoFile marks cases where nothing is to be opened; it converts to an empty
// std::optional<QString> in the Case initialiser.
const std::nullopt_t kNoFile = std::nullopt;

// The EPF type is compared exactly, so lower-case bbcd falls through to the report's own file. A
// Tag left over from another screen does not reach the Tag rows, because the EPF rows decide
// first.
INSTANTIATE_TEST_SUITE_P(
    EpfReturn, ReportFileChoice,
    testing::Values(
        Case{"BBCD type", {.reportName = "Monthly EPF Return", .epfReportType = "BBCD"}, "Borang BBCD.rpt"},
        Case{"type compared with case",
             {.reportName = "Monthly EPF Return", .epfReportType = "bbcd"},
             "Monthly EPF Return.rpt"},
        Case{"left-over Tag does not reach the Tag rows",
             {.reportName = "Monthly EPF Return", .tag = "Home Allotment Report(All)", .epfReportType = "EPF RETURN"},
             "Monthly EPF Return.rpt"}));

// Field2 Employee Listing or Employee Listing A gives the listing file when the Tag is exactly
// Export, and the print file for any other Tag, including lower-case export. The allowance listing
// wins whatever the Tag. Any field2 not matched exactly, whether empty or with a trailing blank,
// gives Employment History.rpt, and a payment-to-disk Tag does not change this.
INSTANTIATE_TEST_SUITE_P(
    EmployeeDetailListing, ReportFileChoice,
    testing::Values(
        Case{"export of the listing",
             {.reportName = "Employee Detail Listing", .tag = "Export", .field2 = "Employee Listing"},
             "Employee Detail Listing.rpt"},
        Case{"export of listing A",
             {.reportName = "Employee Detail Listing", .tag = "Export", .field2 = "Employee Listing A"},
             "Employee Detail Listing.rpt"},
        Case{"print of the listing",
             {.reportName = "Employee Detail Listing", .tag = "Print", .field2 = "Employee Listing"},
             "Employee Detail Listing Print.rpt"},
        Case{"print of listing A",
             {.reportName = "Employee Detail Listing", .tag = "Print", .field2 = "Employee Listing A"},
             "Employee Detail Listing Print.rpt"},
        Case{"Tag compared with case",
             {.reportName = "Employee Detail Listing", .tag = "export", .field2 = "Employee Listing"},
             "Employee Detail Listing Print.rpt"},
        Case{"allowance listing, whatever the Tag",
             {.reportName = "Employee Detail Listing", .tag = "Export", .field2 = "Employee Allowance Listing"},
             "Employee Allowance Listing.rpt"},
        Case{"date joined/ceased",
             {.reportName = "Employee Detail Listing", .field2 = "Date Joined/Ceased Report"},
             "Date Joined Ceased Report.rpt"},
        Case{"empty field", {.reportName = "Employee Detail Listing", .tag = "Print"}, "Employment History.rpt"},
        Case{"trailing blank counts",
             {.reportName = "Employee Detail Listing", .tag = "Export", .field2 = "Employee Listing "},
             "Employment History.rpt"},
        Case{"payment-to-disk Tag does not reach the Tag rows",
             {.reportName = "Employee Detail Listing", .tag = "Online Payment To Disk"},
             "Employment History.rpt"}));

// Each of the four exact Tags picks its own file. An empty Tag, or a home allotment Tag left over
// from another screen, gives no file rather than the report's own.
INSTANTIATE_TEST_SUITE_P(
    HrdfContribution, ReportFileChoice,
    testing::Values(
        Case{"by site",
             {.reportName = "Pembangunan Sumber Manusia - Contribution", .tag = "PembangunanSumberManusiaBySite"},
             "Pembangunan Sumber Manusia - Contribution.rpt"},
        Case{"by state",
             {.reportName = "Pembangunan Sumber Manusia - Contribution",
              .tag = "PembangunanSumberManusiaContributionByState"},
             "Pembangunan Sumber Manusia By State.rpt"},
        Case{"by level",
             {.reportName = "Pembangunan Sumber Manusia - Contribution",
              .tag = "PembangunanSumberManusiaContributionByLevel"},
             "Pembangunan Sumber Manusia By Level.rpt"},
        Case{"listing",
             {.reportName = "Pembangunan Sumber Manusia - Contribution", .tag = "PembangunanSumberManusiaListing"},
             "Penbangunan_Sumber_Listing.rpt"},
        Case{"empty Tag", {.reportName = "Pembangunan Sumber Manusia - Contribution"}, kNoFile},
        Case{"home allotment Tag left over",
             {.reportName = "Pembangunan Sumber Manusia - Contribution", .tag = "Home Allotment Report(All)"},
             kNoFile}));

// Field3 is tested by containment with case kept, so the business-unit text with "(All Sites)"
// after it still matches. A lower-cased text matches nothing and gives no file, as does an empty
// field.
INSTANTIATE_TEST_SUITE_P(
    ManpowerCost, ReportFileChoice,
    testing::Values(
        Case{"business-unit codes with further words",
             {.reportName = "Monthly Manpower Cost Report",
              .field3 = "Monthly Manpower Cost Summary By Business Unit Codes (All Sites)"},
             "Monthly Manpower Cost Summary By Business Unit Codes.rpt"},
        Case{"by position",
             {.reportName = "Monthly Manpower Cost Report", .field3 = "Monthly Manpower Cost Summary By Position"},
             "Monthly Manpower Cost Summary By Position.rpt"},
        Case{"by employee",
             {.reportName = "Monthly Manpower Cost Report", .field3 = "Monthly Manpower Cost Summary By Employee"},
             "Monthly Manpower Cost Summary By Employee.rpt"},
        Case{"containment keeps case",
             {.reportName = "Monthly Manpower Cost Report", .field3 = "monthly manpower cost summary by position"},
             kNoFile},
        Case{"empty field", {.reportName = "Monthly Manpower Cost Report"}, kNoFile}));

// Field3 must equal one of the six texts exactly: "Active Employees Report 10" contains "Active
// Employees Report 1" yet gives no file. A leftover payment-to-disk Tag gives no file either.
INSTANTIATE_TEST_SUITE_P(
    ActiveInactive, ReportFileChoice,
    testing::Values(
        Case{"active 1",
             {.reportName = "Active And Inactive Employees Report", .field3 = "Active Employees Report 1"},
             "Active_Employees_Report_1.rpt"},
        Case{"active 2",
             {.reportName = "Active And Inactive Employees Report", .field3 = "Active Employees Report 2"},
             "Active_Employees_Report_2.rpt"},
        Case{"active 3",
             {.reportName = "Active And Inactive Employees Report", .field3 = "Active Employees Report 3"},
             "Active_Employees_Report_3.rpt"},
        Case{"inactive 1",
             {.reportName = "Active And Inactive Employees Report", .field3 = "Inactive Employees Report 1"},
             "Inactive_Employees_Report_1.rpt"},
        Case{"inactive 2",
             {.reportName = "Active And Inactive Employees Report", .field3 = "Inactive Employees Report 2"},
             "Inactive_Employees_Report_2.rpt"},
        Case{"inactive 3",
             {.reportName = "Active And Inactive Employees Report", .field3 = "Inactive Employees Report 3"},
             "Inactive_Employees_Report_3.rpt"},
        Case{"exact, not contained",
             {.reportName = "Active And Inactive Employees Report", .field3 = "Active Employees Report 10"},
             kNoFile},
        Case{"payment-to-disk Tag left over",
             {.reportName = "Active And Inactive Employees Report", .tag = "Online Payment To Disk"},
             kNoFile}));

// A Tag containing Online Payment To Disk, even with a trailing 2, gives that file ahead of the
// monthly bank listing, the EA/EC rows and the daily bank listing. The containment keeps case, so
// a lower-cased Tag misses it, and the monthly listing then takes the Tag itself as the file name.
// Home allotment falls back to its own file when the Tag is empty.
INSTANTIATE_TEST_SUITE_P(
    TagsOfEveryName, ReportFileChoice,
    testing::Values(Case{"activities tracking",
                         {.reportName = "Home Allotment", .tag = "Home Allotment Activities Tracking Report"},
                         "Home Allotment Activities Tracking Report.rpt"},
                    Case{"allotment report (all)",
                         {.reportName = "Home Allotment", .tag = "Home Allotment Report(All)"},
                         "Home Allotment Report(All).rpt"},
                    Case{"home allotment, empty Tag", {.reportName = "Home Allotment"}, "Home Allotment.rpt"},
                    Case{"payment to disk before the default",
                         {.reportName = "Bank Listing (Monthly)", .tag = "Online Payment To Disk2"},
                         "Online Payment To Disk.rpt"},
                    Case{"payment to disk before the EA/EC rows",
                         {.reportName = "EA/EC Form", .tag = "Online Payment To Disk"},
                         "Online Payment To Disk.rpt"},
                    Case{"payment to disk before the daily bank listing",
                         {.reportName = "Bank Listing (Daily)", .tag = "Online Payment To Disk"},
                         "Online Payment To Disk.rpt"},
                    Case{"containment keeps case",
                         {.reportName = "Bank Listing (Monthly)", .tag = "online payment to disk"},
                         "online payment to disk"}));

// An empty Tag gives the details listing, while Borang E and EA_Form are matched exactly. Any
// other Tag, including lower-case borang e or a single blank, falls to EC Form.rpt, so emptiness
// is tested on the Tag as given, without trimming.
INSTANTIATE_TEST_SUITE_P(
    EaEcForm, ReportFileChoice,
    testing::Values(Case{"empty Tag", {.reportName = "EA/EC Form"}, "EA Datails Report Listing.rpt"},
                    Case{"Borang E", {.reportName = "EA/EC Form", .tag = "Borang E"}, "Borang E.rpt"},
                    Case{"EA form", {.reportName = "EA/EC Form", .tag = "EA_Form"}, "EA Form.rpt"},
                    Case{"EC form", {.reportName = "EA/EC Form", .tag = "EC_Form"}, "EC Form.rpt"},
                    Case{"Borang E compared with case", {.reportName = "EA/EC Form", .tag = "borang e"}, "EC Form.rpt"},
                    Case{"a blank is not empty", {.reportName = "EA/EC Form", .tag = " "}, "EC Form.rpt"}));

// The business-unit export opens one file for any Tag. Race and sex statistics needs field2
// matched with case, or the report's own file is opened. The payroll summary picks its file by
// Tag, and the statutory Tag gives Statutory Payroll Summary.rpt.
INSTANTIATE_TEST_SUITE_P(
    TempDatabaseReports, ReportFileChoice,
    testing::Values(Case{"business-unit export, any Tag",
                         {.reportName = "Business Unit Summary - Export", .tag = "Monthly Statutory Summary"},
                         "Employee Details Export.rpt"},
                    Case{"race and sex statistics",
                         {.reportName = "Position And Sex Statistics", .field2 = "Race And Sex Statistics Report"},
                         "Race And Sex Statistics Report.rpt"},
                    Case{"race and sex compared with case",
                         {.reportName = "Position And Sex Statistics", .field2 = "race and sex statistics report"},
                         "Position And Sex Statistics.rpt"},
                    Case{"payroll summary by BU",
                         {.reportName = "Monthly Payroll Summary", .tag = "Monthly Payroll Summary By BU"},
                         "Monthly Payroll Summary By BU.rpt"},
                    Case{"statutory summary",
                         {.reportName = "Monthly Payroll Summary", .tag = "Monthly Statutory Summary"},
                         "Statutory Payroll Summary.rpt"},
                    Case{"payroll summary by project",
                         {.reportName = "Monthly Payroll Summary", .tag = "Monthly Payroll Summary"},
                         "Monthly Payroll Summary.rpt"}));

// For the by-BU Tag, oldLayoutFlag OLD picks the A layout before field5 is looked at. Otherwise
// field5 exactly Yes gives the export file and anything else gives the plain file. The
// without-detail Tag ignores OLD and splits only on field5. The by-project Tag takes A under OLD
// and export under Yes. Both report names reach the same file for a given Tag, and any other Tag
// gives the report's own file.
INSTANTIATE_TEST_SUITE_P(
    PayslipSummaries, ReportFileChoice,
    testing::Values(
        Case{"by BU, older layout first",
             {.reportName = "Daily PaySlip Summary By Project",
              .tag = "DailyPayslipSummaryByBU",
              .oldLayoutFlag = "OLD",
              .field5 = "Yes"},
             "Daily PaySlip Summary By BU A.rpt"},
        Case{"by BU, export",
             {.reportName = "Monthly PaySlip Summary", .tag = "DailyPayslipSummaryByBU", .field5 = "Yes"},
             "Daily PaySlip Summary By BU Export.rpt"},
        Case{"by BU, export choice compared with case",
             {.reportName = "Monthly PaySlip Summary", .tag = "DailyPayslipSummaryByBU", .field5 = "yes"},
             "Daily PaySlip Summary By BU.rpt"},
        Case{"without detail ignores the older layout",
             {.reportName = "Daily PaySlip Summary By Project",
              .tag = "DailyPayslipSummaryByBUWithoutDetail",
              .oldLayoutFlag = "OLD",
              .field5 = "No"},
             "Daily PaySlip Summary By BU Without Detail.rpt"},
        Case{"without detail, export",
             {.reportName = "Monthly PaySlip Summary", .tag = "DailyPayslipSummaryByBUWithoutDetail", .field5 = "Yes"},
             "Daily PaySlip Summary By BU Without Detail Export.rpt"},
        Case{"by project, older layout",
             {.reportName = "Monthly PaySlip Summary", .tag = "DailyPayslipSummaryByProject", .oldLayoutFlag = "OLD"},
             "Daily PaySlip Summary By Project A.rpt"},
        Case{"by project, export",
             {.reportName = "Daily PaySlip Summary By Project", .tag = "DailyPayslipSummaryByProject", .field5 = "Yes"},
             "Daily PaySlip Summary By Project Export.rpt"},
        Case{"any other Tag",
             {.reportName = "Daily PaySlip Summary By Project", .tag = "Monthly Statutory Summary"},
             "Daily PaySlip Summary By Project.rpt"}));

// Two exact Tags give their files, and without a Tag nothing is opened, not the report's own file.
INSTANTIATE_TEST_SUITE_P(IncentivePay, ReportFileChoice,
                         testing::Values(Case{"by employee",
                                              {.reportName = "Print Incentive Pay", .tag = "Print Incentive Pay"},
                                              "Print Incentive Pay.rpt"},
                                         Case{"by project",
                                              {.reportName = "Print Incentive Pay",
                                               .tag = "Print Incentive Pay By Project"},
                                              "Print Incentive Pay By Project.rpt"},
                                         Case{"empty Tag", {.reportName = "Print Incentive Pay"}, kNoFile}));

// The chosen form must match exactly: Borang 8A opens the report's own file, and the other forms
// open files named after them. A form not yet chosen, or the parenthesised menu caption, gives no
// file.
INSTANTIATE_TEST_SUITE_P(
    SocsoReturn, ReportFileChoice,
    testing::Values(
        Case{"Lampiran A", {.reportName = "Monthly SOCSO Return", .socsoReturnForm = "Lampiran A"}, "Lampiran A.rpt"},
        Case{"Borang 8A",
             {.reportName = "Monthly SOCSO Return", .socsoReturnForm = "Borang 8A"},
             "Monthly SOCSO Return.rpt"},
        Case{"SIP", {.reportName = "Monthly SOCSO Return", .socsoReturnForm = "SIP"}, "SIP.rpt"},
        Case{"without revenue",
             {.reportName = "Monthly SOCSO Return", .socsoReturnForm = "Monthly SOCSO Return Without Revemue"},
             "Monthly SOCSO Return Without Revemue.rpt"},
        Case{"SIP without revenue",
             {.reportName = "Monthly SOCSO Return", .socsoReturnForm = "SIP Without Revemue"},
             "SIP Without Revemue.rpt"},
        Case{"no form chosen yet", {.reportName = "Monthly SOCSO Return"}, kNoFile},
        Case{"menu caption is not a form",
             {.reportName = "Monthly SOCSO Return", .socsoReturnForm = "Borang 8A (Without Revemue)"},
             kNoFile}));

// The province is searched for sarawak without regard to case, so both SARAWAK and "Kuching,
// sarawak" give the report's own file. Any other province, or none, gives the Selangor file.
INSTANTIATE_TEST_SUITE_P(
    ZakatReturn, ReportFileChoice,
    testing::Values(Case{"Sarawak company",
                         {.reportName = "Monthly Zakat Return", .companyProvince = "SARAWAK"},
                         "Monthly Zakat Return.rpt"},
                    Case{"province in lower case",
                         {.reportName = "Monthly Zakat Return", .companyProvince = "Kuching, sarawak"},
                         "Monthly Zakat Return.rpt"},
                    Case{"no profile row", {.reportName = "Monthly Zakat Return"}, "Monthly Zakat Return Selangor.rpt"},
                    Case{"other province",
                         {.reportName = "Monthly Zakat Return", .companyProvince = "Sabah"},
                         "Monthly Zakat Return Selangor.rpt"}));

// The Tag is used as the file name itself. An empty Tag yields an empty name, not no file, which
// LocateReportFile then resolves to the Report folder and reports as Unreadable.
INSTANTIATE_TEST_SUITE_P(
    DailyBankListing, ReportFileChoice,
    testing::Values(
        Case{"listing", {.reportName = "Bank Listing (Daily)", .tag = "Bank Listing.rpt"}, "Bank Listing.rpt"},
        Case{"listing B", {.reportName = "Bank Listing (Daily)", .tag = "Bank Listing B.rpt"}, "Bank Listing B.rpt"},
        Case{"empty Tag names no file", {.reportName = "Bank Listing (Daily)"}, ""}));

// The monthly listing prints the layout its print screen asked for, as the
// daily one does; its launcher's own file is never opened.
INSTANTIATE_TEST_SUITE_P(
    MonthlyBankListing, ReportFileChoice,
    testing::Values(
        Case{"listing", {.reportName = "Bank Listing (Monthly)", .tag = "Bank Listing.rpt"}, "Bank Listing.rpt"},
        Case{"listing B", {.reportName = "Bank Listing (Monthly)", .tag = "Bank Listing B.rpt"}, "Bank Listing B.rpt"}));

// The report name plus .rpt is the fallback when no rule matches. Names are matched exactly, so
// "monthly epf return" skips the EPF rule even with type BBCD, and a trailing blank is kept in the
// file name.
INSTANTIATE_TEST_SUITE_P(
    DefaultFile, ReportFileChoice,
    testing::Values(
        Case{"named report", {.reportName = "Daily PaySlip", .tag = "Print"}, "Daily PaySlip.rpt"},
        Case{"temporary-database report", {.reportName = "Monthly Variance Report"}, "Monthly Variance Report.rpt"},
        Case{"unknown name", {.reportName = "Some New Report"}, "Some New Report.rpt"},
        Case{"name compared with case",
             {.reportName = "monthly epf return", .epfReportType = "BBCD"},
             "monthly epf return.rpt"},
        Case{"trailing blank in the name",
             {.reportName = "Monthly Zakat Return ", .companyProvince = "Selangor"},
             "Monthly Zakat Return .rpt"}));

// ReportReadsInput takes a pointer to a ReportFileInputs member, so a caller can skip reading the
// province or the EPF type unless the named report's rules look at it. Here the zakat return reads
// only the province and the EPF return only the EPF type.
TEST(ReportFileRulesInputs, CostlyInputsAreReadOnlyForTheReportsThatTestThem) {
  using ReportFileRules::ReportReadsInput;
  EXPECT_TRUE(ReportReadsInput("Monthly Zakat Return", &ReportFileInputs::companyProvince));
  EXPECT_TRUE(ReportReadsInput("Monthly EPF Return", &ReportFileInputs::epfReportType));
  EXPECT_FALSE(ReportReadsInput("Monthly EPF Return", &ReportFileInputs::companyProvince));
  EXPECT_FALSE(ReportReadsInput("Monthly Zakat Return", &ReportFileInputs::epfReportType));
  EXPECT_FALSE(ReportReadsInput("Daily PaySlip", &ReportFileInputs::companyProvince));
}

}  // namespace
