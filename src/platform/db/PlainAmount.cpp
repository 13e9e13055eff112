#include "platform/db/PlainAmount.h"

namespace db {

std::optional<QString> PlainAmountText(QStringView text) {
  const QStringView amount = text.trimmed();
  QString plain;
  plain.reserve(amount.size());
  qsizetype i = 0;
  if (i < amount.size() && (amount[i] == '-' || amount[i] == '+')) plain += amount[i++];
  // The whole part: a first group of one to three digits before a comma,
  // not beginning with 0 (no grouped number does: "0,123" is no 123), three
  // after each.
  const qsizetype wholeStart = i;
  bool grouped = false;
  qsizetype group = 0;
  bool digit = false;
  for (; i < amount.size() && amount[i] != '.'; ++i) {
    const QChar c = amount[i];
    if (c >= '0' && c <= '9') {
      plain += c;
      ++group;
      digit = true;
    } else if (c == ',' && group > 0 && (grouped ? group == 3 : group <= 3 && amount[wholeStart] != '0')) {
      grouped = true;
      group = 0;
    } else {
      return std::nullopt;
    }
  }
  if (grouped && group != 3) return std::nullopt;
  if (i < amount.size()) {
    plain += '.';
    for (++i; i < amount.size(); ++i) {
      if (amount[i] < '0' || amount[i] > '9') return std::nullopt;
      plain += amount[i];
      digit = true;
    }
  }
  if (!digit) return std::nullopt;
  return plain;
}

}  // namespace db
