/*
 * Runs built-in functions by name as the interpreter does and checks what they give. Call looks
 * the function up, checks the argument count against its minimum and maximum, then passes the
 * arguments on. ExpectCalls and ExpectErrors run each row of a table through Call and compare the
 * result with SameValue or the raised error number. They word failures with Described and
 * Describe. Call does not catch a ScriptError a built-in raises; it reaches those two loops.
 */
#include "BuiltinCalls.h"

#include <cmath>

#include "platform/db/JetDates.h"
#include "platform/script/Builtins.h"
#include "platform/script/Conversions.h"
#include "platform/script/ScriptError.h"

namespace builtin_calls {
namespace {

// Writes a call as name(arg, arg) with each argument described, so a failure message shows which
// row of a table failed.
std::string Described(const char* name, const std::vector<Value>& args) {
  std::string text = std::string(name) + "(";
  for (size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + Describe(args[i]);
  return text + ")";
}

}  // namespace

Value DateTime(int year, int month, int day, int hour, int minute, int second) {
  // The serial is built from a day count and the seconds into that day; 14:05:09 gives 14*3600 +
  // 5*60 + 9 = 50709 seconds.
  return Value::Date(db::SerialOf({db::DayOf(year, month, day), hour * 3600 + minute * 60 + second}));
}

Value TimeOfDay(int hour, int minute, int second) {
  // Day 0 carries a time with no date, which CStr prints as the time alone.
  return Value::Date(db::SerialOf({0, hour * 3600 + minute * 60 + second}));
}

Value ArrayOf(std::vector<Value> elements) {
  // The one bound given is the upper bound, size minus one, so an empty list gives an array with
  // upper bound -1, which UBound reports.
  auto array = std::make_shared<script::Array>(std::vector<int>{static_cast<int>(elements.size()) - 1});
  for (size_t i = 0; i < elements.size(); ++i) array->At({static_cast<int>(i)}) = elements[i];
  return Value::FromArray(array);
}

Value Call(const char* name, std::vector<Value> args) {
  const script::BuiltinFunction* function = script::FindBuiltin(QString::fromLatin1(name));
  if (!function) {
    ADD_FAILURE() << name << " is no built-in function";
    // An unknown name or a wrong argument count is a test failure, not a script error. The call
    // then gives Empty, so the case's own check still reports a mismatch.
    return Value();
  }
  const int count = static_cast<int>(args.size());
  if (count < function->minArgs || count > function->maxArgs) {
    ADD_FAILURE() << Described(name, args) << ": " << name << " takes " << function->minArgs << " to "
                  << function->maxArgs << " arguments";
    return Value();
  }
  return function->procedure(args);
}

std::string Describe(const Value& value) {
  switch (value.Type()) {
    case script::VarType::Empty: return "Empty";
    case script::VarType::Null: return "Null";
    case script::VarType::Double: {
      char text[32];
      // %.17g prints enough digits that two Doubles differing only in their last bits read
      // differently in a failure message.
      std::snprintf(text, sizeof text, "%.17g", value.DoubleRef());
      return std::string("Double ") + text;
    }
    case script::VarType::String: return "\"" + value.StringRef().toStdString() + "\"";
    case script::VarType::Object: return value.IsNothing() ? "Nothing" : "object " + script::TypeName(value).toStdString();
    case script::VarType::Array: {
      std::string text = "Array(";
      for (const Value& element : value.ArrayRef()->Elements())
        text += (text.back() == '(' ? "" : ", ") + Describe(element);
      return text + ")";
    }
    default: return script::TypeName(value).toStdString() + " " + script::ToText(value).toStdString();
  }
}

bool SameValue(const Value& a, const Value& b) {
  // Subtypes must match first, so Int(1) and Lng(1) are not the same value.
  if (a.Type() != b.Type()) return false;
  switch (a.Type()) {
    case script::VarType::Empty:
    case script::VarType::Null: return true;
    case script::VarType::Boolean: return a.BooleanRef() == b.BooleanRef();
    case script::VarType::Integer: return a.IntegerRef() == b.IntegerRef();
    case script::VarType::Long: return a.LongRef() == b.LongRef();
    case script::VarType::Double: return a.DoubleRef() == b.DoubleRef();
    // Dates agree to the second.
    case script::VarType::Date: return std::fabs(a.DateRef() - b.DateRef()) < 0.5 / db::kSecondsPerDay;
    case script::VarType::String: return a.StringRef() == b.StringRef();
    case script::VarType::Object: return a.ObjectRef() == b.ObjectRef();
    default: {
      const auto& left = a.ArrayRef()->Elements();
      const auto& right = b.ArrayRef()->Elements();
      // Arrays must agree in dimensions and element count before their elements are compared one
      // by one, recursing into nested arrays.
      if (a.ArrayRef()->Dimensions() != b.ArrayRef()->Dimensions() || left.size() != right.size()) return false;
      for (size_t i = 0; i < left.size(); ++i)
        if (!SameValue(left[i], right[i])) return false;
      return true;
    }
  }
}

void ExpectCalls(const std::vector<CallCase>& cases) {
  for (const CallCase& c : cases) {
    const std::string call = Described(c.name, c.args);
    try {
      const Value result = Call(c.name, c.args);
      EXPECT_TRUE(SameValue(result, c.expected))
          << call << " gave " << Describe(result) << ", expected " << Describe(c.expected);
    } catch (const script::ScriptError& error) {
      // A script error where a result was expected fails the case with its number and description.
      ADD_FAILURE() << call << " raised error " << error.Number() << " " << error.Description().toStdString();
    }
  }
}

void ExpectErrors(const std::vector<ErrorCase>& cases) {
  for (const ErrorCase& c : cases) {
    const std::string call = Described(c.name, c.args);
    try {
      const Value result = Call(c.name, c.args);
      // A call that returns normally fails the case; a different error number fails it through
      // EXPECT_EQ.
      ADD_FAILURE() << call << " gave " << Describe(result) << ", expected error " << c.number;
    } catch (const script::ScriptError& error) {
      EXPECT_EQ(error.Number(), c.number) << call << " raised " << error.Description().toStdString();
    }
  }
}

}  // namespace builtin_calls
