#include "returns/frmMonthly_SOCSO_Return.h"

namespace {

ReturnScreenRules SocsoRules() {
  ReturnScreenRules rules;
  rules.typeWord = "SOCSO";
  rules.dailyPayMode = "D";
  rules.monthlyPayMode = "M";
  rules.printMarkTable = "MonthlySOCSOReport";
  rules.diskMarkTable = "MonthlySOCSODisk";
  rules.unsetsDiskMarks = true;
  return rules;
}

}  // namespace

frmMonthly_SOCSO_Return::frmMonthly_SOCSO_Return()
    : MonthlyReturnScreen("frmMonthly_SOCSO_Return", "Monthly SOCSO Return", SocsoRules()) {}
