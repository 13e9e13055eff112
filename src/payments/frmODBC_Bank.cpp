#include "payments/frmODBC_Bank.h"

frmODBC_Bank::frmODBC_Bank() : Form("frmODBC_Bank") {}
