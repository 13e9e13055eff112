/*
 * The bank menu of the print screen: each item writes one bank's payment file from the screen's
 * lines, or opens that bank's dialog. Maybank and HSBC first require a pay type. Maybank and CIMB
 * read their lines and build records through payments::ReadRecords, then write them with
 * payments::WriteBankFile. Public Bank reads its lines once to check and ask the clerk, then reads
 * them again just before the workbook is saved. CIMB, HSBC and ODBC open their dialogs modally,
 * and HSBC's dialog is filled in first. ConnectBankMenu has to run before any of these items
 * reaches its handler.
 */
#include <QDir>

#include "diskfiles/DiskFileError.h"
#include "diskfiles/LeftOutEmployees.h"
#include "diskfiles/WrittenFile.h"
#include "diskfiles/WrittenFileShown.h"
#include "foundation/DBConnection.h"
#include "foundation/Lookup.h"
#include "payments/BankFileLines.h"
#include "payments/BankFileRun.h"
#include "payments/CimbPaymentFile.h"
#include "payments/MaybankPayrollFile.h"
#include "payments/PublicBankWorkbook.h"
#include "payments/frmCIMB_Disk.h"
#include "payments/frmHSBC_Bank.h"
#include "payments/frmODBC_Bank.h"
#include "payments/frmPayment_Listing.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/Ui.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/Worksheet.h"
#include "platform/winenv/Clock.h"

namespace {

// Title of the Maybank and HSBC messages.
const QString kPaymentToDisk = QStringLiteral("Payment to Disk");
// A one-space caption for the no-record messages of the Maybank, CIMB and Public Bank files.
const QString kNoTitle = QStringLiteral(" ");

// The 0-based row and column of a cell's address ("C2": row 1, column 2),
// its column letters in either case; anything else is a SheetError.
std::pair<int, int> CellOf(const QString& address) {
  // Column letters count in base 26 with A as 1: "AB" gives 1*26+2 = 28, so 0-based column 27.
  int column = 0, letters = 0, row = 0, digits = 0;
  for (const QChar c : address) {
    const char16_t u = QChar::toUpper(c.unicode());
    // Letters are taken only before any digit, and at most two, so "ABC1" reaches the else branch
    // on its third letter.
    if (digits == 0 && u >= 'A' && u <= 'Z' && letters < 2) {
      column = column * 26 + (u - 'A' + 1);
      ++letters;
    } else if (letters > 0 && c >= '0' && c <= '9' && digits < 5) {
      row = row * 10 + (c.unicode() - '0');
      ++digits;
    } else {
      // Any other character, such as a space, a third letter or a letter after a digit, clears
      // letters so the check below throws.
      letters = 0;
      break;
    }
  }
  // Empty text, a missing row or column, row 0 ("A0") and any cell past the sheet's bounds are all
  // refused; "C2" passes as row 2, column 3 and returns {1, 2}.
  if (letters == 0 || digits == 0 || row < 1 || row > sheet::Worksheet::kRowCount || column > sheet::Worksheet::kColumnCount)
    throw sheet::SheetError(QStringLiteral("\"%1\" is no cell of a sheet.").arg(address));
  return {row - 1, column - 1};
}

const QString kNoRecordToOutput = QStringLiteral("No record to output to disk.");

// leftOut names the ticked lines the file would not hold, if any.
void NoRecordToOutput(const QString& leftOut = {}) {
  // When leftOut is given, WithLeftOut adds it to the no-record text.
  forms::Ui::Current().MsgBox(diskfiles::WithLeftOut(kNoRecordToOutput, leftOut), forms::vbInformation, kNoTitle);
}

// The HSBC parameter kept for the company, "" when there is none.
QString HsbcParameter(const QString& column) {
  // Reads only the parameter row whose bank is HSBC.
  return SystemFunction::LookupValue(column, QStringLiteral("tblPayment_To_Disk_Parameter"),
                                     QStringLiteral("Bank_Name = 'HSBC'"));
}

QString OrCompanyProfile(const QString& value, const QString& column) {
  // An empty stored value falls back to the company profile column.
  return value.isEmpty() ? payments::CompanyProfile(column) : value;
}

// Maybank and HSBC pay one pay type at a time.
bool PayTypeChosen(frmPrint_Payment_Listing& screen) {
  // Text that is only spaces counts as no pay type; focus moves to the box so the clerk can pick
  // one.
  if (!screen.cboPay_Type.Text().trimmed().isEmpty()) return true;
  forms::Ui::Current().MsgBox(QStringLiteral("Pay Type is required."), forms::vbInformation,
                              QStringLiteral("Required"));
  screen.cboPay_Type.SetFocus();
  return false;
}

}  // namespace

