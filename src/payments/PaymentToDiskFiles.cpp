// The payment-to-disk screen's three bank files over their shared run: which
// rows each file takes, its records and what it marks.
#include "payments/PaymentToDiskFiles.h"

#include <utility>

#include "diskfiles/ControlCharacters.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/LineRules.h"
#include "diskfiles/MaybankAllotmentRecords.h"
#include "diskfiles/OnlinePaymentRecords.h"
#include "diskfiles/PaymentDataRecords.h"
#include "diskfiles/SenAmount.h"
#include "foundation/SystemGlobals.h"
#include "foundation/TrimBlanks.h"
#include "payments/PaymentToDiskRun.h"
#include "payments/frmPaymentToDisk.h"
#include "platform/forms/Forms.h"
#include "platform/winenv/Clock.h"

namespace OutputEPFSOCSOTAXToDisk {
namespace {

using diskfiles::DiskFileError;
using diskfiles::FixedWidthRecord;
using PaymentToDiskRun::DiskPayment;
using PaymentToDiskRun::Named;

// The columns of a tab's list that name a row and its payment; the second
// tab shows the employee's own identity numbers, not the holder's.
struct ListColumns {
  // Each field is a column index into the tab's list, read through SubItems; the two constants
  // below fill them from the screen's column constants.
  int payslip;
  int employeeNo;
  int employeeName;
  int amount;
  int holder;
  int holderOldIc;  // 0: not shown
  int holderNewIc;
  int account;
};
// The first tab shows the account holder's own identity numbers, so Rows reads them from the list.
constexpr ListColumns kPaymentTab{frmPaymentToDisk::kPayslipNo,   frmPaymentToDisk::kEmployeeNo,
                                  frmPaymentToDisk::kEmployeeName, frmPaymentToDisk::kDiskAmount,
                                  frmPaymentToDisk::kHolder,       frmPaymentToDisk::kHolderOldIc,
                                  frmPaymentToDisk::kHolderNewIc,  frmPaymentToDisk::kAccountNo};
// Both holder IC columns are 0 here, so Rows takes the holder's numbers from the row's tag rather
// than the employee's own numbers this tab shows.
constexpr ListColumns kHeldTab{frmPaymentToDisk::kHeldPayslipNo,   frmPaymentToDisk::kHeldEmployeeNo,
                               frmPaymentToDisk::kHeldEmployeeName, frmPaymentToDisk::kHeldDiskAmount,
                               frmPaymentToDisk::kHeldHolder,       0,
                               0,                                   frmPaymentToDisk::kHeldAccountNo};

// The list's rows (only the ticked ones when asked) as the clerk finds them,
// with what each was listed with, in list order.
std::vector<PaymentToDiskRun::ChosenRow> Rows(const forms::ListView& list, const ListColumns& columns,
                                              bool tickedOnly) {
  std::vector<PaymentToDiskRun::ChosenRow> rows;
  // Items are counted from 1 to Count, as the other loops over ListItems here do.
  for (int i = 1; i <= list.ListItems().Count(); ++i) {
    const forms::ListItem& row = list.ListItems()(i);
    if (tickedOnly && !row.Checked()) continue;
    // The tag holds what the row was listed with but does not show (bank, holder ICs, online bank
    // code, bank name); ShowStored rewrites it when the employee's account is read again.
    const PaymentToDiskRun::ListedValues listed = PaymentToDiskRun::ListedOf(row.Tag());
    // Decided by the column set alone: 0 in holderOldIc means the tab shows no holder ICs.
    const bool icsShown = columns.holderOldIc != 0;
    rows.push_back({row.Text(), row.SubItems(columns.payslip), row.SubItems(columns.employeeNo),
                    row.SubItems(columns.employeeName), row.SubItems(columns.amount),
                    row.SubItems(columns.account), row.SubItems(columns.holder),
                    icsShown ? row.SubItems(columns.holderOldIc) : listed.holderOldIc,
                    icsShown ? row.SubItems(columns.holderNewIc) : listed.holderNewIc, listed.bank,
                    listed.onlineBankCode, listed.bankName});
  }
  return rows;
}

// Refreshes every payslip listed on either tab from Payment_To_Disk, then both totals, through
// ShowStoredPayments.
void ShowEveryStoredPayment() { ShowStoredPayments(ListedPayslips()); }

// The payments a file marked sent are unticked on both tabs, where a
// payslip may stand twice, so that no file pays them again; both tabs then
// show what is stored of every payment listed.
void ShowSent(const QSet<QString>& written) {
  frmPaymentToDisk& screen = forms::Forms::get<frmPaymentToDisk>();
  // A row is unticked only if it is ticked and its payslip number, compared exactly as shown, is
  // among those written.
  for (const auto& [list, column] : {std::pair{&screen.ListViewPaymentToDisk, int{frmPaymentToDisk::kPayslipNo}},
                                     std::pair{&screen.ListViewPaymentToDisk2, int{frmPaymentToDisk::kHeldPayslipNo}}})
    for (int i = 1; i <= list->ListItems().Count(); ++i) {
      forms::ListItem& row = list->ListItems()(i);
      if (row.Checked() && written.contains(row.SubItems(column))) row.SetChecked(false);
    }
  // The refresh comes after the unticking, so the ticked totals it recomputes leave out the
  // payments just sent.
  ShowEveryStoredPayment();
}

// The data file names the payee by the employee's name.
diskfiles::LineFaults DataFaults(const DiskPayment& payment) {
  // Faults are gathered per payment rather than thrown, so one file run can name every payment it
  // leaves out.
  diskfiles::LineFaults faults =
      PaymentDataRecords::Faults(payment.accountNo, payment.sen, payment.holderNewIc, payment.holderOldIc);
  // The name is checked both as stored and as free text after trimming blanks.
  diskfiles::CheckEmployeeName(faults, payment.employeeName,
                               diskfiles::FreeText(SystemFunction::TrimBlanks(payment.employeeName)));
  return faults;
}

MaybankAllotment::Payment DailyPayment(const DiskPayment& payment) {
  // DailyFaults and DailyRecords both build the record input here, so the checks see the same
  // values the credit record is written from.
  return {payment.accountNo, payment.sen, payment.holder, payment.holderOldIc, payment.holderNewIc, QString(),
          "of " + Named(payment)};
}

// The diskette's rules, a holder without a name among them.
diskfiles::LineFaults DailyFaults(const DiskPayment& payment) {
  return MaybankAllotment::DiskFaults(DailyPayment(payment));
}

// The online layout writes a holder of blanks as blanks; one the payroll
// holds no value for at all (Null) it cannot write.
diskfiles::LineFaults OnlineFaults(const DiskPayment& payment) {
  diskfiles::LineFaults faults = OnlinePaymentRecords::Faults(payment.holderOldIc, payment.holderNewIc,
                                                              payment.onlineBankCode, payment.accountNo, payment.sen);
  // Only a holder stored as Null is checked as an empty name; a holder of blanks passes on to the
  // layout as blanks.
  if (payment.holderMissing) diskfiles::CheckHolderName(faults, QString(), payment.accountNo);
  return faults;
}

// Header, one detail per payment in order, then a trailer carrying the count, the summed sen and a
// check total summed from each account field.
std::vector<FixedWidthRecord> DataRecords(const std::vector<DiskPayment>& payments, const QDate& paymentDate) {
  std::vector<FixedWidthRecord> records{PaymentDataRecords::Header(paymentDate)};
  qint64 totalSen = 0;
  qint64 checkTotal = 0;
  for (const DiskPayment& payment : payments) {
    QString account;
    try {
      // The account field is worked out once, so the detail record and the check total come from
      // the same text.
      account = PaymentDataRecords::AccountField(payment.accountNo);
      records.push_back(PaymentDataRecords::Detail(account, payment.sen, payment.employeeName, payment.holderNewIc,
                                                   payment.holderOldIc));
    } catch (const DiskFileError& error) {
      // The layout's error is rethrown with the payment's name in front, so the clerk is told
      // which payment broke the file.
      throw DiskFileError(QStringLiteral("%1: %2").arg(Named(payment), error.Text()));
    }
    totalSen = diskfiles::AddedSen(totalSen, payment.sen);
    checkTotal += PaymentDataRecords::CheckPart(account);
  }
  records.push_back(PaymentDataRecords::Trailer(static_cast<int>(payments.size()), totalSen, checkTotal));
  return records;
}

// The paying company's name on the contra record, by the company's code.
MaybankAllotment::Company DailyCompany() {
  // The contra and header records both take this one company value, so the name chosen here, by
  // whether CompanyId contains "KDT_RN", appears in both.
  const QString name = SystemFunction::CompanyId.contains(QLatin1String("KDT_RN"))
                           ? QStringLiteral("Brelt Engineering Service Sdn Bhd")
                           : QStringLiteral("Brelt Marine Sdn Bhd");
  return {QStringLiteral("brelt"), QStringLiteral("n04"), SystemFunction::CompanyBankAccountNo, QString(), name};
}

// Header, one credit per payment, a contra record for the total, then a trailer with the count and
// the same total.
std::vector<FixedWidthRecord> DailyRecords(const std::vector<DiskPayment>& payments, const QDate& paymentDate) {
  const MaybankAllotment::Company company = DailyCompany();
  std::vector<FixedWidthRecord> records{MaybankAllotment::DiskHeader(paymentDate, company)};
  qint64 totalSen = 0;
  for (const DiskPayment& payment : payments) {
    records.push_back(MaybankAllotment::DiskCredit(DailyPayment(payment)));
    totalSen = diskfiles::AddedSen(totalSen, payment.sen);
  }
  records.push_back(MaybankAllotment::DiskContra(totalSen, company));
  records.push_back(MaybankAllotment::DiskTrailer(static_cast<int>(payments.size()), totalSen));
  return records;
}

// Details are built first because the header carries the total: for payments of 1000 and 250 sen,
// header and trailer both get 1250, and the trailer a count of 2.
std::vector<FixedWidthRecord> OnlineRecords(const std::vector<DiskPayment>& payments, const QDate& paymentDate) {
  qint64 totalSen = 0;
  std::vector<FixedWidthRecord> details;
  for (const DiskPayment& payment : payments) {
    try {
      details.push_back(OnlinePaymentRecords::Detail(payment.holder, payment.holderOldIc, payment.holderNewIc,
                                                     payment.onlineBankCode, payment.accountNo, payment.sen));
    } catch (const DiskFileError& error) {
      throw DiskFileError(QStringLiteral("%1: %2").arg(Named(payment), error.Text()));
    }
    totalSen = diskfiles::AddedSen(totalSen, payment.sen);
  }
  std::vector<FixedWidthRecord> records{OnlinePaymentRecords::Header(paymentDate, totalSen)};
  // The details go after the header, so the file reads header, details, trailer.
  records.insert(records.end(), details.begin(), details.end());
  records.push_back(OnlinePaymentRecords::Trailer(static_cast<int>(payments.size()), totalSen));
  return records;
}

// The date part of the winenv clock in the given Qt format; "ddMMyyyy" gives eight digits with no
// separators.
QString Today(const char* format) { return winenv::Clock::Now().date().toString(QString::fromLatin1(format)); }

}  // namespace

void RefuseReportOfChangedRows(bool heldTab) {
  frmPaymentToDisk& screen = forms::Forms::get<frmPaymentToDisk>();
  PaymentToDiskRun::DiskFileJob job;
  // Only the ticked rows of the chosen tab are checked, in list order.
  job.rows = heldTab ? Rows(screen.ListViewPaymentToDisk2, kHeldTab, true)
                     : Rows(screen.ListViewPaymentToDisk, kPaymentTab, true);
  job.heldTab = heldTab;
  // Names the button the clerk pressed, for RefuseReport's messages.
  job.confirmButton = QStringLiteral("Print");
  job.writesEmployeeName = true;
  job.writesHolder = true;
  // Hands RefuseReport the refresh of every listed payment.
  job.showStored = ShowEveryStoredPayment;
  PaymentToDiskRun::RefuseReport(job);
}

void WritePaymentDataFile(const QString&) {
  frmPaymentToDisk& screen = forms::Forms::get<frmPaymentToDisk>();
  PaymentToDiskRun::DiskFileJob job;
  // Every row of the first tab, ticked or not, is passed; ticked = false tells the run not to
  // limit the file to ticked rows.
  job.rows = Rows(screen.ListViewPaymentToDisk, kPaymentTab, false);
  job.ticked = false;
  job.paymentDateText = screen.txtPayment_Date.Text();
  job.windowsPath = QStringLiteral("A:\\DATAFILE");
  job.writesEmployeeName = true;
  job.faults = DataFaults;
  job.records = DataRecords;
  // No payment is marked or unticked; the rows are only refreshed from what is stored.
  job.markRows = [](const QSet<QString>&) { ShowEveryStoredPayment(); };
  job.showStored = ShowEveryStoredPayment;
  PaymentToDiskRun::Run(job);
}

void WritePaymentDailyFile(const QString&) {
  frmPaymentToDisk& screen = forms::Forms::get<frmPaymentToDisk>();
  PaymentToDiskRun::DiskFileJob job;
  // Only the ticked rows of the second tab, the held payments.
  job.rows = Rows(screen.ListViewPaymentToDisk2, kHeldTab, true);
  job.heldTab = true;
  // Restricts the diskette to the bank its layout serves, as the run applies maybankOnly and
  // routesByBank.
  job.maybankOnly = true;
  job.writesHolder = true;
  job.routesByBank = true;
  job.paymentDateText = screen.txtPayment_Date.Text();
  // The file name carries today's date, so a second run on the same day names the same file.
  job.windowsPath = "A:\\Daily_" + Today("ddMMyyyy") + ".TXT";
  job.markSent = true;
  job.faults = DailyFaults;
  job.records = DailyRecords;
  // Payments marked sent are unticked on both tabs by ShowSent, so the next file cannot take them
  // again.
  job.markRows = ShowSent;
  job.showStored = ShowEveryStoredPayment;
  PaymentToDiskRun::Run(job);
}

void WritePaymentOnlineFile(const QString&) {
  frmPaymentToDisk& screen = forms::Forms::get<frmPaymentToDisk>();
  PaymentToDiskRun::DiskFileJob job;
  // Only the ticked rows of the first tab.
  job.rows = Rows(screen.ListViewPaymentToDisk, kPaymentTab, true);
  job.paymentDateText = screen.txtPayment_Date.Text();
  // The name is built by the online layout from today's date.
  job.windowsPath = OnlinePaymentRecords::FileName(winenv::Clock::Now().date());
  job.markSent = true;
  job.confirmButton = QStringLiteral("Confirm (Online)");
  job.writesHolder = true;
  job.routesByBank = true;
  // The online detail writes each payee's online bank code, taken from the row's tag.
  job.writesBankCode = true;
  job.faults = OnlineFaults;
  job.records = OnlineRecords;
  job.markRows = ShowSent;
  job.showStored = ShowEveryStoredPayment;
  PaymentToDiskRun::Run(job);
}

}  // namespace OutputEPFSOCSOTAXToDisk
