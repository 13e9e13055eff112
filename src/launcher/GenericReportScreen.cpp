// The parameter-screen builder without its per-report screen table yet: it
// captions the launcher and keeps the designed size and fields, so every
// report name opens a window with View Report and Exit.
#include "foundation/Lookup.h"
#include "foundation/SystemGlobals.h"
#include "launcher/GenericReport.h"
#include "launcher/frmReport.h"

namespace GenericReport {

void LoadReportScreen(const QString& reportName, const QString&, bool setCaption, frmReport& screen) {
  if (!setCaption) return;
  QString company = SystemFunction::CompanyId;
  const QString companyName = SystemFunction::LookupValue("Company_Name", "SA_Company_Profile",
                                                          "Company_ID = '" + company.replace('\'', "''") + "'");
  screen.SetCaption(reportName);
  screen.SetCaption(screen.Caption() + " (" + companyName + ")");
}

}  // namespace GenericReport
