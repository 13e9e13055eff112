// The start-up upgrades that add tblEPF_SOCSO_Disk, the list of EPF and
// SOCSO file formats with a daily running number per format. Each upgrade is
// one transaction: its first failing statement (the database is read-only,
// refuses a statement) undoes the upgrade and ends it silently, so it takes
// effect once per database and never half. An upgrade already made is not
// tried again, so a company database is written only when it lacks one.
// Before that first write the database must be a sound company database,
// and a database that another program holds is told, not waited out in
// silence.
#include <QStringList>

#include "foundation/DBConnection.h"
#include "diskfiles/ShownValue.h"
#include "launcher/frmReport.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/DbError.h"

namespace {

struct SeedFormat {
  const char* description;
  const char* epfOrSocso;
};

// In this order, so that a new table numbers them IDD 1 to 10.
constexpr SeedFormat kSeedFormats[] = {
    {"Disk File", "EPF"},
    {"RHB EPF Excel Listing", "EPF"},
    {"Socso Disk File", "SOCSO"},
    {"RHB Socso Excel Listing", "SOCSO"},
    {"RHB Socso Excel Listing (Foreign Worker)", "SOCSO"},
    {"RHB Socso Text Format", "SOCSO"},
    {"RHB Socso Text Format (Foreign Worker)", "SOCSO"},
    {"SIP Disk File", "SOCSO"},
    {"RHB EIS Excel Listing", "SOCSO"},
    {"RHB EIS Text Format", "SOCSO"},
};

const QString kFormatTable = QStringLiteral("tblEPF_SOCSO_Disk");

// The company's own tables: a database without them is no company database.
constexpr const char* kCompanyTables[] = {"SA_Company_Profile", "SA_Users", "Employee", "Payslip"};

// Refuses (a DbError, which ends the start-up) a database that is not a
// company database or whose file is damaged, before anything is written
// into it.
void RequireSoundCompanyDatabase(db::Connection& connection) {
  const QString name = QStringLiteral("The database \"%1\" of the company %2")
                           .arg(connection.DatabasePath(), diskfiles::QuotedValue(SystemFunction::CompanyId));
  for (const char* table : kCompanyTables)
    if (connection.ColumnsOf(table).isEmpty())
      throw db::DbError(QStringLiteral("%1 is not a company database: it has no table %2. Nothing was written "
                                       "into it.")
                            .arg(name, table));
  db::Recordset check = connection.OpenNative("PRAGMA quick_check");
  const QString verdict = check.Eof() ? QString() : check.Fields(0).toString();
  if (verdict != QLatin1String("ok"))
    throw db::DbError(QStringLiteral("%1 is damaged (%2). Nothing was written into it; repair the file or restore "
                                     "it from a backup.")
                          .arg(name, verdict));
}

// The statements are Jet SQL like every other statement of the system; the
// connection translates the counter, the sized text columns and the
// two-column ALTER.
void RunAllOrNothing(const QStringList& statements) {
  db::Connection& connection = DBConnection::CompanyConnection();
  RequireSoundCompanyDatabase(connection);
  try {
    db::Transaction upgrade(connection);
    for (const QString& statement : statements) connection.Execute(statement);
    upgrade.Commit();
  } catch (const db::DbError& error) {
    if (error.Locked())
      throw db::DbError("The start-up could not add the disk formats to the company database. " + error.Text());
    // The database refuses the upgrade: nothing to report.
  }
}

}  // namespace

void frmReport::AddTableAndField20190801() {
  if (!DBConnection::CompanyConnection().ColumnsOf(kFormatTable).isEmpty()) return;
  QStringList statements = {
      "CREATE TABLE tblEPF_SOCSO_Disk ([IDD] AUTOINCREMENT, [Description] TEXT(255), [Is_Enable] TEXT(10), "
      "[EPF_OR_SOCSO] TEXT(20)) ;"};
  for (const SeedFormat& format : kSeedFormats)
    statements << QStringLiteral(
                      "INSERT INTO tblEPF_SOCSO_Disk (Description, Is_Enable, EPF_OR_SOCSO) VALUES "
                      "('%1', 'YES', '%2')")
                      .arg(format.description, format.epfOrSocso);
  RunAllOrNothing(statements);
}

void frmReport::AddTableAndField20190918() {
  const QStringList columns = DBConnection::CompanyConnection().ColumnsOf(kFormatTable);
  if (columns.isEmpty() || columns.contains("Last_Print_Date", Qt::CaseInsensitive)) return;
  RunAllOrNothing({"ALTER TABLE tblEPF_SOCSO_Disk ADD COLUMN Last_Print_Date TEXT(25), Last_Number TEXT(10) ;",
                   "UPDATE tblEPF_SOCSO_Disk SET Last_Print_Date = '', Last_Number = ''"});
}
