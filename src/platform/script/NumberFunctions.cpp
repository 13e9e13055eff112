// Int, Fix, Round, Abs, Sgn, Hex, Oct, RGB, FormatNumber, FormatCurrency and
// FormatPercent. Whole numbers keep their subtype; texts become Doubles. Null
// passes through all but Sgn, RGB and the Format functions.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/db/DecimalDigits.h"
#include "platform/db/VbFormat.h"
#include "platform/script/BuiltinSupport.h"
#include "platform/script/Conversions.h"
#include "platform/script/DefaultValue.h"
#include "platform/script/RuntimeErrors.h"

namespace script::builtins {
namespace {

// Int rounds down (Int(-2.5) is -3), Fix toward zero (Fix(-2.5) is -2).
template <double (*Whole)(double)>
Value WholePart(Arguments& args) {
  const Value plain = DefaultValueOf(args[0]);
  switch (plain.Type()) {
    case VarType::Null:
    case VarType::Integer:
    case VarType::Long: return plain;
    case VarType::Empty:
    case VarType::Boolean: return Value::Integer(ToInteger(plain));
    case VarType::Date: return Value::Date(Whole(plain.DateRef()));
    default: return Value::Double(Whole(ToDouble(plain)));
  }
}

double Floor(double value) { return std::floor(value); }
double Truncate(double value) { return std::trunc(value); }

// Half to even, on the decimal digits the number shows: Round(2.5) is 2 and
// Round(2.675, 2) is 2.68.
Value Round(Arguments& args) {
  constexpr int kMostDecimals = 30;
  const qint32 decimals = Given(args, 1) ? LongArgument(args[1]) : 0;
  if (decimals < 0) throw RuntimeError(errors::kInvalidCall);
  const Value plain = DefaultValueOf(args[0]);
  switch (plain.Type()) {
    case VarType::Null:
    case VarType::Integer:
    case VarType::Long: return plain;
    case VarType::Empty:
    case VarType::Boolean: return Value::Integer(ToInteger(plain));
    default: break;
  }
  const double number = ToDouble(plain);
  db::DecimalDigits digits = db::DecimalDigits::FromDouble(std::fabs(number));
  digits.RoundToDecimals(std::min(decimals, kMostDecimals), db::DecimalDigits::Tie::ToEven);
  return Value::Double(number < 0 ? -digits.ToDouble() : digits.ToDouble());
}

// Abs moves to the next wider subtype where the magnitude does not fit.
Value Abs(Arguments& args) {
  const Value plain = DefaultValueOf(args[0]);
  switch (plain.Type()) {
    case VarType::Null: return plain;
    case VarType::Empty:
    case VarType::Boolean:
    case VarType::Integer: {
      const qint32 magnitude = std::abs(static_cast<qint32>(ToInteger(plain)));
      return magnitude > std::numeric_limits<qint16>::max() ? Value::Long(magnitude)
                                                            : Value::Integer(static_cast<qint16>(magnitude));
    }
    case VarType::Long: {
      const qint64 magnitude = std::abs(static_cast<qint64>(plain.LongRef()));
      return magnitude > std::numeric_limits<qint32>::max() ? Value::Double(static_cast<double>(magnitude))
                                                            : Value::Long(static_cast<qint32>(magnitude));
    }
    default: return Value::Double(std::fabs(ToDouble(plain)));
  }
}

Value Sgn(Arguments& args) {
  if (HoldsNull(args[0])) throw RuntimeError(errors::kInvalidUseOfNull);
  const double number = ToDouble(args[0]);
  return Value::Integer(static_cast<qint16>(number < 0 ? -1 : number > 0 ? 1 : 0));
}

// Hex and Oct write Integers (and Booleans) in 16 bits, everything else as a
// Long in 32: Hex(-1) is "FFFF" for an Integer and "FFFFFFFF" for a Long.
template <int Base>
Value Digits(Arguments& args) {
  const Value plain = DefaultValueOf(args[0]);
  if (plain.IsNull()) return plain;
  const bool sixteenBits = plain.Type() == VarType::Integer || plain.Type() == VarType::Boolean;
  const quint32 bits = sixteenBits ? static_cast<quint16>(ToInteger(plain)) : static_cast<quint32>(ToLong(plain));
  return Value::String(QString::number(bits, Base).toUpper());
}

// RGB(red, green, blue): red + green * 256 + blue * 65536, each part above
// 255 counting as 255; a negative part is ScriptError 5.
Value Rgb(Arguments& args) {
  constexpr qint32 kBrightest = 255;
  qint32 colour = 0;
  for (int part = 2; part >= 0; --part) {
    const qint32 value = LongArgument(args[static_cast<size_t>(part)]);
    if (value < 0) throw RuntimeError(errors::kInvalidCall);
    colour = colour * (kBrightest + 1) + std::min(value, kBrightest);
  }
  return Value::Long(colour);
}

// The tristate arguments of FormatNumber: vbTrue (-1), vbFalse (0) or
// vbUseDefault (-2), the machine's setting.
constexpr qint32 kUseDefault = -2;

bool TristateArgument(const Arguments& args, size_t index, bool machineSetting) {
  if (!Given(args, index)) return machineSetting;
  const qint32 setting = LongArgument(args[index]);
  return setting == kUseDefault ? machineSetting : setting != 0;
}

// FormatNumber(number[, decimals[, leading zero[, parentheses[, grouping]]]]),
// rounded half away from zero, between the prefix and the suffix (a quoted
// text, or "%" which also multiplies by 100). The machine's settings, those
// of English (Malaysia): 2 decimals (-1), a leading zero, a minus sign before
// everything and grouping by thousands.
Value FormatWithSettings(Arguments& args, const std::string& prefix, const std::string& suffix) {
  constexpr qint32 kMachineDecimals = 2;
  constexpr qint32 kMostDecimals = 255;
  const double number = ToDouble(args[0]);
  qint32 decimals = Given(args, 1) ? LongArgument(args[1]) : -1;
  if (decimals < -1 || decimals > kMostDecimals) throw RuntimeError(errors::kInvalidCall);
  if (decimals == -1) decimals = kMachineDecimals;
  const bool leadingZero = TristateArgument(args, 2, true);
  const bool parentheses = TristateArgument(args, 3, false);
  const bool grouping = TristateArgument(args, 4, true);

  std::string pattern = grouping ? (leadingZero ? "#,##0" : "#,###") : (leadingZero ? "0" : "#");
  if (decimals > 0) pattern += "." + std::string(static_cast<size_t>(decimals), '0');
  pattern = prefix + pattern + suffix;
  if (parentheses) pattern += ";(" + pattern + ")";
  db::JetValue value;
  value.kind = db::JetValue::Kind::Real;
  value.real = number;
  std::string text;
  db::VbFormat(pattern).Apply(value, text);
  return Value::String(QString::fromStdString(text));
}

Value FormatNumber(Arguments& args) { return FormatWithSettings(args, {}, {}); }
// The Malaysian ringgit's sign before the number: RM1,234.50, -RM1,234.50.
Value FormatCurrency(Arguments& args) { return FormatWithSettings(args, "\"RM\"", {}); }
// The number times 100 with a percent sign: FormatPercent(0.125) is 12.50%.
Value FormatPercent(Arguments& args) { return FormatWithSettings(args, {}, "%"); }

constexpr BuiltinFunction kFunctions[] = {
    {"Int", 1, 1, WholePart<Floor>},
    {"Fix", 1, 1, WholePart<Truncate>},
    {"Round", 1, 2, Round},
    {"Abs", 1, 1, Abs},
    {"Sgn", 1, 1, Sgn},
    {"Hex", 1, 1, Digits<16>},
    {"Oct", 1, 1, Digits<8>},
    {"RGB", 3, 3, Rgb},
    {"FormatNumber", 1, 5, FormatNumber},
    {"FormatCurrency", 1, 5, FormatCurrency},
    {"FormatPercent", 1, 5, FormatPercent},
};

}  // namespace

std::span<const BuiltinFunction> NumberFunctions() { return kFunctions; }

}  // namespace script::builtins
