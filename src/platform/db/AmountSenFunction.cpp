// amount_sen (AmountSen.h).
#include <optional>

#include "platform/db/AmountSen.h"
#include "platform/db/JetFunctionSupport.h"
#include "platform/db/NoAmountLog.h"
#include "platform/db/StoredValue.h"

namespace db::jet {
namespace {

// A Null key reads as an empty text. Otherwise the key is the engine's UTF-8 bytes, taken with
// their exact byte count.
QString TextOf(sqlite3_value* value) {
  if (sqlite3_value_type(value) == SQLITE_NULL) return {};
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
  return QString::fromUtf8(bytes ? bytes : "", sqlite3_value_bytes(value));
}

// A value that SenOf converts becomes the int64 of sen. Any other value that is not Nothing is
// logged with its three keys and its shown form, and the row gets Null so the statement reads on.
void AmountSen(sqlite3_context* context, int, sqlite3_value** argv) {
  const StoredValue value = ReadStoredValue(argv[0]);
  if (value.kind == StoredValue::Kind::Nothing) return sqlite3_result_null(context);
  if (const std::optional<int64_t> sen = SenOf(value)) return sqlite3_result_int64(context, *sen);
  static_cast<NoAmountLog*>(sqlite3_user_data(context))
      ->Add({TextOf(argv[1]), TextOf(argv[2]), TextOf(argv[3]), ShownStoredValue(argv[0])});
  sqlite3_result_null(context);
}

}  // namespace

// The function takes four arguments. The log travels as the function's user data, where AmountSen
// finds it.
void RegisterAmountSenFunction(sqlite3* handle, NoAmountLog* log) {
  RegisterScalar(handle, {kAmountSen, 4, AmountSen}, log);
}

}  // namespace db::jet
