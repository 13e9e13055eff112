/*
 * Registers each group of Jet functions on handle in turn; only amount_sen receives log, where it
 * names each value that is no amount.
 */
#include "platform/db/JetFunctions.h"

#include "platform/db/JetFunctionSupport.h"

namespace db {

void RegisterJetFunctions(sqlite3* handle, NoAmountLog* log) {
  jet::RegisterTextFunctions(handle);
  jet::RegisterNumberFunctions(handle);
  jet::RegisterDateFunctions(handle);
  jet::RegisterValueFunctions(handle);
  jet::RegisterStoredAmountFunctions(handle);
  jet::RegisterAmountSenFunction(handle, log);
  jet::RegisterSenDividedFunction(handle);
}

}  // namespace db
