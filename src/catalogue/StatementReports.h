#pragma once

class LauncherSteps;
struct LauncherValues;

// The data step of "EA/EC Form": the EA and EC statements of the year and
// tax area ("EA_Form", "EC_Form": the employer's particulars as parameters,
// the statement query as the query and as rows), the C.P. 8D return
// ("Borang E": the branch parameters and its list query, as the query and
// as rows) and the EA details
// listing (Tag "": the branch parameters), of the year and tax area of the
// request (the statement screen's for its own prints). The statements are
// limited to the employees ticked on the statement screen when it lists that
// year and area (all when none is ticked or it lists others) and to those
// the user may see. The statements and C.P. 8D cover the employees
// now in the tax area, each with his statement of that area; the clerk is
// told whose statement of another area is left out. The rows handed carry
// each statement amount as its figure to the sen (annual::ToTheSen), so that
// a line prints it and a total adds up the lines; a statement holding an
// amount stored as no amount is left out and named.
void PrepareStatementReport(const LauncherValues& launcher, LauncherSteps& steps);
