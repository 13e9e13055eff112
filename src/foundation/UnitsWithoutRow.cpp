#include "foundation/UnitsWithoutRow.h"

namespace SystemFunction {

QString PaidUnitsWithoutRow(const QString& accessFilter) {
  return " UNION SELECT DISTINCT Payslip.BU_Code, Null FROM Payslip WHERE Payslip.BU_Code <> '' AND "
         "Payslip.BU_Code NOT IN (SELECT Category_Code FROM Category) " +
         (accessFilter.trimmed().isEmpty() ? QString() : "AND Payslip.BU_Code" + accessFilter + " ");
}

}  // namespace SystemFunction
