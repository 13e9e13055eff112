#include "returns/frmMonthly_BF_Return.h"

namespace {

// Its marks are written and removed, never read back.
ReturnScreenRules BaitumalFundRules() {
  ReturnScreenRules rules;
  rules.typeWord = "BF";
  rules.dailyPayMode = "D";
  rules.monthlyPayMode = "M";
  rules.printMarkTable = "MonthlyBFReport";
  rules.readsBackMarks = false;
  return rules;
}

}  // namespace

frmMonthly_BF_Return::frmMonthly_BF_Return()
    : MonthlyReturnScreen("frmMonthly_BF_Return", "Monthly BF Return", BaitumalFundRules()) {
  txtPay_Period_To.Move(3840, 135, 3135, 375);
  txtPay_Period_To.SetLabelName("To");
  txtPay_Period_To.SetLabelWidth(1000);
  txtPay_Period_To.SetFormat(kMonthAndYear);
  txtPay_Period_To.SetLocked(true);
}
