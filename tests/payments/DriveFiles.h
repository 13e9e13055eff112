#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include "TempFolder.h"

// What the payment tests read back: a file the program wrote on a drive of
// the test's folder, and an expected file worked out by hand. A file that
// is not there reads as a text saying so, which no expected file holds.
namespace drivefiles {

inline QByteArray Drive(const TempFolder& folder, const QString& relative) {
  QFile file(folder.File("drives/" + relative));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing " + relative.toUtf8() + ">");
}

inline QByteArray Expected(const QString& name) {
  QFile file(QStringLiteral(PAYMENT_TESTS_DIR "/expected/") + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no expected file " + name.toUtf8() + ">");
}

}  // namespace drivefiles
