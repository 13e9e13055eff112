#include "platform/forms/FileOpener.h"

#include <QProcess>
#include <QStandardPaths>

namespace forms::FileOpener {

QString DesktopOpener() { return QStandardPaths::findExecutable(QStringLiteral("xdg-open")); }

bool Open(const QString& opener, const QString& path, int waitMilliseconds) {
  if (opener.isEmpty()) return false;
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
  if (!process->waitForStarted()) return false;
  if (!process->waitForFinished(waitMilliseconds)) return process->state() == QProcess::Running;
  return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}

}  // namespace forms::FileOpener
