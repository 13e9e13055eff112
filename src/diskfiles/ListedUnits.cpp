#include "diskfiles/ListedUnits.h"

#include "foundation/UnitsWithoutRow.h"

namespace diskfiles {

QString ListedUnitsCondition(const ListedUnits& units, const QString& payslipUnitColumn) {
  if (!units) return {};
  if (units->isEmpty()) return QStringLiteral(" AND 1 = 0 ");
  return " AND " + SystemFunction::ChosenCodesCondition(payslipUnitColumn, *units) + " ";
}

}  // namespace diskfiles
