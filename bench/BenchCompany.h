#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}  // namespace db

// What the benchmarks share: their command line, and the large demo company
// they run on, written once into the benchmark's folder and reused.

struct BenchOptions {
  QString folder;
  int employees = 20000;
  int months = 2;
  int runs = 3;
};

// Reads --folder, --employees, --months and --runs over the defaults.
BenchOptions ReadBenchOptions(const QStringList& args, BenchOptions defaults);

// Whether the options can run; when not, prints the usage of `program`.
bool BenchOptionsUsable(const BenchOptions& options, const char* program);

// The day the benchmarks run on: the company's months end with its month.
QDate BenchToday();

// Points the program's drives and data sources into the options' folder
// (made when missing), fixes the clock at noon of BenchToday(), and writes
// the company BENCH<employees> there unless its database is there already.
// Returns the company's code. Throws db::DbError when it cannot be written.
QString PrepareBenchCompany(const BenchOptions& options);

// Opens the company `code` into `company`, and into `temp` a temporary
// database of the program's own schema written afresh as `tempFile` in the
// options' folder, for the benches that build into the temporary database.
void OpenBenchDatabases(const BenchOptions& options, const QString& code, const QString& tempFile,
                        db::Connection& company, db::Connection& temp);
