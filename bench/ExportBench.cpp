// Times the business-unit summary export on a large generated company: a
// month's and a year's payslips with the first 160 fields chosen, the
// set-based run (the work table and the result table built in one
// transaction), against its floor: the SQL that reads every value the export
// writes, each by the query that serves it best.
//
//   breltpay-bench-export --folder DIR [--employees N] [--months M] [--runs R]
#include <cstdio>

#include "BenchCompany.h"
#include "BenchSql.h"
#include "BenchTiming.h"
#include "exports/ExportRun.h"
#include "platform/db/Connection.h"

namespace {

constexpr double kTarget = 2;
constexpr StepColumns kColumns{44, 9};

ExportRequest Period(db::Connection& company, const QDate& from, const QDate& to) {
  ExportRequest request;
  request.hiddenFields = FirstColumnTexts(company, "SELECT Hidden_Parameter FROM Business_Unit_Summary_Field ORDER BY ID LIMIT 160");
  request.businessUnits = FirstColumnTexts(company, "SELECT Category_Code FROM Category ORDER BY Category_Code");
  request.payDateFrom = from.toString("dd-MM-yyyy");
  request.payDateTo = to.toString("dd-MM-yyyy");
  return request;
}

// The floor of an export of the months from `first`: the period's payslip
// rows of the ticked units with every column of the export's source view,
// the payslips found through the pay date's index; then, for the employees
// paid in the period, their family, education, course and emergency-contact
// rows, their allowances and their employment history, each read by the index
// on the employee. Every value the export writes is among these rows, and
// none is read twice: no SQL that yields the exported rows reads less. The
// floor only reads; the export also writes its two tables.
QStringList FloorQueries(const QDate& first, int months, const QStringList& units) {
  const QString range = DateRange("r.Pay_Date", first, months);
  const QString paid = "(SELECT DISTINCT r.Employee_No FROM Payslip r WHERE " + range + ")";
  QStringList queries{"SELECT s.* FROM Payslip r JOIN View_Business_Unit_Report_Export s ON s.Payslip_No = r.PaySlip_No "
                      "WHERE " + range + " AND s.Business_Unit IN (" + SqlInList(units) + ")"};
  for (const char* table : {"Employee_Emergency_Contact", "Employee_Family_Members", "Employee_Education",
                            "Employee_Course", "Employment_History"})
    queries << QString("SELECT d.* FROM %1 d WHERE d.Employee_No IN %2").arg(QString::fromUtf8(table), paid);
  queries << "SELECT a.Employee_No, t.Allowance_Code, a.Amount FROM \"Allowance\" a JOIN Allowance_Type t "
             "ON t.Allowance_Code = a.Allowance_Code WHERE a.Employee_No IN " + paid;
  return queries;
}

void BenchPeriod(const char* name, db::Connection& company, db::Connection& temp, const QDate& first, int months,
                 int runs) {
  const QDate last = first.addMonths(months).addDays(-1);
  const ExportRequest request = Period(company, first, last);
  const ExportRun::ColumnChoice choice = ExportRun::ChooseColumns(company, request.hiddenFields);
  const QStringList floorQueries = FloorQueries(first, months, request.businessUnits);
  Measure floor, setBased;
  int floorRows = 0;
  for (int run = 0; run < runs; ++run) {
    floor.Keep(MillisecondsOf([&] {
      floorRows = 0;
      for (const QString& sql : floorQueries) floorRows += company.OpenNative(sql).RecordCount();
    }));
    setBased.Keep(MillisecondsOf([&] { ExportRun::Build(temp, company.DatabasePath(), request, choice); }));
  }
  const int rows = CountOf(temp, "SELECT COUNT(*) FROM Employee_Details_Export");
  Require(rows > 0, QString("%1: the export wrote no row").arg(name));
  Require(rows == CountOf(company, "SELECT COUNT(*) FROM Payslip r WHERE " + DateRange("r.Pay_Date", first, months)),
          QString("%1: the export has %2 rows, not one per payslip of the period").arg(name).arg(rows));
  std::printf("\n%s: %d exported rows, %d rows read by the floor (best of the runs; first run in brackets)\n", name,
              rows, floorRows);
  std::printf("%-44s %9s %8s %10s\n", "step", "best ms", "x floor", "1st run ms");
  PrintStep(kColumns, "(a)  floor: the period's rows read", floor, floor, 0);
  PrintStep(kColumns, "(b)  export built (work and result tables)", setBased, floor, kTarget);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const BenchOptions defaults{.folder = "", .employees = 20000, .months = 12, .runs = 3};
  return RunTempBench(argc, argv, "breltpay-bench-export", defaults, "export-temp.db", [](TempBench& run) {
    const BenchOptions& options = run.options;
    db::Connection& company = run.company;
    db::Connection& temp = run.temp;
    ExportRun::AddAllowanceColumns(temp, ExportRun::AllowanceTypes(company));
    const QDate today = BenchToday();
    const QDate monthStart(today.year(), today.month(), 1);
    std::printf("Business-unit summary export, %s, the first 160 fields\n", qPrintable(run.code));
    BenchPeriod("month", company, temp, monthStart, 1, options.runs);
    BenchPeriod("year", company, temp, monthStart.addMonths(-11), 12, options.runs);
  });
}
