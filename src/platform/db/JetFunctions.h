#pragma once

struct sqlite3;

namespace db {

// Registers Jet's functions (Format, IIf, Nz, Val, Year, ...) on a connection,
// the reading of a stored amount (StoredAmount.h) and an amount to the sen
// as printed (SenAmount.h).
void RegisterJetFunctions(sqlite3* handle);

}  // namespace db
