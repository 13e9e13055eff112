/*
 * Turns the file name the rules chose into a path under the program's Report folder. The checks
 * run in order: a folder separator in the name, nothing at the path, a folder at the path, and a
 * file that will not open for reading. The first check that fails sets the status, and Message
 * turns that status into the line the viewer shows.
 */
#include "catalogue/ReportFileLocation.h"

#include <QFile>
#include <QFileInfo>

#include "platform/winenv/WinEnv.h"

namespace {

// A name with a folder separator in it would open a file elsewhere than in
// the "Report" folder: the report name comes from the command line, and one
// Tag is itself a file name.
bool StaysInReportFolder(const QString& fileName) {
  // Both separator kinds are refused, because the name is joined to a backslash path and then
  // mapped.
  return !fileName.contains('/') && !fileName.contains('\\');
}

}  // namespace

QString ReportFileLocation::Message() const {
  switch (status) {
    case Status::Ready:
      return {};
    case Status::NoFileChosen:
      return QStringLiteral("No report file is chosen for this request.");
    case Status::Missing:
      return QStringLiteral("The report file \"%1\" is missing.").arg(path);
    case Status::Unreadable:
      return QStringLiteral("The report file \"%1\" cannot be read: %2").arg(path, reason);
    case Status::OutsideFolder:
      return QStringLiteral("The report file name \"%1\" is not a file of the Report folder.").arg(fileName);
  }
  // Reached only for a status value outside the enumerators.
  return {};
}

ReportFileLocation LocateReportFile(const QString& programFolder, const std::optional<QString>& fileName) {
  using Status = ReportFileLocation::Status;
  // A default location has status NoFileChosen and empty texts.
  if (!fileName) return {};
  // Starts as Ready and is downgraded by the first check that fails.
  ReportFileLocation location{Status::Ready, *fileName, {}, {}};
  if (!StaysInReportFolder(*fileName)) {
    location.status = Status::OutsideFolder;
    return location;
  }
  // The path is built Windows-style and then handed to winenv::MapPath to give a path on this
  // machine.
  location.path = winenv::MapPath(programFolder + "\\Report\\" + *fileName);
  const QFileInfo info(location.path);
  if (!info.exists()) {
    location.status = Status::Missing;
  } else if (!info.isFile()) {
    location.status = Status::Unreadable;
    location.reason = QStringLiteral("it is a folder, not a file");
  } else if (QFile file(location.path); !file.open(QIODevice::ReadOnly)) {
    location.status = Status::Unreadable;
    location.reason = file.errorString();
  }
  return location;
}

ReportFileLocation LocateReportFile(const std::optional<QString>& fileName) {
  return LocateReportFile(winenv::ProgramFolder(), fileName);
}
