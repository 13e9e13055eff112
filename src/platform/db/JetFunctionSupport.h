#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string_view>

#include "platform/db/JetDates.h"
#include "platform/db/JetValues.h"

// What the groups of Jet's functions share: their registration, reading
// arguments, setting results and VB's error texts.
namespace db {
class NoAmountLog;
}

namespace db::jet {

// VB's texts for the run-time errors these functions raise.
inline constexpr const char* kTypeMismatch = "Type mismatch";
inline constexpr const char* kInvalidArgument = "Invalid procedure call or argument";
inline constexpr const char* kOverflow = "Overflow";

using ScalarFunction = void (*)(sqlite3_context*, int, sqlite3_value**);

struct ScalarEntry {
  const char* name;
  int argumentCount;
  ScalarFunction function;
  bool deterministic = true;
};

// userData is what the function finds by sqlite3_user_data.
void RegisterScalar(sqlite3* handle, const ScalarEntry& entry, void* userData = nullptr);
void RegisterAggregate(sqlite3* handle, const char* name, int argumentCount, ScalarFunction step,
                       void (*final)(sqlite3_context*));

void ResultText(sqlite3_context* context, std::string_view text);
// A whole number as an integer, any other as a double.
void ResultNumber(sqlite3_context* context, const JetNumber& number);
void ResultDate(sqlite3_context* context, const JetDate& date);
void ResultError(sqlite3_context* context, const char* text);

// Each reader returns false when it has already set the result: Null for a
// Null argument, VB's error for one of the wrong kind.
bool NumberArgument(sqlite3_context* context, sqlite3_value* argument, JetNumber& number);
// A whole number, rounded half to even as VB rounds a number it passes as a Long.
bool WholeArgument(sqlite3_context* context, sqlite3_value* argument, int64_t& whole);
bool DateArgument(sqlite3_context* context, sqlite3_value* argument, JetDate& date);

// VB's rounding of a double to a whole number: half to even.
std::optional<int64_t> RoundHalfToEven(const JetNumber& number);

void RegisterTextFunctions(sqlite3* handle);
void RegisterNumberFunctions(sqlite3* handle);
void RegisterDateFunctions(sqlite3* handle);
void RegisterValueFunctions(sqlite3* handle);
void RegisterStoredAmountFunctions(sqlite3* handle);
// amount_sen, which names each value that is no amount in log.
void RegisterAmountSenFunction(sqlite3* handle, NoAmountLog* log);
void RegisterSenDividedFunction(sqlite3* handle);

}  // namespace db::jet
