#pragma once

struct LauncherValues;

// The data step of the date joined/ceased report, which reads the month's
// rows of tblTemp_Date_Joined_Ceased_Report itself: the company's name, the
// launcher's pay mode and month, and the date joined/ceased screen's sort
// choice, by position.
void PrepareDateJoinedCeasedReport(const LauncherValues& launcher);
