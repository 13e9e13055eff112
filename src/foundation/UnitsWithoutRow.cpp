#include "foundation/UnitsWithoutRow.h"

namespace SystemFunction {

QString PaidCodesWithoutRow(const QString& payslipColumn, const QString& table, const QString& codeColumn,
                            const QString& payslipCondition) {
  const QString code = "Payslip." + payslipColumn;
  return " UNION SELECT DISTINCT " + code + ", Null FROM Payslip WHERE " + code + " NOT IN (SELECT " + codeColumn +
         " FROM " + table + " WHERE " + codeColumn + " IS NOT NULL) " +
         (payslipCondition.trimmed().isEmpty() ? QString() : "AND " + payslipCondition + " ");
}

QString PaidUnitsWithoutRow(const QString& accessFilter, const QString& payslipCondition) {
  QString condition = payslipCondition;
  if (!accessFilter.trimmed().isEmpty())
    condition += (condition.isEmpty() ? QString() : QStringLiteral(" AND ")) + "Payslip.BU_Code" + accessFilter;
  return PaidCodesWithoutRow(QStringLiteral("BU_Code"), QStringLiteral("Category"), QStringLiteral("Category_Code"),
                             condition);
}

}  // namespace SystemFunction
