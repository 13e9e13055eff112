// Jet's functions of any value: Format, IIf, Nz, IsNull, the aggregate Last,
// and the two helpers the translated SQL calls: jet_concat for Jet's "&" and
// jet_num for the numbers Jet reads from text in comparisons.
#include <memory>
#include <string>

#include "platform/db/JetFunctionSupport.h"
#include "platform/db/VbFormat.h"

namespace db::jet {
namespace {

constexpr int kJetTrue = -1;

// A condition as VB reads it: Null is false, numbers are true unless 0, and a
// text must be a number or "True"/"False".
std::optional<bool> ConditionOf(const JetValue& value) {
  if (value.IsNull()) return false;
  if (const auto number = NumberOf(value)) return !number->IsZero();
  std::string_view text = value.text;
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  text.remove_suffix(text.size() - (text.find_last_not_of(' ') + 1));
  if (SameLetters(text, "true")) return true;
  if (SameLetters(text, "false")) return false;
  return std::nullopt;
}

// IIf(condition, true part, false part); Jet reads both parts, so SQLite's own
// lazy iif is replaced without loss.
void IIf(sqlite3_context* context, int, sqlite3_value** argv) {
  const auto condition = ConditionOf(ReadValue(argv[0]));
  if (!condition)
    ResultError(context, kTypeMismatch);
  else
    sqlite3_result_value(context, argv[*condition ? 1 : 2]);
}

// Nz(value[, instead]): a Null value becomes the second argument, or "".
void Nz(sqlite3_context* context, int argc, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) != SQLITE_NULL)
    sqlite3_result_value(context, argv[0]);
  else if (argc > 1)
    sqlite3_result_value(context, argv[1]);
  else
    ResultText(context, "");
}

void IsNull(sqlite3_context* context, int, sqlite3_value** argv) {
  sqlite3_result_int(context, sqlite3_value_type(argv[0]) == SQLITE_NULL ? kJetTrue : 0);
}

// Format(value[, format]). The format read from its text is kept with the
// statement while the format argument stays the same.
void Format(sqlite3_context* context, int argc, sqlite3_value** argv) {
  static const VbFormat kNoFormat("");
  const VbFormat* format = &kNoFormat;
  std::unique_ptr<VbFormat> fresh;
  if (argc > 1) {
    format = static_cast<const VbFormat*>(sqlite3_get_auxdata(context, 1));
    if (!format) {
      std::string buffer;
      fresh = std::make_unique<VbFormat>(TextOf(ReadValue(argv[1]), buffer));
      format = fresh.get();
    }
  }
  thread_local std::string out;
  if (format->Apply(ReadValue(argv[0]), out))
    ResultText(context, out);
  else
    sqlite3_result_null(context);
  if (fresh) sqlite3_set_auxdata(context, 1, fresh.release(), [](void* p) { delete static_cast<VbFormat*>(p); });
}

// Jet's "&": Null joins as "" unless both sides are Null; numbers join as
// CStr writes them.
void JetConcat(sqlite3_context* context, int, sqlite3_value** argv) {
  const JetValue left = ReadValue(argv[0]);
  const JetValue right = ReadValue(argv[1]);
  if (left.IsNull() && right.IsNull()) {
    sqlite3_result_null(context);
    return;
  }
  thread_local std::string joined;
  std::string buffer;
  joined.assign(TextOf(left, buffer));
  joined.append(TextOf(right, buffer));
  ResultText(context, joined);
}

// A text that reads as a number becomes that number (whole numbers as
// integers); any other value is left as it is. Jet compares Year(d) = '2025'
// as numbers, SQLite would not.
void JetNum(sqlite3_context* context, int, sqlite3_value** argv) {
  const JetValue value = ReadValue(argv[0]);
  const auto number = value.kind == JetValue::Kind::Text ? NumberFromText(value.text) : std::nullopt;
  if (number)
    ResultNumber(context, *number);
  else
    sqlite3_result_value(context, argv[0]);
}

// Last: the value of the group's last row in the order the rows come, Null included.
struct LastValue {
  sqlite3_value* value;
};

void LastStep(sqlite3_context* context, int, sqlite3_value** argv) {
  auto* last = static_cast<LastValue*>(sqlite3_aggregate_context(context, sizeof(LastValue)));
  if (!last) {
    sqlite3_result_error_nomem(context);
    return;
  }
  sqlite3_value_free(last->value);
  last->value = sqlite3_value_dup(argv[0]);
}

void LastFinal(sqlite3_context* context) {
  auto* last = static_cast<LastValue*>(sqlite3_aggregate_context(context, 0));
  if (!last || !last->value) {
    sqlite3_result_null(context);
    return;
  }
  sqlite3_result_value(context, last->value);
  sqlite3_value_free(last->value);
  last->value = nullptr;
}

}  // namespace

void RegisterValueFunctions(sqlite3* handle) {
  static const ScalarEntry kFunctions[] = {
      {"Format", 1, Format},    {"Format", 2, Format}, {"IIf", 3, IIf},           {"Nz", 1, Nz},
      {"Nz", 2, Nz},            {"IsNull", 1, IsNull}, {"jet_concat", 2, JetConcat}, {"jet_num", 1, JetNum},
  };
  for (const ScalarEntry& entry : kFunctions) RegisterScalar(handle, entry);
  RegisterAggregate(handle, "Last", 1, LastStep, LastFinal);
}

}  // namespace db::jet
