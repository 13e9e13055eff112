#include "diskfiles/ControlCharacters.h"

#include "diskfiles/DiskFileError.h"
#include "platform/winenv/Cp1252Text.h"

namespace diskfiles {
namespace {

const QString kLineBreakMark = QStringLiteral("\u21B5");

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

bool Holds(CodePage page, char32_t c) {
  if (c == kNoCharacter) return false;
  return page == CodePage::Unicode || winenv::InCp1252(c);
}

bool IsLineBreak(char32_t c) {
  return c == u'\r' || c == u'\n' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029;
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
  return Refusal("the character \"" + text.mid(i, c.units) + '"',
                 "U+" + QString::number(c.value, 16).toUpper().rightJustified(4, u'0') + ", " + AtPosition(position));
}

}  // namespace

bool IsControlCharacter(char32_t c) {
  if (c == kNoCharacter) return false;
  const QChar::Category category = QChar::category(c);
  return category == QChar::Other_Control || category == QChar::Separator_Line ||
         category == QChar::Separator_Paragraph;
}

QString FreeText(const QString& text, CodePage page) {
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

QString IdentifierFault(const QString& text, CodePage page) {
  qsizetype position = 0;
  for (qsizetype i = 0; i < text.size(); i += At(text, i).units) {
    const CodePoint c = At(text, i);
    ++position;
    if (IsControlCharacter(c.value)) return ControlRefusal(c.value, position);
    if (!Holds(page, c.value)) return LackingRefusal(text, c, i, position);
  }
  return {};
}

QString Identifier(const QString& text, const QString& field, const QString& whose, CodePage page) {
  const QString fault = IdentifierFault(text, page);
  if (fault.isEmpty()) return text;
  const QString owner = whose.isEmpty() ? QString() : " " + ShownValue(whose);
  throw DiskFileError(QStringLiteral("The %1%2 %3.").arg(field, owner, fault));
}

QString NamedCharacter(char32_t c) {
  if (c == u' ') return QStringLiteral("a blank");
  if (IsControlCharacter(c)) return Named(c);
  return '"' + QString::fromUcs4(&c, 1) + '"';
}

QString ShownValue(const QString& value) {
  QString shown;
  shown.reserve(value.size());
  for (qsizetype i = 0; i < value.size(); ++i) {
    const char32_t c = value[i].unicode();
    if (IsLineBreak(c)) {
      shown += kLineBreakMark;
      if (c == u'\r' && i + 1 < value.size() && value[i + 1] == u'\n') ++i;
    } else if (IsControlCharacter(c)) {
      shown += u' ';
    } else {
      shown += value[i];
    }
  }
  return shown;
}

}  // namespace diskfiles
