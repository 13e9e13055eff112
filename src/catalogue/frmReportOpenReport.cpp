// Asking the catalogue for a report, until the report engine arrives: the
// viewer says that the report named has no definition yet.
#include "catalogue/frmCrystal_Report.h"
#include "foundation/SystemGlobals.h"
#include "launcher/frmReport.h"
#include "platform/forms/Forms.h"

void frmReport::OpenReport() {
  forms::Forms::get<frmCrystal_Report>().lblNoReport.SetCaption(
      QStringLiteral("There is no report \"%1\" yet.").arg(SystemFunction::ReportName));
}
