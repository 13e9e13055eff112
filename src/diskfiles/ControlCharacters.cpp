#include "diskfiles/ControlCharacters.h"

#include <algorithm>

#include "diskfiles/DiskFileError.h"
#include "platform/winenv/Cp1252Text.h"

namespace diskfiles {
namespace {

// One character of a text: its code point and how many UTF-16 units it
// takes. A surrogate without its partner is no character any file holds.
struct CodePoint {
  char32_t value;
  qsizetype units;
};

constexpr char32_t kNoCharacter = 0xFFFFFFFF;

CodePoint At(const QString& text, qsizetype i) {
  const QChar c = text[i];
  if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
    return {QChar::surrogateToUcs4(c, text[i + 1]), 2};
  if (c.isSurrogate()) return {kNoCharacter, 1};
  return {c.unicode(), 1};
}

// A printable ASCII character: no control, nothing unseen, held by every
// code page. Most values are of these alone, and need no closer look.
bool Plain(QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; }

bool AllPlain(const QString& text) { return std::all_of(text.cbegin(), text.cend(), Plain); }

bool Holds(CodePage page, char32_t c) {
  if (c == kNoCharacter) return false;
  return page == CodePage::Unicode || winenv::InCp1252(c);
}

// The control character as the clerk is told of it.
QString Named(char32_t c) {
  switch (c) {
    case u'\r':
      return QStringLiteral("a carriage return");
    case u'\n':
      return QStringLiteral("a line feed");
    case u'\t':
      return QStringLiteral("a tab");
    case 0x2028:
      return QStringLiteral("a line separator");
    case 0x2029:
      return QStringLiteral("a paragraph separator");
    default:
      break;
  }
  return "the control character 0x" + QString::number(c, 16).toUpper().rightJustified(2, u'0');
}

QString Refusal(const QString& character, const QString& position) {
  return QStringLiteral("holds %1 (%2), which cannot stand in the file").arg(character, position);
}

QString AtPosition(qsizetype position) { return QStringLiteral("at position %1").arg(position); }

QString ControlRefusal(char32_t c, qsizetype position) { return Refusal(Named(c), AtPosition(position)); }

// A character the code page lacks, shown with its code so that one that
// shows as nothing can still be found.
QString LackingRefusal(const QString& text, CodePoint c, qsizetype i, qsizetype position) {
  if (c.value == kNoCharacter) return Refusal(QStringLiteral("a broken character"), AtPosition(position));
  return Refusal("the character \"" + text.mid(i, c.units) + '"', CharacterCode(c.value) + ", " + AtPosition(position));
}

// The first character that cannot stand in the identifier, with its place
// (from 1); no fault and 0 when there is none.
struct IdentifierCharacter {
  QString fault;
  qsizetype position = 0;
};

IdentifierCharacter FirstFault(const QString& text) {
  if (AllPlain(text)) return {};
  qsizetype position = 0;
  for (qsizetype i = 0; i < text.size(); i += At(text, i).units) {
    const CodePoint c = At(text, i);
    ++position;
    if (IsControlCharacter(c.value)) return {ControlRefusal(c.value, position), position};
    // One that shows as nothing or turns the text round is never part of
    // a number, even where the code page has a byte for it.
    if (const QString kind = c.value == kNoCharacter ? QString() : UnseenKind(c.value); !kind.isEmpty())
      return {Refusal(kind, CharacterCode(c.value) + ", " + AtPosition(position)), position};
    // Nor is one that shows as a blank but is none: the bank or agency
    // would read a byte of no number there.
    if (c.value != u' ' && c.value != kNoCharacter && QChar::category(c.value) == QChar::Separator_Space)
      return {Refusal(QStringLiteral("a blank other than the plain one"), CharacterCode(c.value) + ", " +
                                                                          AtPosition(position)),
              position};
    if (!Holds(CodePage::Windows1252, c.value)) return {LackingRefusal(text, c, i, position), position};
  }
  return {};
}

}  // namespace

bool IsControlCharacter(char32_t c) { return c != kNoCharacter && SystemFunction::IsControlCharacter(c); }

QString FreeText(const QString& text, CodePage page) {
  if (AllPlain(text)) return text;
  QString written;
  written.reserve(text.size());
  // Whether a character was left out since the last one written other than
  // a blank: a blank then closes up with the blank before it.
  bool leftOut = false;
  for (qsizetype i = 0; i < text.size();) {
    const CodePoint c = At(text, i);
    if (IsControlCharacter(c.value)) {
      written += u' ';
      leftOut = false;
    } else if (!Holds(page, c.value)) {
      leftOut = true;
    } else if (c.value == u' ') {
      if (!leftOut || !(written.isEmpty() || written.endsWith(u' '))) written += u' ';
    } else {
      written += QStringView(text).mid(i, c.units);
      leftOut = false;
    }
    i += c.units;
  }
  if (leftOut)
    while (written.endsWith(u' ')) written.chop(1);
  return written;
}

QString IdentifierFault(const QString& text) { return FirstFault(text).fault; }

qsizetype IdentifierFaultPosition(const QString& text) { return FirstFault(text).position; }

QString Identifier(const QString& text, const QString& field, const QString& whose) {
  return Identifier(text, field, [&whose] { return whose; });
}

QString Identifier(const QString& text, const QString& field, const std::function<QString()>& whose) {
  const QString fault = IdentifierFault(text);
  if (fault.isEmpty()) return text;
  const QString named = whose();
  const QString owner = named.isEmpty() ? QString() : " " + named;
  throw DiskFileError(QStringLiteral("The %1%2 %3.").arg(field, owner, fault));
}

QString NamedCharacter(char32_t c) {
  if (c == u' ') return QStringLiteral("a blank");
  if (IsControlCharacter(c)) return Named(c);
  if (const QString kind = UnseenKind(c); !kind.isEmpty()) return kind + ", " + CharacterCode(c);
  if (QChar::category(c) == QChar::Separator_Space) return "a blank other than the plain one, " + CharacterCode(c);
  if (c == kNoCharacter || QChar::isSurrogate(c)) return QStringLiteral("a broken character");
  // Beyond ASCII a character may show as a box or as one like it: its code
  // tells which it is.
  if (c >= 0x80) return "the character \"" + QString::fromUcs4(&c, 1) + "\", " + CharacterCode(c);
  return '"' + QString::fromUcs4(&c, 1) + '"';
}

qsizetype FirstOf(const QString& text, const QString& characters) {
  qsizetype first = -1;
  for (const QChar character : characters)
    if (const qsizetype at = text.indexOf(character); at >= 0 && (first < 0 || at < first)) first = at;
  return first;
}

}  // namespace diskfiles
