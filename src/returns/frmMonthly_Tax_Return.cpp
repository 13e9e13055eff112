#include "returns/frmMonthly_Tax_Return.h"

frmMonthly_Tax_Return::frmMonthly_Tax_Return()
    : MonthlyReturnScreen("frmMonthly_Tax_Return", "Monthly TAX Return", false) {
  PlaceField(cboTax_Area, 1, "Tax Area");
}
