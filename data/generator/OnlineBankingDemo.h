#pragma once

#include <cstdint>

#include "platform/db/Connection.h"

namespace demo {

// The online banking upload layouts a site keeps: the Maybank statutory
// payment files of EPF and SOCSO (text, pipe-delimited, with the bank's
// check total in the footer) and of tax (a workbook), the format types the
// layout editor offers, the states, and the company's Maybank account made
// out for the "MAYBANK" format with the corporate id the bank gave it. Drawn
// from a random sequence of its own, so the rest of the company stays as it
// is.
void WriteOnlineBankingLayouts(db::Connection& connection, std::uint64_t seed);

}  // namespace demo