// Wires the six bank items only; the User Define items are not connected here.
void frmPrint_Payment_Listing::ConnectBankMenu() {
  mnPublic_Bank.Click = [this] { mnPublic_Bank_Click(); };
  mnMaybank.Click = [this] { mnMaybank_Click(); };
  mnRHB_BulkPay.Click = [this] { mnRHB_BulkPay_Click(); };
  mnCIMB_Bulkpay.Click = [this] { mnCIMB_Bulkpay_Click(); };
  mnHSBC.Click = [this] { mnHSBC_Click(); };
  mnODBC_Bank.Click = [this] { mnODBC_Bank_Click(); };
}

void frmPrint_Payment_Listing::mnMaybank_Click() {
  if (!PayTypeChosen(*this)) return;
  const forms::Hourglass hourglass(*this);
  // Passes "YES" so the Maybank records are built; the hourglass stays up for the whole export.
  ConfirmPaymentToDiskNewFormat("D", {}, {}, {}, {}, {}, "YES");
}

// The ticked lines themselves, never the other lines of their payslips; a
// file is written only when it has a payment, and only once each value fits.
void frmPrint_Payment_Listing::ConfirmPaymentToDiskNewFormat(const QString&, const QString&, const QString&,
                                                             const QString&, const QString&, const QString&,
                                                             const QString& IsMaybank) {
  payments::RunShowingFailure(kPaymentToDisk, [&] {
    forms::Ui& ui = forms::Ui::Current();
    // With no line ticked, the export stops before the clerk is asked to confirm.
    if (!payments::AnyRowTicked(*this)) {
      ui.MsgBox(QStringLiteral("No record to export"), forms::vbInformation, kPaymentToDisk);
      return;
    }
    // Any answer but OK stops the export with nothing written.
    if (ui.MsgBox(QStringLiteral("Confirm to export records to disk "), forms::vbOKCancel, kPaymentToDisk) !=
        forms::vbOK)
      return;
    // One stamp serves both the records and the file name, so the two agree.
    const QString stamp = payments::LocalStamp();
    const MaybankPayrollFile::Company company{payments::CompanyProfile("Company_Address_Line_2"),
                                              payments::CompanyProfile("Company_Address_Line_3")};
    payments::FileRecords file = payments::ReadRecords(
        [&] {
          // The lines come in employee-name order and are checked against
          // MaybankPayrollFile::Faults.
          return payments::TickedLines(*this, payments::kBankName | payments::kOnlineBankCode,
                                       payments::LineOrder::EmployeeName, &MaybankPayrollFile::Faults);
        },
        [&](const std::vector<payments::SavedLine>& lines) {
          // With any other IsMaybank value, the records list is empty.
          return IsMaybank == "YES" ? MaybankPayrollFile::Records(company, stamp, lines)
                                    : std::vector<diskfiles::FixedWidthRecord>{};
        });
    // The file goes to the desktop, named from the same stamp.
    payments::WriteBankFile(payments::DesktopFile("RC_Payment_SP_" + stamp + ".TXT"), file, kPaymentToDisk,
                            kNoRecordToOutput, kNoTitle);
  });
}

void frmPrint_Payment_Listing::mnPublic_Bank_Click() {
  const forms::Hourglass hourglass(*this);
  payments::RunShowingFailure(QStringLiteral("Disk"), [this] {
    QString paid;
    const QString path = Generate_Pbb_Excel(&paid);
    // An empty path means the user has already been told why or has declined, so no second message
    // is shown.
    if (path.isEmpty()) return;
    forms::Ui::Current().MsgBox("File already export to (" + QDir::toNativeSeparators(path) + ")\n\n" + paid,
                                forms::vbOKOnly + forms::vbInformation, QStringLiteral("Disk"));
  });
}

