// sen_divided (SenDivided.h).
#include <cstdint>

#include "platform/db/JetFunctionSupport.h"
#include "platform/db/SenDivided.h"

namespace db::jet {
namespace {

// A whole number as the statement holds it; false, the result set, for
// Null (Null) and for anything else (an error).
bool Whole(sqlite3_context* context, sqlite3_value* argument, int64_t& whole) {
  switch (sqlite3_value_type(argument)) {
    case SQLITE_NULL: sqlite3_result_null(context); return false;
    case SQLITE_INTEGER: whole = sqlite3_value_int64(argument); return true;
    default: ResultError(context, kTypeMismatch); return false;
  }
}

void SenDivided(sqlite3_context* context, int, sqlite3_value** argv) {
  int64_t sen = 0, divisor = 0;
  if (!Whole(context, argv[0], sen) || !Whole(context, argv[1], divisor)) return;
  if (divisor == 0) return sqlite3_result_null(context);
  if (divisor == -1 && sen == INT64_MIN) return ResultError(context, kOverflow);
  int64_t quotient = sen / divisor;
  const int64_t rest = sen % divisor;
  // Half or more of the divisor left over rounds away from zero: compared
  // as the rest against what the divisor leaves, so that nothing doubles
  // past 64 bits.
  const uint64_t restSize = rest < 0 ? 0 - static_cast<uint64_t>(rest) : static_cast<uint64_t>(rest);
  const uint64_t divisorSize = divisor < 0 ? 0 - static_cast<uint64_t>(divisor) : static_cast<uint64_t>(divisor);
  if (restSize >= divisorSize - restSize) quotient += (sen < 0) == (divisor < 0) ? 1 : -1;
  sqlite3_result_int64(context, quotient);
}

}  // namespace

void RegisterSenDividedFunction(sqlite3* handle) { RegisterScalar(handle, {kSenDivided, 2, SenDivided}); }

}  // namespace db::jet
