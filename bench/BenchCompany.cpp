/*
 * Reads the benches' command line over their defaults, checks it, and prepares the large demo
 * company they share. The environment and the clock are pointed at the options' folder first, and
 * the company's database is written there only when it is missing, so later runs reuse it.
 * RunTempBench chains these steps for benches that also build into a temporary database: options,
 * company, both connections, then the bench, with any thrown std::exception turned into exit
 * status 1.
 */
#include "BenchCompany.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <utility>

#include "DemoCompany.h"
#include "Schemas.h"
#include "platform/db/Connection.h"
#include "platform/winenv/Clock.h"

BenchOptions ReadBenchOptions(const QStringList& args, BenchOptions defaults) {
  BenchOptions options = std::move(defaults);
  // Flags are read in pairs from index 1, past the program's name, and a last flag with no value
  // after it is ignored. Example: "--runs 5 --months" sets runs to 5 and leaves months at its
  // default.
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--folder") options.folder = args[i + 1];
    if (args[i] == "--employees") options.employees = args[i + 1].toInt();
    if (args[i] == "--months") options.months = args[i + 1].toInt();
    if (args[i] == "--runs") options.runs = args[i + 1].toInt();
  }
  return options;
}

bool BenchOptionsUsable(const BenchOptions& options, const char* program) {
  // An empty folder or any count below 1 fails, which includes the 0 that toInt gives for a value
  // that is not a number.
  if (!options.folder.isEmpty() && options.employees >= 1 && options.months >= 1 && options.runs >= 1) return true;
  std::fprintf(stderr, "usage: %s --folder DIR [--employees N] [--months M] [--runs R]\n", program);
  return false;
}

QDate BenchToday() { return QDate(2026, 6, 30); }

QString PrepareBenchCompany(const BenchOptions& options) {
  // The environment values below are built from this absolute path, so they name the same folder
  // whatever the working directory is.
  const QString folder = QFileInfo(options.folder).absoluteFilePath();
  QDir().mkpath(folder);
  qputenv("BRELTPAY_DRIVES", (folder + "/drives").toUtf8());
  qputenv("ODBCINI", (folder + "/odbc.ini").toUtf8());
  // The clock is fixed before the company is looked for or written, so everything in this process
  // that reads winenv::Clock sees noon of BenchToday().
  winenv::Clock::Fix(QDateTime(BenchToday(), QTime(12, 0)));

  // Only the employee count is in the code, so an existing BENCH<N> is reused whatever --months
  // now says; default options give BENCH20000.
  const QString code = QString("BENCH%1").arg(options.employees);
  if (!QFileInfo::exists(demo::CompanyDatabasePath(code))) {
    std::printf("Writing the company %s (%d employees, %d months)...\n", qPrintable(code), options.employees,
                options.months);
    // Flushed so the message shows before the long write starts.
    std::fflush(stdout);
    demo::DemoOptions demoOptions;
    demoOptions.companyCode = code;
    demoOptions.employees = options.employees;
    demoOptions.months = options.months;
    std::printf("%s\n", qPrintable(demo::WriteDemoCompany(demoOptions).Summary()));
  }
  return code;
}

int RunTempBench(int argc, char** argv, const char* program, BenchOptions defaults, const QString& tempFile,
                 const std::function<void(TempBench&)>& bench) {
  QCoreApplication app(argc, argv);
  const BenchOptions options = ReadBenchOptions(app.arguments(), std::move(defaults));
  if (!BenchOptionsUsable(options, program)) return 2;
  try {
    const QString code = PrepareBenchCompany(options);
    db::Connection company;
    company.OpenFile(demo::CompanyDatabasePath(code));
    const QString tempPath = QDir(QFileInfo(options.folder).absoluteFilePath()).filePath(tempFile);
    // Removed first so the schema below is always created into a new file.
    QFile::remove(tempPath);
    demo::schemas::CreateDatabase(tempPath, demo::schemas::TempDatabaseSql());
    db::Connection temp;
    temp.OpenFile(tempPath);
    // TempBench holds references to these locals, so it is valid only for the call to `bench`.
    TempBench run{options, code, company, temp};
    bench(run);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", program, error.what());
    return 1;
  }
  return 0;
}
