// Times the Baitumal fund return screen on a large generated company as the
// clerk uses it: Display of the half year, then every row ticked and View
// Report with the report's first page; each against the one query that
// yields its rows, written for the engine directly as one would write it.
//
//   breltpay-bench-bf-return --folder DIR [--employees N] [--months M] [--runs R]
//
// The program is started in this process as "admin;BENCH<N>;Monthly BF
// Return", off screen and with a scripted Ui, on the half year of the
// company's last month. The company is written into DIR once and reused.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

#include "BenchCompany.h"
#include "catalogue/frmCrystal_Report.h"
#include "foundation/CommandLine.h"
#include "foundation/DBConnection.h"
#include "foundation/ProgramEnd.h"
#include "launcher/frmReport.h"
#include "platform/db/SqlText.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"
#include "returns/ReturnList.h"
#include "returns/frmMonthly_BF_Return.h"

namespace {

constexpr double kTarget = 2;

double MillisecondsOf(const std::function<void()>& step) {
  QElapsedTimer timer;
  timer.start();
  step();
  return timer.nsecsElapsed() / 1e6;
}

// A step's first run (cold) and its best run, in milliseconds.
struct Measure {
  double first = -1;
  double best = 1e300;

  void Keep(double milliseconds) {
    if (first < 0) first = milliseconds;
    best = std::min(best, milliseconds);
  }
};

void Require(bool condition, const QString& what) {
  if (!condition) throw std::runtime_error(qPrintable(what));
}

QString InList(const QStringList& values) {
  QStringList literals;
  for (const QString& value : values) literals << db::SqlLiteral(value);
  return literals.join(", ");
}

// The half year as a range of pay dates, which the index on the pay date serves.
QString HalfYearRange(const QDate& first) {
  const QString iso = QStringLiteral("yyyy-MM-dd");
  return "p.Pay_Date >= '" + first.toString(iso) + "' AND p.Pay_Date < '" + first.addMonths(6).toString(iso) + "'";
}

// Display's rows: each employee's months with a deduction, by name.
QString ListQuery(const QDate& first, const QStringList& units) {
  return "SELECT DISTINCT e.Employee_No, e.Employee_Name, strftime('%Y-%m', p.Pay_Date) AS PayPeriod "
         "FROM Employee e INNER JOIN Payslip p ON e.Employee_No = p.Employee_No WHERE " +
         HalfYearRange(first) + " AND p.BF <> 0 AND p.BU_Code IN (" + InList(units) +
         ") ORDER BY e.Employee_Name, e.Employee_No, PayPeriod";
}

// The report's rows: the ticked employees' deductions of the half year.
QString ReportQuery(const QDate& first, const QStringList& employees, const QStringList& units) {
  return "SELECT p.Pay_Date, p.BF, e.Employee_No, e.Employee_Name, e.BF_Code FROM Payslip p "
         "INNER JOIN Employee e ON e.Employee_No = p.Employee_No WHERE " +
         HalfYearRange(first) + " AND p.BF <> 0 AND p.Employee_No IN (" + InList(employees) +
         ") AND p.BU_Code IN (" + InList(units) + ") ORDER BY p.Pay_Date, p.PaySlip_No";
}

struct Timings {
  Measure listQuery, display, reportQuery, viewReport;
};

class BaitumalReturnBench {
 public:
  BaitumalReturnBench(frmMonthly_BF_Return& screen, const QDate& first) : screen_(screen), first_(first) {}

  void Run(Timings& timings) {
    db::Connection& company = DBConnection::CompanyConnection();
    const QStringList units = screen_.TickedBusinessUnits();
    int expected = 0;
    timings.listQuery.Keep(
        MillisecondsOf([&] { expected = company.OpenNative(ListQuery(first_, units)).RecordCount(); }));
    timings.display.Keep(MillisecondsOf([&] { screen_.cmdView.Click(); }));
    const forms::ListView& list = screen_.ListViewAdvance;
    Require(list.ListItems().Count() == expected,
            QString("Display listed %1 rows, the query reads %2").arg(list.ListItems().Count()).arg(expected));
    rows_ = expected;

    screen_.lblSelectAll.Click();
    QStringList employees;
    for (int i = 1; i <= list.ListItems().Count(); ++i)
      employees << list.ListItems()(i).SubItems(ReturnList::kEmployeeNo);
    employees.removeDuplicates();
    timings.reportQuery.Keep(MillisecondsOf(
        [&] { reportRows_ = company.OpenNative(ReportQuery(first_, employees, units)).RecordCount(); }));
    auto& viewer = forms::Forms::get<frmCrystal_Report>();
    timings.viewReport.Keep(MillisecondsOf([&] {
      screen_.cmdViewReport.Click();
      QWidget& page = *viewer.PageArea();
      if (canvas_.size() != page.size()) canvas_ = QImage(page.size(), QImage::Format_ARGB32_Premultiplied);
      page.render(&canvas_);
    }));
    Require(viewer.Content().has_value(), "View Report showed no report: " + viewer.lblNoReport.Caption());
    forms::Forms::Unload<frmCrystal_Report>();
  }

