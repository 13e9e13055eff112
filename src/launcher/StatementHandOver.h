#pragma once

class frmReport;

namespace Launcher {

// Opens the EA/EC statement screen for the year and tax branch chosen on
// the launcher, which the screen then holds, starting afresh on a screen
// left open (no statement shown, the list emptied before it is filled):
// creates the year's and branch's statements when there are none yet and
// has the screen compute them, or lists the stored ones. The
// new statements are written all or nothing; a failure is shown once and
// ends the hand-over.
void HandOverToStatements(frmReport& launcher);

}  // namespace Launcher
