/*
 * Builds and recognises the names of files written beside a target: the target, a mark, six random
 * hex digits and an optional ending. FreeName and KeptName draw through one helper that retries
 * while the name exists. Parse reads back only the pending form, so kept names never match it.
 */
#include "platform/winenv/PendingNames.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace winenv::pending {
namespace {

constexpr int kNameTries = 16;
const QString kMark = QStringLiteral(".~breltpay-");
const QString kAsideEnding = QStringLiteral(".replaced");
const QString kKeptMark = QStringLiteral(".kept-");

// The first of a few names drawn at random that is free: the target, the
// mark, six hex digits, the ending.
QString Drawn(const QString& target, const QString& mark, const QString& ending) {
  QString name;
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    // Taking the value modulo 0x1000000 keeps 24 bits, which pad to exactly six lowercase hex
    // digits as Parse expects; for example, 0xa3 becomes "0000a3".
    name = target + mark +
           QStringLiteral("%1").arg(QRandomGenerator::global()->generate() % 0x1000000, 6, 16, QChar('0')) + ending;
    if (!QFileInfo::exists(name)) break;
  }
  // If all kNameTries names were taken, the last one drawn is returned anyway.
  return name;
}

}  // namespace

QString FreeName(const QString& target, bool aside) {
  return Drawn(target, kMark, aside ? kAsideEnding : QString());
}

QString KeptName(const QString& target) { return Drawn(target, kKeptMark, QString()); }

std::optional<ParsedName> Parse(const QString& fileName) {
  static const QRegularExpression kName(QStringLiteral("^(.+)\\.~breltpay-[0-9a-f]{6}(\\.replaced)?$"));
  const QRegularExpressionMatch match = kName.match(fileName);
  if (!match.hasMatch()) return std::nullopt;
  return ParsedName{match.captured(1), match.hasCaptured(2)};
}

}  // namespace winenv::pending
