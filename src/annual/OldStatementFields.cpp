/*
 * Holds one constant table of FieldRule rows, each binding a box of frmEA_Form_OLD (by member
 * pointer) to its EA_Form column, value kind, input format code, length cap and the name the user
 * sees. FieldRules hands the table out as a span, and callers walk it in order, so row order is
 * the order values are written. ClearedText maps a rule's format code to the text its box starts
 * with before a statement loads.
 */
#include "annual/OldStatementFields.h"

namespace OldStatement {
namespace {

using F = frmEA_Form_OLD;
// These are the format codes the box handlers take. ClearedText gives kAmount boxes "0.00" and
// kWhole boxes "0", while kText and kDate boxes start empty.
constexpr int kText = 0;
constexpr int kWhole = 200;
constexpr int kAmount = 201;
constexpr int kDate = 301;

// Row order is the save's column order, so a new box goes at its column's place. A maxLength of 0
// means no cap, as on Accomodation_Address and every amount. Motorcars_Year is Text with kWhole
// format, so it is quoted on save but clears to "0". The two Year_Of_Which_Paid rows are
// YearNumber with kWhole, so they clear to "0" and load the stored text.
const FieldRule kRules[] = {
    {&F::txtDetails_Of_Payment, "Details_Of_Payment", Kind::Text, kText, 255, "Details of payment"},
    {&F::txtB1_3_Amt, "B1_3_Amt", Kind::Number, kAmount, 0, "B1 amount"},
    {&F::txtB1_4_Amt, "B1_4_Amt", Kind::Number, kAmount, 0, "Income tax borne by the employer"},
    {&F::txtMotorcars_Actual_Date_Provided, "Motorcars_Actual_Date_Provided", Kind::Text, kDate, 0,
     "Date the motorcar was provided"},
    {&F::txtB2_A_I_Amt, "B2_A_I_Amt", Kind::Number, kAmount, 0, "Motorcars"},
    {&F::txtMotorcars_Type, "Motorcars_Type", Kind::Text, kText, 255, "Motorcar type"},
    {&F::txtMotorcars_Year, "Motorcars_Year", Kind::Text, kWhole, 255, "Motorcar year"},
    {&F::txtMotorcars_Model, "Motorcars_Model", Kind::Text, kText, 255, "Motorcar model"},
    {&F::txtB2_A_II_Amt, "B2_A_II_Amt", Kind::Number, kAmount, 0, "Motorcar type, year and model"},
    {&F::txtB2_B_Amt, "B2_B_Amt", Kind::Number, kAmount, 0, "Electricity, water, telephone"},
    {&F::txtB2_C_I_Amt, "B2_C_I_Amt", Kind::Number, kAmount, 0, "Semi-furnished"},
    {&F::txtB2_C_II_Amt, "B2_C_II_Amt", Kind::Number, kAmount, 0, "Fully-furnished"},
    {&F::txtB2_C_III_1_Amt, "B2_C_III_1_Amt", Kind::Number, kAmount, 0, "Furniture and fittings"},
    {&F::txtB2_C_III_2_Amt, "B2_C_III_2_Amt", Kind::Number, kAmount, 0, "Kitchen equipment"},
    {&F::txtB2_C_III_3_Amt, "B2_C_III_3_Amt", Kind::Number, kAmount, 0, "Entertainment and recreation"},
    {&F::txtB2_C_III_4_Amt, "B2_C_III_4_Amt", Kind::Number, kAmount, 0, "Mobile phone"},
    {&F::txtB2_D_Amt, "B2_D_Amt", Kind::Number, kAmount, 0, "Household servant and gardener"},
    {&F::txtB2_E_Amt, "B2_E_Amt", Kind::Number, kAmount, 0, "Benefit of leave passage"},
    {&F::txtB2_F_Amt, "B2_F_Amt", Kind::Number, kAmount, 0, "Others"},
    {&F::txtAccomodation_Address, "Accomodation_Address", Kind::Text, kText, 0, "Accommodation address"},
    {&F::txtB3_Amt, "B3_Amt", Kind::Number, kAmount, 0, "Value of living accomodation"},
    {&F::txtB4_Amt, "B4_Amt", Kind::Number, kAmount, 0, "Refund"},
    {&F::txtB5_Amt, "B5_Amt", Kind::Number, kAmount, 0, "Compensation for loss of employment"},
    {&F::txtC1_Amt, "C1_Amt", Kind::Number, kAmount, 0, "Pensions"},
    {&F::txtC2_Amt, "C2_Amt", Kind::Number, kAmount, 0, "Annuities"},
    {&F::txtName_Of_Provident_Fund, "Name_Of_Provident_Fund", Kind::Text, kText, 255, "Name of provident fund"},
    {&F::txtAmount_Of_Contribution, "Amount_Of_Contribution", Kind::Number, kAmount, 0, "Amount of contribution"},
    {&F::txtYear_Of_Which_Paid_1, "Year_Of_Which_Paid_1", Kind::YearNumber, kWhole, 255, "Year for which paid"},
    {&F::txtYear_Of_Which_Paid_2, "Year_Of_Which_Paid_2", Kind::YearNumber, kWhole, 255, "Year for which paid"},
    {&F::txtType_Of_Income_1, "Type_Of_Income_1", Kind::Text, kText, 255, "Type of income 1"},
    {&F::txtType_Of_Income_2, "Type_Of_Income_2", Kind::Text, kText, 255, "Type of income 2"},
    {&F::txtTotal_Payment_Amt_1, "Total_Payment_Amt_1", Kind::Number, kAmount, 0, "Total payment"},
    {&F::txtTotal_Payment_Amt_2, "Total_Payment_Amt_2", Kind::Number, kAmount, 0, "Total payment"},
    {&F::txtEPF_Contribution_Amt_1, "EPF_Contribution_Amt_1", Kind::Number, kAmount, 0, "EPF contribution"},
    {&F::txtEPF_Contribution_Amt_2, "EPF_Contribution_Amt_2", Kind::Number, kAmount, 0, "EPF contribution"},
    {&F::txtTax_Deduction_Amt_1, "Tax_Deduction_Amt_1", Kind::Number, kAmount, 0, "Monthly tax deduction"},
    {&F::txtTax_Deduction_Amt_2, "Tax_Deduction_Amt_2", Kind::Number, kAmount, 0, "Monthly tax deduction"},
    {&F::txtTax_Exemption, "Tax_Exemption", Kind::Number, kAmount, 0, "Total tax exemption"},
    {&F::txtGross_Adjustment, "Gross_Adjustment", Kind::Number, kAmount, 0, "Gross adjustment"},
};

}  // namespace

// This is a view over the static array, so it stays valid for the program's life, and its size is
// the row count of kRules.
std::span<const FieldRule> FieldRules() { return kRules; }

// For example, the B1_3_Amt rule (kAmount) gives "0.00" and Motorcars_Year (kWhole) gives "0".
// Details_Of_Payment (kText) and Motorcars_Actual_Date_Provided (kDate) fall to the default and
// give an empty string.
QString ClearedText(const FieldRule& rule) {
  switch (rule.format) {
    case kAmount: return QStringLiteral("0.00");
    case kWhole: return QStringLiteral("0");
    default: return {};
  }
}

}  // namespace OldStatement
