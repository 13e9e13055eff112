/*
 * Adds a LIKE condition on a pay-mode column, but none for the catch-all pattern "%".
 */
#include "foundation/PayModeCondition.h"

#include "platform/db/SqlText.h"

namespace SystemFunction {

QString PayModeCondition(const QString& column, const QString& likePattern) {
  if (likePattern == QLatin1String("%")) return {};
  return " AND " + column + " LIKE " + db::SqlLiteral(likePattern) + " ";
}

}  // namespace SystemFunction
