/*
 * Builds the SQL condition that limits a payslip query to the business units the list was
 * displayed with.
 */
#include "diskfiles/ListedUnits.h"

#include "foundation/UnitsWithoutRow.h"

namespace diskfiles {

QString ListedUnitsCondition(const ListedUnits& units) {
  if (!units) return {};
  if (units->isEmpty()) return QStringLiteral(" AND 1 = 0 ");
  return " AND " + SystemFunction::ChosenCodesCondition(QStringLiteral("Payslip.BU_Code"), *units) + " ";
}

}  // namespace diskfiles
