#pragma once

class frmReport;

namespace GenericReport {

// True while LoadReportScreen gives the fields their defaults: the Change
// events it raises then reach the handlers before the later fields exist.
bool IsBuildingScreen();

// Connects the drop-down fields' Change, GotFocus, LostFocus and Validate
// events, of every element present and to come, to the launcher's handlers.
void WireParameterFieldHandlers(frmReport& screen);

}  // namespace GenericReport
