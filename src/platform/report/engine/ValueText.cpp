#include "platform/report/engine/ValueText.h"

#include <QDate>
#include <QDateTime>
#include <string>

#include "platform/db/JetValues.h"
#include "platform/db/SqliteValues.h"
#include "platform/db/VbFormat.h"

namespace report {
namespace {

bool IsNull(const QVariant& value) { return !value.isValid() || value.isNull(); }

}  // namespace

QString ValueText(const QVariant& value, const QString& format) {
  if (IsNull(value)) return {};
  if (value.typeId() == QMetaType::Bool) return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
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
    case QMetaType::QDateTime:
      text = value.toDateTime().toString(QLatin1String(db::kStoredDateFormat)).toStdString();
      jetValue.kind = db::JetValue::Kind::Text;
      jetValue.text = text;
      break;
    default:
      text = value.toString().toStdString();
      jetValue.kind = db::JetValue::Kind::Text;
      jetValue.text = text;
  }
  const bool isDate = value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime;
  const db::VbFormat vbFormat(format.isEmpty() && isDate ? std::string("General Date") : format.toStdString());
  std::string out;
  if (!vbFormat.Apply(jetValue, out)) return {};
  return QString::fromStdString(out);
}

}  // namespace report
