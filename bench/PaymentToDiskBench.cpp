// Times the payment-to-disk loader on a large generated company: the last
// month's monthly bank payments (one payslip per employee paid through a
// bank) listed on the first tab, each payslip's Payment_To_Disk row added;
// against the SQL that reads the same rows and adds the same rows, written for
// the engine directly as one would write it.
//
//   breltpay-bench-payment-to-disk --folder DIR [--employees N] [--runs R]
//
// The program is started in this process as "admin;BENCH<N>;Bank Listing
// (Monthly)", off screen and with a scripted Ui. Every run starts without
// stored payments, so that each load adds them all.
#include <QDate>
#include <cstdio>

#include "BenchScreen.h"
#include "foundation/DBConnection.h"
#include "launcher/frmReport.h"
#include "payments/PaymentToDiskLoad.h"
#include "payments/frmPaymentToDisk.h"

namespace {

constexpr double kTarget = 2;
constexpr StepColumns kColumns{44, 9};

struct Month {
  QString from;     // yyyy-MM-dd
  QString to;       // yyyy-MM-dd, the last day
  QString dayAfter;
};

Month LastMonth(db::Connection& company) {
  const QDate last = company
                         .OpenNative("SELECT MAX(p.Pay_Date) FROM Payslip p JOIN Employee e ON e.Employee_No = "
                                     "p.Employee_No WHERE e.Pay_Mode = 'M'")
                         .Fields(0)
                         .toDate();
  Require(last.isValid(), "the company has no monthly payslip");
  const QDate first(last.year(), last.month(), 1);
  const QDate end = first.addMonths(1).addDays(-1);
  return {first.toString("yyyy-MM-dd"), end.toString("yyyy-MM-dd"), end.addDays(1).toString("yyyy-MM-dd")};
}

QString Conditions(const Month& month) {
  return "FROM Payslip p JOIN Employee e ON e.Employee_No = p.Employee_No JOIN Bank b ON b.Bank_Code = e.Bank "
         "LEFT JOIN Payment_To_Disk d ON d.Payslip_No = p.PaySlip_No WHERE e.Pay_Type = '2' AND e.Pay_Mode = 'M' "
         "AND p.Pay_Date >= '" + month.from + "' AND p.Pay_Date < '" + month.dayAfter + "'";
}

// The payslips with their amounts and stored payments, by name; then the
// missing payments added in one statement.
int Floor(db::Connection& company, const Month& month) {
  const int rows = static_cast<int>(
      company.OpenNative("SELECT p.*, e.Employee_Name, e.Bank_Account_No, e.Bank_Account_Name_Holder, "
                         "e.Account_Holder_Old_IC, e.Account_Holder_New_IC, d.* " + Conditions(month) +
                         " ORDER BY e.Employee_Name, p.PaySlip_No")
          .RecordCount());
  company.ExecuteNative("BEGIN");
  company.ExecuteNative(
      "INSERT INTO Payment_To_Disk SELECT p.PaySlip_No, 'N', round(p.Basic + p.Overtime + p.Allowance + p.LeavePay + "
      "p.Bonus + p.AdjPay + p.Others + p.Advance - p.EESEPF - p.EESSOCSO - p.TaxAfterZakat - p.BF - p.Deduction - "
      "p.CP38 - p.ThisZakat, 2), '', 'admin', '01-01-2025', '09:00:00', 'admin', '01-01-2025', '09:00:00' " +
      Conditions(month) + " AND d.Payslip_No IS NULL");
  company.ExecuteNative("COMMIT");
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  return RunScreenBench(argc, argv, "breltpay-bench-payment-to-disk", [](ScreenBench& run) {
    const QString code = PrepareBenchCompany(run.options);
    LaunchScreen<frmReport>(code, "Bank Listing (Monthly)", run.ui, "the bank listing's parameter screen");
    Require(!run.ended, "the program ended at start-up");
    db::Connection& company = DBConnection::CompanyConnection();
    const Month month = LastMonth(company);
    Measure floor;
    Measure load;
    int rows = 0;
    run.Repeat([&] {
      company.ExecuteNative("DELETE FROM Payment_To_Disk");
      floor.Keep(MillisecondsOf([&] { rows = Floor(company, month); }));
      company.ExecuteNative("DELETE FROM Payment_To_Disk");
      run.ui.Clear();
      bool loaded = false;
      load.Keep(MillisecondsOf([&] {
        QString payMode = "M", from = month.from, to = month.to, batch, employeeFrom = "", employeeTo = "ZZZZZZZZ";
        QString tab, bank, flag = "NO";
        bool maybank = true;
        loaded = OutputEPFSOCSOTAXToDisk::LoadPaymentToDisk(payMode, from, to, batch, employeeFrom, employeeTo, tab,
                                                            maybank, bank, flag);
      }));
      Require(loaded && run.ui.Prompts(forms::PromptKind::MsgBox).empty(), "the load failed");
      const int listed = forms::Forms::get<frmPaymentToDisk>().ListViewPaymentToDisk.ListItems().Count();
      Require(listed == rows, QString("the screen lists %1 payslips, the query reads %2").arg(listed).arg(rows));
      Require(company.OpenNative("SELECT COUNT(*) FROM Payment_To_Disk").Fields(0).toInt() == rows,
              "the load did not store a payment per payslip");
    });
    std::printf("\n%s to %s: %d monthly bank payments\n", qPrintable(month.from), qPrintable(month.to), rows);
    std::printf("%-44s %9s %8s %10s\n", "step", "best ms", "x floor", "1st run ms");
    PrintStep(kColumns, "(a) the payments read and stored (native)", floor, floor, 0);
    PrintStep(kColumns, "(b) To Disk: the first tab loaded", load, floor, kTarget);
  });
}
