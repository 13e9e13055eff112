// Times the system's typical queries through the Jet translation layer
// against the same queries written for the engine, on a large generated
// company, and prints the ratio of the two.
//
//   breltpay-bench-jet [--folder DIR] [--employees N] [--months M] [--runs R]
//
// The company is generated once into DIR (default ./bench-data) and reused.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

#include "DemoCompany.h"
#include "JetBenchQueries.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/winenv/Clock.h"

namespace {

struct BenchOptions {
  QString folder = "bench-data";
  int employees = 20000;
  int months = 12;
  int runs = 5;
};

BenchOptions ReadOptions(const QStringList& args) {
  BenchOptions options;
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--folder") options.folder = args[i + 1];
    if (args[i] == "--employees") options.employees = args[i + 1].toInt();
    if (args[i] == "--months") options.months = args[i + 1].toInt();
    if (args[i] == "--runs") options.runs = args[i + 1].toInt();
  }
  return options;
}

// The best of several runs, in milliseconds, and the rows of the last.
template <typename Run>
double BestMilliseconds(int runs, Run run, int* rows) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer timer;
    timer.start();
    *rows = run();
    best = std::min(best, timer.nsecsElapsed() / 1e6);
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const BenchOptions options = ReadOptions(app.arguments());
  const QString folder = QFileInfo(options.folder).absoluteFilePath();
  QDir().mkpath(folder);
  qputenv("BRELTPAY_DRIVES", (folder + "/drives").toUtf8());
  qputenv("ODBCINI", (folder + "/odbc.ini").toUtf8());
  // The queries name June 2026: the company's months end there.
  winenv::Clock::Fix(QDateTime(QDate(2026, 6, 30), QTime(12, 0)));

  const QString code = QString("BENCH%1").arg(options.employees);
  try {
    if (!QFileInfo::exists(demo::CompanyDatabasePath(code))) {
      std::printf("Writing the company %s (%d employees, %d months)...\n", qPrintable(code), options.employees,
                  options.months);
      demo::DemoOptions demoOptions;
      demoOptions.companyCode = code;
      demoOptions.employees = options.employees;
      demoOptions.months = options.months;
      std::printf("%s\n", qPrintable(demo::WriteDemoCompany(demoOptions).Summary()));
    }
    db::Connection connection;
    connection.OpenDataSource(code);
    double jetTotal = 0, nativeTotal = 0;
    std::printf("%-28s %8s %10s %10s %7s\n", "query", "rows", "jet ms", "native ms", "ratio");
    for (const BenchQuery& query : BenchQueries()) {
      int jetRows = 0, nativeRows = 0;
      const double native = BestMilliseconds(
          options.runs, [&] { return connection.OpenNative(query.native).RecordCount(); }, &nativeRows);
      const double jet = BestMilliseconds(
          options.runs, [&] { return connection.OpenRecordset(query.jet).RecordCount(); }, &jetRows);
      if (jetRows != nativeRows) {
        std::fprintf(stderr, "%s: %d rows through the layer, %d directly\n", query.name, jetRows, nativeRows);
        return 1;
      }
      std::printf("%-28s %8d %10.2f %10.2f %7.2f\n", query.name, jetRows, jet, native, jet / native);
      jetTotal += jet;
      nativeTotal += native;
    }
    std::printf("%-28s %8s %10.2f %10.2f %7.2f\n", "all", "", jetTotal, nativeTotal, jetTotal / nativeTotal);
  } catch (const db::DbError& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
