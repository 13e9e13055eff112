#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace forms {
class ListView;
}

// The saved lines (their IDD) of a payment listing that the ticked rows of
// the print screen's list show. A row is told by what it shows: payslip,
// employee, amount, relationship, pay type and bank codes, account, holder
// and the holder's identity numbers; rows that show the same take such
// lines one each, in the listing's order, so that ticking one of two equal
// lines chooses one. Nothing when no row is ticked; an empty list when the
// ticked rows show no line of the listing.
//
// The bank files' matching of rows to lines; one query reads the listing's
// lines, and its errors pass to the caller.
std::optional<QStringList> TickedListingLines(const forms::ListView& list, const QString& paymentRefNo);
