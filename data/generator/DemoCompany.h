#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

// Writes a demo company: its database, the temporary-database template with
// its working copy, and the data sources that name them.
namespace demo {

struct DemoOptions {
  QString companyCode = "DEMO";
  int employees = 320;
  int months = 18;  // ending with the month of the clock's today
  std::uint64_t seed = 1;
  QString odbcIni;  // empty: $ODBCINI, else ~/.odbc.ini
};

struct DemoResult {
  QString companyDatabase;
  QString tempTemplate;
  QString tempDatabase;
  QString odbcIni;
  int employees = 0;
  int monthlyPaid = 0;
  int dailyPaid = 0;
  int foreignWorkers = 0;
  qint64 payslips = 0;
  int batches = 0;
  QDate firstMonth;
  QDate lastMonth;

  // One line that says what was written where.
  QString Summary() const;
};

// The company database of a code: C:\BreltPay\Data\<code>.mdb on this machine.
QString CompanyDatabasePath(const QString& companyCode);
// The folder of "TempDB.mdb" and "Temp.mdb": C:\BreltPay\TempData\ on this machine.
QString TempDataFolder();

// Writes everything, replacing earlier files. Throws db::DbError on a failure
// or an unusable option (a company code other than letters, digits, "_" and
// "-", which would change the file name or the data source section).
DemoResult WriteDemoCompany(const DemoOptions& options);

}  // namespace demo
