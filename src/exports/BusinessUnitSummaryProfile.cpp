// Save Profile: the chosen fields stored under the profile in the profile
// box, with the typed description.
#include "exports/frmBusinessUnitSummaryReport.h"
#include "foundation/DBConnection.h"
#include "foundation/Quoting.h"
#include "foundation/ShownErrors.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlText.h"
#include "platform/forms/Ui.h"

// The profile's rows are replaced all or nothing: a failure part-way leaves
// the profile as it was, and the clerk is told why. Rows under an empty
// profile number would belong to no profile, so that is refused.
void frmBusinessUnitSummaryReport::cmdSaveProfile_Click() {
  const QString profile = cboProfile.Text();
  if (profile.trimmed().isEmpty()) {
    forms::Ui::Current().MsgBox("Report Profile is required.", forms::vbOKOnly + forms::vbInformation, "Required");
    return;
  }
  bool saved = false;
  SystemFunction::RunShowingErrors([&] {
    db::Connection& company = DBConnection::CompanyConnection();
    const QString key = db::SqlLiteral(profile);
    db::Transaction transaction(company);
    company.Execute("DELETE FROM Business_Unit_Summary_Profile_Details WHERE Profile_No = " + key);
    const forms::ListItemCollection& rows = ListViewFieldExport.ListItems();
    for (int i = 1; i <= rows.Count(); ++i)
      company.Execute("INSERT INTO Business_Unit_Summary_Profile_Details VALUES(" + QString::number(i) + ", " + key +
                      ", " + QString::number(rows(i).SubItems(2).toDouble(), 'g', 17) + ", " +
                      db::SqlLiteral(rows(i).Text()) + ", " + db::SqlLiteral(rows(i).SubItems(1)) + ")");
    QString description = txtProfile_Description.Text();
    company.Execute("UPDATE Business_Unit_Summary_Profile_Header SET Profile_Description = '" +
                    SystemFunction::DoubleApostrophe(description) + "'  WHERE Profile_No = " + key);
    transaction.Commit();
    saved = true;
  });
  if (saved)
    forms::Ui::Current().MsgBox("Profile has been successfully save.", forms::vbOKOnly + forms::vbInformation, "Save");
}
