#pragma once

#include <QString>

// The head counts of the manpower position report for the company and its
// sister company of the group: by employment group and status, daily-paid
// staff, and a row per employee flagging the race category or foreign
// worker, into the temporary database's Manpower_Position_Report_Part_1 and
// _Part_2. Each company's counts go under its own code and name. The two
// tables are replaced in one transaction; a failure leaves them as they were
// and passes to the caller as db::DbError. A sister company whose database
// cannot be opened leaves its counts out, so that the company's own report
// still stands.
namespace ManpowerPositionTables {

struct GroupCompany {
  QString sisterDataSource;
  QString code;  // of the company itself
};

// The group's row of a company's data source (exact letter case).
GroupCompany GroupOf(const QString& companyId);
// The group's name of a company code.
QString NameOf(const QString& code);
// The other company's code of the pair.
QString SisterCodeOf(const QString& code);

// dateFrom and dateTo are "dd-mm-yyyy", both inclusive. The temporary
// connection must be open; returns whether the sister company's connection
// was open and its counts written.
bool Rebuild(const QString& companyId, const QString& dateFrom, const QString& dateTo);

}  // namespace ManpowerPositionTables
