#include "platform/forms/ShownCharacters.h"

#include <QTextBoundaryFinder>
#include <vector>

namespace forms::ShownCharacters {
namespace {

// The positions between the text's characters, its start and end among them.
std::vector<qsizetype> Boundaries(const QString& text) {
  std::vector<qsizetype> at{0};
  if (text.isEmpty()) return at;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  while (finder.toNextBoundary() > 0) at.push_back(finder.position());
  // A text the finder cannot read still ends between characters.
  if (at.back() != text.size()) at.push_back(text.size());
  return at;
}

}  // namespace

qsizetype Count(const QString& text) { return static_cast<qsizetype>(Boundaries(text).size()) - 1; }

qsizetype CutBefore(const QString& text, qsizetype position) {
  qsizetype cut = 0;
  for (const qsizetype boundary : Boundaries(text)) {
    if (boundary > position) break;
    cut = boundary;
  }
  return cut;
}

QString First(const QString& text, qsizetype count) {
  const std::vector<qsizetype> at = Boundaries(text);
  return count + 1 >= static_cast<qsizetype>(at.size()) ? text : text.left(at[count]);
}

QString Last(const QString& text, qsizetype count) {
  const std::vector<qsizetype> at = Boundaries(text);
  const auto characters = static_cast<qsizetype>(at.size()) - 1;
  return count >= characters ? text : text.mid(at[characters - count]);
}

QString FirstWide(const QString& text) {
  const std::vector<qsizetype> at = Boundaries(text);
  for (size_t i = 1; i < at.size(); ++i) {
    const QString character = text.mid(at[i - 1], at[i] - at[i - 1]);
    // CR LF is two characters to the clerk, not one wide one.
    if (character.size() > 1 && character[0].category() != QChar::Other_Control) return character;
  }
  return {};
}

}  // namespace forms::ShownCharacters
