#include "payments/BankFileLines.h"

#include "payments/frmPayment_Listing.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "platform/forms/Forms.h"

namespace payments {
namespace {

constexpr int kPayTypeColumn = 6;

}  // namespace

QString ShownReference() { return forms::Forms::get<frmPayment_Listing>().txtPayment_Ref_No.Text(); }

std::vector<SavedLine> TickedLines(const frmPrint_Payment_Listing& screen, LineFields fields, LineOrder order) {
  return LinesOfRows(screen.ListViewPaymentToDisk, ReadSavedLines(ShownReference(), order, fields),
                     [](const forms::ListItem& row) { return row.Checked(); });
}

std::vector<SavedLine> BankTransferLines(const frmPrint_Payment_Listing& screen, LineFields fields) {
  return LinesOfRows(screen.ListViewPaymentToDisk, ReadSavedLines(ShownReference(), LineOrder::Listing, fields),
                     [](const forms::ListItem& row) { return row.SubItems(kPayTypeColumn).toUpper().contains("BANK"); });
}

bool AnyRowTicked(const frmPrint_Payment_Listing& screen) {
  const forms::ListItemCollection& rows = screen.ListViewPaymentToDisk.ListItems();
  for (int index = 1; index <= rows.Count(); ++index)
    if (rows(index).Checked()) return true;
  return false;
}

}  // namespace payments
