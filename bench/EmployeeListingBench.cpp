// Times the "Employee Detail Listing" on a large generated company as the
// clerk asks for it on the launcher's screen as it opens (the employee
// listing, every pay mode and business unit, employees still employed): View
// Report with the viewer's first page, and the whole listing written as a PDF
// from the viewer, against its floor, the query that a good SQLite user would
// write for the same rows, read whole.
//
//   breltpay-bench-employee-listing --folder DIR [--employees N] [--months M] [--runs R]
//
// The program is started in this process as "admin;BENCH<N>;Employee Detail
// Listing", off screen and with a scripted Ui. The company is written into
// DIR once and reused; the PDF is written there too.
#include <QFileInfo>

#include "BenchFirstPage.h"
#include "launcher/frmReport.h"

namespace {

constexpr double kFirstPageTarget = 2;
constexpr double kPdfTarget = 4;

// The rows of the listing: the employees still employed, each with the basic
// pay of the last payslip in whole sen and the salary, in number order.
const QString kFloorQuery = QStringLiteral(
    "SELECT e.Employee_No, e.Employee_Name, e.Pay_Mode, e.IC_No, e.Sex, e.Nationality, e.Race, e.State, "
    "e.Religion, CASE WHEN r.Category_Code = 'BUMIPURA' THEN 'YES' ELSE 'NO' END AS Bumi, e.Passport_No, "
    "(SELECT amount_sen(p.Basic, p.Employee_No, p.PaySlip_No, 'Basic') FROM Payslip p "
    "WHERE p.Employee_No = e.Employee_No ORDER BY p.Pay_Date DESC LIMIT 1) AS LastOfBasic, e.OnShore_Rate, e.Commencing_Date, e.Terminate_Date, e.DOB, e.EPF_Code, e.Bank_Account_No, "
    "e.Bank, e.Tax_Code, e.Basic_Rate AS Amount "
    "FROM Employee e LEFT JOIN Race r ON r.Race_Code = e.Race "
    "WHERE e.Pay_Mode IN ('D', 'M', 'H') AND (e.Terminate_Date = '' OR e.Terminate_Date IS NULL "
    "OR e.Terminate_Date = '-') ORDER BY e.Employee_No");

}  // namespace

int main(int argc, char** argv) {
  return RunScreenBench(argc, argv, "breltpay-bench-employee-listing", [](ScreenBench& run) {
    const QString code = PrepareBenchCompany(run.options);
    StartProgram(code, QStringLiteral("Employee Detail Listing"), run.ui);
    Require(!run.ended, "the program ended at start-up");
    auto& launcher = forms::Forms::get<frmReport>();
    Require(launcher.ComboBoxField(2).Text() == QLatin1String("Employee Listing"),
            "the screen does not start on the employee listing");
    PageCanvas canvas;
    FirstPageTimings timings;
    FirstPageRun listed;
    const QString pdfPath = QFileInfo(run.options.folder).absoluteFilePath() + QStringLiteral("/Employee Detail Listing.pdf");
    run.Repeat([&] { listed = TimeFirstPage(launcher, run.ui, canvas, kFloorQuery, timings, pdfPath); });
    PrintFirstPageTable(timings, listed, "employees", "(a)  floor: the listing's query", kFirstPageTarget, kPdfTarget);
  });
}
