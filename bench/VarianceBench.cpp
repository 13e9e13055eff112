// Times the variance table of a month on a large generated company, every
// field ticked and every code chosen: the set-based build (a handful of
// statements over the month, in one transaction) against the same rows
// written row by row, payslip after payslip, as the system's first design
// did it; and the set-based build for a quarter of the employees, to show
// that its time grows with the rows.
//
//   breltpay-bench-variance --folder DIR [--employees N] [--months M] [--runs R]
//
// The row-by-row run is given a minute; when it has not finished by then,
// its total is projected from the payslips it wrote.
#include <cstdio>

#include "BenchCompany.h"
#include "BenchSql.h"
#include "BenchTiming.h"
#include "VarianceRowByRow.h"
#include "builders/VarianceConditions.h"
#include "builders/VarianceElements.h"
#include "builders/VarianceTable.h"

namespace {

constexpr double kRowByRowAllowed = 60000;
constexpr double kTarget = 20;

VarianceChoice EveryField(db::Connection& company, const QDate& month) {
  VarianceChoice choice;
  choice.periodFrom = choice.periodTo = month.toString("MM-yyyy");
  choice.comparePeriodFrom = choice.comparePeriodTo = month.addMonths(-1).toString("MM-yyyy");
  for (const VarianceElements::Element& element : VarianceElements::All()) {
    VarianceField field{true, {}, {}};
    if (element.detail != nullptr)
      field.codes = VarianceConditions::CodesText(
          FirstColumnTexts(company, QStringLiteral("SELECT %1 FROM %2 ORDER BY %1")
                             .arg(QLatin1String(element.detail->typeCodeColumn),
                                  QLatin1String(element.detail->typeTable))));
    choice.fields.push_back(field);
  }
  return choice;
}

Measure SetBased(db::Connection& company, db::Connection& temp, const VarianceChoice& choice, int runs, int& rows) {
  Measure measure;
  for (int run = 0; run < runs; ++run)
    measure.Keep(MillisecondsOf([&] {
      VarianceTable::Build(temp, company.DatabasePath(), choice, VarianceTable::Side::Present, "BENCH");
    }));
  rows = CountOf(temp, "SELECT COUNT(*) FROM Variance_Report");
  Require(rows > 0, "the variance table has no row");
  return measure;
}

}  // namespace

int main(int argc, char** argv) {
  const BenchOptions defaults{.folder = "", .employees = 20000, .months = 12, .runs = 3};
  return RunTempBench(argc, argv, "breltpay-bench-variance", defaults, "variance-temp.db", [](TempBench& run) {
    const BenchOptions& options = run.options;
    const QString& code = run.code;
    db::Connection& company = run.company;
    db::Connection& temp = run.temp;
    const QDate today = BenchToday();
    VarianceChoice choice = EveryField(company, QDate(today.year(), today.month(), 1).addMonths(-1));
    std::printf("Variance table of %s, %s, every field and code\n", qPrintable(choice.periodFrom), qPrintable(code));

    int rows = 0;
    const Measure whole = SetBased(company, temp, choice, options.runs, rows);
    int payslips = 0;
    int written = 0;
    const double ms = MillisecondsOf([&] {
      written = VarianceRowByRow::Build(company, temp, choice, VarianceTable::Side::Present, "BENCH", kRowByRowAllowed,
                                        payslips);
    });
    if (written == payslips)
      Require(CountOf(temp, "SELECT COUNT(*) FROM Variance_Report") == rows, "row by row wrote other rows");
    const double projected = written == 0 ? 0 : ms * payslips / written;
    std::printf("month    %7d payslips %8d rows  set-based %9.1f ms (first %9.1f, %5.2f us a row)  row by row "
                "%9.1f ms for %d payslips, %s %10.1f ms  %6.1fx %s\n",
                payslips, rows, whole.best, whole.first, whole.best * 1000 / rows, ms, written,
                written == payslips ? "all:" : "projected:", projected, projected / whole.best,
                projected / whole.best >= kTarget ? "(goal 20x met)" : "(goal 20x MISSED)");

    // A quarter of the employees: a quarter of the rows.
    VarianceChoice quarter = choice;
    const QStringList employees = FirstColumnTexts(company, "SELECT Employee_No FROM Employee ORDER BY Employee_No");
    quarter.employees = employees.mid(0, employees.size() / 4);
    int quarterRows = 0;
    const Measure part = SetBased(company, temp, quarter, options.runs, quarterRows);
    std::printf("quarter  %8d rows  set-based %9.1f ms (%5.2f us a row); the whole month %.2fx the rows in %.2fx "
                "the time\n",
                quarterRows, part.best, part.best * 1000 / quarterRows, double(rows) / quarterRows,
                whole.best / part.best);
    std::fflush(stdout);
  });
}
