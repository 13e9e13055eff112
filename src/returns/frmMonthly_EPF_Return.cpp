#include "returns/frmMonthly_EPF_Return.h"

frmMonthly_EPF_Return::frmMonthly_EPF_Return()
    : MonthlyReturnScreen("frmMonthly_EPF_Return", "Monthly EPF Return", true) {
  PlaceField(cboReport_Type, 1, "Report Type");
}
