// Asking the catalogue for a report, until the report engine arrives: the
// definition file is chosen and checked, and the viewer says which file could
// not be opened and why, or that the engine to show it is not there yet.
#include "catalogue/ReportFileInputsReader.h"
#include "catalogue/ReportFileLocation.h"
#include "catalogue/ReportFileRules.h"
#include "catalogue/frmCrystal_Report.h"
#include "launcher/frmReport.h"
#include "platform/forms/Forms.h"

void frmReport::OpenReport() {
  const ReportFileLocation file = LocateReportFile(ReportFileRules::ChooseReportFile(ReadReportFileInputs(*this)));
  const QString text = file.IsReady()
                           ? QStringLiteral("The report \"%1\" cannot be shown yet: the report engine is not there.")
                                 .arg(file.fileName)
                           : file.Message();
  forms::Forms::get<frmCrystal_Report>().lblNoReport.SetCaption(text);
}
