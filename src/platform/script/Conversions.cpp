#include "platform/script/Conversions.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/db/JetDates.h"
#include "platform/db/JetValues.h"
#include "platform/script/DateText.h"
#include "platform/script/DefaultValue.h"
#include "platform/script/Object.h"
#include "platform/script/RuntimeErrors.h"

namespace script {
namespace {

std::optional<double> NumberOfText(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  const auto number = db::NumberFromText(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
  if (!number) return std::nullopt;
  return number->AsDouble();
}

std::optional<double> DateOfText(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  const auto date = db::ParseDateText(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
  if (!date) return std::nullopt;
  return db::SerialOf(*date);
}

QString NumberText(double value) {
  return QString::fromStdString(db::VbNumberText(db::JetNumber{false, 0, value}));
}

// Half to even, as VBScript rounds a number it makes whole.
template <typename Whole>
Whole RoundedWhole(const Value& value) {
  // nearbyint rounds half to even under the default rounding mode, so 2.5 gives 2 and 3.5 gives 4.
  // The negated range test also rejects NaN, because every comparison with NaN is false. For
  // qint16, 32767.5 rounds to 32768 and overflows.
  const double rounded = std::nearbyint(ToDouble(value));
  if (!(rounded >= std::numeric_limits<Whole>::min() && rounded <= std::numeric_limits<Whole>::max()))
    throw RuntimeError(errors::kOverflow);
  return static_cast<Whole>(rounded);
}

}  // namespace

// Loops because an object's default value may itself be an object; each step invokes the member
// with an empty name and no arguments. Nothing at any step is an object-not-set error.
Value DefaultValueOf(const Value& value) {
  Value plain = value;
  while (plain.IsObject()) {
    if (plain.IsNothing()) throw RuntimeError(errors::kObjectNotSet);
    std::vector<Value> noArguments;
    plain = plain.ObjectRef()->Invoke(QString(), noArguments);
  }
  return plain;
}

QString ToText(const Value& value) {
  const Value plain = DefaultValueOf(value);
  // Null and any subtype not listed here fall to the default case and are a type mismatch.
  switch (plain.Type()) {
    case VarType::Empty: return {};
    case VarType::Boolean: return plain.BooleanRef() ? QStringLiteral("True") : QStringLiteral("False");
    case VarType::Integer: return QString::number(plain.IntegerRef());
    case VarType::Long: return QString::number(plain.LongRef());
    case VarType::Double: return NumberText(plain.DoubleRef());
    case VarType::Date: return GeneralDateText(ToDate(plain));
    case VarType::String: return plain.StringRef();
    default: throw RuntimeError(errors::kTypeMismatch);
  }
}

double ToDouble(const Value& value) {
  const Value plain = DefaultValueOf(value);
  switch (plain.Type()) {
    case VarType::Empty: return 0;
    // True is -1, as VBScript holds it.
    case VarType::Boolean: return plain.BooleanRef() ? -1 : 0;
    case VarType::Integer: return plain.IntegerRef();
    case VarType::Long: return plain.LongRef();
    case VarType::Double: return plain.DoubleRef();
    case VarType::Date: return plain.DateRef();
    case VarType::String:
      if (const auto number = NumberOfText(plain.StringRef())) return *number;
      throw RuntimeError(errors::kTypeMismatch);
    default: throw RuntimeError(errors::kTypeMismatch);
  }
}

qint32 ToLong(const Value& value) {
  if (value.Type() == VarType::Long) return value.LongRef();
  return RoundedWhole<qint32>(value);
}

qint16 ToInteger(const Value& value) {
  if (value.Type() == VarType::Integer) return value.IntegerRef();
  return RoundedWhole<qint16>(value);
}

bool ToBoolean(const Value& value) {
  const Value plain = DefaultValueOf(value);
  if (plain.IsBoolean()) return plain.BooleanRef();
  if (plain.IsString()) {
    const QString& text = plain.StringRef();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
  }
  return ToDouble(plain) != 0;
}

double ToDate(const Value& value) {
  const Value plain = DefaultValueOf(value);
  if (plain.IsString()) {
    // A text must read as a date; it gets no second try as a number.
    if (const auto serial = DateOfText(plain.StringRef())) return *serial;
    throw RuntimeError(errors::kTypeMismatch);
  }
  const double serial = plain.IsDate() ? plain.DateRef() : ToDouble(plain);
  // A serial that db::DateFromSerial cannot hold is an overflow.
  if (!db::DateFromSerial(serial)) throw RuntimeError(errors::kOverflow);
  return serial;
}

bool IsNumeric(const Value& value) {
  Value plain;
  try {
    plain = DefaultValueOf(value);
  } catch (const ScriptError&) {
    return false;
  }
  // Empty and Boolean count as numeric, while Date, Null and objects fall to the default and give
  // false.
  switch (plain.Type()) {
    case VarType::Empty:
    case VarType::Boolean:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Double: return true;
    case VarType::String: return NumberOfText(plain.StringRef()).has_value();
    default: return false;
  }
}

bool IsDate(const Value& value) {
  Value plain;
  try {
    plain = DefaultValueOf(value);
  } catch (const ScriptError&) {
    return false;
  }
  if (plain.IsDate()) return true;
  return plain.IsString() && DateOfText(plain.StringRef()).has_value();
}

QString TypeName(const Value& value) {
  // The value is read as given, not as its default value, so an object answers its class name.
  switch (value.Type()) {
    case VarType::Empty: return QStringLiteral("Empty");
    case VarType::Null: return QStringLiteral("Null");
    case VarType::Integer: return QStringLiteral("Integer");
    case VarType::Long: return QStringLiteral("Long");
    case VarType::Double: return QStringLiteral("Double");
    case VarType::Date: return QStringLiteral("Date");
    case VarType::String: return QStringLiteral("String");
    case VarType::Boolean: return QStringLiteral("Boolean");
    case VarType::Object: return value.IsNothing() ? QStringLiteral("Nothing") : value.ObjectRef()->ClassName();
    default: return QStringLiteral("Variant()");
  }
}

}  // namespace script
