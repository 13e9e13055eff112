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

}  // namespace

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

void RefuseUnpayable(const std::vector<SavedLine>& lines, diskfiles::AccountForm accountAsWritten) {
  diskfiles::UnpayablePayments unpayable(
      QStringLiteral("a cash or cheque payment; untick it or choose the pay type of bank transfers"), accountAsWritten);
  for (const SavedLine& line : lines)
    unpayable.Check(QStringLiteral("employee %1 (%2)")
                        .arg(diskfiles::ShownValue(line.employeeNo), diskfiles::ShownValue(line.employeeName.trimmed())),
                    line.sen, line.accountNo);
  unpayable.RefuseAny();
}

std::vector<SavedLine> TickedLines(const frmPrint_Payment_Listing& screen, LineFields fields, LineOrder order,
                                   diskfiles::AccountForm accountAsWritten) {
  std::vector<SavedLine> lines =
      ChosenLines(screen, order, fields, [](const forms::ListItem& row) { return row.Checked(); });
  RefuseUnpayable(lines, accountAsWritten);
  return lines;
}

std::vector<SavedLine> BankTransferLines(const frmPrint_Payment_Listing& screen, LineFields fields,
                                         diskfiles::AccountForm accountAsWritten) {
  std::vector<SavedLine> lines = ChosenLines(screen, LineOrder::Listing, fields, [](const forms::ListItem& row) {
    return row.SubItems(kPayType).toUpper().contains("BANK");
  });
  RefuseUnpayable(lines, accountAsWritten);
  return lines;
}

bool AnyRowTicked(const frmPrint_Payment_Listing& screen) {
  const forms::ListItemCollection& rows = screen.ListViewPaymentToDisk.ListItems();
  for (int index = 1; index <= rows.Count(); ++index)
    if (rows(index).Checked()) return true;
  return false;
}

}  // namespace payments
