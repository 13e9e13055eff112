#pragma once

#include <QStringList>

class frmPrint_Payment_Listing;

// The saved lines (their IDD) of the payment listing that the print screen's
// list shows and the printed bank listing takes: the ticked rows, or every
// row when none is ticked. A row is told by what it shows, as the bank files
// tell it (payments::ChosenLines): payslip, employee, amount, relationship,
// pay type and bank codes, account, holder and the holder's identity
// numbers; rows that show the same take such lines one each, so that
// ticking one of two equal lines chooses one. A row that no longer finds its
// line (the listing saved again since it was shown), or whose bank is named
// otherwise now, refuses the print as it refuses the files: a DiskFileError
// naming every such row by its "No.". Database errors pass to the caller.
QStringList TickedListingLines(const frmPrint_Payment_Listing& screen);
