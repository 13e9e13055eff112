/*
 * Passes the company name, both compared periods, the pay mode and the ticked business units,
 * projects and employees to the report by position. Nothing is passed when the variance screen is
 * not loaded.
 */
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
  // The choices that select the rows, named as the clerk made them.
  const VarianceChoice choice = screen.Choice();
  Pass(6, DataStep::PayModeWord(choice.payMode.trimmed()));
  // Each ticked choice goes with its list's full row count as the screen now holds it.
  Pass(7, DataStep::TickedHeading(choice.businessUnits, screen.ListViewBU.ListItems().Count()));
  Pass(8, DataStep::TickedHeading(choice.projects, screen.ListViewProject.ListItems().Count()));
  Pass(9, DataStep::TickedHeading(choice.employees, screen.ListViewEmployeeNo.ListItems().Count()));
}
