/*
 * Asks GenericReport to load the current ReportName's "Header" screen onto the launcher form.
 */
#include "foundation/SystemGlobals.h"
#include "launcher/GenericReport.h"
#include "launcher/LaunchSteps.h"

namespace Launcher {

void BuildParameterScreen(frmReport& launcher) {
  GenericReport::LoadReportScreen(SystemFunction::ReportName, "Header", true, launcher);
}

}  // namespace Launcher
