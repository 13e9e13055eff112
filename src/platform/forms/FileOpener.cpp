#include "platform/forms/FileOpener.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace forms::FileOpener {
namespace {

// What the desktop's opener says by its exit code (xdg-open's codes); any
// other code is a failure of the program it started.
struct ReportedFailure {
  int exitCode;
  const char* text;
};
constexpr ReportedFailure kReportedFailures[] = {
    {2, "the desktop's opener %1 did not find the file"},
    {3, "the desktop's opener %1 found no program for this kind of file"},
};

QString ReportedFailureText(const QString& opener, int exitCode) {
  for (const ReportedFailure& failure : kReportedFailures)
    if (failure.exitCode == exitCode) return QString::fromUtf8(failure.text).arg(opener);
  return QStringLiteral("the program the desktop's opener %1 names for this kind of file could not be started or "
                        "reported a failure (exit code %2)")
      .arg(opener)
      .arg(exitCode);
}

}  // namespace

QString DesktopOpener() { return QStandardPaths::findExecutable(QStringLiteral("xdg-open")); }

QString Open(const QString& opener, const QString& path, int waitMilliseconds) {
  if (opener.isEmpty()) return QStringLiteral("this machine has no desktop opener (xdg-open) to start a program on it");
  const QString name = "\"" + QFileInfo(opener).fileName() + "\"";
  // Not owned by any object: a process object destroyed with the program
  // would end the program the clerk reads the file in.
  auto* process = new QProcess;
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
  QObject::connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) process->deleteLater();
  });
  process->start(opener, {path});
  if (!process->waitForStarted()) return QStringLiteral("the desktop's opener %1 could not be started").arg(name);
  if (!process->waitForFinished(waitMilliseconds)) {
    if (process->state() == QProcess::Running) return QString();
    return QStringLiteral("the desktop's opener %1 stopped before it opened it").arg(name);
  }
  if (process->exitStatus() != QProcess::NormalExit)
    return QStringLiteral("the desktop's opener %1 stopped before it opened it").arg(name);
  return process->exitCode() == 0 ? QString() : ReportedFailureText(name, process->exitCode());
}

}  // namespace forms::FileOpener
