#include "returns/frmMonthly_Tax_Return.h"

namespace {

ReturnScreenRules TaxRules() {
  ReturnScreenRules rules;
  rules.typeWord = "TAX";
  rules.dailyPayMode = "Daily";
  rules.monthlyPayMode = "Monthly";
  rules.printMarkTable = "MonthlyTaxReport";
  rules.diskMarkTable = "MonthlyTaxDisk";
  rules.unsetsDiskMarks = true;
  return rules;
}

}  // namespace

frmMonthly_Tax_Return::frmMonthly_Tax_Return()
    : MonthlyReturnScreen("frmMonthly_Tax_Return", "Monthly TAX Return", TaxRules()) {
  cboTax_Area.Move(3840, 135, 3135, 285);
  cboTax_Area.SetLabelName("Tax Area");
  cboTax_Area.SetLabelWidth(1000);
}
