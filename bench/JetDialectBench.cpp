// Times the system's typical queries through the Jet translation layer
// against the same queries written for the engine, on a large generated
// company, and prints the ratio of the two.
//
//   breltpay-bench-jet [--folder DIR] [--employees N] [--months M] [--runs R]
//
// The company is generated once into DIR (default ./bench-data) and reused.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "BenchCompany.h"
#include "JetBenchQueries.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace {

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
  const BenchOptions options =
      ReadBenchOptions(app.arguments(), {.folder = "bench-data", .employees = 20000, .months = 12, .runs = 5});
  try {
    // The queries name June 2026, the company's last month.
    const QString code = PrepareBenchCompany(options);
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
