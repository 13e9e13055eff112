#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <memory>

#include "diskfiles/DiskFileError.h"
#include "diskfiles/FailureText.h"
#include "diskfiles/LeftOutLines.h"
#include "diskfiles/SenAmount.h"
#include "diskfiles/RowsWhenWritten.h"
#include "diskfiles/SavePath.h"
#include "diskfiles/StatutoryFileOutput.h"
#include "diskfiles/WrittenFile.h"
#include "foundation/DBConnection.h"
#include "foundation/Lookup.h"
#include "payments/BankFileLines.h"
#include "payments/BankFileRun.h"
#include "payments/BankRoute.h"
#include "payments/NothingToPay.h"
#include "payments/RhbBulkPayFile.h"
#include "payments/RhbBulkPayListing.h"
#include "payments/RhbRunningNumber.h"
#include "payments/SavedLines.h"
#include "payments/frmPayment_Listing.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "payments/frmRHB_Pay_Date.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/Ui.h"
#include "platform/report/engine/ReportError.h"
#include "platform/winenv/Clock.h"
#include "platform/winenv/WinEnv.h"

namespace {

const QString kTitle = QStringLiteral("RHB BulkPay");
const QString kNumberNotUsed = QStringLiteral("The running number of the day was not used.");
const QString kNothingDone = QStringLiteral(" No file was written and the running number of the day was not used.");

// The listing's file, opened before anything is written: what no file may
// replace at its name refuses the whole step.
std::unique_ptr<diskfiles::StatutoryFileOutput> OpenListing(const QString& path) {
  try {
    return std::make_unique<diskfiles::StatutoryFileOutput>(RhbBulkPayListing::PdfPath(path));
  } catch (const diskfiles::DiskFileError& error) {
    throw diskfiles::DiskFileError(diskfiles::Sentence(error.Text()) + kNothingDone);
  }
}

const QString kNoRecord = QStringLiteral("No record to disk.");

// "No record to disk.", and the ticked lines the file does not hold.
QString NoRecord(const QString& leftOut) { return kNoRecord + (leftOut.isEmpty() ? QString() : "\n\n" + leftOut); }

// Writes the file of the lines as the payroll holds them when it is written
// and takes the running number with it, in one step: the number is used
// only by a file that is written, so that a refused or failed file leaves no
// gap in the day's numbers, and a file whose number another writer took
// meanwhile is not put in place over that writer's file. Without a
// payroll-code row the name carries no number, and a file another writer
// saved under it after the dialog is not replaced either. The lines written.
const payments::FileLines& WriteFile(const QString& path, diskfiles::RowsWhenWritten<payments::FileLines>& chosen,
                                     const RhbBulkPayFile::Batch& batch, const RhbRunningNumber::Proposal& number,
                                     const QString& today) {
  try {
    diskfiles::StatutoryFileOutput output(path);
    db::Connection& company = DBConnection::CompanyConnection();
    const payments::FileLines* written = nullptr;
    output.CommitWith(
        company,
        [&] {
          const std::vector<diskfiles::FixedWidthRecord> records = diskfiles::RefusedWhole([&] {
            written = &chosen.Now();
            if (written->lines.empty()) throw diskfiles::DiskFileError(NoRecord(written->leftOut));
            return RhbBulkPayFile::Records(batch, written->lines);
          });
          for (const diskfiles::FixedWidthRecord& record : records) output.Write(record);
          RhbRunningNumber::Take(company, number, today);
        },
        kNumberNotUsed);
    return *written;
  } catch (const diskfiles::WholeFailure&) {
    throw;
  } catch (const RhbRunningNumber::NumberTaken&) {
    throw;
  } catch (const diskfiles::DiskFileError& error) {
    throw diskfiles::DiskFileError(diskfiles::Sentence(error.Text()) + kNothingDone);
  } catch (const db::DbError& error) {
    throw diskfiles::DiskFileError(diskfiles::Sentence(error.Text()) + kNothingDone);
  }
}

// Whether a line is of RHB, by the rule every file knows its own bank by.
bool OfRhb(const payments::SavedLine& line) {
  return payments::IsOwnBank(line.bankName, payments::OwnBank::Rhb);
}

// Whether the file takes a ticked line to pay or to refuse: RHB's, and one
// whose bank code has no row, which cannot be told RHB's or not and so
// refuses the file, as it does every bank file.
bool Taken(const payments::SavedLine& line) {
  return OfRhb(line) || (!line.bankCode.trimmed().isEmpty() && !line.bankRow);
}

// Why the file does not hold a ticked line, with what the clerk may do:
// amounts below zero apart from the others, as no bank pays them.
QString WhyLeftOut(const payments::SavedLine& line) {
  const QString untick = QStringLiteral("; or untick it");
  if (line.sen < 0) return QStringLiteral("its amount is below zero, and a bank pays no negative amount");
  if (OfRhb(line)) return payments::NothingToPay(QStringLiteral("amount"));
  const bool transfer = !line.payTypeRow || payments::NamesBankTransfer(line.payTypeName);
  if (line.bankCode.trimmed().isEmpty() && !transfer)
    return QStringLiteral("it is a cash or cheque payment, which no bank's file pays: untick it");
  if (payments::BankCodeAtFault(line))
    return (line.bankCode.trimmed().isEmpty()
                ? QStringLiteral("it names no bank, so this file cannot tell which bank pays it: ")
                : QStringLiteral("its bank code \"%1\" has no row in the payroll's bank codes, so this file cannot "
                                 "tell which bank pays it: ")
                      .arg(diskfiles::ShownValue(line.bankCode))) +
           payments::BankCodeCorrection(line) + QStringLiteral(", then ") + payments::kListingMadeAgain + untick;
  return QStringLiteral("its bank is not RHB, and this file pays only accounts at RHB: pay it by another bank file "
                        "of the Print screen, or untick it");
}

// The ticked lines the file does not hold, each named as the screen shows
// it, in the screen's order.
QString LeftOutText(int ticked, std::vector<payments::SavedLine> leftOut) {
  std::stable_sort(leftOut.begin(), leftOut.end(), [](const payments::SavedLine& a, const payments::SavedLine& b) {
    return a.shownNo.toInt() < b.shownNo.toInt();
  });
  std::vector<diskfiles::LeftOutLine> named;
  named.reserve(leftOut.size());
  for (const payments::SavedLine& line : leftOut)
    named.push_back({payments::LineName(line) + QStringLiteral(", RM ") + diskfiles::ShownRinggit(line.sen),
                     WhyLeftOut(line)});
  return diskfiles::LeftOutLinesText(ticked, QStringLiteral("ticked line"), named);
}

std::optional<RhbBulkPayFile::Company> Company() {
  const db::Recordset profile = DBConnection::CompanyConnection().OpenNative(
      "SELECT Company_Address_Line_2, Company_Name, Company_Address_Line_3, Company_Registration_Number "
      "FROM SA_Company_Profile LIMIT 1");
  if (profile.RecordCount() == 0) return std::nullopt;
  return RhbBulkPayFile::Company{profile.Fields(0).toString(), profile.Fields(1).toString(),
                                 profile.Fields(2).toString(), profile.Fields(3).toString()};
}

// The ticked RHB lines themselves, every ticked line read, so that each one
// the file leaves out is named with why; each is checked under the file's
// rules.
payments::FileLines RhbLines(const frmPrint_Payment_Listing& screen) {
  std::vector<payments::SavedLine> ticked = payments::ChosenLines(
      screen, payments::LineOrder::EmployeeName,
      payments::kOnlineBankCode | payments::kForeignWorkers | payments::kIcNo | payments::kNewIcNo |
          payments::kPassportNo,
      [](const forms::ListItem& row) { return row.Checked(); });
  const int tickedCount = static_cast<int>(ticked.size());
  std::vector<payments::SavedLine> rhb;
  std::vector<payments::SavedLine> leftOut;
  for (payments::SavedLine& line : ticked) (Taken(line) ? rhb : leftOut).push_back(std::move(line));
  payments::FileLines file{RhbBulkPayFile::Payable(rhb), {}};
  payments::RefusePayslipsWrittenTwoWays(file.lines, payments::RowsPaid::Ticked);
  payments::RefuseLines(screen, file.lines, &RhbBulkPayFile::Faults, payments::RowsPaid::Ticked);
  for (const payments::SavedLine& line : rhb)
    if (!diskfiles::Counts(line.sen)) leftOut.push_back(line);
  file.leftOut = LeftOutText(tickedCount, std::move(leftOut));
  return file;
}

}  // namespace