// The workbook holds the lines as the payroll holds them when it is written.
QString frmPrint_Payment_Listing::Generate_Pbb_Excel(QString* paid) {
  // The constructor's reading is used for the checks and prompts; Now() reads the lines again at
  // save time.
  diskfiles::RowsWhenWritten<payments::FileLines> chosen(DBConnection::CompanyConnection(), [this] {
    return payments::BankTransferLines(*this, payments::kAchCode | payments::kOnlineBankCode | payments::kEmail,
                                       &PublicBankWorkbook::Faults);
  });
  // With nothing to write, the message also names any ticked lines the workbook leaves out.
  if (chosen->lines.empty()) {
    NoRecordToOutput(chosen->leftOut);
    return {};
  }
  // The workbook's name combines the debit account, taken from Company_Address_Line_3, with the
  // listing screen's Pay Date To.
  const QString payDateTo = forms::Forms::get<frmPayment_Listing>().txtPay_Date_To.Text();
  const QString path = payments::DesktopFile(
      PublicBankWorkbook::FileName(PublicBankWorkbook::DebitAccount(payments::CompanyProfile("Company_Address_Line_3")),
                                   payDateTo));
  // Public Bank pays every bank transfer line, whatever the ticks say.
  if (!payments::MayPayEveryTransfer(chosen->lines, QStringLiteral("Disk"))) return {};
  // Two runs for one account and pay date name the same workbook.
  if (!diskfiles::MayReplace(path, QStringLiteral("Disk"))) return {};
  // Read again only after both questions are answered; an empty result now throws instead of
  // showing a message, because the clerk has already agreed to the write.
  const payments::FileLines& now = chosen.Now();
  if (now.lines.empty()) throw diskfiles::DiskFileError(diskfiles::WithLeftOut(kNoRecordToOutput, now.leftOut));
  // The workbook is dated today by the program's clock.
  PublicBankWorkbook::Save(path, winenv::Clock::Now().date(), now.lines);
  // paid receives what the workbook pays, followed by the ticked lines it does not hold.
  if (paid) *paid = diskfiles::WithLeftOut(payments::PaysEveryTransfer(now.lines), now.leftOut);
  return path;
}

// Generate_CIMB_TEXT reads this same dialog's payment date and description.
void frmPrint_Payment_Listing::mnCIMB_Bulkpay_Click() { forms::Forms::get<frmCIMB_Disk>().ShowModal(); }

void frmPrint_Payment_Listing::Generate_CIMB_TEXT(const QString& StrFileName) {
  const frmCIMB_Disk& dialog = forms::Forms::get<frmCIMB_Disk>();
  const CimbPaymentFile::Company company{payments::CompanyProfile("Company_Address_Line_2"),
                                         payments::CompanyProfile("Company_Name")};
  payments::FileRecords file = payments::ReadRecords(
      [this] {
        // Only bank transfer lines, read with name, routing id, bank name, the holder's old IC and
        // passport number.
        return payments::BankTransferLines(*this,
                                           payments::kEmployeeName | payments::kRoutingId | payments::kBankName |
                                               payments::kOwnHolderOldIc | payments::kPassportNo,
                                           &CimbPaymentFile::Faults);
      },
      [&](const std::vector<payments::SavedLine>& lines) {
        // The dialog's payment date and description are read when the records are built, not when
        // the dialog opened.
        return CimbPaymentFile::Records(company, dialog.txtPayment_Date.Text(), dialog.txtPaymentDescription.Text(),
                                        lines);
      });
  // The dialog's caption titles the messages, and the rows paid are every bank transfer.
  payments::WriteBankFile(StrFileName, file, dialog.Caption(), kNoRecordToOutput, kNoTitle,
                          payments::RowsPaid::EveryBankTransfer);
}

void frmPrint_Payment_Listing::mnHSBC_Click() {
  if (!PayTypeChosen(*this)) return;
  payments::RunShowingFailure(kPaymentToDisk, [] {
    const frmPayment_Listing& listing = forms::Forms::get<frmPayment_Listing>();
    frmHSBC_Bank& dialog = forms::Forms::get<frmHSBC_Bank>();
    // The listing screen's creation date becomes the payment date, and its description the payment
    // reference.
    dialog.txtPayment_Date.SetText(listing.txtDate_Create.Text());
    dialog.txtPayment_Refrence.SetText(listing.txtDescription.Text());
    // The stored HSBC parameter is used when there is one, otherwise the company profile column.
    dialog.txtHSBC_Connect_Customer_ID.SetText(
        OrCompanyProfile(HsbcParameter("Corporate_Parameter_1"), "Company_Address_Line_2"));
    // This field has no fallback, so it stays empty when no parameter is stored.
    dialog.txtHSBCNet_Customer_ID.SetText(HsbcParameter("Corporate_Parameter_2"));
    dialog.txtCompany_Bank_Account_No.SetText(
        OrCompanyProfile(HsbcParameter("Bank_Account_No"), "Company_Address_Line_3"));
    dialog.ShowModal();
  });
}

void frmPrint_Payment_Listing::mnODBC_Bank_Click() {
  payments::RunShowingFailure(QStringLiteral("ODBC Bank"), [] { forms::Forms::get<frmODBC_Bank>().ShowModal(); });
}

void frmPrint_Payment_Listing::SetOutLine(const QString& RangeName, sheet::Worksheet& oSheet) {
  // An address that is not a valid cell throws SheetError before the sheet is touched; "C2" frames
  // row 1, column 2.
  const auto [row, column] = CellOf(RangeName);
  oSheet.Frame(row, column);
}
