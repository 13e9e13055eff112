/*
 * Tells where Windows-style places live on this machine. Each is taken from an environment
 * variable when it is set, and otherwise from the home folder, Qt or the running process. MapPath
 * rewrites drive-letter paths under DrivesRoot.
 */
#include "platform/winenv/WinEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace winenv {

QString DrivesRoot() {
  const QString configured = qEnvironmentVariable("BRELTPAY_DRIVES");
  if (!configured.isEmpty()) return QDir::cleanPath(configured);
  return QDir::homePath() + "/.breltpay/drives";
}

QString MapPath(const QString& windowsPath) {
  QString path = windowsPath;
  path.replace('\\', '/');
  // A drive is a letter then a colon, so "c:\x" maps. A relative "a\b" returns as "a/b", and
  // "1:\x" is returned unmapped as "1:/x".
  const bool hasDrive = path.size() >= 2 && path[1] == ':' && path[0].isLetter();
  if (!hasDrive) return path;
  QString rest = path.mid(2);
  // A drive with no slash after its colon, such as "C:x.txt", still maps to <DrivesRoot>/c/x.txt.
  if (!rest.startsWith('/')) rest.prepend('/');
  return DrivesRoot() + '/' + path[0].toLower() + rest;
}

QString DesktopFolder() {
  QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (desktop.isEmpty()) desktop = QDir::homePath() + "/Desktop";
  QDir().mkpath(desktop);
  return desktop;
}

QString UserProfile() {
  const QString profile = qEnvironmentVariable("USERPROFILE");
  return profile.isEmpty() ? QDir::homePath() : profile;
}

QString ProgramFolder() {
  const QString configured = qEnvironmentVariable("BRELTPAY_PROGRAM_FOLDER");
  if (!configured.isEmpty()) return QDir::cleanPath(configured);
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  // Without an application object, the process's own link under /proc gives the executable's
  // folder.
  return QFileInfo(QFile::symLinkTarget("/proc/self/exe")).absolutePath();
}

QString CurrentFolder() { return QDir::currentPath(); }

}  // namespace winenv
