#include "annual/StatementCarryOver.h"

#include "annual/EaGeneration.h"
#include "annual/EaStatementFields.h"
#include "annual/TypedAmounts.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlText.h"
#include "platform/db/SqlTextList.h"

namespace annual {
namespace {

// Written by Generate EA only where the employee's position or project has
// a row: kept on the new statement when it has one already.
const QStringList kLookedUpColumns = {QStringLiteral("Job_Designation"), QStringLiteral("Department")};

bool Saved(EaStatement::Value value) {
  return value != EaStatement::Value::None && value != EaStatement::Value::ShownOnly;
}

}  // namespace

QStringList CarriedColumns() {
  const QStringList typed = TypedAmountColumns() + TypedAmountTexts();
  QStringList columns;
  for (const EaStatement::FieldRule& rule : EaStatement::FieldRules()) {
    if (!rule.column || !Saved(rule.value) || QLatin1String(rule.column) == QLatin1String("EA_Date") ||
        IsComputed(rule.column))
      continue;
    const QString column = QString::fromLatin1(rule.column);
    if (!EaStatement::IsAmountBox(rule.value) && !typed.contains(column)) columns << column;
  }
  return columns;
}

void CarryOverTypedColumns(db::Connection& company, const QString& year, const QString& taxArea,
                           const QStringList& employees) {
  if (employees.isEmpty()) return;
  QStringList assignments;
  for (const QString& column : CarriedColumns())
    assignments << (kLookedUpColumns.contains(column)
                        ? QStringLiteral("%1 = Coalesce(NullIf(EA_Form_New.%1, ''), Old.%1)").arg(column)
                        : QStringLiteral("%1 = Old.%1").arg(column));
  // What the computation cannot state without a payslip of the year stays
  // as the statement left held it, until the computation finds one.
  for (const char* column : StatedColumns())
    assignments << QStringLiteral("%1 = Coalesce(EA_Form_New.%1, Old.%1)").arg(QString::fromLatin1(column));
  company.ExecuteNative(
      "UPDATE EA_Form_New SET " + assignments.join(", ") +
      " FROM EA_Form_New AS Old, Employee WHERE EA_Form_New.EA_Year = " + db::SqlLiteral(year) +
      " AND EA_Form_New.TAX_Area = " + db::SqlLiteral(taxArea) + " AND EA_Form_New.Employee_No IN (" +
      db::SqlTextList(employees) +
      ") AND Employee.Employee_No = EA_Form_New.Employee_No AND Employee.Tax_Area = EA_Form_New.TAX_Area "
      "AND Old.EA_Year = EA_Form_New.EA_Year AND Old.Employee_No = EA_Form_New.Employee_No "
      "AND Old.TAX_Area <> EA_Form_New.TAX_Area AND (SELECT count(*) FROM EA_Form_New AS Other "
      "WHERE Other.EA_Year = EA_Form_New.EA_Year AND Other.Employee_No = EA_Form_New.Employee_No "
      "AND Other.TAX_Area <> EA_Form_New.TAX_Area) = 1");
}

}  // namespace annual
