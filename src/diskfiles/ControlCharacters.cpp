#include "diskfiles/ControlCharacters.h"

#include "diskfiles/DiskFileError.h"

namespace diskfiles {
namespace {

// The character as the clerk is told of it.
QString Named(QChar c) {
  switch (c.unicode()) {
    case u'\r':
      return QStringLiteral("a carriage return");
    case u'\n':
      return QStringLiteral("a line feed");
    case u'\t':
      return QStringLiteral("a tab");
    default:
      break;
  }
  return "the control character 0x" + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
}

}  // namespace

bool IsControlCharacter(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }

QString FreeText(const QString& text) {
  QString written = text;
  for (qsizetype i = 0; i < text.size(); ++i)
    if (IsControlCharacter(text[i])) written[i] = u' ';
  return written;
}

QString Identifier(const QString& text, const QString& field, const QString& whose) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!IsControlCharacter(text[i])) continue;
    // The owner is named by free text (an employee's name) that may hold one
    // too: the message stays one line.
    const QString owner = whose.isEmpty() ? QString() : " " + FreeText(whose);
    throw DiskFileError(QStringLiteral("The %1%2 holds %3 (at position %4), which cannot stand in the file.")
                            .arg(field, owner, Named(text[i]))
                            .arg(i + 1));
  }
  return text;
}

}  // namespace diskfiles
