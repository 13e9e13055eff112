/*
 * Fills the demo company's reference and setup tables: organisation codes, banks, people codes,
 * pay elements with their taxability, monthly tax schedules, report lists, the company profile,
 * users and access rights, and the field lists of the export and variance reports. WriteMasterData
 * calls one writer per group in a fixed order. Each writer opens a RowWriter per table and inserts
 * rows from the reference catalogue or from literal values, position by position against its
 * column list. The business-unit summary fields written last are the rows that WriteExportDemo's
 * profiles look up by caption.
 */
#include "MasterData.h"

#include <vector>

#include "Money.h"
#include "Reference.h"
#include "RowWriter.h"
#include "Statutory.h"

namespace demo {
namespace {

using reference::CodeName;

const QString kOrganisationId = QStringLiteral("DPE08012345");

// Two-column code and description table; only the code column's name varies between tables.
void WriteCodes(db::Connection& connection, const QString& table, const QString& codeColumn,
                const std::vector<CodeName>& rows) {
  RowWriter writer(connection, table, {codeColumn, "Description"});
  for (const CodeName& row : rows) writer.Insert({row.code, row.description});
}

// Single-column table, one row per value in list order.
void WriteList(db::Connection& connection, const QString& table, const QString& column, const QStringList& values) {
  RowWriter writer(connection, table, {column});
  for (const QString& value : values) writer.Insert({value});
}

// Business units, levels, grades and positions carry extra columns (IDD, Ranking,
// Employment_Level_Code), so each uses its own RowWriter instead of WriteCodes. Grades refer to
// employment levels by code.
void WriteOrganisation(db::Connection& connection) {
  RowWriter units(connection, "Category", {"Category_Code", "Description", "IDD"});
  for (const auto& unit : reference::BusinessUnits()) units.Insert({unit.code, unit.description, unit.idd});
  WriteCodes(connection, "Project", "Project_Code", reference::Projects());
  WriteCodes(connection, "Group", "Group_Code", reference::Groups());

  RowWriter levels(connection, "Employment_Level", {"Employment_Level_Code", "Description", "Ranking"});
  for (const auto& level : reference::EmploymentLevels()) levels.Insert({level.code, level.description, level.ranking});
  RowWriter grades(connection, "Grade", {"Grade_Code", "Description", "Employment_Level_Code"});
  for (const auto& grade : reference::Grades()) grades.Insert({grade.code, grade.description, grade.employmentLevel});
  RowWriter positions(connection, "Position", {"Position_Code", "Position_Description"});
  for (const auto& position : reference::Positions()) positions.Insert({position.code, position.description});

  WriteCodes(connection, "Pay_Mode", "Pay_Mode", {{"D", "Daily"}, {"M", "Monthly"}});
  // The pay type codes come from reference constants instead of literals, so rows keyed by those
  // constants match these codes.
  WriteCodes(connection, "Pay_Type", "Pay_Type",
             {{reference::kPayTypeCash, "CASH"}, {reference::kPayTypeBank, "BANK"}, {reference::kPayTypeCheque, "CHEQUE"}});
}

void WriteBanks(db::Connection& connection) {
  RowWriter banks(connection, "Bank",
                  {"Bank_Code", "Description", "Online_Bank_Code", "ACH_Code", "Rounting_ID", "Is_Company_Bank_Account",
                   "File_Format", "Bank_Account_No", "Company_Bank_ID", "Account_Name", "Contact_Person", "Contact_No",
                   "State_Code"});
  // The serial counts every bank, not only company ones, so a company bank's generated numbers
  // depend on its position in reference::Banks().
  int serial = 0;
  for (const auto& bank : reference::Banks()) {
    ++serial;
    if (bank.companyAccount) {
      // For the third bank with accountDigits 10, the account is 5123 followed by 3*1379+4001 =
      // 8138 padded to 6 digits, giving 5123008138, and the ID is CB0003. The pad width is a
      // minimum, not a cut: a longer number makes the account longer than accountDigits.
      banks.Insert({bank.code, bank.description, bank.onlineCode, bank.achCode, bank.routingId, "YES", "CSV",
                    QString("5123%1").arg(serial * 1379 + 4001, bank.accountDigits - 4, 10, QChar('0')),
                    QString("CB%1").arg(serial, 4, 10, QChar('0')), "DEMO PLANTATION & ENGINEERING SDN BHD",
                    "LIM SOON HOCK", "082-333888", "13"});
    } else {
      // A bank without a company account keeps only its identifying codes; its company-account
      // columns are empty strings and Is_Company_Bank_Account is NO.
      banks.Insert({bank.code, bank.description, bank.onlineCode, bank.achCode, bank.routingId, "NO", "", "", "", "",
                    "", "", ""});
    }
  }
}

// Each nationality's Country_Code comes from reference::NationalityCountryCode, and each race
// carries the code of its race category.
void WritePeopleCodes(db::Connection& connection) {
  RowWriter nationalities(connection, "Nationality", {"Nationality_Code", "Country_Code", "Description"});
  for (const auto& nationality : reference::Nationalities())
    nationalities.Insert(
        {nationality.code, reference::NationalityCountryCode(nationality.code), nationality.description});
  WriteCodes(connection, "Tax_Area", "Tax_Area_Code", reference::TaxAreas());
  WriteCodes(connection, "Race_Category", "Race_Category_Code", reference::RaceCategories());
  RowWriter races(connection, "Race", {"Race_Code", "Description", "Category_Code"});
  for (const auto& race : reference::Races()) races.Insert({race.code, race.description, race.category});
}

void WritePayElements(db::Connection& connection) {
  WriteCodes(connection, "Advance_Type", "Advance_Code", reference::AdvanceTypes());
  WriteCodes(connection, "Allowance_Type", "Allowance_Code", reference::AllowanceTypes());
  WriteCodes(connection, "Bonus_Type", "Bonus_Code", reference::BonusTypes());
  RowWriter overtime(connection, "OT_Type", {"OT_Code", "Description", "Rate"});
  for (const auto& type : reference::OvertimeTypes()) overtime.Insert({type.code, type.description, type.rate});
  WriteCodes(connection, "Leave_Pay_Type", "LP_Code", reference::LeavePayTypes());
  WriteCodes(connection, "Adjust_Pay_Type", "AP_Code", reference::AdjustPayTypes());

  // Which payslip line kinds are taxable.
  RowWriter statutory(connection, "tblStatutory", {"Pay_Code", "Pay_Type", "Description", "TAX"});
  statutory.Insert({"BASIC", "Basic Pay", "Basic Pay", "YES"});
  for (const auto& type : reference::OvertimeTypes()) statutory.Insert({type.code, "Overtime", type.description, "YES"});
  // Among allowances, only codes listed in reference::TaxFreeAllowances() are written as NO. Apart
  // from those, advances are the only kind marked non-taxable.
  for (const auto& type : reference::AllowanceTypes())
    statutory.Insert({type.code, "Allowance", type.description,
                      reference::TaxFreeAllowances().contains(type.code) ? "NO" : "YES"});
  for (const auto& type : reference::BonusTypes()) statutory.Insert({type.code, "Bonus Pay", type.description, "YES"});
  for (const auto& type : reference::LeavePayTypes()) statutory.Insert({type.code, "Leave Pay", type.description, "YES"});
  for (const auto& type : reference::AdjustPayTypes())
    statutory.Insert({type.code, "Adjust Pay", type.description, "YES"});
  for (const auto& type : reference::AdvanceTypes()) statutory.Insert({type.code, "Advance", type.description, "NO"});
}

// The monthly tax schedules, by RM50 bands of the monthly tax base (pay after
// EPF), one column per tax category.
void WriteTaxTables(db::Connection& connection) {
  constexpr int kBandWidth = 50;
  constexpr int kHighestBase = 30000;
  // Bands start at 1, 51, 101 and so on up to 29951, the last start not above 30000. That makes
  // 600 bands per table, each covering From to From+49 (the last is 29951 to 30000).
  constexpr int kMostChildren = 10;
  QStringList columns{"From", "To", "Single", "MWoman"};
  for (int c = 0; c <= kMostChildren; ++c) columns << QString("MMWW%1").arg(c);
  for (int c = 0; c <= kMostChildren; ++c) columns << QString("MMNWW%1").arg(c);
  // Both tables receive identical rows; each row has 26 values to match the 26 columns (4 fixed
  // plus two runs of 11).
  for (const QString& table : {QString("TAX_Table"), QString("TAX_Table_New")}) {
    RowWriter writer(connection, table, columns);
    for (int from = 1; from <= kHighestBase; from += kBandWidth) {
      // Each band's tax is computed at its lower bound only: the 51 to 100 band is taxed on a
      // normal remuneration of RM51.
      auto tax = [from](bool spouseRelief, int children) {
        statutory::MonthlyTaxInput input;
        input.normalRemuneration = Ringgit(from);
        input.spouseRelief = spouseRelief;
        input.children = children;
        return ToRinggit(statutory::MonthlyTax(input));
      };
      // Single and MWoman both get the tax with no spouse relief and no children, so those two
      // columns always hold equal values.
      QVariantList row{from, from + kBandWidth - 1, tax(false, 0), tax(false, 0)};
      // The first run of child columns has no spouse relief, for 0 to 10 children; the second run
      // repeats the counts with spouse relief.
      for (int c = 0; c <= kMostChildren; ++c) row << tax(false, c);
      for (int c = 0; c <= kMostChildren; ++c) row << tax(true, c);
      writer.Insert(row);
    }
  }
}

void WriteLists(db::Connection& connection) {
  WriteList(connection, "Monthly_EPF_Return", "TYPE", {"EPF RETURN", "BBCD"});
  WriteList(connection, "SSP_Yes_No", "Description", {"Yes", "No"});
  WriteList(connection, "Active_Inactive_Status", "Status", {"Active", "Inactive"});
  RowWriter types(connection, "Active_Inactive_Type", {"Active_Inactive", "Report"});
  // Writes six rows, Report 1 to 3 for each status; for example, "Inactive Employees Report 2".
  for (const QString& status : {QString("Active"), QString("Inactive")})
    for (int n = 1; n <= 3; ++n) types.Insert({status, QString("%1 Employees Report %2").arg(status).arg(n)});
  WriteList(connection, "Employee_Listing_Type", "Employee_Listing",
            {"Employee Listing", "Employee Listing A", "Employee Allowance Listing", "Employment History Listing"});
  // IDD values are given explicitly, 1 to 4, not taken from row order.
  RowWriter manpower(connection, "Report_Monthly_Manpower_Cost", {"IDD", "Report_Name"});
  manpower.Insert({1, "Monthly Manpower Cost Summary By Business Unit Codes"});
  manpower.Insert({2, "Monthly Manpower Cost Summary By Position"});
  manpower.Insert({3, "Monthly Manpower Cost Summary By Employee"});
  // The group's report: the business units of this company and its sister.
  manpower.Insert({4, "Monthly Manpower Cost Summary By Business Unit Codes - Merge"});
  WriteList(connection, "tblStatistic_Report", "Report_Name", {"Race And Sex Statistics Report"});
  WriteList(connection, "OT_INC", "OT_INC", {"OT", "INC"});
}

// Writes one profile row keyed by companyCode. Values follow the column list by position, so a new
// column needs its value at the same index. Tax_Code and Kuching_Tax_Code hold the same number.
void WriteCompanyProfile(db::Connection& connection, const QString& companyCode) {
  RowWriter profile(connection, "SA_Company_Profile",
                    {"Company_Id", "Company_Name", "Company_Address_Line_1", "Company_Address_Line_2",
                     "Company_Address_Line_3", "Company_Address_Province", "Company_Registration_Number",
                     "Contact_Telephone_1", "Person_In_Charge", "IC_No", "Position", "EPF_Code", "SOCSO_Code",
                     "BF_Code", "Tax_Code", "Kuching_Tax_Code", "Kuching_Address", "Kuala_Lumpur_Tax_Code",
                     "Kuala_Lumpur_Address", "Kota_Kinabalu_Tax_Code", "Kota_Kinabalu_Address", "Over_Limit_Tax_Rate",
                     "QORSV_Path"});
  // Line 2 is the company's organisation id at its banks: it names the RHB
  // BulkPay file, fills HSBC's 11-character Connect ID and heads the Maybank
  // and CIMB files, so it is a short code of letters and digits. The street
  // stands with the state.
  profile.Insert({companyCode, "DEMO PLANTATION & ENGINEERING SDN BHD", "LOT 1234, JALAN DATUK ABANG ABDUL RAHIM",
                  kOrganisationId, "3184007215", "KAWASAN PERINDUSTRIAN PENDING, 93450 KUCHING, SARAWAK", "200801012345",
                  "082-333888", "LIM SOON HOCK", "700415-13-5021", "FINANCE MANAGER", "012345678", "E1300012345P",
                  "BTM-KCH-00123", "E 9123456708", "E 9123456708",
                  "LEMBAGA HASIL DALAM NEGERI, BANGUNAN SULTAN ISKANDAR, JALAN SIMPANG TIGA, 93300 KUCHING, SARAWAK",
                  "E 9123456716",
                  "LEMBAGA HASIL DALAM NEGERI, KOMPLEKS KERAJAAN JALAN DUTA, 50600 KUALA LUMPUR",
                  "E 9123456724",
                  "LEMBAGA HASIL DALAM NEGERI, JALAN TUNKU ABDUL RAHMAN, 88600 KOTA KINABALU, SABAH", 30.0, ""});
}

// The admin user is written with cid "*", while clerk1 is tied to companyCode and to pay mode M.
void WriteUsersAndSettings(db::Connection& connection, const QString& companyCode, const QDateTime& now) {
  RowWriter users(connection, "SA_Users", {"cid", "User_Id", "User_Name", "Pay_Mode"});
  users.Insert({"*", "admin", "Administrator", "B"});
  users.Insert({companyCode, "clerk1", "Payroll Clerk (Monthly)", "M"});

  // clerk1 sees two business units and one grade.
  RowWriter rights(connection, "tblBU_Control", {"User_ID", "Category_Type", "Category_Code"});
  rights.Insert({"clerk1", "Payroll Station", "KCH"});
  rights.Insert({"clerk1", "Payroll Station", "MRI"});
  rights.Insert({"clerk1", "Grade", "G5"});

  RowWriter parameters(connection, "tblSystem_Parameter",
                       {"Allow_Access_Control", "Att_Period_From", "Att_Period_To", "Annual_Gross_Remuneration",
                        "ShowMTDMoreThan0"});
  // All system parameters form one row. The attendance period bounds are strings, while
  // Annual_Gross_Remuneration is a double.
  parameters.Insert({"YES", "21", "20", 34000.0, "YES"});

  RowWriter clock(connection, "SA_SYSTEM_DATETIME", {"System_DateTime"});
  // Stores the caller's now, so runs given the same now write the same clock value.
  clock.Insert({now});

  RowWriter persons(connection, "tblPerson_In_Charge",
                    {"Name", "IC_No", "Position", "Contact_No", "Fax_No", "Email_No", "Tax_Code", "IDD"});
  // The IDD values 1 to 4 are set by hand; the screen assignments below refer to these people by
  // Name, so a renamed person must be renamed there too.
  persons.Insert({"ZORV KELU ANIX", "680921-13-5233", "HUMAN RESOURCE MANAGER", "082-333801", "082-333899",
                  "zorv.anix@demo.com.my", "SG 10234567080", 1});
  persons.Insert({"LIM SOON HOCK", "700415-13-5021", "FINANCE MANAGER", "082-333802", "082-333899",
                  "soonhock.lim@demo.com.my", "SG 10345678090", 2});
  persons.Insert({"NORAINI BINTI HASSAN", "820607-13-5442", "PAYROLL EXECUTIVE", "082-333803", "082-333899",
                  "noraini.hassan@demo.com.my", "SG 20456789010", 3});
  persons.Insert({"JOSEPH ANAK NYAGANG", "790112-52-5317", "ESTATE MANAGER", "088-212300", "088-212399",
                  "joseph.nyagang@demo.com.my", "SG 10567890120", 4});

  RowWriter screens(connection, "tblPerson_In_Charge_Screen", {"Screen_Type", "Name"});
  const QStringList screenTypes{"TAX", "EPF", "SOCSO", "BF", "ZAKAT", "EA FORM", "BANK MONTHLY", "BANK DAILY",
                                 "PAYMENT LISTING"};
  for (const QString& screen : screenTypes)
    screens.Insert({screen, screen == "TAX" || screen == "EA FORM" ? "LIM SOON HOCK" : "ZORV KELU ANIX"});
}

// The fields the business-unit summary export offers: its work table's columns.
void WriteExportFields(db::Connection& connection) {
  // Fields are written in list order with IDs from 1 upward. Each Hidden_Parameter is the caption
  // in brackets; for example, "Pay Date" becomes "[Pay Date]".
  static const QStringList fields{
      "PaySlip No", "Pay Date", "Pay Mode", "Business Unit", "Business Unit Description", "Employee No",
      "Employee Name", "Project Code", "Project Description", "Position Description", "Basic", "Overtime",
      "Allowance", "Bonus", "LeavePay", "AdjPay", "Others", "Gross", "Advance", "TaxAfterZakat", "CP38", "EESEPF",
      "EEREPF", "TotalEPF", "EESSOCSO", "EERSOCSO", "TotalSOCSO", "BF", "ThisZakat", "Deduction", "TotalDeduction",
      "NettPay", "DefaultICNo", "New IC No", "Old IC No", "Passport No", "Passport Date Of Issue",
      "Passport Date Of Expire", "Sex", "DOB", "Place Of Birth", "Nationality", "Race", "Race Category",
      "Category Code", "Religion", "Address", "Mailing Address", "Tel No", "Employee Tel Office", "Employee HP",
      "Employee EMail Address", "Remark", "Marital Status", "No Children", "Commencing Date", "Terminate Date",
      "Transfer Date", "Transfer Remark", "Medical", "Dental", "Leave", "13th Month Bonus", "13th Month Bonus Date",
      "Term Of Contract", "Spouse Work", "Probation", "Point Of Hire", "Point Of Origin", "Pay Type", "Group",
      "Grade", "Bank", "Bank Account No", "Bank Account Name Holder", "Account Holder Old IC",
      "Account Holder New IC", "Foreign Workers", "Overtime Pay", "Pay EPF", "EPF Code", "Pay SOCSO", "SOCSO Code",
      "Pay BF", "BF Code", "Pay Tax", "Tax Code", "Tax Area", "Pay Zakat", "Monthly Zakat", "Zakat Commence Date",
      "Zakat Account", "Spouse Name", "Spouse New NRIC No", "Spouse Old NRIC No", "Spouse Address",
      "Spouse Name Of Employer", "Spouse Occupation", "Spouse Tel No", "Spouse Passport No", "Spouse Tax Area",
      "Spouse Tax Code", "Spouse Qualification and Training", "OnshoreUnit", "OffshoreUnit", "EM Contact Name",
      "EM Address", "EM Telephone No", "FM Contact Name", "FM Date Of Birth", "FM Sex", "FM Relationship",
      "FM Occupation", "FM Child", "FM No Of Child Relief", "EDU School", "EDU Year From", "EDU Year To",
      "EDU Major", "EDU Minor", "EDU Grades", "CT Course Title", "CT Validity From", "CT Validity To",
      "CT Training Institution", "Contract Start Date", "Contract Expiry Date", "Date Joined",
      "Date Due Confirmation", "Date Confirmation", "Currency", "Onshore Rate", "Date Permanent to Contract",
      "Date Contract to Permanent", "Employment Status", "Employment Group", "Date Last Promotion",
      "Date Last Adjustment", "Date Last Renew Contract", "Date Left Service", "Reports To",
      "Date Contract Expiry (1)", "Date Contract Expiry (2)", "Project", "Position", "Term", "History Remark",
      "History Daily Commencing Date", "History Daily Terminate Date", "History Daily Currency",
      "History Daily Onshore Rate", "History Daily Offshore Rate", "History Daily Allowance",
      "History Daily Project", "History Daily Position", "History Daily Insurance", "History Daily Remark"};
  RowWriter writer(connection, "Business_Unit_Summary_Field", {"ID", "Parameter", "Hidden_Parameter", "OneManyField"});
  int id = 0;
  for (const QString& field : fields) writer.Insert({++id, field, "[" + field + "]", ""});
  // Added after the list with the next ID, as the only row whose OneManyField is set (to
  // Allowance). The STAFF export profile names it by caption.
  writer.Insert({++id, "Allowance Details", "[Allowance Details]", "Allowance"});
}

// The variance report's 24 fields in the order of its elements; the ones a
// clerk usually compares start ticked.
void WriteVarianceFields(db::Connection& connection) {
  const std::pair<const char*, bool> fields[] = {
      {"Basic", true},           {"Overtime", true},          {"Bonus", false},
      {"Allowance", true},       {"Adjust Pay", false},       {"Leave Pay", false},
      {"Others", false},         {"Gross Pay", true},         {"Advance", false},
      {"Employee's EPF", true},  {"Employer's EPF", false},   {"Employee's SOCSO", false},
      {"Employer's SOCSO", false}, {"Baitumal Fund", false},  {"Zakat", false},
      {"Tax After Zakat", true}, {"Other Deduction", false},  {"Tax CP38", false},
      {"Total Deduction", true}, {"Nett Pay", true},          {"MTD Tax Base", false},
      {"MTD Tax", false},        {"YTD Gross Pay", false},    {"YTD Tax", false}};
  RowWriter writer(connection, "tblVariance_Report", {"No", "Field_Description", "Selected"});
  int no = 0;
  // No runs 1 to 24 in array order; Selected is -1 for ticked fields and 0 for the rest.
  for (const auto& [description, selected] : fields) writer.Insert({++no, description, selected ? -1 : 0});
}

}  // namespace

// Export fields are written here, so WriteExportDemo's profile details, which copy rows from
// Business_Unit_Summary_Field by caption, find them only after this has run.
void WriteMasterData(db::Connection& connection, const QString& companyCode, const QDateTime& now) {
  WriteOrganisation(connection);
  WriteBanks(connection);
  WritePeopleCodes(connection);
  WritePayElements(connection);
  WriteTaxTables(connection);
  WriteLists(connection);
  WriteCompanyProfile(connection, companyCode);
  WriteUsersAndSettings(connection, companyCode, now);
  WriteExportFields(connection);
  WriteVarianceFields(connection);
}

}  // namespace demo
