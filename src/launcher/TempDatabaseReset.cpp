#include "launcher/TempDatabaseReset.h"

#include <filesystem>
#include <system_error>

#include "foundation/ProgramEnd.h"
#include "foundation/SystemGlobals.h"
#include "launcher/LaunchSteps.h"
#include "platform/forms/Ui.h"
#include "platform/winenv/WinEnv.h"

namespace Launcher {
namespace {

namespace fs = std::filesystem;

fs::path PathOf(const QString& windowsPath) { return fs::path(winenv::MapPath(windowsPath).toStdString()); }

}  // namespace

QString ResetTemporaryDatabase(const QString& tempDataPath) {
  const fs::path source = PathOf(tempDataPath + "TempDB.mdb");
  const fs::path target = PathOf(tempDataPath + "Temp.mdb");
  fs::path scratch = target;
  scratch += ".new";
  std::error_code error;
  if (!fs::is_regular_file(source, error))
    return QStringLiteral("The template %1 does not exist.").arg(QString::fromStdString(source.string()));
  fs::copy_file(source, scratch, fs::copy_options::overwrite_existing, error);
  if (!error) fs::rename(scratch, target, error);
  if (error) {
    std::error_code ignored;
    fs::remove(scratch, ignored);
    return QString::fromStdString(error.message());
  }
  for (const char* journal : {"-wal", "-shm", "-journal"}) {
    fs::path stale = target;
    stale += journal;
    fs::remove(stale, error);
  }
  return {};
}

void ResetTempDatabase(frmReport&) {
  const QString failure = ResetTemporaryDatabase(SystemFunction::TempDataPath);
  if (failure.isEmpty()) return;
  const QString message = QStringLiteral(
                              "The temporary database could not be reset from its template (\"TempDB.mdb\" "
                              "over \"Temp.mdb\" in %1): %2\n\nThe report would show old data, so the program "
                              "ends. Close any program that uses \"Temp.mdb\" and start the report again.")
                              .arg(SystemFunction::TempDataPath, failure);
  forms::Ui::Current().MsgBox(message, forms::vbOKOnly + forms::vbCritical);
  throw ProgramEnd(message);
}

}  // namespace Launcher
