#include "catalogue/VarianceReport.h"

#include "builders/frmVariance_Report.h"
#include "catalogue/DataStepSupport.h"
#include "platform/forms/Forms.h"

void PrepareVarianceReport() {
  using DataStep::Pass;
  if (!forms::Forms::IsLoaded<frmVariance_Report>()) return;
  const frmVariance_Report& screen = forms::Forms::get<frmVariance_Report>();
  Pass(1, DataStep::FirstRowText(QStringLiteral("SELECT Company_Name FROM SA_Company_Profile"), "Company_Name"));
  Pass(2, screen.txtPeriod_From.Text());
  Pass(3, screen.txtPeriod_To.Text());
  Pass(4, screen.txtCompare_Period_From.Text());
  Pass(5, screen.txtCompare_Period_To.Text());
}