void frmPrint_Payment_Listing::mnRHB_BulkPay_Click() { forms::Forms::get<frmRHB_Pay_Date>().ShowModal(); }

// Every value is checked before the user is asked for the file, and the
// footer and the listing count, total and hash the lines written.
void frmPrint_Payment_Listing::RHB_BulkPay_Process(const QString& PayDate) {
  const forms::Hourglass hourglass;
  payments::RunShowingFailure(kTitle, [&] {
    diskfiles::RowsWhenWritten<payments::FileLines> chosen(DBConnection::CompanyConnection(),
                                                           [this] { return RhbLines(*this); });
    if (chosen->lines.empty()) {
      forms::Ui::Current().MsgBox(NoRecord(chosen->leftOut), forms::vbInformation, "No Record");
      return;
    }
    Generate_RHB_CSV(PayDate, chosen);
  });
}

void frmPrint_Payment_Listing::Generate_RHB_CSV(const QString& Pay_Date,
                                                diskfiles::RowsWhenWritten<payments::FileLines>& chosen) {
  const frmPayment_Listing& listing = forms::Forms::get<frmPayment_Listing>();
  const std::optional<RhbBulkPayFile::Company> company = Company();
  // One reading of the clock stamps the file and names the day its running
  // number counts on, so that midnight passing between them cannot stamp a
  // file on one day and number it on the next.
  const QDateTime now = winenv::Clock::Now();
  const QString stamp = now.toString("ddMMyyyyHHmm");
  const RhbBulkPayFile::Batch batch{company, SystemFunction::LookupValue("Payslip_Code", "W_Payslip_Code", {}),
                                    Pay_Date, stamp, listing.txtDescription.Text()};
  // Every record is built before the clerk is asked for the file: a value
  // that does not fit refuses it first.
  RhbBulkPayFile::Records(batch, chosen->lines);

  const QString today = now.date().toString("yyyyMMdd");
  const RhbRunningNumber::Proposal number = RhbRunningNumber::Propose(DBConnection::CompanyConnection(), today);
  const QString path = SaveAsPath(Pay_Date, number.number);
  if (path.isEmpty()) return;
  const std::unique_ptr<diskfiles::StatutoryFileOutput> listingFile = OpenListing(path);
  const payments::FileLines& written = WriteFile(path, chosen, batch, number, today);
  QString bulkPayFile = QFileInfo(path).fileName();
  const RhbBulkPayListing::Values values{company ? company->name : QString(),
                                         bulkPayFile.remove(".csv"),
                                         Pay_Date,
                                         company ? company->debitAccount : QString(),
                                         listing.txtDescription.Text(),
                                         listing.txtPayment_Ref_No.Text()};
  ExportBulkPayListing(*listingFile, values, RhbBulkPayFile::TotalsOf(written.lines), written.lines);
  forms::Ui::Current().MsgBox(
      diskfiles::WrittenTo("Process completed." + (written.leftOut.isEmpty() ? QString() : "\n\n" + written.leftOut),
                           QStringList{path, RhbBulkPayListing::PdfPath(path)}),
      forms::vbInformation, kTitle);
}

