// Computing a payment listing into the listing screen's list, and its total.
#include <QStringList>

#include "foundation/AccessFilter.h"
#include "foundation/DBConnection.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/SystemGlobals.h"
#include "payments/ListingLines.h"
#include "payments/frmPayment_Listing.h"
#include "platform/forms/Ui.h"

namespace {

// Each row's text is its 1-based position, and sub-items 1 to 12 follow the columns list;
// CalculateTotalPayslipAmount reads the amount back from column 4, and column 10 is left empty.
void AddLine(forms::ListView& list, const payments::ListingLine& line) {
  // Every column is written, blank ones included, so that a row's columns
  // never shift.
  forms::ListItem& item = list.ListItems().Add(QString::number(list.ListItems().Count() + 1));
  const QStringList columns{line.payslipNo,   line.employeeNo,  line.employeeName,
                            payments::AmountText(line.amount),   line.relationship,
                            line.payTypeText, line.bankText,    line.accountNo,
                            line.accountHolder, QString(),      line.holderIc,
                            line.foreigner};
  for (int column = 1; column <= columns.size(); ++column) item.SetSubItems(column, columns[column - 1]);
}

}  // namespace

// Marks the source as known and records the batch and the trimmed dates, which cmdSave_Click
// compares to decide whether the list must be computed again.
frmPayment_Listing::ListSource frmPayment_Listing::CurrentSource() const {
  return {true, cboBatch.Text(), txtPay_Date_From.Text().trimmed(), txtPay_Date_To.Text().trimmed()};
}

void frmPayment_Listing::ProcessBankListing() {
  // A blank batch stops the process with focus on the batch box, before anything is computed.
  if (cboBatch.Text().trimmed().isEmpty()) {
    forms::Ui::Current().MsgBox("Batch is required.", forms::vbInformation, "Required");
    cboBatch.SetFocus();
    return;
  }
  ComputeList();
  forms::Ui::Current().MsgBox("Process completed.", forms::vbInformation, "Successfully Process");
}

// Replaces the whole list with the computed lines and records its source, so a later save knows
// which batch and dates the rows came from.
void frmPayment_Listing::ComputeList() {
  const payments::ListingRequest request{cboBatch.Text(), txtPay_Date_From.Text(), txtPay_Date_To.Text(),
                                         SystemFunction::GetAccessFilter("Employee_No", SystemFunction::UserId)};
  const std::vector<payments::ListingLine> lines =
      payments::ComputeListingLines(DBConnection::CompanyConnection(), request);
  ListViewPaymentToDisk.ListItems().Clear();
  for (const payments::ListingLine& line : lines) AddLine(ListViewPaymentToDisk, line);
  listSource_ = CurrentSource();
  CalculateTotalPayslipAmount();
}

// Totals the shown amount texts in sen, so the label matches what the rows show, whether they were
// computed or loaded.
void frmPayment_Listing::CalculateTotalPayslipAmount() {
  payments::Sen total = 0;
  for (int i = 1; i <= ListViewPaymentToDisk.ListItems().Count(); ++i)
    total += payments::SenOfText(ListViewPaymentToDisk.ListItems()(i).SubItems(4));
  lblTotalPayslipAmt.SetCaption(payments::AmountText(total));
}
