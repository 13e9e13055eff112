// sen_amount (SenAmount.h).
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/db/JetFunctionSupport.h"
#include "platform/db/SenAmount.h"
#include "platform/db/VbFormat.h"

namespace db::jet {
namespace {

// A whole number of sen below 2^53 is a double exactly, and a double divided
// by 100 is the double nearest the quotient, as the text of its digits reads.
constexpr int64_t kExactUnits = int64_t{1} << 53;

// As the text reads, for what the sum of whole sen leaves to it: a text and
// a figure past 2^53 sen.
void AsTheTextReads(sqlite3_context* context, const JetValue& value) {
  static const VbFormat kTwoPlaces("0.00");
  std::string out;
  if (!kTwoPlaces.Apply(value, out)) {
    sqlite3_result_null(context);
    return;
  }
  const std::optional<JetNumber> read = NumberOf(JetValue{JetValue::Kind::Text, 0, 0, out});
  if (!read) {
    ResultError(context, kTypeMismatch);
    return;
  }
  sqlite3_result_double(context, read->AsDouble());
}

void SenAmount(sqlite3_context* context, int, sqlite3_value** argv) {
  const JetValue value = ReadValue(argv[0]);
  if (value.IsNull()) {
    sqlite3_result_null(context);
    return;
  }
  if (value.kind == JetValue::Kind::Text) {
    AsTheTextReads(context, value);
    return;
  }
  const double number = value.kind == JetValue::Kind::Integer ? static_cast<double>(value.integer) : value.real;
  const std::optional<int64_t> units = VbFormat::RoundedUnits(number, 2);
  if (units && *units < kExactUnits && *units > -kExactUnits) {
    sqlite3_result_double(context, static_cast<double>(*units) / 100.0);
    return;
  }
  AsTheTextReads(context, value);
}

}  // namespace

void RegisterSenAmountFunction(sqlite3* handle) { RegisterScalar(handle, {kSenAmount, 1, SenAmount}); }

}  // namespace db::jet