  int Rows() const { return rows_; }
  int ReportRows() const { return reportRows_; }

 private:
  frmMonthly_BF_Return& screen_;
  QDate first_;
  int rows_ = 0;
  int reportRows_ = 0;
  QImage canvas_;
};

frmMonthly_BF_Return& Launch(const QString& companyCode, forms::ScriptedUi& ui, const QDate& first) {
  SystemFunction::SetCommandLineText("admin;" + companyCode + ";Monthly BF Return");
  frmReport::Start();
  QCoreApplication::processEvents();
  const auto messages = ui.Prompts(forms::PromptKind::MsgBox);
  Require(messages.empty(), "the launcher said: " + (messages.empty() ? QString() : messages.front().text));
  Require(forms::Forms::IsLoaded<frmMonthly_BF_Return>(), "the launcher did not open the Baitumal fund return");
  auto& screen = forms::Forms::get<frmMonthly_BF_Return>();
  screen.txtPay_Period.SetText(first.toString("MM-yyyy"));
  screen.txtPay_Period_To.SetText(first.addMonths(5).toString("MM-yyyy"));
  return screen;
}

void PrintStep(const char* name, const Measure& step, const Measure& query, bool targeted) {
  const double ratio = step.best / query.best;
  std::printf("%-40s %9.1f %8.2f %10.1f", name, step.best, ratio, step.first);
  if (targeted) std::printf("   target <= %.0fx: %s", kTarget, ratio <= kTarget ? "met" : "MISSED");
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  forms::Ui::Install(std::make_unique<forms::ScriptedUi>());
  auto& ui = static_cast<forms::ScriptedUi&>(forms::Ui::Current());
  const BenchOptions options = ReadBenchOptions(app.arguments(), {});
  if (options.folder.isEmpty() || options.employees < 1 || options.months < 1 || options.runs < 1) {
    std::fprintf(stderr, "usage: breltpay-bench-bf-return --folder DIR [--employees N] [--months M] [--runs R]\n");
    return 2;
  }
  bool ended = false;
  forms::SetEndHook([&ended](int) { ended = true; });
  int status = 0;
  try {
    const QString code = PrepareBenchCompany(options);
    const QDate today = BenchToday();
    const QDate first(today.year(), today.month() <= 6 ? 1 : 7, 1);
    BaitumalReturnBench bench(Launch(code, ui, first), first);
    Require(!ended, "the program ended at start-up");
    Timings timings;
    for (int run = 1; run <= options.runs; ++run) {
      std::printf("run %d of %d\n", run, options.runs);
      std::fflush(stdout);
      bench.Run(timings);
      Require(!ended, "the program ended during the benchmark");
    }
    std::printf("\n%s to %s: %d rows listed, %d payslips on the report\n", qPrintable(first.toString("MM-yyyy")),
                qPrintable(first.addMonths(5).toString("MM-yyyy")), bench.Rows(), bench.ReportRows());
    std::printf("%-40s %9s %8s %10s\n", "step", "best ms", "x query", "1st run ms");
    PrintStep("(a) list query (native)", timings.listQuery, timings.listQuery, false);
    PrintStep("(b) Display (cmdView click)", timings.display, timings.listQuery, true);
    PrintStep("(r) report query (native)", timings.reportQuery, timings.reportQuery, false);
    PrintStep("(d) View Report + first page", timings.viewReport, timings.reportQuery, true);
  } catch (const ProgramEnd& end) {
    std::fprintf(stderr, "%s\n", qPrintable(end.Reason()));
    status = 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    status = 1;
  }
  forms::SetEndHook([](int) {});
  forms::End(status);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return status;
}