// The path the user chose, "" when cancelled. The clerk is asked once about
// the file and its listing beside it, whichever of them exists.
QString frmPrint_Payment_Listing::SaveAsPath(const QString& Pay_Date, const QString& RunningNumber) {
  const QString organisationId = payments::CompanyProfile("Company_Address_Line_2");
  const QString payrollCode = SystemFunction::LookupValue("Payslip_Code", "W_Payslip_Code", {});
  forms::SaveDialogRequest request;
  request.filter = QStringLiteral("Excel Files (*.csv)|*.csv");
  request.initialFolder = winenv::UserProfile() + "/Desktop";
  request.fileName = "Payroll_" + organisationId + "_" + Pay_Date + "_" + payrollCode + RunningNumber + ".csv";
  const auto dialog = [&request](const QString& refused) {
    if (!refused.isEmpty()) {
      request.initialFolder = QFileInfo(refused).absolutePath();
      request.fileName = QFileInfo(refused).fileName();
    }
    return forms::Ui::Current().SaveFileName(request);
  };
  const QString proposed = request.initialFolder + "/" + request.fileName;
  return diskfiles::ChooseSavePath(dialog, proposed, kTitle, [](const QString& path) {
    return QStringList{path, RhbBulkPayListing::PdfPath(path)};
  });
}

void frmPrint_Payment_Listing::ExportBulkPayListing(diskfiles::StatutoryFileOutput& ThePath,
                                                    const RhbBulkPayListing::Values& values,
                                                    const RhbBulkPayFile::Totals& totals,
                                                    const std::vector<payments::SavedLine>& Lines) {
  const QString notTheListing = QStringLiteral("The RHB BulkPay file was written, but not its listing: ");
  try {
    ThePath.WriteBytes(RhbBulkPayListing::Pdf(values, totals, Lines));
    ThePath.Commit();
  } catch (const report::ReportError& error) {
    throw diskfiles::DiskFileError(notTheListing + diskfiles::Sentence(error.Text()));
  } catch (const diskfiles::DiskFileError& error) {
    throw diskfiles::DiskFileError(notTheListing + diskfiles::Sentence(error.Text()));
  }
}

void frmPrint_Payment_Listing::AddTableAndField20190725() {
  db::Connection& company = DBConnection::CompanyConnection();
  try {
    db::Transaction columns(company);
    company.Execute("ALTER TABLE W_Payslip_Code ADD COLUMN [Last_Date] TEXT(255), [Last_No] TEXT(255)");
    company.Execute("UPDATE W_Payslip_Code SET Last_Date = '" +
                    winenv::Clock::Now().date().toString(QStringLiteral("yyyyMMdd")) + "', Last_No = '0' ");
    columns.Commit();
  } catch (const db::DbError&) {
    // The columns are there already, or the database refuses them: nothing to tell.
  }
}
