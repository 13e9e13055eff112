/*
 * Writes a demo company from options and the clock's today. It checks the options, derives the
 * file paths and the month span, then writes the company database in one transaction. Staff named
 * in scripts and last year's statements follow, then the temp databases, then the data sources,
 * including any sister company's. The statements come after every employee and payslip is written,
 * so they cover everyone paid that year.
 */
#include "DemoCompany.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "CompanyWriter.h"
#include "MasterData.h"
#include "SisterCompany.h"
#include "OdbcIni.h"
#include "OnlineBankingDemo.h"
#include "Payroll.h"
#include "PaymentListings.h"
#include "People.h"
#include "ExportDemo.h"
#include "Random.h"
#include "Schemas.h"
#include "HomeAllotments.h"
#include "NamesInScripts.h"
#include "PaymentsToDisk.h"
#include "SocsoNumbers.h"
#include "StatementYear.h"
#include "TaxOrders.h"
#include "TextDates.h"
#include "EmployeeRecords.h"
#include "Workforce.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/winenv/Clock.h"
#include "platform/winenv/WinEnv.h"

namespace demo {
namespace {

// The code becomes part of a file name and a data source section, so only letters, digits, "_" and
// "-" pass; zero employees or months are refused before anything is written.
void CheckOptions(const DemoOptions& options) {
  static const QRegularExpression code("^[A-Za-z0-9_-]+$");
  if (!code.match(options.companyCode).hasMatch())
    throw db::DbError(QString("The company code \"%1\" may hold only letters, digits, \"_\" and \"-\".")
                          .arg(options.companyCode));
  if (options.employees < 1) throw db::DbError("The number of employees must be at least 1.");
  if (options.months < 1) throw db::DbError("The number of months must be at least 1.");
}

}  // namespace

void WriteCompany(const DemoOptions& options, const QDateTime& now, DemoResult& result) {
  schemas::CreateDatabase(result.companyDatabase, schemas::CompanySql());
  db::Connection connection;
  connection.OpenFile(result.companyDatabase);
  {
    // Everything up to Commit is written in one transaction; the counts into result are taken from
    // the in-memory employees and totals.
    db::Transaction transaction(connection);
    // random and people share one seeded generator, so the order of the calls that take random
    // decides what each later call draws; the calls given options.seed instead do not draw from
    // it.
    Random random(options.seed);
    PeopleFactory people(random);
    // periodEnd is the last day of the clock's month, the end of every date range written.
    const QDate periodEnd = EndOfMonth(result.lastMonth);
    WriteMasterData(connection, options.companyCode, now);
    WriteOdbcBank(connection);
    WriteOnlineBankingLayouts(connection, options.seed);
    std::vector<Employee> employees =
        HireWorkforce(random, people, options.employees, result.firstMonth, periodEnd);
    AddTaxOrders(employees, options.seed, periodEnd);
    // The statement year is the year before the clock's, matching WriteStatementsOfLastYear.
    AddStatementYearTaxOrders(employees, options.seed, now.date().year() - 1, result.firstMonth);
    VarySocsoNumbers(employees, options.seed);
    AddPaymentAccounts(employees, options.seed);
    WriteWorkforce(connection, employees, random, people, periodEnd);
    WriteExportDemo(connection, employees, options.seed, periodEnd);
    WriteHomeAllotmentBatches(connection, employees, periodEnd);
    WriteHomeAllotmentOfLastMonth(connection, employees, options.seed, periodEnd);
    // The daily-paid are paid weekly on the weekday the company is written,
    // so that the day's pay run is there for the screens that default to
    // today (the batch payslips and their summary).
    const PayrollTotals totals =
        WritePayroll(connection, employees, random, result.firstMonth, result.lastMonth, now.date().dayOfWeek());
    WriteSavedListing(connection, result.lastMonth, now);
    WritePaymentsToDisk(connection, options.seed, result.lastMonth);
    transaction.Commit();

    result.employees = static_cast<int>(employees.size());
    for (const Employee& e : employees) {
      (e.Monthly() ? result.monthlyPaid : result.dailyPaid) += 1;
      if (e.Foreign()) ++result.foreignWorkers;
    }
    result.payslips = totals.payslips;
    result.batches = totals.batches;
  }
  // Sets SQLite's rollback-journal mode once the transaction's scope has closed.
  connection.ExecuteNative("PRAGMA journal_mode=DELETE");
}

void WriteStatementsOfLastYear(std::uint64_t seed, const QDateTime& now, const DemoResult& result) {
  db::Connection connection;
  connection.OpenFile(result.companyDatabase);
  db::Transaction transaction(connection);
  WriteStatementYear(connection, seed, now.date().year() - 1);
  transaction.Commit();
}

namespace {

// The template is created fresh, then the working copy is removed before copying, because
// QFile::copy does not overwrite an existing file.
void WriteTempDatabases(const DemoResult& result) {
  schemas::CreateDatabase(result.tempTemplate, schemas::TempDatabaseSql());
  WriteExportWorkbookTemplate(QDir(TempDataFolder()).filePath("TempBook.xls"));
  schemas::RemoveDatabase(result.tempDatabase);
  if (!QFile::copy(result.tempTemplate, result.tempDatabase))
    throw db::DbError(QString("Could not copy '%1' to '%2'.").arg(result.tempTemplate, result.tempDatabase));
}

}  // namespace

QString CompanyDatabasePath(const QString& companyCode) {
  // The Windows path is mapped to this machine's file system by winenv::MapPath.
  return QFileInfo(winenv::MapPath("C:\\BreltPay\\Data\\" + companyCode + ".mdb")).absoluteFilePath();
}

QString TempDataFolder() { return QFileInfo(winenv::MapPath("C:\\BreltPay\\TempData\\")).absoluteFilePath(); }

QString DemoResult::Summary() const {
  return QString("%1 employees (%2 monthly-paid, %3 daily-paid, %4 foreign workers), %5 payslips in %6 batches "
                 "from %7 to %8 written to %9; temporary database %10 and %11; data sources in %12")
      .arg(employees)
      .arg(monthlyPaid)
      .arg(dailyPaid)
      .arg(foreignWorkers)
      .arg(payslips)
      .arg(batches)
      .arg(firstMonth.toString("MM-yyyy"), lastMonth.toString("MM-yyyy"), companyDatabase, tempTemplate,
           tempDatabase, odbcIni);
}

// Options are checked before any file is touched.
DemoResult WriteDemoCompany(const DemoOptions& options) {
  CheckOptions(options);
  const QDateTime now = winenv::Clock::Now();
  DemoResult result;
  result.companyDatabase = CompanyDatabasePath(options.companyCode);
  result.tempTemplate = QDir(TempDataFolder()).filePath("TempDB.mdb");
  result.tempDatabase = QDir(TempDataFolder()).filePath("Temp.mdb");
  result.odbcIni = options.odbcIni.isEmpty() ? odbcini::DefaultFile() : options.odbcIni;
  // lastMonth is day 1 of the clock's month; with months 18, firstMonth is 17 months earlier,
  // giving 18 months inclusive.
  result.lastMonth = QDate(now.date().year(), now.date().month(), 1);
  result.firstMonth = result.lastMonth.addMonths(-(options.months - 1));

  WriteCompany(options, now, result);
  AddStaffNamedInScripts(options.seed, now, result);
  // Once every employee and payslip is written, so that the year's
  // statements cover everyone paid in it, as the launcher's first seed does.
  WriteStatementsOfLastYear(options.seed, now, result);
  WriteTempDatabases(result);
  // The home allotment screen writes its diskette file to drive A:; the
  // demo machine has a diskette in it.
  QDir().mkpath(winenv::MapPath("A:\\"));
  // The company's data source is named by its code, the temp one "Temp"; sister company sources
  // are appended before all are written together.
  std::vector<odbcini::DataSource> sources{{options.companyCode, result.companyDatabase},
                                           {"Temp", result.tempDatabase}};
  for (odbcini::DataSource& sister : WriteSisterCompany(options, now, result)) sources.push_back(std::move(sister));
  odbcini::WriteDataSources(result.odbcIni, sources);
  return result;
}

}  // namespace demo
