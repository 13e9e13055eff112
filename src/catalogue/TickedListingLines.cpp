/*
 * Collects the IDD of each saved payment-listing line that the print screen's rows choose. The row
 * filter and the refusal text are handed to payments::ChosenLines, which does the matching.
 */
#include "catalogue/TickedListingLines.h"

#include "payments/BankFileLines.h"
#include "payments/SavedLines.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "platform/forms/ListView.h"

namespace {

// This is the text ChosenLines carries when a row no longer finds its line.
const payments::Refusal kPrintRefusal{
    QStringLiteral("The listing cannot be printed"),
    QStringLiteral("To print the rows as now stored, press Cancel on the Print screen and Print on the Payment "
                   "Listing screen, and tick the rows anew"),
    QStringLiteral("Nothing was printed.")};

}  // namespace

QStringList TickedListingLines(const frmPrint_Payment_Listing& screen) {
  // Read once before the loop, so that with no row ticked the filter admits every row.
  const bool anyTicked = payments::AnyRowTicked(screen);
  QStringList idds;
  for (const payments::SavedLine& line :
       payments::ChosenLines(screen, payments::LineOrder::Listing, 0,
                             [anyTicked](const forms::ListItem& row) { return !anyTicked || row.Checked(); },
                             kPrintRefusal))
    idds << line.idd;
  return idds;
}
