// Times the business-unit summary export on a large generated company: a
// month's and a year's payslips with every field chosen, the set-based run
// (the work table and the result table built in one transaction) against the
// same export written row by row, statement after statement, as the
// system's first design did it.
//
//   breltpay-bench-export --folder DIR [--employees N] [--months M] [--runs R]
//
// The row-by-row run is given a minute per period; when it has not finished
// by then, its total is projected from the rows it wrote, which is less than
// it would take: each of its updates searches the rows written before.
#include <cstdio>

#include "BenchCompany.h"
#include "BenchSql.h"
#include "BenchTiming.h"
#include "ExportRowByRow.h"
#include "exports/ExportRun.h"

namespace {

constexpr double kRowByRowAllowed = 60000;
constexpr double kTarget = 20;

ExportRequest Period(db::Connection& company, const QDate& from, const QDate& to) {
  ExportRequest request;
  request.hiddenFields = FirstColumnTexts(company, "SELECT Hidden_Parameter FROM Business_Unit_Summary_Field ORDER BY ID LIMIT 160");
  request.businessUnits = FirstColumnTexts(company, "SELECT Category_Code FROM Category ORDER BY Category_Code");
  request.payDateFrom = from.toString("dd-MM-yyyy");
  request.payDateTo = to.toString("dd-MM-yyyy");
  return request;
}

void BenchPeriod(const char* name, db::Connection& company, db::Connection& temp, const ExportRequest& request,
                 int runs) {
  const ExportRun::ColumnChoice choice = ExportRun::ChooseColumns(company, request.hiddenFields);
  Measure setBased;
  for (int run = 0; run < runs; ++run)
    setBased.Keep(MillisecondsOf([&] { ExportRun::Build(temp, company.DatabasePath(), request, choice); }));
  const int rows = CountOf(temp, "SELECT COUNT(*) FROM Employee_Details_Export");
  Require(rows > 0, QString("%1: the export wrote no row").arg(name));
  Require(CountOf(temp, "SELECT COUNT(*) FROM BreltPayrollExport") > 0, QString("%1: no result row").arg(name));

  RowByRowExport rowByRow(company, temp, request, choice);
  int sourceRows = 0;
  int written = 0;
  const double ms = MillisecondsOf([&] { written = rowByRow.Run(kRowByRowAllowed, sourceRows); });
  Require(sourceRows == rows, QString("%1: the row-by-row source has %2 rows, the work table %3")
                                  .arg(name).arg(sourceRows).arg(rows));
  const double projected = written == 0 ? 0 : ms * sourceRows / written;
  std::printf("%-6s %8d rows  set-based %9.1f ms (first %9.1f, %6.1f us a row)  row by row %9.1f ms for %d rows, "
              "%s %10.1f ms  %6.1fx %s\n",
              name, rows, setBased.best, setBased.first, setBased.best * 1000 / rows, ms, written,
              written == sourceRows ? "all:" : "projected:", projected, projected / setBased.best,
              projected / setBased.best >= kTarget ? "(goal 20x met)" : "(goal 20x MISSED)");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const BenchOptions defaults{.folder = "", .employees = 20000, .months = 12, .runs = 3};
  return RunTempBench(argc, argv, "breltpay-bench-export", defaults, "export-temp.db", [](TempBench& run) {
    const BenchOptions& options = run.options;
    const QString& code = run.code;
    db::Connection& company = run.company;
    db::Connection& temp = run.temp;
    ExportRun::AddAllowanceColumns(temp, ExportRun::AllowanceTypes(company));
    const QDate today = BenchToday();
    const QDate monthStart(today.year(), today.month(), 1);
    std::printf("Business-unit summary export, %s, every field\n", qPrintable(code));
    BenchPeriod("month", company, temp, Period(company, monthStart, today), options.runs);
    BenchPeriod("year", company, temp, Period(company, monthStart.addMonths(-11), today), options.runs);
  });
}
