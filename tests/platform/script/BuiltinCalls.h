#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/script/Value.h"

// Built-in functions called the way the interpreter calls them (looked up by
// name, the argument count checked, the arguments already evaluated), and
// tables of calls with the results and errors VBScript gives.
namespace builtin_calls {

using script::Value;

inline Value Text(const char* utf8) { return Value::String(QString::fromUtf8(utf8)); }
inline Value Int(qint16 number) { return Value::Integer(number); }
inline Value Lng(qint32 number) { return Value::Long(number); }
inline Value Dbl(double number) { return Value::Double(number); }
inline Value Bool(bool value) { return Value::Boolean(value); }
inline Value Null() { return Value::Null(); }
inline Value Empty() { return Value(); }
// A date and time as a script holds it.
Value DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
Value TimeOfDay(int hour, int minute, int second);
Value ArrayOf(std::vector<Value> elements);

Value Call(const char* name, std::vector<Value> args);

// The subtype and contents of a value, for failure messages.
std::string Describe(const Value& value);
// The same subtype holding the same contents (arrays element by element,
// objects by identity).
bool SameValue(const Value& a, const Value& b);

struct CallCase {
  const char* name;
  std::vector<Value> args;
  Value expected;
};

struct ErrorCase {
  const char* name;
  std::vector<Value> args;
  int number;  // VBScript's error number
};

void ExpectCalls(const std::vector<CallCase>& cases);
void ExpectErrors(const std::vector<ErrorCase>& cases);

}  // namespace builtin_calls
