#include "payments/BankFileLines.h"

#include <QStringList>

#include "diskfiles/ControlCharacters.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/UnpayablePayments.h"
#include "payments/frmPayment_Listing.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "platform/forms/Forms.h"

namespace payments {
namespace {

enum Column { kPayslipNo = 1, kEmployeeNo = 2, kAmount = 4, kPayType = 6 };

// "No. 3 (payslip P002, employee E002, 300.00)", as the list shows the row.
QString ShownRow(const forms::ListItem& row) {
  return QStringLiteral("No. %1 (payslip %2, employee %3, %4)")
      .arg(row.Text(), diskfiles::ShownValue(row.SubItems(kPayslipNo)),
           diskfiles::ShownValue(row.SubItems(kEmployeeNo)), row.SubItems(kAmount));
}

// "Bank Transfer (B)", as the list shows the line's pay type.
QString ShownPayType(const SavedLine& line) {
  return QStringLiteral("%1 (%2)").arg(line.payTypeName, line.payTypeCode);
}

diskfiles::Remedies RemediesOf(const SavedLine& line, RowsPaid rows) {
  if (!NamesBankTransfer(ShownPayType(line)))
    return {QStringLiteral("a cash or cheque payment; untick it or choose the pay type of bank transfers"),
            QStringLiteral("untick it or correct its amount")};
  // The listing holds the account it was made with: a corrected account
  // reaches the file only through the listing made again.
  const QString account = line.relationship.trimmed().isEmpty()
                              ? QStringLiteral("the employee's bank account")
                              : QStringLiteral("the account of the employee's allotment to %1")
                                    .arg(diskfiles::ShownValue(line.relationship.trimmed()));
  if (rows == RowsPaid::Ticked)
    return {QStringLiteral("a bank transfer; correct %1 and make the listing again, or untick it").arg(account),
            QStringLiteral("untick it or correct its amount")};
  return {QStringLiteral("a bank transfer, which this file pays ticked or not; correct %1 and make the listing "
                         "again, or make the listing again without it")
              .arg(account),
          QStringLiteral("this file pays every bank transfer, ticked or not; make the listing again without it or "
                         "with its amount corrected")};
}

}  // namespace

bool NamesBankTransfer(const QString& payType) { return payType.toUpper().contains(QStringLiteral("BANK")); }

QString ShownReference() { return forms::Forms::get<frmPayment_Listing>().txtPayment_Ref_No.Text(); }

std::vector<SavedLine> ChosenLines(const frmPrint_Payment_Listing& screen, LineOrder order, LineFields fields,
                                   const std::function<bool(const forms::ListItem&)>& take) {
  const QString reference = ShownReference();
  std::vector<int> rowsWithoutLine;
  std::vector<SavedLine> lines = LinesOfRows(screen.ListViewPaymentToDisk,
                                             ReadSavedLines(reference, order, fields | kEmployeeName), take,
                                             &rowsWithoutLine);
  if (rowsWithoutLine.empty()) return lines;
  QStringList rows;
  for (const int index : rowsWithoutLine) rows << ShownRow(screen.ListViewPaymentToDisk.ListItems()(index));
  throw diskfiles::DiskFileError(
      QStringLiteral("The file cannot be written: %1 no longer in the saved listing %2, which was changed since "
                     "the list was shown: %3. Show the listing again and choose its rows anew. No file was written.")
          .arg(rows.size() == 1 ? QStringLiteral("a row of the list is")
                                : QStringLiteral("%1 rows of the list are").arg(rows.size()),
               diskfiles::ShownValue(reference), rows.join(QStringLiteral("; "))));
}

void RefuseUnpayable(const std::vector<SavedLine>& lines, diskfiles::AccountWriting account, RowsPaid rows) {
  diskfiles::UnpayablePayments unpayable(account);
  for (const SavedLine& line : lines)
    unpayable.Check(QStringLiteral("employee %1 (%2)")
                        .arg(diskfiles::ShownValue(line.employeeNo), diskfiles::ShownValue(line.employeeName.trimmed())),
                    line.sen, line.accountNo, RemediesOf(line, rows));
  unpayable.RefuseAny();
}

std::vector<SavedLine> TickedLines(const frmPrint_Payment_Listing& screen, LineFields fields, LineOrder order,
                                   diskfiles::AccountWriting account) {
  std::vector<SavedLine> lines =
      ChosenLines(screen, order, fields, [](const forms::ListItem& row) { return row.Checked(); });
  RefuseUnpayable(lines, account, RowsPaid::Ticked);
  return lines;
}

std::vector<SavedLine> BankTransferLines(const frmPrint_Payment_Listing& screen, LineFields fields,
                                         diskfiles::AccountWriting account) {
  std::vector<SavedLine> lines = ChosenLines(screen, LineOrder::Listing, fields, [](const forms::ListItem& row) {
    return NamesBankTransfer(row.SubItems(kPayType));
  });
  RefuseUnpayable(lines, account, RowsPaid::EveryBankTransfer);
  return lines;
}

bool AnyRowTicked(const frmPrint_Payment_Listing& screen) {
  const forms::ListItemCollection& rows = screen.ListViewPaymentToDisk.ListItems();
  for (int index = 1; index <= rows.Count(); ++index)
    if (rows(index).Checked()) return true;
  return false;
}

}  // namespace payments
