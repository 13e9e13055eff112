#include "payments/frmPrint_Payment_Listing.h"

void frmPrint_Payment_Listing::RHB_BulkPay_Process(const QString&) {}
