/*
 * Turns a database QVariant into display text: Null to empty, booleans to True/False, date-times
 * through the "General Date" format, doubles through the VB number text, and other types through
 * QVariant's own conversion.
 */
#include "foundation/ValueText.h"

#include <QDateTime>
#include <string>

#include "platform/db/JetValues.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqliteValues.h"
#include "platform/db/VbFormat.h"

namespace SystemFunction {
namespace {

QString GeneralDateText(const QDateTime& date) {
  static const db::VbFormat generalDate("General Date");
  // The date is first written in the stored date text form, so the "General Date" format reads it
  // as a Jet text value.
  const std::string stored = date.toString(db::kStoredDateFormat).toStdString();
  db::JetValue value;  // views the text: stored must outlive it
  value.kind = db::JetValue::Kind::Text;
  value.text = stored;
  std::string out;
  generalDate.Apply(value, out);
  return QString::fromStdString(out);
}

}  // namespace

QString DatabaseValueText(const QVariant& value) {
  if (db::Recordset::IsNull(value)) return {};
  switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDateTime: return GeneralDateText(value.toDateTime());
    case QMetaType::Double:
      return QString::fromStdString(db::VbNumberText(db::JetNumber::FromDouble(value.toDouble())));
    default: return value.toString();
  }
}

}  // namespace SystemFunction
