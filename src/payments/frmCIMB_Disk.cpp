#include "payments/frmCIMB_Disk.h"

frmCIMB_Disk::frmCIMB_Disk() : Form("frmCIMB_Disk") {}
