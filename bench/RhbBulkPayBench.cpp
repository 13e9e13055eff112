// Times the RHB BulkPay file and its PDF listing for a saved payment listing
// of as many payslips as the company has employees (20,000 by default) on a
// large generated company, as the print screen's "RHB BulkPay" item writes
// them for every ticked line, against the SQL that yields the same lines.
//
//   breltpay-bench-rhb-bulkpay --folder DIR [--employees N] [--months M] [--runs R]
//
// The listing is saved once into the company (one line per payslip, each to
// an account of its own at RHB) and shown on the print screen, every line
// ticked; the scripted Ui confirms the file's name on a desktop in DIR.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cstdio>

#include "BenchScreen.h"
#include "foundation/DBConnection.h"
#include "foundation/SystemGlobals.h"
#include "payments/RhbBulkPayFile.h"
#include "payments/RhbBulkPayListing.h"
#include "payments/SavedLines.h"
#include "payments/frmPayment_Listing.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "platform/db/Recordset.h"

namespace {

constexpr StepColumns kColumns{48, 9};
const QString kReference = QStringLiteral("BENCH/RHB");

// The listing, saved once: the first `lines` payslips by number, each paid whole to
// the employee's own account at RHB.
void SaveListing(db::Connection& company, int lines) {
  if (company.OpenNative("SELECT 1 FROM tblPayment_Listing_Details WHERE Payment_Ref_No = '" + kReference + "' LIMIT 1")
          .RecordCount() > 0)
    return;
  db::Transaction transaction(company);
  company.ExecuteNative(
      "INSERT OR IGNORE INTO Bank (Bank_Code, Description, Online_Bank_Code) "
      "VALUES ('BENCHRHB', 'RHB Bank Berhad', 'RHBBMYKL')");
  company.ExecuteNative("INSERT OR IGNORE INTO Pay_Type (Pay_Type, Description) VALUES ('BENCHB', 'Bank Transfer')");
  company.ExecuteNative(QStringLiteral(
      "INSERT INTO tblPayment_Listing_Details (Payment_Ref_No, Payslip_No, Employee_No, Amount, Relationship, Bank, "
      "Account_No, Account_Holder, Account_Holder_Old_NRIC, Account_Holder_New_NRIC, IDD, Pay_Type, Foreigner_New) "
      "SELECT '%1', p.PaySlip_No, p.Employee_No, 1000 + (p.rowid % 500000) / 100.0, '', 'BENCHRHB', "
      "printf('2140-%08d', p.rowid), e.Employee_Name, '', e.New_IC_No, "
      "printf('%08d', ROW_NUMBER() OVER (ORDER BY p.PaySlip_No)), 'BENCHB', 'NO' "
      "FROM Payslip p JOIN Employee e ON e.Employee_No = p.Employee_No ORDER BY p.PaySlip_No LIMIT %2")
                            .arg(kReference)
                            .arg(lines));
  transaction.Commit();
}

// The lines as the print screen lists them, every one ticked.
void ShowListing(db::Connection& company, forms::ListView& list) {
  list.SetCheckboxes(true);
  while (list.ColumnHeaders().Count() < 13) list.ColumnHeaders().Add("Column");
  list.ListItems().Clear();
  const db::Recordset rows = company.OpenNative(
      "SELECT d.Payslip_No, e.Employee_No, e.Employee_Name, d.Amount, d.Relationship, "
      "t.Description || ' (' || d.Pay_Type || ')', b.Description || ' (' || d.Bank || ')', "
      "d.Account_No, d.Account_Holder, d.Account_Holder_Old_NRIC, d.Account_Holder_New_NRIC, d.Foreigner_New "
      "FROM tblPayment_Listing_Details d JOIN Employee e ON e.Employee_No = d.Employee_No "
      "JOIN Pay_Type t ON t.Pay_Type = d.Pay_Type LEFT JOIN Bank b ON b.Bank_Code = d.Bank "
      "WHERE d.Payment_Ref_No = '" + kReference + "' ORDER BY e.Employee_No, d.IDD");
  const QLocale english(QLocale::English);
  for (const db::Recordset::Row& row : rows.Rows()) {
    forms::ListItem& item = list.ListItems().Add(QString::number(list.ListItems().Count() + 1));
    for (int column = 0; column < 12; ++column)
      item.SetSubItems(column + 1, column == 3 ? english.toString(row[column].toDouble(), 'f', 2) : row[column].toString());
    item.SetChecked(true);
  }
}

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
    SystemFunction::CompanyId = code;
    DBConnection::OpenCompanyConnection();
    db::Connection& company = DBConnection::CompanyConnection();
    SaveListing(company, run.options.employees);
    frmPayment_Listing& listing = forms::Forms::get<frmPayment_Listing>();
    listing.txtPayment_Ref_No.SetText(kReference);
    listing.txtDescription.SetText(QStringLiteral("BENCH SALARY"));
    auto& screen = forms::Forms::get<frmPrint_Payment_Listing>();
    ShowListing(company, screen.ListViewPaymentToDisk);
    const int listed = screen.ListViewPaymentToDisk.ListItems().Count();
    Require(listed > 0, "the listing has no lines");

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
      run.ui.AnswerSave(csv);
      file.Keep(MillisecondsOf([&] { screen.RHB_BulkPay_Process(QStringLiteral("31122026")); }));
      const auto told = run.ui.Prompts(forms::PromptKind::MsgBox);
      Require(told.size() == 1 && told[0].text.startsWith("Process completed."),
              "RHB BulkPay did not complete: " + (told.empty() ? QString() : told[0].text));
      Require(ReadAll(csv).count("\r\n") == lines + 2, "the RHB BulkPay file holds other lines than its query reads");
      Require(QFileInfo(pdf).size() > 0, "the RHB BulkPay listing was not written");
    });

    // The listing's lines, once: every line the file pays, on its pages.
    const std::vector<payments::SavedLine> written =
        RhbBulkPayFile::Payable(payments::ReadSavedLines(kReference, payments::LineOrder::EmployeeName));
    const report::ReportContent content =
        RhbBulkPayListing::Listing({{}, "rhb-bench", "31122026", {}, "BENCH SALARY", kReference},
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
