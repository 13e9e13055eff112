#include "platform/report/formula/Values.h"

#include <QDateTime>
#include <algorithm>

#include "platform/report/formula/FormulaError.h"
#include "platform/report/formula/SenValue.h"

namespace report::formula {
namespace {

const char* KindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::Null: return "Null";
    case ValueKind::Text: return "text";
    case ValueKind::Number: return "number";
    case ValueKind::Boolean: return "true or false";
    case ValueKind::Date: return "date";
    case ValueKind::Several: return "list of values";
  }
  return "";
}

template <typename T>
int Order(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

QDateTime AsMoment(const QVariant& value) {
  return value.typeId() == QMetaType::QDate ? QDateTime(value.toDate(), QTime(0, 0)) : value.toDateTime();
}

std::optional<double> AsNumber(const QVariant& value) {
  if (KindOf(value) == ValueKind::Number) return value.toDouble();
  bool ok = false;
  const double number = value.toString().trimmed().toDouble(&ok);
  return ok ? std::optional<double>(number) : std::nullopt;
}

ValueKind KindOf(const QVariant& value) {
  if (IsNull(value)) return ValueKind::Null;
  switch (value.typeId()) {
    case QMetaType::QString: return ValueKind::Text;
    case QMetaType::Bool: return ValueKind::Boolean;
    case QMetaType::QDate:
    case QMetaType::QDateTime: return ValueKind::Date;
    case QMetaType::QVariantList: return ValueKind::Several;
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return ValueKind::Number;
    default: return SenUnits(value) ? ValueKind::Number : ValueKind::Text;
  }
}

bool IsNull(const QVariant& value) { return !value.isValid() || value.isNull(); }

int CompareTexts(const QString& left, const QString& right) {
  if (left == right) return 0;
  const qsizetype common = std::min(left.size(), right.size());
  const QChar* a = left.constData();
  const QChar* b = right.constData();
  for (qsizetype i = 0; i < common; ++i) {
    char16_t x = a[i].unicode();
    char16_t y = b[i].unicode();
    if (x >= 0x80 || y >= 0x80) return left.compare(right, Qt::CaseInsensitive);
    if (x >= 'A' && x <= 'Z') x += 'a' - 'A';
    if (y >= 'A' && y <= 'Z') y += 'a' - 'A';
    if (x != y) return x < y ? -1 : 1;
  }
  return Order(left.size(), right.size());
}

std::optional<int> CompareValues(const QVariant& left, const QVariant& right, int position) {
  const ValueKind a = KindOf(left);
  const ValueKind b = KindOf(right);
  if (a == ValueKind::Null || b == ValueKind::Null) return std::nullopt;
  if (a == b && a == ValueKind::Text) return Order(CompareTexts(left.toString(), right.toString()), 0);
  if (a == b && a == ValueKind::Date) return Order(AsMoment(left), AsMoment(right));
  if (a == b && a == ValueKind::Boolean) return Order(left.toBool(), right.toBool());
  // Two amounts in sen compare to the sen, however large.
  const std::optional<qint64> leftSen = SenUnits(left);
  const std::optional<qint64> rightSen = SenUnits(right);
  if (leftSen && rightSen) return Order(*leftSen, *rightSen);
  const bool numeric = (a == ValueKind::Number && (b == ValueKind::Number || b == ValueKind::Text)) ||
                       (b == ValueKind::Number && a == ValueKind::Text);
  if (numeric) {
    const std::optional<double> x = AsNumber(left);
    const std::optional<double> y = AsNumber(right);
    if (x && y) return Order(*x, *y);
  }
  throw FormulaError(position, QStringLiteral("a %1 cannot be compared with a %2.").arg(KindName(a), KindName(b)));
}

bool LikeMatches(const QString& text, const QString& pattern) {
  // Greedy match that backs up to the last * only: linear in practice, never
  // exponential.
  qsizetype t = 0, p = 0, starP = -1, starT = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starT = t;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || pattern[p].toCaseFolded() == text[t].toCaseFolded())) {
      ++p;
      ++t;
    } else if (starP >= 0) {
      p = starP + 1;
      t = ++starT;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

int TextPosition(const QString& text, const QString& sought) {
  if (text.isEmpty()) return 0;
  return static_cast<int>(text.indexOf(sought, 0, Qt::CaseInsensitive)) + 1;
}

// The format is read where it stands, a run of one letter at a time, as
// Totext asks on every row it writes.
bool IsDateFormat(const QString& format) {
  for (qsizetype at = 0; at < format.size();) {
    const QChar c = format[at];
    qsizetype run = at;
    while (run < format.size() && format[run] == c) ++run;
    const qsizetype length = run - at;
    const bool separator = c == '-' || c == '/' || c == '.' || c == ' ';
    const bool part = (c == 'y' && (length == 4 || length == 2)) || ((c == 'M' || c == 'd') && length <= 2);
    if (!separator && !part) return false;
    at = run;
  }
  return true;
}

namespace {

// The number's digits, at least `width` of them, written at `out`; returns
// the end of what was written.
char16_t* WriteNumber(char16_t* out, int number, int width) {
  char16_t digits[12];
  int count = 0;
  do {
    digits[count++] = static_cast<char16_t>(u'0' + number % 10);
    number /= 10;
  } while (number > 0);
  for (int pad = width - count; pad > 0; --pad) *out++ = u'0';
  while (count > 0) *out++ = digits[--count];
  return out;
}

}  // namespace

// The date's numbers written directly, into room on the stack: a report
// writes Totext's months on every row, and the locale's general formatting
// costs more than the rest of the formula. The text is the same as the
// date's own toString gives for the parts IsDateFormat allows; any other
// date or format is left to toString.
QString DateText(const QDateTime& moment, const QString& format) {
  const QDate date = moment.date();
  int year = 0, month = 0, day = 0;
  date.getDate(&year, &month, &day);
  // Each letter of the format writes at most two characters (yyyy four).
  constexpr qsizetype kLongest = 32;
  if (!date.isValid() || year < 1000 || year > 9999 || format.size() > kLongest) return date.toString(format);
  char16_t text[2 * kLongest];
  char16_t* end = text;
  for (qsizetype at = 0; at < format.size();) {
    const QChar c = format[at];
    qsizetype run = at;
    while (run < format.size() && format[run] == c) ++run;
    const qsizetype length = run - at;
    if (c == '-' || c == '/' || c == '.' || c == ' ') end = std::fill_n(end, length, c.unicode());
    else if (c == 'y' && length == 4) end = WriteNumber(end, year, 4);
    else if (c == 'y' && length == 2) end = WriteNumber(end, year % 100, 2);
    else if ((c == 'M' || c == 'd') && length <= 2) end = WriteNumber(end, c == 'M' ? month : day, static_cast<int>(length));
    else return date.toString(format);
    at = run;
  }
  return QString(reinterpret_cast<const QChar*>(text), end - text);
}

}  // namespace report::formula
