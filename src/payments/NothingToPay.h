#pragma once

#include <QString>

// The one rule of every payment file (the payment listing's bank files, the
// home allotment files, the payment-to-disk files) on an amount that comes to
// nothing: a line whose amount is 0.00 to the sen (diskfiles::Counts: under
// half a sen either way, or none stored) pays nothing, so the file leaves it
// out and its completion names it with this reason, as the statutory files
// leave out a contribution of nothing.
namespace payments {

// "its amount comes to 0.00 to the sen, and a bank file pays no amount of
// nothing"; amount names the figure as the screen does ("amount", "Disk
// Amount").
QString NothingToPay(const QString& amount);

}  // namespace payments
