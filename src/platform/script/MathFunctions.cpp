// Sqr, Exp, Log, Sin, Cos, Tan, Atn, Rnd and Randomize. The functions give
// Doubles and pass Null through; an argument outside the function's domain
// is ScriptError 5, a result too large for a Double ScriptError 6.
#include <QTime>
#include <cmath>
#include <cstring>

#include "platform/script/BuiltinSupport.h"
#include "platform/script/Conversions.h"
#include "platform/script/DefaultValue.h"
#include "platform/script/RuntimeErrors.h"
#include "platform/winenv/Clock.h"

namespace script::builtins {
namespace {

enum class Domain { All, NotNegative, Positive };

template <double (*Function)(double), Domain Allowed = Domain::All>
Value Math(Arguments& args) {
  const Value plain = DefaultValueOf(args[0]);
  if (plain.IsNull()) return plain;
  const double number = ToDouble(plain);
  if ((Allowed == Domain::NotNegative && number < 0) || (Allowed == Domain::Positive && number <= 0))
    throw RuntimeError(errors::kInvalidCall);
  const double result = Function(number);
  if (!std::isfinite(result)) throw RuntimeError(errors::kOverflow);
  return Value::Double(result);
}

double SquareRoot(double x) { return std::sqrt(x); }
double Exponential(double x) { return std::exp(x); }
double Logarithm(double x) { return std::log(x); }
double Sine(double x) { return std::sin(x); }
double Cosine(double x) { return std::cos(x); }
double Tangent(double x) { return std::tan(x); }
double ArcTangent(double x) { return std::atan(x); }

// The generator of the language: a 24-bit linear congruence, started at the
// language's seed when the program starts (so that, as in VBScript, a script
// without Randomize repeats its numbers from one start to the next) and
// carried on from one run to the next.
constexpr quint32 kFirstSeed = 0x50000;
constexpr quint32 kSeedMask = 0xFFFFFF;
constexpr double kSeedRange = 16777216.0;
quint32 seed = kFirstSeed;

// Rnd([number]): the next number from 0 up to 1; 0 repeats the last; a
// negative number gives the same result every time for that number.
Value Rnd(Arguments& args) {
  const double number = Given(args, 0) ? ToDouble(DefaultValueOf(args[0])) : 1.0;
  if (number < 0) {
    const float single = static_cast<float>(number);
    quint32 bits = 0;
    std::memcpy(&bits, &single, sizeof bits);
    seed = (bits + (bits >> 24)) & kSeedMask;
  }
  if (number != 0) seed = (seed * 0x43FD43FDu + 0xC39EC3u) & kSeedMask;
  return Value::Double(seed / kSeedRange);
}

// Randomize [number]: a new start for Rnd, from the number or, without
// one, from the seconds since midnight.
Value Randomize(Arguments& args) {
  constexpr double kMsPerSecond = 1000.0;
  const double number = Given(args, 0) ? ToDouble(DefaultValueOf(args[0]))
                                       : winenv::Clock::Now().time().msecsSinceStartOfDay() / kMsPerSecond;
  quint64 bits = 0;
  std::memcpy(&bits, &number, sizeof bits);
  const quint32 high = static_cast<quint32>(bits >> 32);
  const quint32 mixed = ((high & 0xFFFF) ^ (high >> 16)) << 8;
  seed = (seed & 0xFF) | (mixed & 0xFFFF00);
  return Value();
}

constexpr BuiltinFunction kFunctions[] = {
    {"Sqr", 1, 1, Math<SquareRoot, Domain::NotNegative>},
    {"Exp", 1, 1, Math<Exponential>},
    {"Log", 1, 1, Math<Logarithm, Domain::Positive>},
    {"Sin", 1, 1, Math<Sine>},
    {"Cos", 1, 1, Math<Cosine>},
    {"Tan", 1, 1, Math<Tangent>},
    {"Atn", 1, 1, Math<ArcTangent>},
    {"Rnd", 0, 1, Rnd},
    {"Randomize", 0, 1, Randomize},
};

}  // namespace

std::span<const BuiltinFunction> MathFunctions() { return kFunctions; }

}  // namespace script::builtins
