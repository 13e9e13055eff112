// View Report until the report menus arrive: the viewer is made visible and
// the catalogue asked for the report of the parameter screen.
#include "catalogue/frmCrystal_Report.h"
#include "launcher/frmReport.h"
#include "platform/forms/Forms.h"

void frmReport::cmdViewReport_Click() {
  forms::Forms::get<frmCrystal_Report>().Show();
  OpenReport();
}
