#include "platform/report/formula/SenValue.h"

#include <QString>
#include <cstdlib>

namespace report::formula {
namespace {

// A number of ringgit, where a formula or a workbook takes the amount as a
// number.
double Ringgit(const Sen& sen) { return static_cast<double>(sen.units) / 100.0; }

// Its plain text, every digit: "-1234.05".
QString PlainText(const Sen& sen) {
  const quint64 magnitude = sen.units < 0 ? 0 - static_cast<quint64>(sen.units) : static_cast<quint64>(sen.units);
  return QStringLiteral("%1%2.%3")
      .arg(sen.units < 0 ? QStringLiteral("-") : QString())
      .arg(magnitude / 100)
      .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

bool RegisterConversions() {
  QMetaType::registerConverter<Sen, double>(Ringgit);
  QMetaType::registerConverter<Sen, QString>(PlainText);
  return true;
}

}  // namespace

QVariant SenValue(qint64 units) {
  static const bool registered = RegisterConversions();
  Q_UNUSED(registered);
  return QVariant::fromValue(Sen{units});
}

std::optional<qint64> SenUnits(const QVariant& value) {
  // Asked of every figure a report prints or adds: a value of a built-in
  // kind, nearly every one, is told apart by its kind's number alone.
  static const int kSenType = qMetaTypeId<Sen>();
  const int type = value.typeId();
  if (type < QMetaType::User || type != kSenType) return std::nullopt;
  return static_cast<const Sen*>(value.constData())->units;
}

}  // namespace report::formula
