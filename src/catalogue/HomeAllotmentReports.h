#pragma once

class LauncherSteps;
struct LauncherValues;

// The data step of the three home allotment reports: the ticked lines of the
// batch on the home allotment screen, each by its stored key, with the
// columns of View_Home_Allotment read from the batch's lines as the Maybank
// files read them, the Maybank accounts, the others or all of them by the
// launcher's Tag; the
// company, payment date and reference as parameters 1 to 5. Without a ticked
// line the viewer closes, the user is told, and false ends the request. The
// Tag is cleared once the report is set up.
bool PrepareHomeAllotmentReport(const LauncherValues& launcher, LauncherSteps& steps);
