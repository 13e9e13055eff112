/*
 * Finds the ini settings file, from an environment variable or else the program folder, and reads
 * single keys from it as text.
 */
#include "platform/winenv/Settings.h"

#include <QDir>
#include <QSettings>

#include "platform/winenv/WinEnv.h"

namespace winenv::Settings {

QString FilePath() {
  const QString configured = qEnvironmentVariable("BRELTPAY_CONFIG");
  if (!configured.isEmpty()) return configured;
  return QDir(ProgramFolder()).filePath("breltpay.ini");
}

std::optional<QString> Value(const QString& key) {
  const QSettings settings(FilePath(), QSettings::IniFormat);
  // A key that is present with an empty value still yields a string, so it stays distinct from a
  // missing key.
  if (!settings.contains(key)) return std::nullopt;
  return settings.value(key).toString();
}

}  // namespace winenv::Settings
