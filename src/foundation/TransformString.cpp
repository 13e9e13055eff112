/*
 * Reshapes text by mode; mode 4 returns before the upper-casing so it keeps letter case, while
 * other modes write capitals back into both arguments.
 */
#include "foundation/TransformString.h"

namespace SystemFunction {
namespace {

QString WithoutCharacter(QString text, const QString& find) {
  // A find of any length other than one character leaves the text unchanged.
  if (find.size() == 1) text.remove(find[0]);
  return text;
}

}  // namespace

std::optional<QString> TransformString(int mode, QString& text, QString& find) {
  if (mode == 4) return WithoutCharacter(text, find);
  text = text.toUpper();
  find = find.toUpper();
  switch (mode) {
    case 1: return QString(text).replace('_', ' ');
    case 2: {
      const qsizetype position = text.indexOf(find);
      if (position < 0) return std::nullopt;
      return QString(text).remove(position, find.size());
    }
    case 3: return WithoutCharacter(text, find);
    default: return std::nullopt;
  }
}

}  // namespace SystemFunction
