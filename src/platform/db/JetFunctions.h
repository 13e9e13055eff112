#pragma once

struct sqlite3;

namespace db {

// Registers Jet's functions (Format, IIf, Nz, Val, Year, ...) on a connection,
// and the reading of a stored amount (StoredAmount.h).
void RegisterJetFunctions(sqlite3* handle);

}  // namespace db
