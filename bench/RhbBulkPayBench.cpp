// Times the RHB BulkPay file and its PDF listing for a saved payment listing
// of as many payslips as the company has employees (20,000 by default) on a
// large generated company, as the print screen's "RHB BulkPay" item writes
// them for every ticked line, against the SQL that yields the same lines.
//
//   breltpay-bench-rhb-bulkpay --folder DIR [--employees N] [--months M] [--runs R]
//
// The program is started in this process as "admin;BENCH<N>;Bank Listing
// (Monthly)", off screen and with a scripted Ui. The listing is saved once
// into the company (one line per payslip, each to an account of its own at
// RHB) and the print screen opened on it as the clerk opens it: its own
// Display lists every line ticked, and Disk's "RHB BulkPay" item asks for
// the pay date, typed and confirmed, and for the file's name, which the
// scripted Ui answers with a file on a desktop in DIR.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "BenchPaymentListing.h"
#include "BenchScreen.h"
#include "foundation/DBConnection.h"
#include "payments/RhbBulkPayFile.h"
#include "payments/RhbBulkPayListing.h"
#include "payments/SavedLines.h"
#include "payments/frmPayment_Listing.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "payments/frmRHB_Pay_Date.h"
#include "platform/db/Recordset.h"

namespace {

constexpr StepColumns kColumns{48, 9};
const QString kReference = QStringLiteral("BENCH/RHB");
const QString kPayDate = QStringLiteral("31122026");

const BenchBank kBank{QStringLiteral("BENCHRHB"),
                     QStringLiteral("RHB Bank Berhad"), QStringLiteral("RHBBMYKL"), QStringLiteral("2140")};

// The lines the file writes, as one would read them: the listing's lines
// with their employees' identities and banks, by the employee's name.
QString FloorQuery() {
  return "SELECT d.IDD, d.Amount, b.Online_Bank_Code, d.Account_No, d.Account_Holder, e.IC_No, e.New_IC_No, "
         "e.Passport_No, e.Foreign_Workers FROM tblPayment_Listing_Details d "
         "JOIN Employee e ON e.Employee_No = d.Employee_No LEFT JOIN Bank b ON b.Bank_Code = d.Bank "
         "JOIN Pay_Type t ON t.Pay_Type = d.Pay_Type "
         "JOIN Payslip p ON p.PaySlip_No = d.Payslip_No AND p.Employee_No = d.Employee_No "
         "WHERE d.Payment_Ref_No = '" +
         kReference + "' AND d.Amount > 0 ORDER BY e.Employee_Name, d.IDD";
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  Require(file.open(QIODevice::ReadOnly), "cannot read " + path);
  return file.readAll();
}

}  // namespace

int main(int argc, char** argv) {
  return RunScreenBench(argc, argv, "breltpay-bench-rhb-bulkpay", [](ScreenBench& run) {
    qputenv("HOME", (QFileInfo(run.options.folder).absoluteFilePath() + "/home").toUtf8());
    const QString code = PrepareBenchCompany(run.options);
    LaunchScreen<frmPayment_Listing>(code, "Bank Listing (Monthly)", run.ui, "the payment listing");
    Require(!run.ended, "the program ended at start-up");
    db::Connection& company = DBConnection::CompanyConnection();
    SaveBenchListing(company, kReference, kBank, run.options.employees);
    forms::Forms::get<frmPayment_Listing>().txtDescription.SetText(QStringLiteral("BENCH SALARY"));
    frmPrint_Payment_Listing& screen = OpenPrintScreen(kReference, kBenchPayType);
    const int listed = screen.ListViewPaymentToDisk.ListItems().Count();

    const QString folder = QFileInfo(run.options.folder).absoluteFilePath() + "/home/Desktop";
    Require(QDir().mkpath(folder), "cannot make " + folder);
    const QString csv = folder + "/rhb-bench.csv";
    const QString pdf = RhbBulkPayListing::PdfPath(csv);
    Measure floor, file;
    int lines = 0;
    run.Repeat([&] {
      run.ui.Clear();
      floor.Keep(MillisecondsOf([&] { lines = company.OpenNative(FloorQuery()).RecordCount(); }));
      QFile::remove(csv);
      QFile::remove(pdf);
      run.ui.AnswerModal([](forms::Form& dialog) {
        auto& payDate = static_cast<frmRHB_Pay_Date&>(dialog);
        payDate.txtPayment_Date.SetText(kPayDate);
        payDate.cmdConfirm.Click();
      });
      run.ui.AnswerSave(csv);
      file.Keep(MillisecondsOf([&] { ChooseBankFile(screen, run.ui, screen.mnRHB_BulkPay.Name()); }));
      const auto told = run.ui.Prompts(forms::PromptKind::MsgBox);
      Require(told.size() == 1 && told[0].text.startsWith("Process completed."),
              "RHB BulkPay did not complete: " + (told.empty() ? QString() : told[0].text));
      Require(lines == listed && CrLfLines(csv) == lines + 2,
              "the RHB BulkPay file holds other lines than the list ticks and its query reads");
      Require(QFileInfo(pdf).size() > 0, "the RHB BulkPay listing was not written");
    });

    // The listing's lines, once: every line the file pays, on its pages.
    const std::vector<payments::SavedLine> written =
        RhbBulkPayFile::Payable(payments::ReadSavedLines(kReference, payments::LineOrder::EmployeeName));
    const report::ReportContent content =
        RhbBulkPayListing::Listing({{}, "rhb-bench", kPayDate, {}, "BENCH SALARY", kReference},
                                   RhbBulkPayFile::TotalsOf(written), written);
    const qsizetype pages = ReadAll(pdf).count("/Type /Page /Parent");
    Require(content.body.rowCount == lines, "the listing holds other lines than the file");
    std::printf("\n%d lines listed and ticked, %d lines in the RHB BulkPay file and in its listing of %lld pages\n",
                listed, lines, static_cast<long long>(pages));
    std::printf("%-48s %9s %8s %10s\n", "step", "best ms", "x floor", "1st run ms");
    PrintStep(kColumns, "(a) the file's lines (native query)", floor, floor, 0);
    PrintStep(kColumns, "(b) RHB BulkPay: file and its PDF listing", file, floor, 0);
  });
}
