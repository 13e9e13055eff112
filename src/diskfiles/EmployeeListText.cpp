#include "diskfiles/EmployeeListText.h"

#include "platform/db/SqlTextList.h"

namespace diskfiles {
namespace {

constexpr QChar kQuote = '\'';
constexpr QChar kSeparator = ',';

// Whether only blanks stand between position and the next separator or the
// end of the text.
bool AtItemEnd(const QString& text, qsizetype position) {
  while (position < text.size() && text[position] == ' ') ++position;
  return position == text.size() || text[position] == kSeparator;
}

// Reads the quoted number that starts after the quote at open; position ends
// after its closing quote. The characters between quotes are taken a run at
// a time: a list names thousands of employees.
QString QuotedNumber(const QString& text, qsizetype open, qsizetype& position) {
  QString number;
  position = open + 1;
  while (position < text.size()) {
    const qsizetype quote = text.indexOf(kQuote, position);
    const qsizetype runEnd = quote < 0 ? text.size() : quote;
    number += QStringView(text).sliced(position, runEnd - position);
    if (quote < 0) break;
    position = quote + 1;
    if (AtItemEnd(text, position)) return number;
    // A doubled quote stands for one; a single one inside is kept.
    if (position < text.size() && text[position] == kQuote) ++position;
    number.append(kQuote);
  }
  position = text.size();
  return number;
}

QStringList ItemsOf(const QString& employeeList, bool keepQuotedEmpty) {
  QStringList numbers;
  qsizetype position = 0;
  while (position < employeeList.size()) {
    while (position < employeeList.size() && employeeList[position] == ' ') ++position;
    QString number;
    bool quoted = false;
    if (position < employeeList.size() && employeeList[position] == kQuote) {
      quoted = true;
      number = QuotedNumber(employeeList, position, position);
      while (position < employeeList.size() && employeeList[position] != kSeparator) ++position;
    } else {
      const qsizetype end = employeeList.indexOf(kSeparator, position);
      number = employeeList.mid(position, end < 0 ? -1 : end - position).trimmed();
      position = end < 0 ? employeeList.size() : end;
    }
    if (!number.isEmpty() || (quoted && keepQuotedEmpty)) numbers << number;
    ++position;  // past the separator
  }
  return numbers;
}

}  // namespace

QStringList EmployeeNumbersOf(const QString& employeeList) { return ItemsOf(employeeList, false); }

QStringList CodesOf(const QString& codeList) { return ItemsOf(codeList, true); }

QString SqlInList(const QStringList& employeeNumbers) { return db::SqlTextList(employeeNumbers); }

}  // namespace diskfiles
