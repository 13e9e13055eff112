#pragma once

#include <QString>

#include "platform/script/Value.h"

// VBScript's conversions of one Variant to another, used by the operators of
// the interpreter and by the built-in functions. Each throws ScriptError 13
// (type mismatch) for a value that does not convert (Null included, except
// where VBScript lets Null through), and 6 (overflow) when out of range.
namespace script {

// Text as VBScript prints a value: numbers with up to 15 significant digits,
// Booleans "True"/"False", dates d/m/yyyy (with the time when not midnight),
// Empty as "". Null is a type mismatch.
QString ToText(const Value& value);
// A number: Empty is 0, Booleans -1/0, dates their day number, texts read as
// numbers (with thousands separators and a sign, as VBScript reads them).
double ToDouble(const Value& value);
// CLng and CInt: banker's rounding (2.5 -> 2, 3.5 -> 4); overflow outside
// the type's range.
qint32 ToLong(const Value& value);
qint16 ToInteger(const Value& value);
// CBool: numbers are False only when 0; texts "True"/"False" (any case) or a
// number; anything else is a type mismatch.
bool ToBoolean(const Value& value);
// CDate: dates as they are, numbers as day numbers, texts read as dates
// (day first, as the system's locale writes them) or times.
double ToDate(const Value& value);
// Whether a value would convert to a number (IsNumeric).
bool IsNumeric(const Value& value);
// Whether a value would convert to a date (IsDate).
bool IsDate(const Value& value);
// The subtype name TypeName answers: "Empty", "Null", "Integer", "Long",
// "Double", "Date", "String", "Boolean", "Nothing", "Variant()", or the
// object's class name.
QString TypeName(const Value& value);

}  // namespace script
