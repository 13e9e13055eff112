#pragma once

struct sqlite3;

namespace db {

class NoAmountLog;

// Registers Jet's functions (Format, IIf, Nz, Val, Year, ...) on a connection,
// and the reading of a stored amount (StoredAmount.h, and in whole sen
// AmountSen.h, which names in log each value that is no amount, and whole
// sen shared out by a count, SenDivided.h).
void RegisterJetFunctions(sqlite3* handle, NoAmountLog* log);

}  // namespace db
