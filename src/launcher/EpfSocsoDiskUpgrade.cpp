// The start-up upgrades that add tblEPF_SOCSO_Disk, the list of EPF and
// SOCSO file formats with a daily running number per format. Each upgrade is
// one transaction: its first failing statement (the table or columns are
// there already, the database is read-only) undoes the upgrade and ends it
// silently, so it takes effect once per database and never half.
#include <QStringList>

#include "foundation/DBConnection.h"
#include "launcher/frmReport.h"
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

// The statements are Jet SQL like every other statement of the system; the
// connection translates the counter, the sized text columns and the
// two-column ALTER.
void RunAllOrNothing(const QStringList& statements) {
  db::Connection& connection = DBConnection::CompanyConnection();
  try {
    db::Transaction upgrade(connection);
    for (const QString& statement : statements) connection.Execute(statement);
    upgrade.Commit();
  } catch (const db::DbError&) {
    // Already upgraded, or the database refuses: nothing to report.
  }
}

}  // namespace

void frmReport::AddTableAndField20190801() {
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
  RunAllOrNothing({"ALTER TABLE tblEPF_SOCSO_Disk ADD COLUMN Last_Print_Date TEXT(25), Last_Number TEXT(10) ;",
                   "UPDATE tblEPF_SOCSO_Disk SET Last_Print_Date = '', Last_Number = ''"});
}
