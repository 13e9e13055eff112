#pragma once

#include <QString>
#include <utility>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/script/ScriptError.h"

// The run-time errors of the objects scripts create, beyond the language's
// own (ScriptError.h), by the numbers the scripts' error handlers test.
namespace script::errors {
constexpr int kDeviceIoError = 57;       // "Device I/O error"
constexpr int kPermissionDenied = 70;    // "Permission denied"
constexpr int kNoCurrentRecord = 3021;   // "Either BOF or EOF is True, or the current record has been deleted."
constexpr int kUpdateNotSupported = 3251;  // "Current Recordset does not support updating. ..."
constexpr int kItemNotFound = 3265;      // "Item cannot be found in the collection ..."
constexpr int kObjectClosed = 3704;      // "Operation is not allowed when the object is closed."
constexpr int kObjectOpen = 3705;        // "Operation is not allowed when the object is open."
constexpr int kProviderNotFound = 3706;  // "Provider cannot be found. ..."
}  // namespace script::errors

namespace script {

// The error of that number with its standard description: the file errors of
// ScriptError.h and the numbers above (kDataSourceError says the connection
// cannot be used).
ScriptError ObjectError(int number);

// A database failure as a script sees it: kDataSourceError with the
// database's own text.
ScriptError DatabaseError(const db::DbError& error);

class RunControl;

// While a statement runs on the database, the running script's control may
// interrupt it (RunControl): a long query does not keep the host from asking
// whether the script should go on.
class WatchedStatement {
 public:
  explicit WatchedStatement(db::Connection& database);
  ~WatchedStatement();
  WatchedStatement(const WatchedStatement&) = delete;
  WatchedStatement& operator=(const WatchedStatement&) = delete;

  // The script's error for the statement's failure: StoppedError when the
  // host stopped it, else DatabaseError.
  ScriptError ErrorOf(const db::DbError& error) const;

 private:
  db::Connection& database_;
  RunControl* control_;
};

// Runs work on the database under the script's control, turning a database
// failure into the script's error.
template <class Work>
decltype(auto) OnDatabase(db::Connection& database, Work&& work) {
  const WatchedStatement watched(database);
  try {
    return std::forward<Work>(work)();
  } catch (const db::DbError& error) {
    throw watched.ErrorOf(error);
  }
}

// Runs work, turning a database failure into the script's error.
template <class Work>
decltype(auto) WithDatabaseErrors(Work&& work) {
  try {
    return std::forward<Work>(work)();
  } catch (const db::DbError& error) {
    throw DatabaseError(error);
  }
}

}  // namespace script
