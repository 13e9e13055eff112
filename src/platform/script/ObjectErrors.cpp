/*
 * Builds the script errors that object members raise. A number is paired with its fixed
 * description from a table, or with a generic text when the table lacks it. A database failure
 * becomes kDataSourceError carrying the database's own text. For its lifetime, WatchedStatement
 * installs a progress check on the connection, so a long statement keeps asking the current
 * RunControl whether to go on. Afterwards it tells a stop by the host apart from an ordinary
 * database failure.
 */
#include "platform/script/ObjectErrors.h"

#include "platform/script/RunControl.h"

namespace script {
namespace {

struct StandardError {
  int number;
  const char* description;
};

constexpr StandardError kStandardErrors[] = {
    {errors::kInvalidCall, "Invalid procedure call or argument"},
    {errors::kFileNotFound, "File not found"},
    {errors::kBadFileMode, "Bad file mode"},
    {errors::kDeviceIoError, "Device I/O error"},
    {errors::kFileAlreadyExists, "File already exists"},
    {errors::kInputPastEnd, "Input past end of file"},
    {errors::kPermissionDenied, "Permission denied"},
    {errors::kPathNotFound, "Path not found"},
    {errors::kNoCurrentRecord, "Either BOF or EOF is True, or the current record has been deleted."},
    {errors::kUpdateNotSupported,
     "Current Recordset does not support updating. This may be a limitation of the provider, or of the selected "
     "locktype."},
    {errors::kItemNotFound, "Item cannot be found in the collection corresponding to the requested name or ordinal."},
    {errors::kObjectClosed, "Operation is not allowed when the object is closed."},
    {errors::kObjectOpen, "Operation is not allowed when the object is open."},
    {errors::kDataSourceError,
     "The connection cannot be used to perform this operation. It is either closed or invalid in this context."},
};

}  // namespace

ScriptError ObjectError(int number) {
  for (const StandardError& error : kStandardErrors)
    if (error.number == number) return ScriptError(number, QString::fromLatin1(error.description));
  // A number outside the table, such as 9999, gets the text "Error 9999".
  return ScriptError(number, QStringLiteral("Error %1").arg(number));
}

ScriptError DatabaseError(const db::DbError& error) { return ScriptError(errors::kDataSourceError, error.Text()); }

WatchedStatement::WatchedStatement(db::Connection& database)
    : database_(database), control_(RunControl::Current()) {
  // With no current RunControl no check is installed; the lambda captures the control pointer, not
  // this object, so it does not depend on this object's address.
  if (control_ != nullptr) database_.SetProgressCheck([control = control_] { return control->GoOn(); });
}

WatchedStatement::~WatchedStatement() {
  // Clears the check only if one was installed and the connection is still open.
  if (control_ != nullptr && database_.IsOpen()) database_.SetProgressCheck({});
}

// Checks Stopped first, so a statement the host interrupted reports StoppedError even though the
// database also failed.
ScriptError WatchedStatement::ErrorOf(const db::DbError& error) const {
  return control_ != nullptr && control_->Stopped() ? StoppedError() : DatabaseError(error);
}

}  // namespace script
