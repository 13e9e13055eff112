/*
 * Holds the EA/EC statement screen's box table as one constant array, and the mappings between the
 * codes saved for its two combo boxes and the texts they show. Each row names a frmEA_Form text
 * box by member pointer and gives the EA_Form_New column it binds, its load and save handling, its
 * KeyPress and LostFocus format codes, its design settings and the form it belongs to. The
 * employee number and every box of the hidden frame have a null column and Value::None, so they
 * are neither loaded nor saved and only their design settings apply. FieldRules hands out the
 * whole array in row order; the Category and TaxBorne pairs convert between a saved code and its
 * shown text.
 */
#include "annual/EaStatementFields.h"

#include <iterator>

namespace EaStatement {
namespace {

using F = frmEA_Form;
// Marks the key or exit column of a row that has no handler for that event. The shown-only
// identity boxes and the employee number have none on either event. Details_Of_Payment and the two
// hidden Type_Of_Income boxes have none on KeyPress but still take the text format on LostFocus.
constexpr int kNone = kNoHandler;
// These are the format codes written into keyFormat and exitFormat. Every row uses the same code
// for both events, except where kNone stands on KeyPress. kText goes with the text boxes.
constexpr int kText = 0;
// Used by the children count, which is WholeNumber with a max length of 3 and an initial "0", and
// by the two hidden year boxes, which have no column.
constexpr int kWhole = 200;
// Every amount box carries this code, the locked ones too: Total_Pension, Monthly_Tax_Amt,
// CP_38_Amt, Zakat_Amt, Amount_Compulsory_EPF and SOCSO_Amt turn highlight off and locked on but
// keep the code on both events.
constexpr int kAmount = 201;
// Used by exactly three rows: the EA date, the commencement date and the cessation date. Their
// value handling is Text, so what is saved is the text as typed.
constexpr int kDate = 301;
// kEa marks the rows that belong only to the EA form: fees, details of payment, tips, tax borne,
// the share scheme, living accommodation, refund, compensation, pensions and annuities. kEc marks
// only the leave passage benefit, and every other row uses kBoth.
constexpr auto kBoth = FormChoice::Both;
constexpr auto kEa = FormChoice::EaOnly;
constexpr auto kEc = FormChoice::EcOnly;

// box, column, value, cleared, highlight, key, exit, max length, initial, form, locked, name
const FieldRule kRules[] = {
    {&F::txtRemark, "EA_Date", Value::Text, false, true, kDate, kDate, 0, "", kBoth, false, "Date"},
    // "<A>"
    {&F::txtFull_Name, "Employee_Name", Value::ShownOnly, true, false, kNone, kNone, 255, "", kBoth, true, ""},
    {&F::txtJob_Designation, "Job_Designation", Value::TrimmedText, true, true, kText, kText, 255, "", kBoth, false,
     "Job designation"},
    {&F::txtDepartment, "Department", Value::TrimmedText, false, true, kText, kText, 255, "", kBoth, false,
     "Department"},
    {&F::txtPayroll_No, "Payroll_No", Value::ShownOnly, true, false, kNone, kNone, 255, "", kBoth, true, ""},
    {&F::txtIC_No, "IC_No", Value::ShownOnly, true, false, kNone, kNone, 255, "", kBoth, true, ""},
    {&F::txtPAssport_No, "Passport_No", Value::ShownOnly, true, false, kNone, kNone, 255, "", kBoth, true, ""},
    {&F::txtEPF_No, "EPF_No", Value::ShownOnly, true, false, kNone, kNone, 255, "", kBoth, true, ""},
    {&F::txtSocso_No, "SOCSO_No", Value::ShownOnly, true, false, kNone, kNone, 255, "", kBoth, true, ""},
    {&F::txtNo_Of_Children, "Number_Of_Children", Value::WholeNumber, true, true, kWhole, kWhole, 3, "0", kBoth,
     false, "Number Of Children"},
    {&F::txtDate_Of_Commencement, "Date_Of_Commencement", Value::Text, true, true, kDate, kDate, 255, "", kBoth,
     false, "Date of commencement"},
    {&F::txtDate_Of_Cessation, "Date_Of_Cessation", Value::Text, true, true, kDate, kDate, 255, "", kBoth, false,
     "Date of cessation"},
    {&F::txtEmployee_No, nullptr, Value::None, true, false, kNone, kNone, 255, "", kBoth, false, ""},
    // "<B>"
    {&F::txtGross_Salary_Amt, "Gross_Salary_Amt", Value::Amount, true, true, kAmount, kAmount, 255, "0.00", kBoth,
     false, "Gross salary"},
    {&F::txtFees_Amt, "Bonus_Amt", Value::Amount, true, true, kAmount, kAmount, 255, "0.00", kEa, false,
     "Fees, commission or bonus"},
    {&F::txtDetails_Of_Payment, "Details_Of_Payment", Value::Text, true, true, kNone, kText, 255, "", kEa, false,
     "Details of payment"},
    {&F::txtGross_Tip_Amt, "Gross_Tip_Amt", Value::Amount, true, true, kAmount, kAmount, 255, "0.00", kEa, false,
     "Gross tips, perquisites, awards or other allowances"},
    {&F::txtIncome_Tax_Amt, "Income_Tax_Amt", Value::Amount, true, true, kAmount, kAmount, 255, "0.00", kEa, false,
     "Income tax borne by the employer"},
    {&F::txtEmployee_Share_Amt, "Employee_Share_Amt", Value::Amount, true, true, kAmount, kAmount, 255, "0.00", kEa,
     false, "Employee Share Option Scheme benefit"},
    {&F::txtGratuity_Period_From, "Gratuity_Period_From", Value::Text, true, true, kText, kText, 255, "", kBoth,
     false, "Gratuity period from"},
    {&F::txtGratuity_Period_To, "Gratuity_Period_To", Value::Text, true, true, kText, kText, 255, "", kBoth, false,
     "Gratuity period to"},
    {&F::txtGratuity_Amt, "Gratuity_Amt", Value::Amount, true, true, kAmount, kAmount, 255, "0.00", kBoth, false,
     "Gratuity"},
    {&F::txtBenefit_Of_Leave_Passage_For_Travel, "Benefit_Of_Leave_Passage_For_Travel", Value::AmountOrZero, false,
     true, kAmount, kAmount, 11, "0.00", kEc, false, "Benefit of leave passage"},
    // "<C>"
    {&F::txtType_Of_Income_A, "Type_Of_Income_A", Value::Text, true, true, kText, kText, 255, "", kBoth, false,
     "Type of income (a)"},
    {&F::txtType_Of_Income_B, "Type_Of_Income_B", Value::Text, true, true, kText, kText, 255, "", kBoth, false,
     "Type of income (b)"},
    {&F::txtType_Of_Income_Amt, "Type_Of_Income_Amt", Value::Amount, true, true, kAmount, kAmount, 255, "0.00",
     kBoth, false, "Arrears for preceding years"},
    {&F::txtBenefits, "Benefits", Value::Text, true, true, kText, kText, 255, "", kBoth, false,
     "Benefits-in-kind specified"},
    {&F::txtBenefits_Amt, "Benefits_Amt", Value::Amount, true, true, kAmount, kAmount, 255, "0.00", kBoth, false,
     "Benefits-in-kind"},
    {&F::txtLiving_Address, "Living_Address", Value::Text, true, true, kText, kText, 255, "", kEa, false,
     "Address of living accommodation"},
    {&F::txtValue_Of_Living_Amt, "Values_Of_Living_Amt", Value::Amount, true, true, kAmount, kAmount, 255, "0.00",
     kEa, false, "Value of living accommodation"},
    {&F::txtRefund_From_Amt, "Refund_From_Amt", Value::Amount, true, true, kAmount, kAmount, 255, "0.00", kEa, false,
     "Refund from unapproved fund"},
    {&F::txtCompensation_Amt, "Compensation_Amt", Value::Amount, true, true, kAmount, kAmount, 255, "0.00", kEa,
     false, "Compensation for loss of employment"},
    {&F::txtPensions_Amt, "Pension_Amt", Value::Amount, true, true, kAmount, kAmount, 255, "0.00", kEa, false,
     "Pensions"},
    {&F::txtAnnuities_Amt, "Annuities_Amt", Value::Amount, true, true, kAmount, kAmount, 255, "0.00", kEa, false,
     "Annuities"},
    {&F::txtTotal_Pensions, "Total_Pension", Value::Amount, true, false, kAmount, kAmount, 255, "0.00", kBoth, true,
     "Total pensions"},
    // "<D>"
    {&F::txtMonthly_Tax_Amt, "Monthly_Tax_Amt", Value::Amount, true, false, kAmount, kAmount, 255, "0.00", kBoth,
     true, "Monthly tax deductions"},
    {&F::txtCp_38_Amt, "CP_38_Amt", Value::Amount, true, false, kAmount, kAmount, 255, "0.00", kBoth, true,
     "CP 38 deductions"},
    {&F::txtZakat_Amt, "Zakat_Amt", Value::Amount, true, false, kAmount, kAmount, 255, "0.00", kBoth, true,
     "Zakat paid via salary deduction"},
    {&F::txtApproved_Donations, "Approved_Donations", Value::AmountOrZero, true, true, kAmount, kAmount, 255, "0.00",
     kBoth, false, "Approved donations"},
    {&F::txtRelief_Amt, "Relief_Amt", Value::Amount, true, true, kAmount, kAmount, 255, "0.00", kBoth, false,
     "Relief"},
    {&F::txtZakat_Other_Amt, "Zakat_Other_Amt", Value::Amount, false, true, kAmount, kAmount, 255, "0.00", kBoth,
     false, "Zakat other than via salary deduction"},
    {&F::txtTotal_Qualifying_Amt, "Qualifying_Child_Relief_Amt", Value::Amount, true, true, kAmount, kAmount, 255,
     "0.00", kBoth, false, "Total qualifying child relief"},
    {&F::txtName_Provident_Fund, "Name_Provident_Fund", Value::Text, true, true, kText, kText, 255, "", kBoth, false,
     "Name of provident fund"},
    {&F::txtAmount_Compulsory, "Amount_Compulsory_EPF", Value::Amount, true, false, kAmount, kAmount, 255, "0.00",
     kBoth, true, "Provident fund contribution"},
    {&F::txtSOCSO_Amt, "SOCSO_Amt", Value::Amount, true, false, kAmount, kAmount, 255, "0.00", kBoth, true,
     "SOCSO contribution"},
    {&F::txtTax_Exemption_Amt, "Tax_Exempt_Amt", Value::Amount, true, true, kAmount, kAmount, 255, "0.00", kBoth,
     false, "Total tax exemption"},
    // "<E>"
    {&F::txtType_Of_Allowance_Exempted_1, "Tax_Exempted_Type_1", Value::TrimmedText, false, true, kText, kText, 255,
     "", kBoth, false, "Type of tax-exempt allowance 1"},
    {&F::txtType_Of_Allowance_Exempted_2, "Tax_Exempted_Type_2", Value::TrimmedText, false, true, kText, kText, 255,
     "", kBoth, false, "Type of tax-exempt allowance 2"},
    {&F::txtType_Of_Allowance_Exempted_3, "Tax_Exempted_Type_3", Value::TrimmedText, false, true, kText, kText, 255,
     "", kBoth, false, "Type of tax-exempt allowance 3"},
    {&F::txtType_Of_Allowance_Exempted_4, "Tax_Exempted_Type_4", Value::TrimmedText, false, true, kText, kText, 255,
     "", kBoth, false, "Type of tax-exempt allowance 4"},
    {&F::txtType_Of_Allowance_Exempted_Amount_1, "Tax_Exempted_Amout_1", Value::AmountOrZero, false, true, kAmount,
     kAmount, 10, "0.00", kBoth, false, "Tax-exempt allowance 1"},
    {&F::txtType_Of_Allowance_Exempted_Amount_2, "Tax_Exempted_Amout_2", Value::AmountOrZero, false, true, kAmount,
     kAmount, 10, "0.00", kBoth, false, "Tax-exempt allowance 2"},
    {&F::txtType_Of_Allowance_Exempted_Amount_3, "Tax_Exempted_Amout_3", Value::AmountOrZero, false, true, kAmount,
     kAmount, 10, "0.00", kBoth, false, "Tax-exempt allowance 3"},
    {&F::txtType_Of_Allowance_Exempted_Amount_4, "Tax_Exempted_Amout_4", Value::AmountOrZero, false, true, kAmount,
     kAmount, 10, "0.00", kBoth, false, "Tax-exempt allowance 4"},
    // the hidden frame
    {&F::txtAmount_Of_Contribution, nullptr, Value::None, false, true, kAmount, kAmount, 0, "0.00", kBoth, false, ""},
    {&F::txtGross_Adjustment, nullptr, Value::None, false, true, kAmount, kAmount, 0, "0.00", kBoth, false, ""},
    {&F::txtYear_Of_Which_Paid_1, nullptr, Value::None, false, true, kWhole, kWhole, 255, "", kBoth, false, ""},
    {&F::txtType_Of_Income_1, nullptr, Value::None, false, true, kNone, kText, 255, "", kBoth, false, ""},
    {&F::txtTotal_Payment_Amt_1, nullptr, Value::None, false, true, kAmount, kAmount, 0, "0.00", kBoth, false, ""},
    {&F::txtEPF_Contribution_Amt_1, nullptr, Value::None, false, true, kAmount, kAmount, 0, "0.00", kBoth, false, ""},
    {&F::txtTax_Deduction_Amt_1, nullptr, Value::None, false, true, kAmount, kAmount, 0, "0.00", kBoth, false, ""},
    {&F::txtYear_Of_Which_Paid_2, nullptr, Value::None, false, true, kWhole, kWhole, 255, "", kBoth, false, ""},
    {&F::txtType_Of_Income_2, nullptr, Value::None, false, true, kNone, kText, 255, "", kBoth, false, ""},
    {&F::txtTotal_Payment_Amt_2, nullptr, Value::None, false, true, kAmount, kAmount, 0, "0.00", kBoth, false, ""},
    {&F::txtEPF_Contribution_Amt_2, nullptr, Value::None, false, true, kAmount, kAmount, 0, "0.00", kBoth, false, ""},
    {&F::txtTax_Deduction_Amt_2, nullptr, Value::None, false, true, kAmount, kAmount, 0, "0.00", kBoth, false, ""},
};

// CategoryCode matches these texts whole and case-sensitively, so a combo text must equal one of
// them character for character. Any other text, like kCategory3 itself, is saved as code 3.
const QString kCategory1 = QStringLiteral("Category 1 : Single");
const QString kCategory2 = QStringLiteral("Category 2 : Married and husband or wife is not working");
const QString kCategory3 = QStringLiteral(
    "Category 3 : Married and husband or wife is working, divorced or windowed, or single with adopted child.");

}  // namespace

// The span covers the whole array, with the row count deduced from its initializer. It refers to
// static storage, so it stays valid for the program's life.
std::span<const FieldRule> FieldRules() { return kRules; }

// Codes other than "1" and "2" show as category 3. For example, a stored "4" shows kCategory3, and
// CategoryCode then saves it back as "3", so loading and saving rewrites it.
QString CategoryText(const QString& code) {
  if (code == QLatin1String("1")) return kCategory1;
  if (code == QLatin1String("2")) return kCategory2;
  return kCategory3;
}

QString CategoryCode(const QString& text) {
  if (text == kCategory1) return QStringLiteral("1");
  if (text == kCategory2) return QStringLiteral("2");
  // A text not in the list falls through to "3", so it is saved as category 3 rather than refused.
  return QStringLiteral("3");
}

// Only code "1" shows Yes; any other stored code shows No. TaxBorneCode turns No into "2", so a
// stored "0" comes back as "2" after a load and a save.
QString TaxBorneText(const QString& code) {
  return code == QLatin1String("1") ? QStringLiteral("Yes") : QStringLiteral("No");
}

// Only an exact "Yes" gives "1"; every other text, lower-case "yes" included, is saved as "2".
QString TaxBorneCode(const QString& text) {
  return text == QLatin1String("Yes") ? QStringLiteral("1") : QStringLiteral("2");
}

}  // namespace EaStatement
