#include "SocsoFileBenchQueries.h"

#include <QDate>

#include "platform/db/SqlText.h"

namespace {

QString InList(const QStringList& values) {
  QStringList literals;
  literals.reserve(values.size());
  for (const QString& value : values) literals << db::SqlLiteral(value);
  return literals.join(QStringLiteral(", "));
}

QString MonthRange(const QString& period) {
  const QDate first = QDate::fromString("01-" + period, QStringLiteral("dd-MM-yyyy"));
  const QString iso = QStringLiteral("yyyy-MM-dd");
  return "p.Pay_Date >= '" + first.toString(iso) + "' AND p.Pay_Date < '" + first.addMonths(1).toString(iso) + "'";
}

}  // namespace

QString SocsoEmployeesQuery(const QString& period) {
  return "SELECT DISTINCT p.Employee_No FROM Payslip p WHERE " + MonthRange(period) +
         " AND (p.EESSOCSO + p.EERSOCSO > 0 OR p.EESSIP + p.EERSIP > 0) ORDER BY p.Employee_No";
}

QString SocsoFileQuery(const QString& period, const QStringList& employeeNumbers, bool eis) {
  return "SELECT e.Employee_No, e.Employee_Name, e.IC_No, e.SOCSO_Code, sum(p.SOCSO_Base), sum(p.EESSOCSO), "
         "sum(p.EERSOCSO), sum(p.EESSIP), sum(p.EERSIP) FROM Employee e INNER JOIN Payslip p "
         "ON e.Employee_No = p.Employee_No WHERE " +
         MonthRange(period) + " AND p.Employee_No IN (" + InList(employeeNumbers) + ") AND " +
         (eis ? "p.EESSIP + p.EERSIP > 0" : "p.EESSOCSO + p.EERSOCSO > 0") +
         " GROUP BY e.Employee_No ORDER BY e.Employee_No";
}
