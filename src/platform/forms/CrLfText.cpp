/*
 * Converts the text a box holds, with LF between lines, to and from the CR LF text the screens
 * see, and maps positions between the two forms.
 */
#include "platform/forms/CrLfText.h"

#include <algorithm>

namespace forms::CrLfText {

QString WithCrLf(const QString& plain) {
  QString text = plain;
  return text.replace('\n', QLatin1String("\r\n"));
}

QString WithoutCr(const QString& text) {
  QString plain = text;
  // CR LF pairs go first, or each pair would become two line breaks; a lone CR then becomes LF.
  plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return plain.replace('\r', '\n');
}

int ToCrLf(const QString& plain, int position) {
  const int end = std::clamp(position, 0, static_cast<int>(plain.size()));
  return end + static_cast<int>(QStringView(plain).left(end).count('\n'));
}

int FromCrLf(const QString& plain, int position) {
  int counted = 0;
  for (int i = 0; i < plain.size(); ++i) {
    const int width = plain[i] == '\n' ? 2 : 1;
    // Example: in "a\nb", position 2 falls between CR and LF; at i=1, 1+2>2, so 1 is returned, the
    // end of "a".
    if (counted + width > position) return i;
    counted += width;
  }
  return static_cast<int>(plain.size());
}

}  // namespace forms::CrLfText
