#include "platform/winenv/PendingNames.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace winenv::pending {
namespace {

constexpr int kNameTries = 16;
const QString kAsideEnding = QStringLiteral(".replaced");

}  // namespace

QString FreeName(const QString& target, bool aside) {
  const QString ending = aside ? kAsideEnding : QString();
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    const QString name = QStringLiteral("%1.%2%3")
                             .arg(target)
                             .arg(QRandomGenerator::global()->generate() % 0x1000000, 6, 16, QChar('0'))
                             .arg(ending);
    if (!QFileInfo::exists(name)) return name;
  }
  return target + ending;
}

std::optional<ParsedName> Parse(const QString& fileName) {
  static const QRegularExpression kName(QStringLiteral("^(.+)\\.[0-9a-f]{6}(\\.replaced)?$"));
  const QRegularExpressionMatch match = kName.match(fileName);
  if (!match.hasMatch()) return std::nullopt;
  return ParsedName{match.captured(1), match.hasCaptured(2)};
}

}  // namespace winenv::pending
