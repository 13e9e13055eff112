/*
 * Keeps the program's four database connections in one function-local static, each slot owning its
 * connection. The openers replace a slot's connection before opening, so each opener works on a
 * fresh object; the company opener ends the program on failure, the temp opener shows the error,
 * the other-company opener stays silent and the attendance opener only records a status.
 */
#include "foundation/DBConnection.h"

#include <memory>

#include "foundation/Lookup.h"
#include "foundation/ProgramEnd.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/DbError.h"
#include "platform/forms/Ui.h"
#include "platform/winenv/Settings.h"
#include "platform/winenv/WinEnv.h"

namespace DBConnection {
namespace {

using Slot = std::unique_ptr<db::Connection>;

struct Slots {
  // Every slot starts with a connection object, so the accessors below never dereference an empty
  // pointer.
  Slot company = std::make_unique<db::Connection>();
  Slot temp = std::make_unique<db::Connection>();
  Slot otherCompany = std::make_unique<db::Connection>();
  Slot attendance = std::make_unique<db::Connection>();
};

Slots& Connections() {
  static Slots all;
  return all;
}

// Releases the slot's connection (closing it) and opens a new one there.
void ReplaceAndOpen(Slot& slot, const QString& dataSourceName) {
  // Assigning the new pointer destroys the old connection, so a reference taken earlier no longer
  // points to a live connection.
  slot = std::make_unique<db::Connection>();
  slot->OpenDataSource(dataSourceName);
}

// The attendance database is an SQLite file, which takes no password; the
// password setting must still be present, as the database could not be
// opened without it.
const QString kAttendancePasswordKey = QStringLiteral("Attendance/DatabasePassword");

}  // namespace

db::Connection& CompanyConnection() { return *Connections().company; }
db::Connection& TempDbConnection() { return *Connections().temp; }
db::Connection& OtherCompanyConnection() { return *Connections().otherCompany; }
db::Connection& AttendanceConnection() { return *Connections().attendance; }

void OpenCompanyConnection() {
  try {
    // CompanyId is read when this runs, so it must already be set, for example by
    // ParseCommandLine.
    ReplaceAndOpen(Connections().company, SystemFunction::CompanyId);
  } catch (const db::DbError& error) {
    forms::Ui::Current().MsgBox(error.Text(), forms::vbOKOnly);
    throw ProgramEnd(error.Text());
  }
}

void OpenTempConnection(const QString& dataSourceName) {
  try {
    ReplaceAndOpen(Connections().temp, dataSourceName);
  } catch (const db::DbError& error) {
    forms::Ui::Current().MsgBox(error.Text(), forms::vbOKOnly);
  }
}

void OpenOtherCompanyConnection(const QString& dataSourceName) {
  try {
    ReplaceAndOpen(Connections().otherCompany, dataSourceName);
  } catch (const db::DbError&) {
    // The caller's queries on the closed connection report the failure.
  }
}

void OpenAttendanceConnection() {
  SystemFunction::AttendanceDbStatus = QStringLiteral("OK");
  // The status is set to "OK" first, so a connection that is already open reports "OK" without
  // being reopened.
  if (AttendanceConnection().State() != db::Connection::Closed) return;
  try {
    const QString path = SystemFunction::LookupValue("QORSV_Path", "SA_Company_Profile", "");
    // The slot is replaced before the password check, so a failed open leaves it holding the new,
    // unopened connection.
    Connections().attendance = std::make_unique<db::Connection>();
    // Only whether the setting is present is checked; its value is not passed to the open.
    if (!winenv::Settings::Value(kAttendancePasswordKey))
      throw db::DbError(QStringLiteral("The attendance database password is not set (%1 in %2).")
                            .arg(kAttendancePasswordKey, winenv::Settings::FilePath()));
    AttendanceConnection().OpenFile(winenv::MapPath(path));
  } catch (const db::DbError&) {
    SystemFunction::AttendanceDbStatus = QStringLiteral("Fail");
  }
}

}  // namespace DBConnection
