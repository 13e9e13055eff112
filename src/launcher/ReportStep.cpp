/*
 * Three launcher steps that bring the report viewer forward and ask the launcher for a report; two
 * of them write a tag first, and the statement step also passes a year and tax area.
 */
#include "launcher/ReportStep.h"

#include "catalogue/frmCrystal_Report.h"
#include "launcher/frmReport.h"
#include "platform/forms/Forms.h"

namespace Launcher {

void RunReportStep(frmReport& launcher) {
  forms::Forms::get<frmCrystal_Report>().Show();
  launcher.OpenReport();
}

void RunReportWithTag(frmReport& launcher, const QString& tag) {
  launcher.SetTag(tag);
  RunReportStep(launcher);
}

void RunStatementReport(frmReport& launcher, const QString& tag, const QString& year, const QString& taxArea) {
  launcher.SetTag(tag);
  forms::Forms::get<frmCrystal_Report>().Show();
  launcher.OpenStatementReport(year, taxArea);
}

}  // namespace Launcher
