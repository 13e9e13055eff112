#pragma once

#include <QString>
#include <optional>

// Where a chosen report definition file lies and whether it can be opened,
// checked before the report engine is asked, so that a request whose file
// is absent or cannot be read tells the viewer which file and why instead of
// leaving it empty without a word.
struct ReportFileLocation {
  enum class Status {
    Ready,          // a readable file
    NoFileChosen,   // the request's choices select no file
    Missing,        // nothing at the path
    Unreadable,     // something at the path that cannot be read as a file
    OutsideFolder,  // the name would leave the "Report" folder
  };

  Status status = Status::NoFileChosen;
  QString fileName;  // the chosen name, as the rules give it
  QString path;      // the path on this machine
  QString reason;    // for Unreadable: what went wrong

  bool IsReady() const { return status == Status::Ready; }
  // The line the viewer shows when the file cannot be opened; "" when ready.
  QString Message() const;
};

// The chosen file in the "Report" subfolder of the given program folder (a
// folder of this machine, or a Windows path mapped onto the drive folders).
ReportFileLocation LocateReportFile(const QString& programFolder, const std::optional<QString>& fileName);

// The same for the folder of the running program.
ReportFileLocation LocateReportFile(const std::optional<QString>& fileName);
