/*
 * Turns a value read from the database layer into a script Value. db::Recordset::IsNull is tested
 * first, before the Qt type id, so a null is never converted as data. Any type not listed becomes
 * a String via QVariant::toString.
 */
#include "platform/script/DatabaseValue.h"

#include <QDateTime>
#include <limits>

#include "platform/db/JetDates.h"
#include "platform/db/Recordset.h"

namespace script {
namespace {

// A whole number outside qint32 becomes a Double; for example, 3000000000 becomes a Double.
Value WholeNumber(qlonglong number) {
  if (number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max())
    return Value::Double(static_cast<double>(number));
  return Value::Long(static_cast<qint32>(number));
}

Value DateValue(const QDate& date, const QTime& time) {
  // Integer division drops the milliseconds, so 12:00:00.750 becomes second 43200 of the day.
  const db::JetDate moment{db::DayOf(date.year(), date.month(), date.day()), time.msecsSinceStartOfDay() / 1000};
  return Value::Date(db::SerialOf(moment));
}

}  // namespace

Value DatabaseValue(const QVariant& value) {
  if (db::Recordset::IsNull(value)) return Value::Null();
  switch (value.typeId()) {
    case QMetaType::Bool: return Value::Boolean(value.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong: return WholeNumber(value.toLongLong());
    case QMetaType::Double: return Value::Double(value.toDouble());
    case QMetaType::QDateTime: return DateValue(value.toDateTime().date(), value.toDateTime().time());
    // A date without a time is taken at midnight.
    case QMetaType::QDate: return DateValue(value.toDate(), QTime(0, 0));
    default: return Value::String(value.toString());
  }
}

}  // namespace script
