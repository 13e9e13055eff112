#include "payments/BankFileLines.h"

#include <QStringList>

#include "diskfiles/ControlCharacters.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/SenAmount.h"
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

// What the clerk corrects for a value of a bank transfer, and where.
QString Correction(const SavedLine& line, diskfiles::LineValue value) {
  const QString account = line.relationship.trimmed().isEmpty()
                              ? QStringLiteral("the employee's bank account")
                              : QStringLiteral("the account of the employee's allotment to %1")
                                    .arg(diskfiles::ShownValue(line.relationship.trimmed()));
  const diskfiles::Corrections corrections{
      QStringLiteral("correct %1 in the payroll's employee records").arg(account),
      QStringLiteral("correct the holder's name of %1 in the payroll's employee records").arg(account),
      QStringLiteral("correct the holder's identity numbers of %1 in the payroll's employee records").arg(account),
      QStringLiteral("correct its payslip in the payroll"),
      QStringLiteral("correct the bank's codes in the payroll's bank codes"),
      QStringLiteral("correct it in the payroll's records")};
  return corrections.Of(value);
}

// The listing holds the values it was made with: a correction reaches the
// file only through the listing made again and shown anew.
QString RemedyOf(const SavedLine& line, RowsPaid rows, diskfiles::LineValue value) {
  const QString again = QStringLiteral("press Process Payment, Update and Print on the Payment Listing screen");
  if (!NamesBankTransfer(ShownPayType(line)))
    return QStringLiteral("it is a cash or cheque payment: untick it, or choose the pay type of bank transfers in "
                          "Pay Type on this screen");
  if (rows == RowsPaid::Ticked) return QStringLiteral("%1, then %2; or untick it").arg(Correction(line, value), again);
  return QStringLiteral("%1, or make its pay type cash or cheque in the payroll's employee records; then %2 (this "
                        "file pays every bank transfer, ticked or not)")
      .arg(Correction(line, value), again);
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

void RefuseLines(const std::vector<SavedLine>& lines, LineCheck check, RowsPaid rows) {
  diskfiles::RefusedLines refused;
  for (const SavedLine& line : lines)
    refused.Add(QStringLiteral("employee %1 (%2), RM %3")
                    .arg(diskfiles::ShownValue(line.employeeNo), diskfiles::ShownValue(line.employeeName.trimmed()),
                         diskfiles::ShownRinggit(line.sen)),
                check(line), [&](diskfiles::LineValue value) { return RemedyOf(line, rows, value); });
  refused.RefuseAny();
}

std::vector<SavedLine> TickedLines(const frmPrint_Payment_Listing& screen, LineFields fields, LineOrder order,
                                   LineCheck check) {
  std::vector<SavedLine> lines =
      ChosenLines(screen, order, fields, [](const forms::ListItem& row) { return row.Checked(); });
  RefuseLines(lines, check, RowsPaid::Ticked);
  return lines;
}

std::vector<SavedLine> BankTransferLines(const frmPrint_Payment_Listing& screen, LineFields fields, LineCheck check) {
  std::vector<SavedLine> lines = ChosenLines(screen, LineOrder::Listing, fields, [](const forms::ListItem& row) {
    return NamesBankTransfer(row.SubItems(kPayType));
  });
  RefuseLines(lines, check, RowsPaid::EveryBankTransfer);
  return lines;
}

bool AnyRowTicked(const frmPrint_Payment_Listing& screen) {
  const forms::ListItemCollection& rows = screen.ListViewPaymentToDisk.ListItems();
  for (int index = 1; index <= rows.Count(); ++index)
    if (rows(index).Checked()) return true;
  return false;
}

}  // namespace payments
