#include "platform/forms/MessageLines.h"

#include <QStringList>

namespace forms::MessageLines {
namespace {

bool IsPathSeparator(QChar c) { return c == '/' || c == '\\'; }

// The longest start of word that fits on a line: up to its last separator
// that fits (a path's leading "/" alone is no line), else as many characters
// as fit, at least one.
qsizetype PieceLength(const QString& word, const Width& widthOf, int lineWidth) {
  qsizetype fits = 1;
  while (fits < word.size() && widthOf(word.left(fits + 1)) <= lineWidth) ++fits;
  for (qsizetype end = fits; end > 1; --end)
    if (IsPathSeparator(word[end - 1])) return end;
  return fits;
}

QStringList WrappedParagraph(const QString& paragraph, const Width& widthOf, int lineWidth, const Width& atMost) {
  // Most lines of a message fit whole: one measure says so, where a word
  // at a time would measure the line once per word.
  if ((atMost && atMost(paragraph) <= lineWidth) || widthOf(paragraph) <= lineWidth) return {paragraph};
  QStringList lines;
  QString line;
  bool started = false;  // the line holds its first word (which may be empty)
  for (QString word : paragraph.split(' ')) {
    if (started) {
      const QString joined = line + ' ' + word;
      if (widthOf(joined) <= lineWidth) {
        line = joined;
        continue;
      }
      lines << line;
    }
    while (widthOf(word) > lineWidth) {
      const qsizetype piece = PieceLength(word, widthOf, lineWidth);
      lines << word.left(piece);
      word.remove(0, piece);
    }
    line = word;
    started = true;
  }
  lines << line;
  return lines;
}

}  // namespace

QString Wrapped(const QString& text, const Width& widthOf, int lineWidth, const Width& atMost) {
  QStringList lines;
  for (const QString& paragraph : text.split('\n')) lines << WrappedParagraph(paragraph, widthOf, lineWidth, atMost);
  return lines.join('\n');
}

}  // namespace forms::MessageLines
