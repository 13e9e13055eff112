#include "returns/frmMonthly_Zakat_Return.h"

namespace {

ReturnScreenRules ZakatRules() {
  ReturnScreenRules rules;
  rules.typeWord = "ZAKAT";
  rules.dailyPayMode = "Daily";
  rules.monthlyPayMode = "Monthly";
  rules.printMarkTable = "MonthlyZakatReport";
  rules.diskMarkTable = "MonthlyZakatDisk";
  return rules;
}

}  // namespace

frmMonthly_Zakat_Return::frmMonthly_Zakat_Return()
    : MonthlyReturnScreen("frmMonthly_Zakat_Return", "Monthly Zakat Return", ZakatRules()) {}
