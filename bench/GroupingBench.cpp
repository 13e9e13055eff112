// Times the report engine's grouping as the groups grow: a report of two
// nested groups (four units, and departments within them), five rows per
// department whatever their count, as a column report and as a banded
// report (group headers and footers with group totals, a page break per
// unit, departments kept together, "Page N of M"), each computed and laid
// out whole, for a growing count of departments. The rows are a table of
// the bench's own, written into DIR.
//
//   breltpay-bench-grouping --folder DIR [--runs R]
//
// Linear grouping keeps the time per row about the same at every count.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

#include "BenchTiming.h"
#include "platform/db/Connection.h"
#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/TextRenderer.h"

namespace {

constexpr int kUnits = 4;
constexpr int kRowsPerDepartment = 5;
constexpr int kDepartmentCounts[] = {100, 400, 1600, 3000, 6400, 12800};

QString Database(const QString& folder) { return folder + "/grouping.db"; }

// Five rows for each department D00000.., the departments shared out over
// four units, written in another order than the groups', so that the report
// sorts them.
void WriteRows(const QString& folder, int departments) {
  db::Connection connection;
  connection.OpenFile(Database(folder), true);
  connection.ExecuteNative(QStringLiteral(
      "DROP TABLE IF EXISTS Line;"
      "CREATE TABLE Line (Line_No INTEGER, Unit TEXT COLLATE NOCASE, Dept TEXT COLLATE NOCASE, Amount REAL);"
      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1)"
      " INSERT INTO Line SELECT i, printf('U%d', (i % %2) % %3), printf('D%05d', i % %2), i % 97 + 0.5 FROM n;")
                                 .arg(departments * kRowsPerDepartment)
                                 .arg(departments)
                                 .arg(kUnits));
}

QString Header(const QString& title) {
  return QStringLiteral("title: %1\ntable: Line\nquery: SELECT Line_No, Unit, Dept, Amount FROM Line\n").arg(title);
}

QString ColumnReport() {
  return Header(QStringLiteral("Columns")) +
         QStringLiteral(
             "group: {Line.Unit}\ngroup header: Unit {Line.Unit}\ngroup footer: End of {Line.Unit}\n"
             "group: {Line.Dept}\ngroup header: Department {Line.Dept}\ngroup footer: End of {Line.Dept}\n"
             "column: Line | {Line.Line_No} | 8\ncolumn: Amount | {Line.Amount} | 12 | right | #,##0.00 | sum\n");
}

QString BandedReport() {
  return Header(QStringLiteral("Bands")) +
         QStringLiteral(
             "page: A4 portrait\n"
             "band: page header | height 8\ntext: 0, 0, 100, 5 | Lines\n"
             "group: {Line.Unit} | new page before | repeat header\n"
             "total: Unit | sum | {Line.Amount} | group\n"
             "band: group header | height 6\ntext: 0, 0, 100, 5 | Unit {Line.Unit}\n"
             "band: group footer | height 6\nfield: 50, 0, 40, 5 | {#Unit} | format #,##0.00 | right\n"
             "group: {Line.Dept} | keep together\n"
             "total: Dept | sum | {Line.Amount} | group\n"
             "band: group header | height 6\ntext: 5, 0, 100, 5 | Department {Line.Dept}\n"
             "band: group footer | height 6\nfield: 50, 0, 40, 5 | {#Dept} | format #,##0.00 | right\n"
             "band: detail | height 5\ntext: 10, 0, 30, 5 | {Line.Line_No}\n"
             "field: 50, 0, 40, 5 | {Line.Amount} | format #,##0.00 | right\n"
             "band: page footer | height 6\ntext: 0, 0, 180, 5 | Page {Page} of {Pages} | right\n");
}

// Computes the report and lays every page out (the text of its pages, or of
// its lines), as every output does.
double TimeReport(const QString& path, db::Connection& connection) {
  return MillisecondsOf([&] {
    const report::ReportDocument document = report::ReportDocument::Open(path);
    const report::ReportContent content = document.Compute(&connection);
    report::RenderText(content);

  });
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QString folder;
  int runs = 3;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--folder") folder = args[i + 1];
    if (args[i] == "--runs") runs = args[i + 1].toInt();
  }
  if (folder.isEmpty() || runs < 1) {
    std::fprintf(stderr, "usage: breltpay-bench-grouping --folder DIR [--runs R]\n");
    return 2;
  }
  folder = QFileInfo(folder).absoluteFilePath();
  try {
    QDir().mkpath(folder);
    const QString columns = folder + "/GroupingColumns.rpt";
    const QString bands = folder + "/GroupingBands.rpt";
    for (const auto& [path, text] : {std::pair{columns, ColumnReport()}, std::pair{bands, BandedReport()}}) {
      QFile file(path);
      Require(file.open(QIODevice::WriteOnly), "cannot write " + path);
      file.write(text.toUtf8());
    }
    std::printf("%-8s %8s %12s %12s %14s %14s\n", "groups", "rows", "columns ms", "bands ms", "columns us/row",
                "bands us/row");
    for (int departments : kDepartmentCounts) {
      WriteRows(folder, departments);
      db::Connection connection;
      connection.OpenFile(Database(folder));
      Measure column, banded;
      for (int run = 0; run < runs; ++run) {
        column.Keep(TimeReport(columns, connection));
        banded.Keep(TimeReport(bands, connection));
      }
      const int rows = departments * kRowsPerDepartment;
      std::printf("%-8d %8d %12.1f %12.1f %14.2f %14.2f\n", departments, rows, column.best, banded.best,
                  column.best * 1000 / rows, banded.best * 1000 / rows);
      std::fflush(stdout);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "breltpay-bench-grouping: %s\n", error.what());
    return 1;
  }
  return 0;
}
