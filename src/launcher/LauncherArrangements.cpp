// Report-specific arrangements of the launcher's own controls. The fields
// they refer to are those the parameter screen built; a field the screen
// does not have leaves its arrangement out.
#include "foundation/DBConnection.h"
#include "foundation/Lookup.h"
#include "launcher/LaunchSteps.h"
#include "launcher/frmReport.h"

namespace Launcher {
namespace {

const QString kDateJoinedCeased = QStringLiteral("Date Joined/Ceased Report");

}  // namespace

void AddDateJoinedCeasedListingType(frmReport&) {
  const QString found = SystemFunction::LookupValue("Employee_Listing", "Employee_Listing_Type",
                                                    "Employee_Listing = '" + kDateJoinedCeased + "' ");
  if (found.isEmpty())
    DBConnection::CompanyConnection().Execute("INSERT INTO Employee_Listing_Type (Employee_Listing) VALUES ('" +
                                              kDateJoinedCeased + "')");
}

// Export stands under View Report and Exit under Export, each a button's
// height and the usual gap below the one above, in a frame that holds all three.
void ArrangeEmployeeDetailListing(frmReport& launcher) {
  launcher.chkEmployee_Resign.SetVisible(true);
  launcher.chkEmployee_Resign.SetLeft(launcher.ListViewBusinessUnit.Left() - 70);
  if (launcher.ComboBoxField.Exists(2)) {
    const Report::ComboBox& report = launcher.ComboBoxField(2);
    launcher.chkEmployee_Resign.SetTop(report.Top() + report.Height() + 50);
  }
  launcher.cmdOther.SetCaption("Export");
  launcher.cmdOther.SetVisible(true);
  launcher.cmdOther.SetTop(720);
  launcher.cmdClose.SetTop(1440);
  launcher.FrameButton.SetHeight(2090);
  launcher.FrameButton.SetLeft(6500);
  if (launcher.TextField.Exists(1)) launcher.TextField(1).SetVisible(false);
}

void ArrangeEAForm(frmReport& launcher) {
  launcher.cmdOther.SetCaption("EA/EC Form");
  launcher.cmdOther.SetVisible(true);
  launcher.cmdOther.SetTop(0);
  launcher.cmdClose.SetTop(880);
  launcher.FrameButton.SetHeight(2035);
  launcher.FrameButton.SetLeft(5500);
  launcher.cmdViewReport.SetVisible(false);
}

// Summary stands under View Report and Exit under Summary, as Export does
// on the listing's screen.
void ArrangeDailyPayslipBatch(frmReport& launcher) {
  launcher.cmdOther.SetVisible(true);
  launcher.cmdOther.SetTop(720);
  launcher.cmdClose.SetTop(1440);
  launcher.FrameButton.SetHeight(2090);
}

void PlaceResignedForContribution(frmReport& launcher) {
  launcher.chkEmployee_Resign.SetLeft(300);
  launcher.chkEmployee_Resign.SetTop(1300);
}

}  // namespace Launcher
