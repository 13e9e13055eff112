#include "returns/frmMonthly_BF_Return.h"

frmMonthly_BF_Return::frmMonthly_BF_Return() : MonthlyReturnScreen("frmMonthly_BF_Return", "Monthly BF Return", true) {
  PlaceField(txtPay_Period_To, 1, "To");
  txtPay_Period_To.SetFormat(kMonthAndYear);
  txtPay_Period_To.SetLocked(true);
}
