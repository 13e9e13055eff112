#include "platform/report/engine/ValueText.h"

#include <QDate>
#include <QDateTime>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "platform/db/JetValues.h"
#include "platform/db/VbFormat.h"
#include "platform/report/formula/SenValue.h"

namespace report {
namespace {

bool IsNull(const QVariant& value) { return !value.isValid() || value.isNull(); }

// A report formats thousands of values with a handful of format texts, and
// reading a format costs more than applying it, so each text is read once.
// The texts come from report definitions, so the set stays small.
const db::VbFormat& ReadFormat(const QString& format) {
  thread_local std::unordered_map<QString, db::VbFormat> formats;
  // A column's cells ask for its format one after another: the text found
  // last is compared before any is hashed.
  thread_local std::pair<QString, const db::VbFormat*> last;
  if (last.second && last.first == format) return *last.second;
  auto known = formats.find(format);
  if (known == formats.end()) known = formats.try_emplace(format, format.toStdString()).first;
  last = {format, &known->second};
  return known->second;
}

// A date as the database stores it ("yyyy-MM-dd HH:mm:ss"), written directly:
// the general date formatter costs more than the rest of the cell. A day
// is its midnight, read without making a moment of the local time zone's
// of it (which asks the system for the zone at every date).
std::string StoredDateText(const QDate& date, const QTime& time) {
  if (!date.isValid()) return {};
  const int year = date.year();
  if (year < 0 || year > 9999) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, date.month(), date.day(), time.hour(),
                  time.minute(), time.second());
    return text;
  }
  // A report prints a date on every row: its digits put in place, as the
  // format string above would put them, without interpreting one.
  std::string text = "0000-00-00 00:00:00";
  const auto put = [&text](size_t end, int value) {
    for (size_t at = end; value > 0; value /= 10) text[--at] = static_cast<char>('0' + value % 10);
  };
  put(4, year);
  put(7, date.month());
  put(10, date.day());
  put(13, time.hour());
  put(16, time.minute());
  put(19, time.second());
  return text;
}

}  // namespace

std::optional<int> FigurePlaces(const QString& format) {
  if (format.isEmpty()) return std::nullopt;
  return ReadFormat(format).RoundedPlaces();
}

QVariant PrintedValue(const QVariant& value, const QString& format) {
  return IsNull(value) && FigurePlaces(format) ? QVariant(0) : value;
}

QString ScaledText(qint64 units, int places, const QString& format) {
  std::string out;
  ReadFormat(format).ApplyScaled(units, places, out);
  return QString::fromStdString(out);
}

QVariant SheetValue(const QVariant& value) {
  const std::optional<qint64> sen = formula::SenUnits(value);
  // The ringgit as formula::Sen converts them, without the converter's search.
  return sen ? QVariant(static_cast<double>(*sen) / 100.0) : value;
}

QString ValueText(const QVariant& value, const QString& format) {
  if (IsNull(value)) return FigurePlaces(format) ? ValueText(QVariant(0), format) : QString();
  if (const std::optional<qint64> sen = formula::SenUnits(value)) return ScaledText(*sen, kSenPlaces, format);
  if (value.typeId() == QMetaType::Bool) return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
  // Without a format, text prints as it is.
  if (value.typeId() == QMetaType::QString && format.isEmpty()) return value.toString();
  std::string text;  // the value's text, which jetValue views
  db::JetValue jetValue;
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      jetValue.kind = db::JetValue::Kind::Integer;
      jetValue.integer = value.toLongLong();
      break;
    case QMetaType::Double:
      jetValue.kind = db::JetValue::Kind::Real;
      jetValue.real = value.toDouble();
      break;
    case QMetaType::QDate:
      text = StoredDateText(value.toDate(), QTime(0, 0));
      jetValue.kind = db::JetValue::Kind::Text;
      jetValue.text = text;
      break;
    case QMetaType::QDateTime: {
      const QDateTime moment = value.toDateTime();
      text = moment.isValid() ? StoredDateText(moment.date(), moment.time()) : std::string();
      jetValue.kind = db::JetValue::Kind::Text;
      jetValue.text = text;
      break;
    }
    default:
      text = value.toString().toStdString();
      jetValue.kind = db::JetValue::Kind::Text;
      jetValue.text = text;
  }
  const bool isDate = value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime;
  const db::VbFormat& vbFormat = ReadFormat(format.isEmpty() && isDate ? QStringLiteral("General Date") : format);
  std::string out;
  if (!vbFormat.Apply(jetValue, out)) return {};
  return QString::fromStdString(out);
}

}  // namespace report
