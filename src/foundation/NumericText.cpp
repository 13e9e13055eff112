#include "foundation/NumericText.h"

#include <string>

#include "platform/db/VbFormat.h"

namespace SystemFunction::NumericText {

bool IsNumeric(const QString& text) {
  qsizetype i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  bool point = false;
  bool digit = false;
  for (; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

std::optional<long long> DigitsValue(const QString& text) {
  if (text.isEmpty()) return std::nullopt;
  for (const QChar c : text)
    if (c < '0' || c > '9') return std::nullopt;
  bool ok = false;
  const long long value = text.toLongLong(&ok);
  return ok ? std::optional(value) : std::nullopt;
}

QString Format(const QString& numericText, const char* pattern) {
  const std::string utf8 = numericText.toStdString();
  db::JetValue value;
  value.kind = db::JetValue::Kind::Text;
  value.text = utf8;
  std::string out;
  db::VbFormat(pattern).Apply(value, out);
  return QString::fromStdString(out);
}

}  // namespace SystemFunction::NumericText
