// Lays out every report of a Report folder with the widest figures a large
// generated company gives, and fails on any figure cut or touching its
// neighbour (the check of tests/support/FigureFaults.h):
//
//   breltpay-bench-figures --folder DIR [--employees N] [--months M] [--reports DIR]
//
// The widest figures are read from the company: on an employee's line his
// year of employer's cost (gross pay and the employer's contributions, the
// largest amount a report prints); under a column, and on a line of a unit, a
// project, an area or a period, the company's year of it (its months scaled
// to twelve), which such a line reaches over a year's range; counts as
// many as its employees, and their days of a year; texts as long as the
// longest name, position or unit. The company is generated once
// into DIR and reused; the reports default to the Report folder beside the
// program.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <stdexcept>

#include "BenchCompany.h"
#include "DemoCompany.h"
#include "FigureFaults.h"
#include "platform/db/Connection.h"
#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportError.h"

namespace {

constexpr const char* kCost =
    "Nz(Basic, 0) + Nz(Overtime, 0) + Nz(Bonus, 0) + Nz([Allowance], 0) + Nz(AdjPay, 0) + Nz(LeavePay, 0) + Nz(Others, 0)"
    " + Nz(EEREPF, 0) + Nz(EERSOCSO, 0) + Nz(EERSIP, 0)";

double Number(db::Connection& company, const QString& sql) {
  const db::Recordset rows = company.OpenRecordset(sql);
  return rows.RecordCount() > 0 ? rows.Fields(0).toDouble() : 0;
}

figurefaults::Widest WidestOf(db::Connection& company) {
  figurefaults::Widest widest;
  const QString cost = QString::fromLatin1(kCost);
  const double employeeYear = Number(company, QStringLiteral("SELECT Max(Amount) FROM (SELECT Sum(%1) AS Amount FROM Payslip "
                                                             "GROUP BY Employee_No, Year(Pay_Date)) AS Employees")
                                                  .arg(cost));
  const double months = Number(company, QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT Year(Pay_Date), Month(Pay_Date) "
                                                       "FROM Payslip) AS Months"));
  widest.value = employeeYear;
  widest.employeeTotal = employeeYear;
  widest.total = Number(company, QStringLiteral("SELECT Sum(%1) FROM Payslip").arg(cost)) * 12 / std::max(1.0, months);
  widest.line = widest.total;
  widest.count = Number(company, QStringLiteral("SELECT Count(*) FROM Employee"));
  widest.countTotal = widest.count * 366;
  widest.textLength = static_cast<int>(std::max(
      {Number(company, QStringLiteral("SELECT Max(Len(Employee_Name)) FROM Employee")),
       Number(company, QStringLiteral("SELECT Max(Len(Position_Description)) FROM Position")),
       Number(company, QStringLiteral("SELECT Max(Len(Description)) FROM Category"))}));
  return widest;
}

QString ReportsFolder(const QStringList& args) {
  const int at = args.indexOf(QStringLiteral("--reports"));
  if (at > 0 && at + 1 < args.size()) return QFileInfo(args[at + 1]).absoluteFilePath();
  return QCoreApplication::applicationDirPath() + QStringLiteral("/Report");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const BenchOptions options = ReadBenchOptions(app.arguments(), {QString(), 100000, 12, 1});
  if (!BenchOptionsUsable(options, "breltpay-bench-figures")) return 2;
  try {
    const QString code = PrepareBenchCompany(options);
    db::Connection company;
    company.OpenFile(demo::CompanyDatabasePath(code));
    const figurefaults::Widest widest = WidestOf(company);
    std::printf("widest figures of %s: %.2f on a line, %.2f under a column; counts of %.0f and %.0f; texts of %d characters\n",
                qPrintable(code), widest.value, widest.total, widest.count, widest.countTotal, widest.textLength);
    const QDir reports(ReportsFolder(app.arguments()));
    const QStringList files = reports.entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) throw std::runtime_error("no report definitions in " + reports.path().toStdString());
    int faulty = 0;
    for (const QString& file : files) {
      const QStringList faults =
          figurefaults::Faults(report::ReportDocument::Open(reports.filePath(file)).Definition(), widest);
      for (const QString& fault : faults) std::printf("  %s\n", qPrintable(fault));
      faulty += faults.isEmpty() ? 0 : 1;
    }
    std::printf("%lld reports laid out, %d with a figure cut or touching\n", static_cast<long long>(files.size()), faulty);
    return faulty == 0 ? 0 : 1;
  } catch (const report::ReportError& error) {
    std::fprintf(stderr, "%s\n", qPrintable(error.Text()));
  } catch (const std::exception& error) {  // the database errors say what failed
    std::fprintf(stderr, "%s\n", error.what());
  }
  return 1;
}
