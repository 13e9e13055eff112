#include "platform/db/JetFunctions.h"

namespace db {

void RegisterJetFunctions(sqlite3*) {}

}  // namespace db
