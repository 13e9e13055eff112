#include "returns/frmMonthly_Zakat_Return.h"

frmMonthly_Zakat_Return::frmMonthly_Zakat_Return()
    : MonthlyReturnScreen("frmMonthly_Zakat_Return", "Monthly Zakat Return", true) {}
