#include "payments/frmPayment_Listing.h"

frmPayment_Listing::frmPayment_Listing() : Form("frmPayment_Listing") {}
