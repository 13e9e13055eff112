#pragma once

#include <QString>
#include <span>
#include <vector>

#include "platform/db/JetDates.h"
#include "platform/script/Builtins.h"
#include "platform/script/RuntimeErrors.h"
#include "platform/script/Value.h"

namespace script::errors {
constexpr int kInvalidUseOfNull = 94;  // "Invalid use of Null"
}  // namespace script::errors

// What the groups of built-in functions share: reading their arguments the
// way VBScript does, and each group's part of the table of functions.
namespace script::builtins {

using Arguments = std::vector<Value>;

// Whether an optional argument was passed. An argument left out between
// others (FormatNumber(x, , -1)) arrives as Empty and takes its default too.
bool Given(const Arguments& args, size_t index);

// Whether an argument is Null, or an object whose default value is Null (a
// record set's field holding Null).
bool HoldsNull(const Value& value);

// Arguments that must hold a value: Null is ScriptError 94, anything else is
// converted as the conversions do.
qint32 LongArgument(const Value& value);
QString TextArgument(const Value& value);

// A compare argument (vbBinaryCompare 0, vbTextCompare 1), binary when not
// given; other numbers are ScriptError 5.
Qt::CaseSensitivity CompareArgument(const Arguments& args, size_t index);

// A first-day-of-week argument: 1 (vbSunday) to 7 (vbSaturday); 0 and an
// argument not given are the machine's, Sunday. Others are ScriptError 5.
int FirstDayOfWeekArgument(const Arguments& args, size_t index);

// A date argument (Null is a type mismatch) as its day and second.
db::JetDate DateArgument(const Value& value);
// A date result; outside the years 100 to 9999 it is ScriptError 5.
Value DateResult(const db::JetDate& date);


// A one-dimensional array of the elements, indexed from 0.
Value NewArray(std::vector<Value> elements);

// The groups of the table.
std::span<const BuiltinFunction> StringFunctions();
std::span<const BuiltinFunction> CharacterFunctions();
std::span<const BuiltinFunction> SearchFunctions();
std::span<const BuiltinFunction> ConversionFunctions();
std::span<const BuiltinFunction> NumberFunctions();
std::span<const BuiltinFunction> MathFunctions();
std::span<const BuiltinFunction> DateFunctions();
std::span<const BuiltinFunction> DateIntervalFunctions();
std::span<const BuiltinFunction> ArrayFunctions();
std::span<const BuiltinFunction> HostFunctions();

}  // namespace script::builtins
