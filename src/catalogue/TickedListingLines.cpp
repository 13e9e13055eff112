#include "catalogue/TickedListingLines.h"

#include "payments/SavedLines.h"
#include "platform/forms/ListView.h"

std::optional<QStringList> TickedListingLines(const forms::ListView& list, const QString& paymentRefNo) {
  const forms::ListItemCollection& rows = list.ListItems();
  bool anyTicked = false;
  for (int index = 1; index <= rows.Count() && !anyTicked; ++index) anyTicked = rows(index).Checked();
  if (!anyTicked) return std::nullopt;
  QStringList idds;
  for (const payments::SavedLine& line : payments::LinesOfRows(list, payments::ReadSavedLines(paymentRefNo, payments::LineOrder::Listing, 0),
                                                               [](const forms::ListItem& row) { return row.Checked(); }))
    idds << line.idd;
  return idds;
}
