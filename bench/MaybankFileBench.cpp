// Times the Maybank payroll file of a saved payment listing of 20,000
// payslips on a large generated company, as the print screen's Maybank item
// writes it for every ticked line, against the SQL that yields the same
// lines, written for the engine directly as one would write it.
//
//   breltpay-bench-maybank-file --folder DIR [--employees N] [--months M] [--runs R]
//
// The program is started in this process as "admin;BENCH<N>;Bank Listing
// (Monthly)", off screen and with a scripted Ui. The listing is saved once
// into the company (one line per payslip, each to an account of its own)
// and the print screen opened on it as the clerk opens it: its own Display
// lists every line ticked, its pay type is chosen from its list, and Disk's
// "Maybank" item writes the file, which the scripted Ui confirms and which
// goes to a desktop in DIR.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "BenchPaymentListing.h"
#include "BenchScreen.h"
#include "diskfiles/FileProcedures.h"
#include "foundation/DBConnection.h"
#include "payments/frmPayment_Listing.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "platform/db/Recordset.h"

namespace {

constexpr double kTarget = 2;
constexpr StepColumns kColumns{44, 9};
constexpr int kLines = 20000;
const QString kReference = QStringLiteral("BENCH/MAYBANK");

const BenchBank kBank{QStringLiteral("BENCHMBB"),
                     QStringLiteral("Malayan Banking Berhad"), QStringLiteral("MBBEMYKL"), QStringLiteral("5140")};

// The lines the file writes, as one would read them: the listing's lines of
// the ticked payslips with their banks and holders, by the holder's
// employee's name. Besides what it writes, the file must read of every line
// what it looks at on every line, and so does the floor: what the line's row
// on the screen is compared with, so that a row saved otherwise since it was
// shown is never paid (its payslip, employee, relationship, pay type, bank
// code and old identity number); whether its bank code has its bank's row
// and its pay type's description, without which it cannot tell a line it
// cannot route from a cash payment; and a line whose pay type has no row,
// which it must refuse rather than leave out unseen.
QString FloorQuery() {
  return "SELECT d.IDD, d.Payslip_No, d.Employee_No, d.Amount, d.Relationship, d.Pay_Type, t.Description, d.Bank, "
         "b.Bank_Code IS NOT NULL, b.Description, b.Online_Bank_Code, d.Account_No, d.Account_Holder, "
         "d.Account_Holder_Old_NRIC, d.Account_Holder_New_NRIC FROM tblPayment_Listing_Details d "
         "JOIN Employee e ON e.Employee_No = d.Employee_No LEFT JOIN Bank b ON b.Bank_Code = d.Bank "
         "LEFT JOIN Pay_Type t ON t.Pay_Type = d.Pay_Type "
         "JOIN Payslip p ON p.PaySlip_No = d.Payslip_No AND p.Employee_No = d.Employee_No "
         "WHERE d.Payment_Ref_No = '" +
         kReference + "' ORDER BY e.Employee_Name, d.IDD";
}

}  // namespace

int main(int argc, char** argv) {
  return RunScreenBench(argc, argv, "breltpay-bench-maybank-file", [](ScreenBench& run) {
    qputenv("HOME", (QFileInfo(run.options.folder).absoluteFilePath() + "/home").toUtf8());
    const QString code = PrepareBenchCompany(run.options);
    LaunchScreen<frmPayment_Listing>(code, "Bank Listing (Monthly)", run.ui, "the payment listing");
    Require(!run.ended, "the program ended at start-up");
    db::Connection& company = DBConnection::CompanyConnection();
    SaveBenchListing(company, kReference, kBank, kLines);
    frmPrint_Payment_Listing& screen = OpenPrintScreen(kReference, kBenchPayType);
    const int listed = screen.ListViewPaymentToDisk.ListItems().Count();

    const QDir desktop(OutputEPFSOCSOTAXToDisk::GetDesktopPath());
    Measure floor, file;
    int lines = 0;
    run.Repeat([&] {
      run.ui.Clear();
      floor.Keep(MillisecondsOf([&] { lines = company.OpenNative(FloorQuery()).RecordCount(); }));
      for (const QString& old : desktop.entryList({"RC_Payment_SP_*.TXT"}, QDir::Files))
        QFile::remove(desktop.filePath(old));
      file.Keep(MillisecondsOf([&] { ChooseBankFile(screen, run.ui, screen.mnMaybank.Name()); }));
      const auto told = run.ui.Prompts(forms::PromptKind::MsgBox);
      Require(!told.empty() && told.back().text.startsWith(QLatin1String("Operation completed.")),
              "the Maybank file was not written: " + (told.empty() ? QString("no message") : told.back().text));
      const QStringList files = desktop.entryList({"RC_Payment_SP_*.TXT"}, QDir::Files);
      Require(files.size() == 1, "the desktop holds no Maybank file");
      Require(lines == listed && CrLfLines(desktop.filePath(files.front())) == lines + 2,
              "the Maybank file holds other lines than the list ticks and its query reads");
    });
    std::printf("\n%d lines listed and ticked, %d lines in the Maybank file\n", listed, lines);
    std::printf("%-44s %9s %8s %10s\n", "step", "best ms", "x floor", "1st run ms");
    PrintStep(kColumns, "(a) the file's lines (native query)", floor, floor, 0);
    PrintStep(kColumns, "(b) Maybank: ticked lines, file written", file, floor, kTarget);
  });
}
