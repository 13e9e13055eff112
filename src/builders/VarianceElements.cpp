/*
 * Holds the variance report's 24 elements in field-list order and the six kinds of payslip line
 * that break elements down. From a kind it writes the SQL of a line's amount in sen and the query
 * of the kind's codes. KindNamed links an element's description to its kind by exact name, so a
 * field description such as "Adjust Pay" finds both its line table and its type table.
 */
#include "builders/VarianceElements.h"

namespace VarianceElements {
namespace {

// The fields follow DetailKind's order: name, line table, code column, type table, the type
// table's code column, amount SQL, summed per code, row type. An overtime line's OT_Type column
// matches the type table's OT_Code.
constexpr DetailKind kOvertime{"Overtime", "Payslip_Detail_Overtime", "OT_Type", "OT_Type", "OT_Code",
                               "d.OT_Hrs * d.OT_Rate", true, "Earnings"};
constexpr DetailKind kBonus{"Bonus", "Payslip_Detail_Bonus_Pay", "Bonus_Code", "Bonus_Type", "Bonus_Code",
                            "d.Amount", false, "Earnings"};
constexpr DetailKind kAllowance{"Allowance", "Payslip_Detail_Allowance", "Allowance_Code", "Allowance_Type",
                                "Allowance_Code", "d.Amount", false, "Earnings"};
constexpr DetailKind kAdjustPay{"Adjust Pay", "Payslip_Detail_Adjust_Pay", "Adjust_Pay_Code", "Adjust_Pay_Type",
                                "AP_Code", "d.Amount", false, "Earnings"};
constexpr DetailKind kLeavePay{"Leave Pay", "Payslip_Detail_Leave_Pay", "Leave_Pay_Code", "Leave_Pay_Type",
                               "LP_Code", "d.Amount", false, "Earnings"};
constexpr DetailKind kAdvance{"Advance", "Payslip_Detail_Advance", "Advance_Code", "Advance_Type",
                              "Advance_Code", "d.Amount", false, "Deductions"};

// These are the six kinds KindNamed searches; their names differ, so the order decides nothing.
constexpr const DetailKind* kKinds[] = {&kOvertime, &kAllowance, &kAdvance, &kAdjustPay, &kLeavePay, &kBonus};

// Row 23 is the year's gross pay and row 24 the year's tax: each row reads
// the column that its description names, in the order of the field list.
const std::array<Element, kCount> kElements{{
    {1, "Basic", "Basic", "Earnings", nullptr},
    {2, "Overtime", "Overtime", "Earnings", &kOvertime},
    {3, "Bonus", "Bonus", "Earnings", &kBonus},
    {4, "Allowance", "Allowance", "Earnings", &kAllowance},
    {5, "AdjPay", "Adjust Pay", "Earnings", &kAdjustPay},
    {6, "LeavePay", "Leave Pay", "Earnings", &kLeavePay},
    {7, "Others", "Others", "Earnings", nullptr},
    {8, "Gross", "Gross Pay", "Earnings", nullptr},
    {9, "Advance", "Advance", "Deductions", &kAdvance},
    {10, "EESEPF", "Employee's EPF", "EPF", nullptr},
    {11, "EEREPF", "Employer's EPF", "EPF", nullptr},
    {12, "EESSOCSO", "Employee's SOCSO", "SOCSO", nullptr},
    {13, "EERSOCSO", "Employer's SOCSO", "SOCSO", nullptr},
    {14, "BF", "Baitumal Fund", "Deductions", nullptr},
    {15, "ThisZakat", "Zakat", "Deductions", nullptr},
    {16, "TaxAfterZakat", "Tax After Zakat", "Deductions", nullptr},
    {17, "Deduction", "Other Deduction", "Deductions", nullptr},
    {18, "CP38", "Tax CP38", "Deductions", nullptr},
    {19, "TotalDeduction", "Total Deduction", "Deductions", nullptr},
    {20, "NettPay", "Nett Pay", "Earnings", nullptr},
    {21, "MTDTaxBase", "MTD Tax Base", "Earnings", nullptr},
    {22, "MTDTax", "MTD Tax", "Deductions", nullptr},
    {23, "YTDGross", "YTD Gross Pay", "Earnings", nullptr},
    {24, "YTDTax", "YTD Tax", "Deductions", nullptr},
}};

}  // namespace

// The number is zero-padded to two digits: element 5 gives "05" and Sort gives "05-01".
// WriteDetailRows adds its own "-NN" to this prefix for detail rows.
QString Element::SortPrefix() const { return QStringLiteral("%1").arg(number, 2, 10, QChar('0')); }

QString Element::Sort() const { return SortPrefix() + QStringLiteral("-01"); }

const std::array<Element, kCount>& All() { return kElements; }

const DetailKind* KindNamed(const QString& name) {
  for (const DetailKind* kind : kKinds)
    if (name == QLatin1String(kind->name)) return kind;
  return nullptr;
}

QString LineAmountSenSql(const DetailKind& kind) {
  const QString amount = kind.summedPerCode ? QStringLiteral("sum(%1)").arg(QLatin1String(kind.amount))
                                            : QLatin1String(kind.amount);
  // The label is joined in SQL, so a bad Bonus line of code B1 is named "the Bonus line B1". For
  // overtime the sum is read once per group rather than line by line.
  return QStringLiteral("amount_sen(%1, d.Employee_No, d.PaySlip_No, 'the %2 line ' || d.\"%3\")")
      .arg(amount, QLatin1String(kind.name), QLatin1String(kind.codeColumn));
}

QString CodeQueryOf(const QString& fieldDescription) {
  const DetailKind* kind = KindNamed(fieldDescription);
  if (kind == nullptr) return {};
  // The constant No column puts the code second, where InField reads it and the field-list click
  // renumbers the first column. For Overtime this gives SELECT '1' AS [No], OT_Code, Description
  // FROM OT_Type ORDER BY OT_Code.
  return QStringLiteral("SELECT '1' AS [No], %1, Description FROM %2 ORDER BY %1")
      .arg(QLatin1String(kind->typeCodeColumn), QLatin1String(kind->typeTable));
}

}  // namespace VarianceElements
