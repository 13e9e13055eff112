#pragma once

#include <QString>

#include "platform/db/Connection.h"

// The program's four database connections. Each exists from the start,
// closed; an opener replaces it with a new connection and opens that one, so
// the replaced connection is closed. A reference taken before an opener runs
// does not survive it.
namespace DBConnection {

db::Connection& CompanyConnection();       // the company database, the whole run
db::Connection& TempDbConnection();        // the temporary database "Temp"
db::Connection& OtherCompanyConnection();  // a sister company's database
db::Connection& AttendanceConnection();    // the attendance database

// Opens CompanyConnection on the data source CompanyId. A failure shows the
// error's text and throws ProgramEnd.
void OpenCompanyConnection();

// Opens TempDbConnection on a data source; a failure is shown and the
// connection stays closed.
void OpenTempConnection(const QString& dataSourceName);

// Opens OtherCompanyConnection on a data source; a failure is silent and the
// connection stays closed.
void OpenOtherCompanyConnection(const QString& dataSourceName);

// Opens AttendanceConnection on the file SA_Company_Profile.QORSV_Path names,
// unless it is open already. Sets AttendanceDbStatus to "OK" or "Fail"; shows
// nothing.
void OpenAttendanceConnection();

}  // namespace DBConnection
