#include "catalogue/DateJoinedCeasedReport.h"

#include "builders/frmDate_Joined_Ceased_Report.h"
#include "catalogue/DataStepSupport.h"
#include "platform/forms/Forms.h"

namespace {

const QString kCompanyQuery = QStringLiteral(
    "SELECT Company_Id, Company_Name, Company_Address_Line_1, Person_In_Charge, IC_No, [Position], SOCSO_Code "
    "FROM SA_Company_Profile ");

}  // namespace

// Reading the sort choice loads the screen, hidden, when the launcher has
// not opened it; a fresh screen sorts by name.
void PrepareDateJoinedCeasedReport(const LauncherValues& launcher) {
  using DataStep::Pass;
  Pass(1, DataStep::FirstRowText(kCompanyQuery, "Company_Name"));
  Pass(2, DataStep::ComboBoxField(launcher, 1));
  Pass(3, DataStep::TextField(launcher, 1));
  const bool byNumber = forms::Forms::get<frmDate_Joined_Ceased_Report>().optEmployee_No.Value();
  Pass(4, byNumber ? QStringLiteral("Employee No.") : QStringLiteral("Employee Name"));
}
