/*
 * Fills ReportFileInputs from the launcher's values and the program globals. The EPF return
 * screen's report type and the company province are read only when ReportFileRules reports that a
 * row for this report name tests them.
 */
#include "catalogue/ReportFileInputsReader.h"

#include <exception>

#include "catalogue/ReportFileRules.h"
#include "foundation/LauncherValues.h"
#include "foundation/Lookup.h"
#include "foundation/SystemGlobals.h"
#include "platform/forms/Forms.h"
#include "returns/frmMonthly_EPF_Return.h"

namespace {

QString ComboBoxFieldText(const LauncherValues& launcher, int index) {
  // A drop-down field the launcher lacks reads as "", which no Is test in the rules table matches.
  return launcher.ComboBoxFieldText(index).value_or(QString());
}

QString CompanyProvince() {
  // A failed lookup gives "", which has no "SARAWAK" in it, so the Zakat return falls to its
  // Selangor row.
  try {
    return SystemFunction::LookupValue("Company_Address_Province", "SA_Company_Profile", "");
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

ReportFileInputs ReadReportFileInputs(const LauncherValues& launcher) {
  ReportFileInputs inputs;
  inputs.reportName = launcher.reportName;
  inputs.tag = launcher.tag;
  inputs.oldLayoutFlag = SystemFunction::OldLayoutFlag;
  inputs.socsoReturnForm = SystemFunction::SOCSOReturnForm;
  inputs.field2 = ComboBoxFieldText(launcher, 2);
  inputs.field3 = ComboBoxFieldText(launcher, 3);
  inputs.field5 = ComboBoxFieldText(launcher, 5);
  // With the EPF screen closed the type stays "", the BBCD row fails, and the report-name row
  // picks the file.
  if (ReportFileRules::ReportReadsInput(inputs.reportName, &ReportFileInputs::epfReportType))
    if (forms::Forms::IsLoaded<frmMonthly_EPF_Return>())
      inputs.epfReportType = forms::Forms::get<frmMonthly_EPF_Return>().cboReport_Type.Text();
  if (ReportFileRules::ReportReadsInput(inputs.reportName, &ReportFileInputs::companyProvince))
    inputs.companyProvince = CompanyProvince();
  return inputs;
}
