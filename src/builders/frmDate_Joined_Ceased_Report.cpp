#include "builders/frmDate_Joined_Ceased_Report.h"

frmDate_Joined_Ceased_Report::frmDate_Joined_Ceased_Report() : Form("frmDate_Joined_Ceased_Report") {
  txtMonth.Move(1200, 240, 1215, 315);
}
