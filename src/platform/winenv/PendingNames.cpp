#include "platform/winenv/PendingNames.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace winenv::pending {
namespace {

constexpr int kNameTries = 16;
const QString kMark = QStringLiteral(".~breltpay-");
const QString kAsideEnding = QStringLiteral(".replaced");

}  // namespace

QString FreeName(const QString& target, bool aside) {
  QString name;
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    name = target + kMark +
           QStringLiteral("%1").arg(QRandomGenerator::global()->generate() % 0x1000000, 6, 16, QChar('0')) +
           (aside ? kAsideEnding : QString());
    if (!QFileInfo::exists(name)) break;
  }
  return name;
}

std::optional<ParsedName> Parse(const QString& fileName) {
  static const QRegularExpression kName(QStringLiteral("^(.+)\\.~breltpay-[0-9a-f]{6}(\\.replaced)?$"));
  const QRegularExpressionMatch match = kName.match(fileName);
  if (!match.hasMatch()) return std::nullopt;
  return ParsedName{match.captured(1), match.hasCaptured(2)};
}

}  // namespace winenv::pending
