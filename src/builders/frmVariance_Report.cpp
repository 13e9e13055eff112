#include "builders/frmVariance_Report.h"

frmVariance_Report::frmVariance_Report() : Form("frmVariance_Report") {}
