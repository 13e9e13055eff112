/*
 * Runs each record-selection formula the report catalogue writes against the FormulaDatabase
 * fixture in two ways, row-by-row evaluation and as an SQL condition, and expects both to pick
 * exactly the listed rows. Shared formula prefixes, FROM clauses, parameter sets and formula-field
 * definitions are built once and combined per case. Each case carries the table or join to read,
 * the key column that names the chosen rows, and the definitions its formula refers to. One test
 * walks every case in turn, and the scoped trace identifies a failing case by its description and
 * formula text.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "FormulaDatabase.h"
#include "platform/report/formula/FormulaError.h"

namespace {

// The record-selection formulas the report catalogue writes, as it writes
// them (blanks, capitals and all), each run row by row and as SQL on the
// same rows.
struct CatalogueCase {
  // Description shown in the scoped trace, together with the formula text.
  const char* what;
  QString formula;
  // A single table name or a whole join expression, passed as it stands to both selection paths.
  const char* from;
  // Column whose values name the chosen rows; it is qualified with its table where `from` is a
  // join, since several joined tables share column names.
  const char* key;
  // Parameter values, looked up by the name written inside {?...}; a parameter the formula never
  // mentions is simply unused.
  std::vector<std::pair<const char*, QVariant>> parameters;
  // Formula-field definitions, looked up by the name written inside {@...} and given as formula
  // text.
  std::vector<std::pair<const char*, const char*>> formulaFields;
  // Expected keys, comma-joined in text order so that E10 comes before E2; an empty string means
  // no row should be selected.
  const char* rows;
};

// Each prefix ends in "and " so that a case can append the rest of its condition. {@PayDate} is
// defined in kSummaryFields as yyyy-MM-dd text, so the text parameters "2025-03-01" to
// "2025-03-31" form a text range that keeps the month's days in order.
const QString kSummaryStart =
    QString("{View_Monthly_PaySlip_Summary.Pay_Mode} = {?PayMode} and ") + "{@PayDate} in {?PayDateFrom} to {?PayDateTo} and ";
// Compares month-year text with {?PayDate}, which AdvanceParameters sets to "03-2025".
const QString kAdvanceStart = "Totext({Payslip.Pay_Date}, 'MM-yyyy') = {?PayDate} and ";
// IIf gives 1 only when the advance kind's description is in the list, so "= 0" keeps every other
// kind. When the description is Null, IIf falls to its last value 0 and the row stays, which the
// case using kAdvanceWithoutRowFrom relies on.
const QString kAdvanceExclusion = "AND IIf({Advance_Type.Description} in ['Bank Rakyat Loan', 'PTPTN', 'Tabung Haji'], 1, 0) = 0 ";
// {@PayPeriodYearMonth} is the raw date column, so here the range bounds are QDate parameters
// rather than texts.
const QString kMonthsStart = "{@PayPeriodYearMonth} in {?PayPeriodFrom} to {?PayPeriodTo} and ";
const QString kMonthsEmployees = "{View_Licensing_Report.Employee_No} in {?EmployeeNoFrom} to {?EmployeeNoTo}";
const QString kBankStart =
    QString("{View_Bank_Listing.Pay_Mode} = {?PayMode} and ") + "{@PayDate} in {?PayDateFrom} to {?PayDateTo} and ";
// Ends in a blank, as the catalogue writes it, so the bank cases append further conditions after
// it.
const QString kBankEnd = QString("{View_Bank_Listing.Employee_Name} in {?EmpNameFrom} to {?EmpNameTo} and ") +
                         "{View_Bank_Listing.Pay_Type_Description} = {?PayType} ";
// The literal reference R1 opens most payment cases; the apostrophe case writes its own reference
// instead.
const QString kPaymentStart = "{tblPayment_Listing_Details.Payment_Ref_No} = 'R1' ";

// The inner join leaves out payslips whose advance kind has no row, while the left join keeps
// payslips without a voucher row; their voucher is then Null, so "= {?Voucher}" does not select
// them.
constexpr const char* kAdvanceFrom =
    "(Payslip INNER JOIN Advance_Type ON Payslip.Advance_Type = Advance_Type.Advance_Type) "
    "LEFT JOIN Payslip_Detail_Advance ON Payslip.PaySlip_No = Payslip_Detail_Advance.PaySlip_No";
// A1's kind as if its row were deleted: its description is Null.
constexpr const char* kAdvanceWithoutRowFrom =
    "(Payslip LEFT JOIN Advance_Type ON Payslip.Advance_Type = Advance_Type.Advance_Type "
    "AND Advance_Type.Advance_Type <> 'A1') "
    "LEFT JOIN Payslip_Detail_Advance ON Payslip.PaySlip_No = Payslip_Detail_Advance.PaySlip_No";
// Payment rows joined to their payslip so that {Payslip.BU_Code} can be filtered. Keys are the
// payment rows' IDD, so one payslip may appear under several keys.
constexpr const char* kPaymentFrom =
    "tblPayment_Listing_Details INNER JOIN Payslip ON tblPayment_Listing_Details.Payslip_No = Payslip.PaySlip_No";

// GradeFrom and GradeTo are read only by the case with grades; the other summary case leaves them
// unused.
const std::vector<std::pair<const char*, QVariant>> kSummaryParameters = {
    {"PayMode", "D"},         {"PayDateFrom", "2025-03-01"}, {"PayDateTo", "2025-03-31"}, {"EmployeeNoFrom", "E1"},
    {"EmployeeNoTo", "E5"},   {"GradeFrom", "G1"},           {"GradeTo", "G3"}};
const std::vector<std::pair<const char*, const char*>> kSummaryFields = {
    {"PayDate", "Totext({View_Monthly_PaySlip_Summary.Pay_Date}, 'yyyy-MM-dd')"}};
// Date bounds as QDate values, compared with the date column that {@PayPeriodYearMonth} reads.
const std::vector<std::pair<const char*, QVariant>> kMonthsParameters = {{"PayPeriodFrom", QDate(2025, 3, 1)},
                                                                       {"PayPeriodTo", QDate(2025, 3, 31)},
                                                                       {"EmployeeNoFrom", "E1"},
                                                                       {"EmployeeNoTo", "E4"},
                                                                       {"PayMode", "D"}};
const std::vector<std::pair<const char*, const char*>> kMonthsFields = {
    {"PayPeriodYearMonth", "{View_Licensing_Report.Pay_Date}"}};
// EmpNameFrom and EmpNameTo set a wide name range, so the bank cases are decided by their other
// conditions.
const std::vector<std::pair<const char*, QVariant>> kBankParameters = {
    {"PayMode", "M"},          {"PayType", "Bank"},          {"PayDateFrom", "2025-03-01"},
    {"PayDateTo", "2025-03-31"}, {"EmpNameFrom", "00000000"}, {"EmpNameTo", "ZZZZZZZZ"}};
const std::vector<std::pair<const char*, const char*>> kBankFields = {
    {"PayDate", "Totext({View_Bank_Listing.Pay_Date}, 'yyyy-MM-dd')"}};

// The voucher is read only by the cases that write {?Voucher}; the others pass an empty one that
// their formula never looks at.
std::vector<std::pair<const char*, QVariant>> AdvanceParameters(const char* voucher) {
  return {{"PayDate", "03-2025"}, {"Voucher", voucher}};
}
// The pattern is used with like, where * matches any run of characters, so "*" lets every non-Null
// pay mode through.
std::vector<std::pair<const char*, QVariant>> PayMode(const char* pattern) { return {{"PayMode", pattern}}; }

// Fields are listed in CatalogueCase order. Formula texts keep the catalogue's doubled blanks,
// capital keywords and spaces inside lists, so the parser is tested on text exactly as it is
// written.
const std::vector<CatalogueCase> kCases = {
    {"daily payslip summary, no grade",
     kSummaryStart + "{View_Monthly_PaySlip_Summary.Employee_No} in {?EmployeeNoFrom} to {?EmployeeNoTo}",
     "View_Monthly_PaySlip_Summary", "Employee_No", kSummaryParameters, kSummaryFields, "E1,E10,E2,E5"},
    {"daily payslip summary with grades (Null grade, grade in other case)",
     kSummaryStart + "{View_Monthly_PaySlip_Summary.Employee_No} in {?EmployeeNoFrom} to {?EmployeeNoTo} and " +
         "{View_Monthly_PaySlip_Summary.Grade} in {?GradeFrom} to {?GradeTo}",
     "View_Monthly_PaySlip_Summary", "Employee_No", kSummaryParameters, kSummaryFields, "E1,E10"},
    {"monthly advance summary, no voucher, all pay modes",
     kAdvanceStart + "{Payslip.Advance} > 0.00 " + kAdvanceExclusion, kAdvanceFrom, "Payslip.PaySlip_No",
     AdvanceParameters(""), {}, "P1,P6,P7"},
    {"monthly advance summary, a kind without a row is no loan of another list",
     kAdvanceStart + "{Payslip.Advance} > 0.00 " + kAdvanceExclusion, kAdvanceWithoutRowFrom, "Payslip.PaySlip_No",
     AdvanceParameters(""), {}, "P1,P6,P7"},
    {"monthly advance summary, no voucher, pay mode D",
     kAdvanceStart + "{Payslip.Advance} > 0.00 and {Payslip.Pay_Mode} = 'D' " + kAdvanceExclusion, kAdvanceFrom,
     "Payslip.PaySlip_No", AdvanceParameters(""), {}, "P1,P7"},
    {"monthly advance summary, empty pay mode",
     kAdvanceStart + "{Payslip.Advance} > 0.00 and {Payslip.Pay_Mode} = '' " + kAdvanceExclusion, kAdvanceFrom,
     "Payslip.PaySlip_No", AdvanceParameters(""), {}, ""},
    {"monthly advance summary, voucher, all pay modes (missing voucher row is Null)",
     kAdvanceStart + "{Payslip.Advance} > 0.00 and " + "{Payslip_Detail_Advance.Voucher} = {?Voucher} " +
         kAdvanceExclusion,
     kAdvanceFrom, "Payslip.PaySlip_No", AdvanceParameters("V1"), {}, "P1"},
    {"monthly advance summary, voucher and pay mode",
     kAdvanceStart + "{Payslip.Advance} > 0.00 and " +
         "{Payslip_Detail_Advance.Voucher} = {?Voucher} and {Payslip.Pay_Mode} = 'D' " + kAdvanceExclusion,
     kAdvanceFrom, "Payslip.PaySlip_No", AdvanceParameters("V2"), {}, "P7"},
    {"months worked, date parameters, no pay mode", kMonthsStart + kMonthsEmployees, "View_Licensing_Report",
     "Employee_No", kMonthsParameters, kMonthsFields, "E1,E2"},
    {"months worked with pay mode",
     kMonthsStart + "{View_Licensing_Report.Pay_Mode} = {?PayMode} and " + kMonthsEmployees, "View_Licensing_Report",
     "Employee_No", kMonthsParameters, kMonthsFields, "E1"},
    {"employment history, no business units", "{View_Employee_Listing_Employment_History.Pay_Mode} like {?PayMode} ",
     "View_Employee_Listing_Employment_History", "Employee_No", PayMode("D*"), {}, "E1,E2,E4,E6"},
    {"employment history with business units",
     "{View_Employee_Listing_Employment_History.Pay_Mode} like {?PayMode}  and "
     "{View_Employee_Listing_Employment_History.BU}  in ['HQ', 'KL']",
     "View_Employee_Listing_Employment_History", "Employee_No", PayMode("D*"), {}, "E1,E2"},
    {"allowance listing, every pay mode, one business unit",
     "{View_Employee_Allowance_Listing.Pay_Mode} like {?PayMode}  and {View_Employee_Allowance_Listing.BU}  in ['PG']",
     "View_Employee_Allowance_Listing", "Employee_No", PayMode("*"), {}, "E4"},
    {"employee listing, column name with a blank", "{View_Employee_Details.Pay Mode} like {?PayMode} ",
     "View_Employee_Details", "Employee_No", PayMode("M*"), {}, "E3"},
    {"employee listing with business units",
     "{View_Employee_Details.Pay Mode} like {?PayMode}  and {View_Employee_Details.BU}  in ['HQ', 'KL']",
     "View_Employee_Details", "Employee_No", PayMode("D*"), {}, "E1,E2"},
    {"daily bank listing, every filter",
     kPaymentStart + " AND {Payslip.BU_Code} IN [ 'HQ',  'KL']  AND {tblPayment_Listing_Details.Pay_Type} = 'B' " +
         " AND {tblPayment_Listing_Details.Bank} = 'MBB'  AND {tblPayment_Listing_Details.Foreigner_New} = 'N' " +
         " AND {tblPayment_Listing_Details.Amount} >0",
     kPaymentFrom, "tblPayment_Listing_Details.IDD", {}, {}, "L1"},
    {"daily bank listing, amount >=0",
     kPaymentStart + " AND {Payslip.BU_Code} IN [ 'HQ',  'KL']  AND {tblPayment_Listing_Details.Amount} >=0",
     kPaymentFrom, "tblPayment_Listing_Details.IDD", {}, {}, "L1,L2,L3"},
    {"daily bank listing, no business unit ticked",
     kPaymentStart + " AND {tblPayment_Listing_Details.Payment_Ref_No} = ''  AND {tblPayment_Listing_Details.Amount} >0",
     kPaymentFrom, "tblPayment_Listing_Details.IDD", {}, {}, ""},
    {"daily bank listing, reference with an apostrophe",
     "{tblPayment_Listing_Details.Payment_Ref_No} = 'R1''X'  AND {Payslip.BU_Code} IN [ 'HQ']  AND "
     "{tblPayment_Listing_Details.Amount} <0",
     kPaymentFrom, "tblPayment_Listing_Details.IDD", {}, {}, "L6"},
    {"monthly bank listing, every bank but Maybank",
     kBankStart + "not ({View_Bank_Listing.Description} like 'MALAYAN*')  AND " + kBankEnd, "View_Bank_Listing",
     "Employee_No", kBankParameters, kBankFields, "E2,E8"},
    {"monthly bank listing, Maybank only",
     kBankStart + " ({View_Bank_Listing.Description} like 'MALAYAN*')  AND " + kBankEnd, "View_Bank_Listing",
     "Employee_No", kBankParameters, kBankFields, "E1,E3"},
    {"monthly bank listing, not a bank pay type, business units",
     kBankStart + kBankEnd + " and {View_Bank_Listing.Category}  in ['HQ']", "View_Bank_Listing", "Employee_No",
     kBankParameters, kBankFields, "E1,E4,E8"},
};

// One database serves all cases, so no case may change its rows.
TEST(CatalogueFormulaTest, EachFormulaSelectsTheSameRowsEvaluatedAndAsSql) {
  FormulaDatabase database;
  for (const CatalogueCase& c : kCases) {
    SCOPED_TRACE(std::string(c.what) + "\n  formula: " + c.formula.toStdString());
    try {
      // Built inside the try, so a definition that fails to build is reported as a failure of that
      // case alone and the loop goes on to the next.
      const MapDefinitions definitions(c.parameters, c.formulaFields);
      // The evaluation path returns the chosen keys as one text, in the same form as `rows`.
      EXPECT_EQ(database.SelectedByEvaluation(c.formula, definitions, c.from, c.key).toStdString(), c.rows);
      // The SQL path gives no value when the formula cannot be written as a condition.
      const std::optional<QString> bySql = database.SelectedBySql(c.formula, definitions, c.from, c.key);
      // Every catalogue formula must translate; ASSERT returns from the whole test at the first
      // one that does not, so later cases are then not run.
      ASSERT_TRUE(bySql.has_value());
      EXPECT_EQ(bySql->toStdString(), c.rows);
    } catch (const report::formula::FormulaError& e) {
      ADD_FAILURE() << e.Text().toStdString();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

}  // namespace
