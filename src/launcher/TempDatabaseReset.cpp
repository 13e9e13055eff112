/*
 * Resets the temporary database before a report is built; if the reset fails, the user is told why
 * and where, and the run ends rather than show old data.
 */
#include "foundation/ProgramEnd.h"
#include "foundation/SystemGlobals.h"
#include "foundation/TempDatabaseFile.h"
#include "launcher/LaunchSteps.h"
#include "platform/forms/Ui.h"

namespace Launcher {

void ResetTempDatabase(frmReport&) {
  const QString failure = SystemFunction::ResetTemporaryDatabase(SystemFunction::TempDataPath);
  if (failure.isEmpty()) return;
  const QString message = QStringLiteral(
                              "The temporary database could not be reset from its template (\"TempDB.mdb\" "
                              "over \"Temp.mdb\" in %1): %2\n\nThe report would show old data, so the program "
                              "ends. Close any program that uses \"Temp.mdb\" and start the report again.")
                              .arg(SystemFunction::TempDataPath, failure);
  forms::Ui::Current().MsgBox(message, forms::vbOKOnly + forms::vbCritical);
  // ProgramEnd is not a db::DbError, so the load step's handler lets it pass out to whoever
  // started the launcher.
  throw ProgramEnd(message);
}

}  // namespace Launcher
