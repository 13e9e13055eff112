/*
 * Works out a person's age in whole years from a "dd-mm-yyyy" text and today's local date, turning
 * any part that is not an integer into std::invalid_argument.
 */
#include "foundation/Age.h"

#include <stdexcept>

#include "foundation/DateText.h"
#include "foundation/ShownValue.h"
#include "platform/winenv/Clock.h"

namespace SystemFunction {
namespace {

int Number(const QString& text) {
  bool ok = false;
  const int number = text.toInt(&ok);
  if (!ok) throw std::invalid_argument(QStringLiteral("Type mismatch: %1").arg(QuotedValue(text)).toStdString());
  return number;
}

}  // namespace

qint16 CalculateAge(const QString& dateOfBirth) {
  const int day = Number(dateOfBirth.mid(0, 2));
  const int month = Number(dateOfBirth.mid(3, 2));
  // The year is read from the last four characters, so the separators are never checked.
  const int year = Number(dateOfBirth.right(4));
  const QDate today = winenv::Clock::Now().date();
  const QDate birth = DateText::DateSerial(year, month, day);
  const QDate birthdayThisYear = DateText::DateSerial(today.year(), month, day);
  // One year is taken off until this year's birthday has passed: born 15-08-2000, on 10-03-2024
  // this gives 2024 - 2000 - 1 = 23.
  const int age = today.year() - birth.year() - (birthdayThisYear > today ? 1 : 0);
  return static_cast<qint16>(age);
}

}  // namespace SystemFunction
