/*
 * Writes a date serial as VBScript text by handing it, as a real JetValue, to db::VbFormat with a
 * named format.
 */
#include "platform/script/DateText.h"

#include <string>

#include "platform/db/JetDates.h"
#include "platform/db/VbFormat.h"

namespace script {

QString GeneralDateText(double serial) {
  const auto date = db::DateFromSerial(serial);
  if (!date) return {};
  // A serial that DateFromSerial rejects gives empty text. Day 0 shows only the time, a midnight
  // on any other day shows only the date, and day 0 at midnight shows the time alone.
  const bool showDate = date->day != 0;
  const bool showTime = date->second != 0 || !showDate;
  QString text;
  if (showDate) text = NamedFormatDateText(serial, "Short Date");
  if (showDate && showTime) text += QLatin1Char(' ');
  if (showTime) text += NamedFormatDateText(serial, "Long Time");
  return text;
}

QString NamedFormatDateText(double serial, const char* namedFormat) {
  db::JetValue value;
  value.kind = db::JetValue::Kind::Real;
  value.real = serial;
  std::string text;
  db::VbFormat(namedFormat).Apply(value, text);
  return QString::fromStdString(text);
}

}  // namespace script
