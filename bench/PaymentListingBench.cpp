// Times the payment listing on a large generated company as the clerk uses
// it: Process Payment of the last monthly batch (every payslip split over
// its standing allotments into the list) and Save (the header and every
// line), each against the SQL that yields the same lines, written for the
// engine directly as one would write it.
//
//   breltpay-bench-payment-listing --folder DIR [--employees N] [--months M] [--runs R]
//
// The program is started in this process as "admin;BENCH<N>;Bank Listing
// (Monthly)", off screen and with a scripted Ui, which confirms the save.
// The company is written into DIR once and reused; each run's listing is
// deleted after it.
#include <QDate>
#include <cstdio>

#include "BenchScreen.h"
#include "foundation/DBConnection.h"
#include "payments/frmPayment_Listing.h"
#include "platform/db/Connection.h"

namespace {

constexpr double kTarget = 2;
constexpr StepColumns kColumns{44, 9};

// The batch's lines as one query: each payslip with its net pay, its
// employee's account and each of its standing allotments.
QString LinesQuery(const QString& batch, const QDate& from, const QDate& to) {
  return "SELECT p.PaySlip_No, p.Employee_No, e.Employee_Name, "
         " coalesce(p.Basic,0) + coalesce(p.Overtime,0) + coalesce(p.Bonus,0) + coalesce(p.\"Allowance\",0)"
         " + coalesce(p.AdjPay,0) + coalesce(p.LeavePay,0) + coalesce(p.Advance,0) - coalesce(p.EESEPF,0)"
         " - coalesce(p.EESSOCSO,0) - coalesce(p.EESSIP,0) - coalesce(p.Deduction,0) - coalesce(p.TaxAfterZakat,0)"
         " - coalesce(p.BF,0) - coalesce(p.CP38,0) - coalesce(p.ThisZakat,0) AS Net, "
         " e.Pay_Type, t.Description, e.Bank, b.Description, e.Bank_Account_No, e.Bank_Account_Name_Holder, "
         " e.Account_Holder_New_IC, e.Foreigner_New, a.Relationship, a.Payment_Type, at.Description, a.Bank, "
         " ab.Description, a.Account_Number, a.Account_Holder, a.Account_Holder_IC, a.Allotment_Amount, a.Percentage "
         "FROM Payslip p JOIN Employee e ON e.Employee_No = p.Employee_No "
         " JOIN Project ON Project.Project_Code = p.Project "
         " JOIN \"Position\" ON \"Position\".Position_Code = p.Position_Code "
         " JOIN Pay_Mode ON Pay_Mode.Pay_Mode = p.Pay_Mode "
         " LEFT JOIN Pay_Type t ON t.Pay_Type = e.Pay_Type LEFT JOIN Bank b ON b.Bank_Code = e.Bank "
         " LEFT JOIN Employee_Home_Allotment a ON a.Employee_No = p.Employee_No "
         " LEFT JOIN Pay_Type at ON at.Pay_Type = a.Payment_Type LEFT JOIN Bank ab ON ab.Bank_Code = a.Bank "
         "WHERE p.PaySlip_No <> '' AND p.Batch = '" + batch + "' AND p.Pay_Date >= '" + from.toString("yyyy-MM-dd") +
         "' AND p.Pay_Date < '" + to.addDays(1).toString("yyyy-MM-dd") + "' ORDER BY p.PaySlip_No, a.IDD";
}

// The same lines stored in one statement: the own line of each payslip
// without allotments, one line per allotment and an own line for what the
// allotments leave, numbered in order.
QString StoreQuery(const QString& reference, const QString& lines) {
  return "INSERT INTO tblPayment_Listing_Details (Payment_Ref_No, Payslip_No, Employee_No, Amount, Relationship, "
         "Bank, Account_No, Account_Holder, Account_Holder_Old_NRIC, Account_Holder_New_NRIC, IDD, Pay_Type, "
         "Foreigner_New) SELECT '" + reference + "', PaySlip_No, Employee_No, Amount, Relationship, Bank, Account_No, "
         "Holder, '', Holder_IC, printf('%08d', row_number() OVER (ORDER BY PaySlip_No, Part)), Pay_Type, "
         "Foreigner_New FROM (SELECT PaySlip_No, Employee_No, 0 AS Part, CASE WHEN Allotment_Amount > 0 THEN "
         "min(Allotment_Amount, Net) ELSE Net END AS Amount, coalesce(Relationship, '') AS Relationship, "
         "coalesce(A_Bank, Bank) AS Bank, coalesce(Account_Number, Bank_Account_No) AS Account_No, "
         "coalesce(Account_Holder, Bank_Account_Name_Holder) AS Holder, coalesce(Account_Holder_IC, "
         "Account_Holder_New_IC) AS Holder_IC, coalesce(Payment_Type, Pay_Type) AS Pay_Type, Foreigner_New FROM (" +
         lines + ") UNION ALL SELECT PaySlip_No, Employee_No, 1, Net - sum(Allotment_Amount), '', Bank, "
         "Bank_Account_No, Bank_Account_Name_Holder, Account_Holder_New_IC, Pay_Type, Foreigner_New FROM (" + lines +
         ") WHERE Relationship IS NOT NULL GROUP BY PaySlip_No)";
}

struct Timings {
  Measure computeFloor, process, saveFloor, save;
};

class PaymentListingBench {
 public:
  PaymentListingBench(frmPayment_Listing& screen, forms::ScriptedUi& ui) : screen_(screen), ui_(ui) {}

