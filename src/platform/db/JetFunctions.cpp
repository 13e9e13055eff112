#include "platform/db/JetFunctions.h"

#include "platform/db/JetFunctionSupport.h"

namespace db {

void RegisterJetFunctions(sqlite3* handle) {
  jet::RegisterTextFunctions(handle);
  jet::RegisterNumberFunctions(handle);
  jet::RegisterDateFunctions(handle);
  jet::RegisterValueFunctions(handle);
  jet::RegisterStoredAmountFunctions(handle);
  jet::RegisterSenAmountFunction(handle);
}

}  // namespace db
