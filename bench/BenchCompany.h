#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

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

// What a bench that builds into the temporary database runs with: its
// options, the company's code and database, and a temporary database of the
// program's own schema written afresh in the options' folder.
struct TempBench {
  const BenchOptions& options;
  const QString& code;
  db::Connection& company;
  db::Connection& temp;
};

// Runs such a bench: reads the options over `defaults` (printing the usage of
// `program` when they cannot run), prepares the company, opens it and the
// temporary database `tempFile`, and calls `bench`. Returns the exit status:
// 1 when a check or the database failed, which is printed.
int RunTempBench(int argc, char** argv, const char* program, BenchOptions defaults, const QString& tempFile,
                 const std::function<void(TempBench&)>& bench);