  void Run(Timings& timings) {
    db::Connection& company = DBConnection::CompanyConnection();
    const QDate month(BenchToday().year(), BenchToday().month(), 1);
    const QDate end = month.addMonths(1).addDays(-1);
    const QString batch = "M" + month.toString("yyyyMM");
    const QString lines = LinesQuery(batch, month, end).replace("a.Bank, ", "a.Bank AS A_Bank, ");
    int rows = 0;
    // A run stopped before its clean-up leaves its floor listing behind.
    company.ExecuteNative("DELETE FROM tblPayment_Listing_Header WHERE Payment_Ref_No = 'FLOOR'");
    company.ExecuteNative("DELETE FROM tblPayment_Listing_Details WHERE Payment_Ref_No = 'FLOOR'");
    timings.computeFloor.Keep(MillisecondsOf([&] { rows = company.OpenNative(LinesQuery(batch, month, end)).RecordCount(); }));
    timings.saveFloor.Keep(MillisecondsOf([&] {
      db::Transaction transaction(company);
      company.ExecuteNative("INSERT INTO tblPayment_Listing_Header (Payment_Ref_No, Batch) VALUES ('FLOOR', '" +
                            batch + "')");
      company.ExecuteNative(StoreQuery("FLOOR", lines));
      transaction.Commit();
    }));
    company.ExecuteNative("DELETE FROM tblPayment_Listing_Header WHERE Payment_Ref_No = 'FLOOR'");
    company.ExecuteNative("DELETE FROM tblPayment_Listing_Details WHERE Payment_Ref_No = 'FLOOR'");

    screen_.cmdNew.Press();
    screen_.txtDescription.SetText("BENCH LISTING");
    screen_.cboBatch.SetText(batch);
    screen_.txtPay_Date_From.SetText(month.toString("dd-MM-yyyy"));
    screen_.txtPay_Date_To.SetText(end.toString("dd-MM-yyyy"));
    ui_.Clear();
    timings.process.Keep(MillisecondsOf([&] { screen_.cmdProcess.Press(); }));
    Require(screen_.ListViewPaymentToDisk.ListItems().Count() >= payslips(company, batch),
            "Process listed fewer lines than the batch has payslips");
    timings.save.Keep(MillisecondsOf([&] { screen_.cmdSave.Press(); }));
    const QString reference = screen_.txtPayment_Ref_No.Text();
    const int stored = company.OpenNative("SELECT count(*) FROM tblPayment_Listing_Details WHERE Payment_Ref_No = '" +
                                          reference + "'").Fields(0).toInt();
    Require(stored == screen_.ListViewPaymentToDisk.ListItems().Count(), "Save stored other lines than the list shows");
    company.ExecuteNative("DELETE FROM tblPayment_Listing_Header WHERE Payment_Ref_No = '" + reference + "'");
    company.ExecuteNative("DELETE FROM tblPayment_Listing_Details WHERE Payment_Ref_No = '" + reference + "'");
    rows_ = rows;
    lines_ = stored;
    payslips_ = payslips(company, batch);
  }

  int Rows() const { return rows_; }
  int Lines() const { return lines_; }
  int Payslips() const { return payslips_; }

 private:
  static int payslips(db::Connection& company, const QString& batch) {
    return company.OpenNative("SELECT count(*) FROM Payslip WHERE Batch = '" + batch + "'").Fields(0).toInt();
  }

  frmPayment_Listing& screen_;
  forms::ScriptedUi& ui_;
  int rows_ = 0;
  int lines_ = 0;
  int payslips_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  return RunScreenBench(argc, argv, "breltpay-bench-payment-listing", [](ScreenBench& run) {
    const QString code = PrepareBenchCompany(run.options);
    auto& screen =
        LaunchScreen<frmPayment_Listing>(code, "Bank Listing (Monthly)", run.ui, "the payment listing");
    Require(!run.ended, "the program ended at start-up");
    PaymentListingBench bench(screen, run.ui);
    Timings timings;
    run.Repeat([&] { bench.Run(timings); });
    std::printf("\n%d payslips, %d rows read, %d lines listed and saved\n", bench.Payslips(), bench.Rows(),
                bench.Lines());
    std::printf("%-44s %9s %8s %10s\n", "step", "best ms", "x floor", "1st run ms");
    PrintStep(kColumns, "(a) lines query (native)", timings.computeFloor, timings.computeFloor, 0);
    PrintStep(kColumns, "(b) Process Payment (cmdProcess click)", timings.process, timings.computeFloor, kTarget);
    PrintStep(kColumns, "(a') lines stored in one statement (native)", timings.saveFloor, timings.saveFloor, 0);
    PrintStep(kColumns, "(c) Save (cmdSave click)", timings.save, timings.saveFloor, kTarget);
  });
}
