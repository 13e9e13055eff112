/*
 * Chooses a report definition file from an ordered table of rules. Each rule tests the report
 * name, the Tag and at most one further input chosen by a pointer to a ReportFileInputs member.
 * The table is built once. ChooseReportFile returns what the first matching row's FileSource
 * gives, or the report name plus ".rpt" when no row matches. ReportReadsInput scans the same table
 * so the reader can skip inputs that no reachable row tests.
 */
#include "catalogue/ReportFileRules.h"

namespace ReportFileRules {
namespace {

using Kind = TextTest::Kind;
using I = ReportFileInputs;

// An Any test holds for every value, including "".
TextTest Any() { return {}; }
TextTest Is(const QString& text) { return {Kind::Is, text}; }
TextTest Contains(const QString& text) { return {Kind::Contains, text}; }
TextTest UpperCasedContains(const QString& text) { return {Kind::UpperCasedContains, text}; }

Rule Named(QStringList names, TextTest tag, QString I::*input, TextTest inputTest, const QString& file) {
  return {std::move(names), std::move(tag), input, std::move(inputTest), FileSource::Named, file};
}
// Without a further input the member pointer is null, and Matches then skips the input test.
Rule Named(QStringList names, TextTest tag, const QString& file) {
  return Named(std::move(names), std::move(tag), nullptr, Any(), file);
}
// A From row leaves fileName empty, because its FileSource supplies the name.
Rule From(QStringList names, TextTest tag, QString I::*input, TextTest inputTest, FileSource source) {
  return {std::move(names), std::move(tag), input, std::move(inputTest), source, {}};
}
Rule From(QStringList names, TextTest tag, FileSource source) {
  return From(std::move(names), std::move(tag), nullptr, Any(), source);
}

const QString kEmployeeDetailListing = QStringLiteral("Employee Detail Listing");
const QString kHrdfContribution = QStringLiteral("Pembangunan Sumber Manusia - Contribution");
const QString kManpowerCost = QStringLiteral("Monthly Manpower Cost Report");
const QString kActiveInactive = QStringLiteral("Active And Inactive Employees Report");
const QString kEaEcForm = QStringLiteral("EA/EC Form");
const QStringList kPayslipSummaries{QStringLiteral("Daily PaySlip Summary By Project"),
                                    QStringLiteral("Monthly PaySlip Summary")};
const QString kIncentivePay = QStringLiteral("Print Incentive Pay");
const QString kPayrollSummary = QStringLiteral("Monthly Payroll Summary");
const QString kSocsoReturn = QStringLiteral("Monthly SOCSO Return");
const QString kZakatReturn = QStringLiteral("Monthly Zakat Return");
// Ends in a space, so joining gives e.g. "Monthly Manpower Cost Summary By Position" and the file
// "Monthly Manpower Cost Summary By Position.rpt".
const QString kManpowerSummary = QStringLiteral("Monthly Manpower Cost Summary By ");

// The names of the first five groups end in a row of their own, so that a
// Tag left over from another request cannot reach the Tag rows after them.
std::vector<Rule> BuildTable() {
  // Order decides between rows that could both hold. For the payslip summaries, Tag
  // "DailyPayslipSummaryByBU" with the "OLD" flag and field5 "Yes" gives "Daily PaySlip Summary By
  // BU A.rpt", because the OLD row comes first. "Monthly Payroll Summary" with an unlisted Tag
  // matches no row and opens "Monthly Payroll Summary.rpt". For the Zakat return, a province
  // "Sarawak" upper-cases to hold "SARAWAK" and opens "Monthly Zakat Return.rpt"; any other
  // province opens the Selangor file. A Named row with Any as its last test ends each group
  // unconditionally.
  return {
      // report names              tag                      further input                  file
      Named({"Monthly EPF Return"}, Any(), &I::epfReportType, Is("BBCD"), "Borang BBCD.rpt"),
      From({"Monthly EPF Return"}, Any(), FileSource::ReportName),

      Named({kEmployeeDetailListing}, Is("Export"), &I::field2, Is("Employee Listing"), "Employee Detail Listing.rpt"),
      Named({kEmployeeDetailListing}, Is("Export"), &I::field2, Is("Employee Listing A"),
            "Employee Detail Listing.rpt"),
      Named({kEmployeeDetailListing}, Any(), &I::field2, Is("Employee Listing"), "Employee Detail Listing Print.rpt"),
      Named({kEmployeeDetailListing}, Any(), &I::field2, Is("Employee Listing A"),
            "Employee Detail Listing Print.rpt"),
      Named({kEmployeeDetailListing}, Any(), &I::field2, Is("Employee Allowance Listing"),
            "Employee Allowance Listing.rpt"),
      Named({kEmployeeDetailListing}, Any(), &I::field2, Is("Date Joined/Ceased Report"),
            "Date Joined Ceased Report.rpt"),
      Named({kEmployeeDetailListing}, Any(), "Employment History.rpt"),

      Named({kHrdfContribution}, Is("PembangunanSumberManusiaBySite"), "Pembangunan Sumber Manusia - Contribution.rpt"),
      Named({kHrdfContribution}, Is("PembangunanSumberManusiaContributionByState"),
            "Pembangunan Sumber Manusia By State.rpt"),
      Named({kHrdfContribution}, Is("PembangunanSumberManusiaContributionByLevel"),
            "Pembangunan Sumber Manusia By Level.rpt"),
      Named({kHrdfContribution}, Is("PembangunanSumberManusiaListing"), "Penbangunan_Sumber_Listing.rpt"),
      From({kHrdfContribution}, Any(), FileSource::NoFile),

      Named({kManpowerCost}, Any(), &I::field3, Contains(kManpowerSummary + "Business Unit Codes"),
            kManpowerSummary + "Business Unit Codes.rpt"),
      Named({kManpowerCost}, Any(), &I::field3, Contains(kManpowerSummary + "Position"),
            kManpowerSummary + "Position.rpt"),
      Named({kManpowerCost}, Any(), &I::field3, Contains(kManpowerSummary + "Employee"),
            kManpowerSummary + "Employee.rpt"),
      From({kManpowerCost}, Any(), FileSource::NoFile),

      Named({kActiveInactive}, Any(), &I::field3, Is("Active Employees Report 1"), "Active_Employees_Report_1.rpt"),
      Named({kActiveInactive}, Any(), &I::field3, Is("Active Employees Report 2"), "Active_Employees_Report_2.rpt"),
      Named({kActiveInactive}, Any(), &I::field3, Is("Active Employees Report 3"), "Active_Employees_Report_3.rpt"),
      Named({kActiveInactive}, Any(), &I::field3, Is("Inactive Employees Report 1"), "Inactive_Employees_Report_1.rpt"),
      Named({kActiveInactive}, Any(), &I::field3, Is("Inactive Employees Report 2"), "Inactive_Employees_Report_2.rpt"),
      Named({kActiveInactive}, Any(), &I::field3, Is("Inactive Employees Report 3"), "Inactive_Employees_Report_3.rpt"),
      From({kActiveInactive}, Any(), FileSource::NoFile),

      Named({}, Is("Home Allotment Activities Tracking Report"), "Home Allotment Activities Tracking Report.rpt"),
      Named({}, Is("Home Allotment Report(All)"), "Home Allotment Report(All).rpt"),
      Named({}, Contains("Online Payment To Disk"), "Online Payment To Disk.rpt"),

      Named({kEaEcForm}, Is(""), "EA Datails Report Listing.rpt"),
      Named({kEaEcForm}, Is("Borang E"), "Borang E.rpt"),

      Named({"Business Unit Summary - Export"}, Any(), "Employee Details Export.rpt"),

      Named({"Position And Sex Statistics"}, Any(), &I::field2, Is("Race And Sex Statistics Report"),
            "Race And Sex Statistics Report.rpt"),

      Named(kPayslipSummaries, Is("DailyPayslipSummaryByBU"), &I::oldLayoutFlag, Is("OLD"),
            "Daily PaySlip Summary By BU A.rpt"),
      Named(kPayslipSummaries, Is("DailyPayslipSummaryByBU"), &I::field5, Is("Yes"),
            "Daily PaySlip Summary By BU Export.rpt"),
      Named(kPayslipSummaries, Is("DailyPayslipSummaryByBU"), "Daily PaySlip Summary By BU.rpt"),
      Named(kPayslipSummaries, Is("DailyPayslipSummaryByBUWithoutDetail"), &I::field5, Is("Yes"),
            "Daily PaySlip Summary By BU Without Detail Export.rpt"),
      Named(kPayslipSummaries, Is("DailyPayslipSummaryByBUWithoutDetail"),
            "Daily PaySlip Summary By BU Without Detail.rpt"),
      Named(kPayslipSummaries, Any(), &I::oldLayoutFlag, Is("OLD"), "Daily PaySlip Summary By Project A.rpt"),
      Named(kPayslipSummaries, Any(), &I::field5, Is("Yes"), "Daily PaySlip Summary By Project Export.rpt"),
      Named(kPayslipSummaries, Any(), "Daily PaySlip Summary By Project.rpt"),

      Named({kIncentivePay}, Is("Print Incentive Pay"), "Print Incentive Pay.rpt"),
      Named({kIncentivePay}, Is("Print Incentive Pay By Project"), "Print Incentive Pay By Project.rpt"),
      From({kIncentivePay}, Any(), FileSource::NoFile),

      Named({kPayrollSummary}, Is("Monthly Payroll Summary By BU"), "Monthly Payroll Summary By BU.rpt"),
      Named({kPayrollSummary}, Is("Monthly Statutory Summary"), "Statutory Payroll Summary.rpt"),

      Named({kSocsoReturn}, Any(), &I::socsoReturnForm, Is("Lampiran A"), "Lampiran A.rpt"),
      Named({kSocsoReturn}, Any(), &I::socsoReturnForm, Is("Borang 8A"), "Monthly SOCSO Return.rpt"),
      Named({kSocsoReturn}, Any(), &I::socsoReturnForm, Is("SIP"), "SIP.rpt"),
      Named({kSocsoReturn}, Any(), &I::socsoReturnForm, Is("Monthly SOCSO Return Without Revemue"),
            "Monthly SOCSO Return Without Revemue.rpt"),
      Named({kSocsoReturn}, Any(), &I::socsoReturnForm, Is("SIP Without Revemue"), "SIP Without Revemue.rpt"),
      From({kSocsoReturn}, Any(), FileSource::NoFile),

      From({kZakatReturn}, Any(), &I::companyProvince, UpperCasedContains("SARAWAK"), FileSource::ReportName),
      Named({kZakatReturn}, Any(), "Monthly Zakat Return Selangor.rpt"),

      From({"Bank Listing (Daily)", "Bank Listing (Monthly)"}, Any(), FileSource::Tag),

      Named({kEaEcForm}, Is("EA_Form"), "EA Form.rpt"),
      Named({kEaEcForm}, Any(), "EC Form.rpt"),
  };
}

// An empty name list matches every report name; otherwise the match is exact and case-sensitive.
bool NameMatches(const Rule& rule, const QString& reportName) {
  return rule.reportNames.isEmpty() || rule.reportNames.contains(reportName, Qt::CaseSensitive);
}

// inputs.*rule.input reads whichever member the row points at, so one rule type can test any of
// the string inputs.
bool Matches(const Rule& rule, const ReportFileInputs& inputs) {
  return NameMatches(rule, inputs.reportName) && rule.tag.Holds(inputs.tag) &&
         (rule.input == nullptr || rule.inputTest.Holds(inputs.*rule.input));
}

}  // namespace

// UpperCasedContains upper-cases only the value, so its text must already be upper case, as
// "SARAWAK" is.
bool TextTest::Holds(const QString& value) const {
  switch (kind) {
    case Kind::Any:
      return true;
    case Kind::Is:
      return value == text;
    case Kind::Contains:
      return value.contains(text, Qt::CaseSensitive);
    case Kind::UpperCasedContains:
      return value.toUpper().contains(text, Qt::CaseSensitive);
  }
  // Reached only for a kind outside the enumerators.
  return false;
}

// Built on the first call and shared afterwards; C++ guarantees the static is initialised once.
const std::vector<Rule>& Table() {
  static const std::vector<Rule> table = BuildTable();
  return table;
}

// A Tag row returns the Tag unchanged, without ".rpt", since the Tag is itself the file name.
std::optional<QString> ChooseReportFile(const ReportFileInputs& inputs) {
  for (const Rule& rule : Table()) {
    if (!Matches(rule, inputs)) continue;
    switch (rule.source) {
      case FileSource::Named:
        return rule.fileName;
      case FileSource::ReportName:
        return inputs.reportName + ".rpt";
      case FileSource::Tag:
        return inputs.tag;
      case FileSource::NoFile:
        return std::nullopt;
    }
  }
  // Example: "Monthly SOCSO Return" can never reach this line because its NoFile row holds for any
  // input, whereas a name in no row, such as "Monthly Payroll Summary" with another Tag, gives
  // "Monthly Payroll Summary.rpt".
  return inputs.reportName + ".rpt";  // a name no row names
}

// Compares member pointers over every row that names the report or names none, whatever its Tag.
// In this table only "Monthly Zakat Return" reads companyProvince and only "Monthly EPF Return"
// reads epfReportType.
bool ReportReadsInput(const QString& reportName, QString ReportFileInputs::*input) {
  for (const Rule& rule : Table())
    if (rule.input == input && NameMatches(rule, reportName)) return true;
  return false;
}

}  // namespace ReportFileRules
