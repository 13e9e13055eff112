/*
 * Turns a query value into the text a list row shows: a value the record set counts as null gives
 * empty text, Yes/No gives True or False, a double goes through the Jet number text, and any other
 * type uses QVariant's own text.
 */
#include "controls/ListValueText.h"

#include <QDateTime>

#include "platform/db/JetValues.h"
#include "platform/db/Recordset.h"

namespace Report {

QString ListValueText(const QVariant& value) {
  if (db::Recordset::IsNull(value)) return QString();
  switch (value.typeId()) {
    case QMetaType::Bool:
      return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
      return QString::fromStdString(db::VbNumberText(db::JetNumber::FromDouble(value.toDouble())));
    case QMetaType::QDateTime: {
      const QDateTime moment = value.toDateTime();
      // A value at exactly midnight shows only d/M/yyyy, and any other time adds h:mm:ss with AM
      // or PM.
      return moment.time() == QTime(0, 0) ? moment.toString(QStringLiteral("d/M/yyyy"))
                                          : moment.toString(QStringLiteral("d/M/yyyy h:mm:ss AP"));
    }
    default:
      return value.toString();
  }
}

}  // namespace Report
