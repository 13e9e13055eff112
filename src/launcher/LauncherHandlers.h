#pragma once

class frmReport;

// Connects the launcher's buttons, pop-up menu items and list headers to
// their handlers. Connecting again replaces the same handlers, so it is
// harmless.
namespace Launcher {

// View Report, every pop-up menu item, the business-unit list's column
// headers, the "Basic Only" box, the "X" button and the text fields'
// LostFocus.
void ConnectReportMenus(frmReport& launcher);

// The other button ("Summary", "Export", "EA/EC Form").
void ConnectOtherButton(frmReport& launcher);

}  // namespace Launcher
