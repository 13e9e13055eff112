#pragma once

class LauncherSteps;
struct LauncherValues;

// The data step of the three home allotment reports: the ticked lines of the
// batch on the home allotment screen that the report asked for by the
// launcher's Tag prints (the Maybank files' lines, the other banks' or all
// of them: HomeAllotmentReportLines), each by its stored key, with the
// columns of View_Home_Allotment read from the batch's lines and the amount
// to the sen; the company, payment date and reference as parameters 1 to 5.
// Without a ticked line, or with a line the report cannot print as the list
// shows it, the viewer closes, the user is told why, and false ends the
// request. The Tag is cleared once the report is set up.
bool PrepareHomeAllotmentReport(const LauncherValues& launcher, LauncherSteps& steps);
