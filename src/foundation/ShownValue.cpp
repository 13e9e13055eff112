#include "foundation/ShownValue.h"

#include <QStringList>
#include <algorithm>
#include <iterator>

namespace SystemFunction {
namespace {

const QString kLineBreakMark = QStringLiteral("\u21B5");
const QString kUnseenMark = QStringLiteral("\u25CC");
constexpr char16_t kIsolateStart = 0x2068;  // first strong isolate
constexpr char16_t kIsolateEnd = 0x2069;    // pop directional isolate
constexpr char32_t kBroken = 0xFFFFFFFF;    // a surrogate without its partner

bool IsLineBreak(char32_t c) {
  return c == u'\r' || c == u'\n' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool TurnsText(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Besides the format characters, the ones of no width that stand for
// nothing: the combining grapheme joiner and the fillers.
constexpr char32_t kWithoutWidth[] = {0x034F, 0x115F, 0x1160, 0x17B4, 0x17B5, 0x3164, 0xFFA0};

bool ShowsAsNothing(char32_t c) {
  return QChar::category(c) == QChar::Other_Format ||
         std::find(std::begin(kWithoutWidth), std::end(kWithoutWidth), c) != std::end(kWithoutWidth);
}

bool IsVariationSelector(char32_t c) {
  return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) || (c >= 0x180B && c <= 0x180D) ||
         c == 0x180F;
}

bool IsMark(char32_t c) {
  const QChar::Category category = QChar::category(c);
  return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
         category == QChar::Mark_Enclosing;
}

bool RightToLeft(char32_t c) {
  const QChar::Direction direction = QChar::direction(c);
  return direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirAN;
}

// Whether the value needs more than to be copied: below U+0590 only the
// control characters, the soft hyphen and the combining marks do.
bool AsItStands(const QString& value) {
  for (const QChar unit : value) {
    const char16_t c = unit.unicode();
    if (c < 0x20 || (c >= 0x7F && c <= 0xAD) || (c >= 0x0300 && c <= 0x036F) || c >= 0x0483) return false;
  }
  return true;
}

struct Shown {
  QString text;
  QStringList named;

  QString Named() const { return named.isEmpty() ? QString() : " (" + named.join(QStringLiteral("; ")) + ")"; }
};

QString AtPosition(qsizetype position) { return QStringLiteral("at position %1").arg(position); }

Shown Show(const QString& value, qsizetype namedAt) {
  if (AsItStands(value)) return {value, {}};
  Shown shown;
  shown.text.reserve(value.size());
  bool rightToLeft = false;
  // Whether the character shown last is a letter, on which a combining mark
  // is part of its letter (the accent of a name, a vowel sign of a script
  // written with them) rather than a character of its own.
  bool afterLetter = false;
  qsizetype position = 0;
  for (qsizetype i = 0; i < value.size();) {
    const QChar unit = value[i];
    char32_t c = unit.unicode();
    qsizetype units = 1;
    if (unit.isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(unit, value[i + 1]);
      units = 2;
    } else if (unit.isSurrogate()) {
      c = kBroken;
    }
    ++position;
    const bool letterMark =
        afterLetter && position != namedAt && IsMark(c) && !IsVariationSelector(c) && !ShowsAsNothing(c);
    afterLetter = false;
    if (IsLineBreak(c)) {
      shown.text += kLineBreakMark;
      if (c == u'\r' && i + 1 < value.size() && value[i + 1] == u'\n') {
        ++units;
        ++position;
      }
    } else if (c == kBroken) {
      shown.text += kUnseenMark;
      if (position != namedAt) shown.named << "a broken character " + AtPosition(position);
    } else if (IsControlCharacter(c)) {
      shown.text += u' ';
    } else if (const QString kind = UnseenKind(c); !kind.isEmpty() && !letterMark) {
      shown.text += kUnseenMark;
      if (position != namedAt) shown.named << kind + ", " + CharacterCode(c) + ", " + AtPosition(position);
    } else {
      shown.text += QStringView(value).mid(i, units);
      rightToLeft = rightToLeft || RightToLeft(c);
      afterLetter = letterMark || QChar::isLetter(c);
    }
    i += units;
  }
  if (rightToLeft) shown.text = QChar(kIsolateStart) + shown.text + QChar(kIsolateEnd);
  return shown;
}

}  // namespace

bool IsControlCharacter(char32_t c) {
  const QChar::Category category = QChar::category(c);
  return category == QChar::Other_Control || category == QChar::Separator_Line ||
         category == QChar::Separator_Paragraph;
}

QString CharacterCode(char32_t c) { return "U+" + QString::number(c, 16).toUpper().rightJustified(4, u'0'); }

QString UnseenKind(char32_t c) {
  if (TurnsText(c)) return QStringLiteral("a direction character");
  if (ShowsAsNothing(c)) return QStringLiteral("an invisible character");
  if (IsVariationSelector(c)) return QStringLiteral("a variation selector");
  if (IsMark(c)) return QStringLiteral("a combining mark");
  return {};
}

QString ShownValue(const QString& value, qsizetype namedAt) {
  const Shown shown = Show(value, namedAt);
  return shown.text + shown.Named();
}

QString QuotedValue(const QString& value, qsizetype namedAt) {
  const Shown shown = Show(value, namedAt);
  return '"' + shown.text + '"' + shown.Named();
}

}  // namespace SystemFunction
