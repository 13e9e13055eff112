/*
 * Builds one INSERT ... SELECT that copies the source view's rows into the staged rows table, with
 * one value per fixed column. Columns() pairs each work-table column with its view field and Form,
 * and ValueOf turns each pair into an SQL expression. Insert joins both lists in the same order
 * and then picks the source: the view without payslips, the whole payslip view, or the payslip
 * view reached through the Payslip table's pay-date range. The clerk's condition is appended after
 * each source's own fixed test.
 */
#include "exports/ExportFixedColumns.h"

#include <QStringList>
#include <vector>

#include "exports/ExportSql.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlText.h"

namespace ExportFixedColumns {
namespace {

// How a source value is written into its column.
enum class Form {
  kAsStored,  // the text as it stands, Null as ""
  kTrimmed,   // the text without blanks at either end, Null as ""
  kNumber,    // the number as it stands; Null stays empty
  kAmount,    // a payslip amount: the number, or 0 without payslips
  kYesNo,     // a Yes/No field as the words "True" and "False", Null as ""
};

// One row of the column table: both names are plain text, and each passes through ExportSql::Name
// as the statement is built.
struct FixedColumn {
  const char* column;  // in the work table
  const char* field;   // in the source view
  Form form;
};

// Short aliases so each row of the table below fits on one line; they hold the same values as
// Form's members.
constexpr Form kAsStored = Form::kAsStored;
constexpr Form kTrimmed = Form::kTrimmed;
constexpr Form kNumber = Form::kNumber;
constexpr Form kAmount = Form::kAmount;
constexpr Form kYesNo = Form::kYesNo;

// The 105 fixed columns in their order, each with its source field and form.
const std::vector<FixedColumn>& Columns() {
  // Built once, on the first call, and kept for the rest of the run; the order here is the order
  // of both the INSERT's column list and its SELECT's values.
  static const std::vector<FixedColumn> columns = {
      {"PaySlip No", "Payslip_No", kAsStored},
      {"Pay Date", "Pay_Date", kAsStored},
      {"Pay Mode", "Pay_Mode", kAsStored},
      {"Business Unit", "Business_Unit", kAsStored},
      {"Business Unit Description", "Business_Unit_Description", kAsStored},
      {"Employee No", "Employee_No", kTrimmed},
      {"Employee Name", "Employee_Name", kTrimmed},
      {"Project Code", "Project_Code", kTrimmed},
      {"Project Description", "Project_Description", kTrimmed},
      {"Position Description", "Position_Description", kTrimmed},
      {"Basic", "Basic", kAmount},
      {"Overtime", "Overtime", kAmount},
      {"Allowance", "Allowance", kAmount},
      {"Bonus", "Bonus", kAmount},
      {"LeavePay", "LeavePay", kAmount},
      {"AdjPay", "AdjPay", kAmount},
      {"Others", "Others", kAmount},
      {"Gross", "Gross", kAmount},
      {"Advance", "Advance", kAmount},
      {"TaxAfterZakat", "TaxAfterZakat", kAmount},
      {"CP38", "CP38", kAmount},
      {"EESEPF", "EESEPF", kAmount},
      {"EEREPF", "EEREPF", kAmount},
      {"TotalEPF", "TotalEPF", kAmount},
      {"EESSOCSO", "EESSOCSO", kAmount},
      {"EERSOCSO", "EERSOCSO", kAmount},
      {"TotalSOCSO", "TotalSOCSO", kAmount},
      {"BF", "BF", kAmount},
      {"ThisZakat", "ThisZakat", kAmount},
      {"Deduction", "Deduction", kAmount},
      {"TotalDeduction", "TotalDeduction", kAmount},
      {"NettPay", "NettPay", kAmount},
      {"DefaultICNo", "DefaultICNo", kTrimmed},
      {"New IC No", "New_IC_No", kTrimmed},
      {"Old IC No", "Old_IC_No", kTrimmed},
      {"Passport No", "Passport_No", kTrimmed},
      {"Passport Date Of Issue", "Passport_Date_Of_Issue", kTrimmed},
      {"Passport Date Of Expire", "Passport_Date_Of_Expire", kAsStored},
      {"Sex", "Sex", kAsStored},
      {"DOB", "DOB", kTrimmed},
      {"Place Of Birth", "Place_Of_Birth", kAsStored},
      {"Nationality", "Nationality", kTrimmed},
      {"Race", "Race", kTrimmed},
      {"Race Category", "Race_Category", kTrimmed},
      {"Category Code", "Category_Code", kTrimmed},
      {"Religion", "Religion", kTrimmed},
      {"Address", "Address", kTrimmed},
      {"Mailing Address", "Mailing_Address", kTrimmed},
      {"Tel No", "Tel_No", kTrimmed},
      {"Employee Tel Office", "Employee_Tel_Office", kTrimmed},
      {"Employee HP", "Employee_HP", kTrimmed},
      {"Employee EMail Address", "Employee_EMail_Address", kTrimmed},
      {"Remark", "Remark", kTrimmed},
      {"Marital Status", "M_Status", kTrimmed},
      {"No Children", "No_Children", kNumber},
      {"Commencing Date", "Commencing_Date", kAsStored},
      {"Terminate Date", "Terminate_Date", kAsStored},
      {"Transfer Date", "Transfer_Date", kAsStored},
      {"Transfer Remark", "Transfer_Remark", kTrimmed},
      {"Medical", "Medical", kAsStored},
      {"Dental", "Dental", kAsStored},
      {"Leave", "Leave", kTrimmed},
      {"13th Month Bonus", "13th_Month_Bonus", kAsStored},
      {"13th Month Bonus Date", "13th_Month_Bonus_Date", kAsStored},
      {"Term Of Contract", "Term_Of_Contract", kTrimmed},
      {"Spouse Work", "SpouseWork", kYesNo},
      {"Probation", "Probation", kTrimmed},
      {"Point Of Hire", "Point_Of_Hire", kTrimmed},
      {"Point Of Origin", "Point_Of_Origin", kTrimmed},
      {"Pay Type", "Pay_Type", kAsStored},
      {"Group", "Group", kTrimmed},
      {"Grade", "Grade", kTrimmed},
      {"Bank", "Bank", kTrimmed},
      {"Bank Account No", "Bank_Account_No", kTrimmed},
      {"Bank Account Name Holder", "Bank_Account_Name_Holder", kTrimmed},
      {"Account Holder Old IC", "Account_Holder_Old_IC", kTrimmed},
      {"Account Holder New IC", "Account_Holder_New_IC", kTrimmed},
      {"Foreign Workers", "Foreign_Workers", kYesNo},
      {"Overtime Pay", "Overtime_Pay", kAsStored},
      {"Pay EPF", "Pay_EPF", kAsStored},
      {"EPF Code", "EPF_Code", kTrimmed},
      {"Pay SOCSO", "Pay_SOCSO", kAsStored},
      {"SOCSO Code", "Socso_code", kTrimmed},
      {"Pay BF", "Pay_BF", kAsStored},
      {"BF Code", "BF_Code", kTrimmed},
      {"Pay Tax", "Pay_Tax", kAsStored},
      {"Tax Code", "Tax_Code", kTrimmed},
      {"Tax Area", "Tax_Area", kTrimmed},
      {"Pay Zakat", "Pay_Zakat", kAsStored},
      {"Monthly Zakat", "Monthly_Zakat", kNumber},
      {"Zakat Commence Date", "Zakat_Commence_Date", kAsStored},
      {"Zakat Account", "Zakat_Account", kTrimmed},
      {"Spouse Name", "Spouse_Name", kTrimmed},
      {"Spouse New NRIC No", "Spouse_New_NRIC_No", kTrimmed},
      {"Spouse Old NRIC No", "Spouse_Old_NRIC_No", kTrimmed},
      {"Spouse Address", "Spouse_Address", kTrimmed},
      {"Spouse Name Of Employer", "Spouse_Name_Of_Employer", kTrimmed},
      {"Spouse Occupation", "Spouse_Occupation", kTrimmed},
      {"Spouse Tel No", "Spouse_Tel_No", kTrimmed},
      {"Spouse Passport No", "Spouse_Passport_No", kTrimmed},
      {"Spouse Tax Area", "Spouse_Tax_Area", kTrimmed},
      {"Spouse Tax Code", "Spouse_Tax_Code", kTrimmed},
      {"Spouse Qualification and Training", "Spouse_Qualification_and_Training", kTrimmed},
      {"OnshoreUnit", "OnshoreUnit", kNumber},
      {"OffshoreUnit", "OffshoreUnit", kNumber},
  };
  return columns;
}

// Gives the SELECT expression for one column, reading the field from the view aliased s. For
// example a kTrimmed field Employee_No becomes TRIM(IFNULL(s.<name>, ''), ' '), so a Null is
// written as '' and ' A1 ' as 'A1'; only spaces are trimmed, not other blanks.
QString ValueOf(const FixedColumn& column, bool withoutPayslip) {
  const QString field = "s." + ExportSql::Name(QString::fromUtf8(column.field));
  switch (column.form) {
    case Form::kAsStored: return "IFNULL(" + field + ", '')";
    case Form::kTrimmed: return "TRIM(IFNULL(" + field + ", ''), ' ')";
    case Form::kNumber: return field;
    // Without payslips every amount is the literal 0, so the field itself is never read from that
    // view.
    case Form::kAmount: return withoutPayslip ? QStringLiteral("0") : field;
    case Form::kYesNo:
      // Any nonzero number counts as True, so -1 and 1 both give 'True'; only 0 gives 'False'.
      return "CASE WHEN " + field + " IS NULL THEN '' WHEN " + field + " <> 0 THEN 'True' ELSE 'False' END";
  }
  // Reached only for a value outside the enum's five; the field is then written as it stands, as
  // kNumber would.
  return field;
}

}  // namespace

// The three branches share the column list and values and differ only in their source and in the
// fixed test that precedes sourceCondition; that test is why each condition part must begin with "
// AND ".
void Insert(db::Connection& temp, bool withoutPayslip, const QString& sourceCondition,
            const std::optional<ExportConditions::StoredRange>& payDates) {
  // Names and values are filled in the same loop, so the nth value always lands in the nth column.
  QStringList names;
  QStringList values;
  for (const FixedColumn& column : Columns()) {
    names << ExportSql::Name(QString::fromUtf8(column.column));
    values << ValueOf(column, withoutPayslip);
  }
  // The schema name under which the company database is attached; every source table is qualified
  // by it.
  const QString company = QString::fromUtf8(ExportSql::kCompany);
  // The text ends in "FROM " so each branch only appends its source, aliased s, and its WHERE
  // clause.
  const QString insert = "INSERT INTO " + QString::fromUtf8(ExportSql::kStagedRows) + " (" + names.join(", ") +
                         ") SELECT " + values.join(", ") + " FROM ";
  // Here rows without an employee number are left out; the payslip sources instead leave out rows
  // without a payslip number.
  if (withoutPayslip) {
    temp.ExecuteNative(insert + company +
                       ".View_Business_Unit_Report_Export_Without_Payslip AS s WHERE s.Employee_No <> ''" +
                       sourceCondition);
    return;
  }
  // With no range the whole payslip view is read and the condition alone filters it; otherwise the
  // range below takes pay dates from "from" up to, but not including, "until".
  if (!payDates) {
    temp.ExecuteNative(insert + company + ".View_Business_Unit_Report_Export AS s WHERE s.Payslip_No <> ''" +
                       sourceCondition);
    return;
  }
  // The view gives its rows payslip by payslip as stored; ordered by the
  // payslip's row, the range's rows keep that order. The range's payslips
  // are found by the pay date's index as a set of row numbers, which the
  // engine walks in order: the rows come in that order as they are read,
  // rather than each written whole into a sort first.
  temp.ExecuteNative(insert + company + ".Payslip AS r JOIN " + company +
                     ".View_Business_Unit_Report_Export AS s ON s.Payslip_No = r.PaySlip_No WHERE r.rowid IN "
                     "(SELECT rowid FROM " + company + ".Payslip WHERE Pay_Date >= " + db::SqlLiteral(payDates->from) +
                     " AND Pay_Date < " + db::SqlLiteral(payDates->until) + ") AND s.Payslip_No <> ''" +
                     sourceCondition + " ORDER BY r.rowid");
}

}  // namespace ExportFixedColumns
