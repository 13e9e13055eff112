#include "payments/frmHSBC_Bank.h"

frmHSBC_Bank::frmHSBC_Bank() : Form("frmHSBC_Bank") {}
