#include "returns/frmMonthly_SOCSO_Return.h"

frmMonthly_SOCSO_Return::frmMonthly_SOCSO_Return()
    : MonthlyReturnScreen("frmMonthly_SOCSO_Return", "Monthly SOCSO Return", true) {}
