/*
 * Builds Jet SQL fragments: a UNION part listing payslip codes that have no look-up row, and a
 * condition for a chosen code list. PaidUnitsWithoutRow appends the access filter to the payslip
 * condition and fixes the business-unit column and table.
 */
#include "foundation/UnitsWithoutRow.h"

#include <algorithm>

#include "platform/db/SqlText.h"
#include "platform/db/SqlTextList.h"

namespace SystemFunction {

QString PaidCodesWithoutRow(const QString& payslipColumn, const QString& table, const QString& codeColumn,
                            const QString& payslipCondition) {
  // Nz maps a Null code to '', so Null and blank payslips merge into one blank code.
  const QString code = "Nz(Payslip." + payslipColumn + ", '')";
  return " UNION SELECT DISTINCT " + code + ", IIf(" + code + " = '', " + db::SqlLiteral(kBlankCodeShown) +
         ", Null) FROM Payslip WHERE " + code + " NOT IN (SELECT " + codeColumn +
         " FROM " + table + " WHERE " + codeColumn + " <> '') " +
         (payslipCondition.trimmed().isEmpty() ? QString() : "AND " + payslipCondition + " ");
}

QString PaidUnitsWithoutRow(const QString& accessFilter, const QString& payslipCondition) {
  QString condition = payslipCondition;
  if (!accessFilter.trimmed().isEmpty())
    condition += (condition.isEmpty() ? QString() : QStringLiteral(" AND ")) + "Payslip.BU_Code" + accessFilter;
  return PaidCodesWithoutRow(QStringLiteral("BU_Code"), QStringLiteral("Category"), QStringLiteral("Category_Code"),
                             condition);
}

bool IsBlankCode(const QString& code) { return code.trimmed().isEmpty(); }

QString ChosenCodesCondition(const QString& column, const QStringList& codes) {
  const QString in = column + " IN (" + db::SqlTextList(codes) + ")";
  // Any blank among the chosen codes adds an IS NULL test, since IN never matches Null.
  return std::any_of(codes.begin(), codes.end(), IsBlankCode) ? "(" + in + " OR " + column + " IS NULL)" : in;
}

}  // namespace SystemFunction
