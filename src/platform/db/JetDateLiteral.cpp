/*
 * Turns the text between the '#' marks of a Jet date literal into the stored "yyyy-MM-dd HH:mm:ss"
 * form. StoredDateFromLiteral splits the text before the first whitespace that is followed by an
 * hour and a colon. It hands the date side to ParseDate and the time side to ParseTime, and fills
 * in day zero or midnight for a side that is missing. ParseDate cuts the date into exactly three
 * parts and passes them to NumericDate or, when one part names a month, to NamedMonthDate. A part
 * that does not read yields a null string.
 */
#include "platform/db/JetDateLiteral.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <QTime>
#include <optional>

namespace db::jet {
namespace {

const QStringList kMonthNames = {"january", "february", "march",     "april",   "may",      "june",
                                 "july",    "august",   "september", "october", "november", "december"};

// 1 to 12 for a month name or its first three letters, 0 otherwise.
int MonthNumber(const QString& word) {
  const QString lower = word.toLower();
  // Two letters are too few to pick one month ("ju", "ma"). From three letters on, the first month
  // in calendar order whose name begins with the word wins, so "mar" is 3 and "may" is 5.
  if (lower.size() < 3) return 0;
  for (int i = 0; i < kMonthNames.size(); ++i)
    if (kMonthNames[i].startsWith(lower)) return i + 1;
  return 0;
}

// Two-digit years as Jet reads them: 00 to 29 are 2000 to 2029.
int FullYear(const QString& digits) {
  const int year = digits.toInt();
  // Three or four digits are taken as written; "25" becomes 2025 and "45" becomes 1945.
  if (digits.size() > 2) return year;
  return year < 30 ? 2000 + year : 1900 + year;
}

std::optional<QTime> ParseTime(const QString& text) {
  static const QRegularExpression pattern(R"(^(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?\s*(AM|PM|A|P)?$)",
                                          QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch()) return std::nullopt;
  int hour = match.captured(1).toInt();
  const QString half = match.captured(4).toUpper();
  if (!half.isEmpty()) {
    if (hour < 1 || hour > 12) return std::nullopt;
    // 12 AM becomes hour 0, 12 PM stays 12 and 3 PM becomes 15. Without AM or PM the hour is left
    // for QTime to check against 0 to 23.
    hour = hour % 12 + (half.startsWith('P') ? 12 : 0);
  }
  // A missing seconds group captures an empty string, which toInt reads as 0.
  const QTime time(hour, match.captured(2).toInt(), match.captured(3).toInt());
  if (!time.isValid()) return std::nullopt;
  return time;
}

// Three numbers with no month name among them.
QDate NumericDate(const QStringList& parts) {
  // A four-digit first part is the year, read as year, month, day: "2025/3/5" is 5 March 2025.
  if (parts[0].size() == 4) return QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
  const int year = FullYear(parts[2]);
  const QDate monthFirst(year, parts[0].toInt(), parts[1].toInt());
  // "13/5/2025" gives no valid month-first date, so it is read day first as 13 May 2025.
  if (monthFirst.isValid()) return monthFirst;
  return QDate(year, parts[1].toInt(), parts[0].toInt());
}

// Three parts of which one names the month; of the two numbers a four-digit
// one is the year, otherwise the year comes last.
QDate NamedMonthDate(const QStringList& parts, int monthIndex) {
  QStringList numbers;
  for (int i = 0; i < parts.size(); ++i)
    if (i != monthIndex) numbers << parts[i];
  const int month = MonthNumber(parts[monthIndex]);
  // "2025 Mar 5" takes 2025 as the year. "05-Mar-2025" and "Mar 5 2025" both leave the numbers 5
  // then 2025, and fall to the next line.
  if (numbers[0].size() == 4) return QDate(numbers[0].toInt(), month, numbers[1].toInt());
  return QDate(FullYear(numbers[1]), month, numbers[0].toInt());
}

QDate ParseDate(const QString& text) {
  static const QRegularExpression separators(R"([\s/\-.,]+)");
  static const QRegularExpression digits(R"(^\d{1,4}$)");
  // Spaces, slashes, dashes, dots and commas all separate parts, and a run of them counts once.
  const QStringList parts = text.split(separators, Qt::SkipEmptyParts);
  if (parts.size() != 3) return {};
  int monthIndex = -1;
  for (int i = 0; i < parts.size(); ++i) {
    if (digits.match(parts[i]).hasMatch()) continue;
    // Only one part may be non-numeric, and it must name a month. A second word, or a number of
    // five or more digits, ends the parse.
    if (monthIndex >= 0 || MonthNumber(parts[i]) == 0) return {};
    monthIndex = i;
  }
  return monthIndex < 0 ? NumericDate(parts) : NamedMonthDate(parts, monthIndex);
}

}  // namespace

QString StoredDateFromLiteral(const QString& content) {
  const QString text = content.trimmed();
  static const QRegularExpression timeStart(R"(\s\d{1,2}:)");
  QString datePart = text;
  QString timePart;
  // With whitespace before the hour, the text splits there: "3/5/2025 10:30 PM" gives the date
  // "3/5/2025" and the time "10:30 PM". With none, as in "10:30", the whole text is the time.
  if (text.contains(':')) {
    const QRegularExpressionMatch match = timeStart.match(text);
    if (match.hasMatch()) {
      datePart = text.left(match.capturedStart()).trimmed();
      timePart = text.mid(match.capturedStart()).trimmed();
    } else {
      datePart.clear();
      timePart = text;
    }
  }
  // Kept as the date when the literal holds only a time.
  QDate date(1899, 12, 30);
  if (!datePart.isEmpty()) date = ParseDate(datePart);
  QTime time(0, 0);
  if (!timePart.isEmpty()) {
    const std::optional<QTime> parsed = ParseTime(timePart);
    if (!parsed) return {};
    time = *parsed;
  }
  // Checked after the time, so that a failure on either side yields the null string; a ParseDate
  // failure leaves an invalid QDate here.
  if (!date.isValid()) return {};
  // Written from its parts, so that no time zone can move it.
  return date.toString("yyyy-MM-dd") + ' ' + time.toString("HH:mm:ss");
}

}  // namespace db::jet
