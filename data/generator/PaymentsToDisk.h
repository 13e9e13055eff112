#pragma once

#include <QDate>
#include <cstdint>

#include "platform/db/Connection.h"

namespace demo {

// Writes the payment-to-disk rows a clerk left on the last month's monthly
// bank payments: one already sent to the bank, and three held back with a
// disk amount of zero or less and a remark saying why, so that both tabs of
// the payment-to-disk screen list rows. Drawn from a random sequence of its
// own, so the rest of the company stays as it is.
void WritePaymentsToDisk(db::Connection& connection, std::uint64_t seed, const QDate& lastMonth);

}  // namespace demo
