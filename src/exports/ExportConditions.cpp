/*
 * Turns an ExportRequest into SQL filter text and converts its typed pay dates. NamesOf picks one
 * of two static sets of column names, so Condition writes the same tests against either the source
 * view or the work table. The returned text is a run of " AND " clauses meant to follow an
 * existing WHERE. IsoDate and StoredPayDates read the pay-date boxes as dd-MM-yyyy. StoredPayDates
 * pushes the end forward by one day, so the range includes its start and excludes its end.
 */
#include "exports/ExportConditions.h"

#include <QDate>
#include <QStringList>

#include "foundation/UnitsWithoutRow.h"
#include "platform/db/SqlText.h"

namespace ExportConditions {
namespace {

struct ColumnNames {
  QString payDate, businessUnit, employeeNo, projectCode, payMode;
};

const ColumnNames& NamesOf(Names names) {
  static const ColumnNames view{"s.\"Pay_Date\"", "s.\"Business_Unit\"", "s.\"Employee_No\"",
                                "s.\"Project_Code\"", "s.\"Pay_Mode\""};
  static const ColumnNames work{"\"Pay Date\"", "\"Business Unit\"", "\"Employee No\"", "\"Project Code\"",
                                "\"Pay Mode\""};
  // Both sets are static and built once; any value other than kSourceView gets the work table's
  // quoted names.
  return names == Names::kSourceView ? view : work;
}

QString LiteralList(const QStringList& texts) {
  QStringList literals;
  // An empty list yields an empty string; Condition calls this only for a non-empty list.
  for (const QString& text : texts) literals << db::SqlLiteral(text);
  return literals.join(", ");
}

bool BothGiven(const QString& from, const QString& to) {
  // Ends made only of blanks count as not given.
  return !from.trimmed().isEmpty() && !to.trimmed().isEmpty();
}

}  // namespace

std::optional<QString> IsoDate(const QString& dayMonthYear) {
  const QDate date = QDate::fromString(dayMonthYear.trimmed(), QStringLiteral("dd-MM-yyyy"));
  if (!date.isValid()) return std::nullopt;
  return date.toString(QStringLiteral("yyyy-MM-dd"));
}

std::optional<StoredRange> StoredPayDates(const ExportRequest& request) {
  const QString typed = QStringLiteral("dd-MM-yyyy");
  const QDate from = QDate::fromString(request.payDateFrom.trimmed(), typed);
  const QDate to = QDate::fromString(request.payDateTo.trimmed(), typed);
  if (!from.isValid() || !to.isValid()) return std::nullopt;
  const QString stored = QStringLiteral("yyyy-MM-dd");
  // A last day of 31-12-2024 gives until 2025-01-01, so every stored 2024-12-31 falls before the
  // excluded end.
  return StoredRange{from.toString(stored), to.addDays(1).toString(stored)};
}

QString Condition(const ExportRequest& request, Names names) {
  const ColumnNames& n = NamesOf(names);
  // The stored "dd-mm-yyyy" rearranged as "yyyy-mm-dd", so that text order is
  // calendar order.
  const QString payDate =
      "substr(" + n.payDate + ", -4) || '-' || substr(" + n.payDate + ", 4, 2) || '-' || substr(" + n.payDate + ", 1, 2)";
  // value_or("") turns a box that holds no date into an empty literal.
  QString condition = " AND " + payDate + " BETWEEN " + db::SqlLiteral(IsoDate(request.payDateFrom).value_or("")) +
                      " AND " + db::SqlLiteral(IsoDate(request.payDateTo).value_or(""));
  condition += " AND " + SystemFunction::ChosenCodesCondition(n.businessUnit, request.businessUnits);
  // A range given at both ends takes precedence over ticked employees; with neither, no employee
  // test is added.
  if (BothGiven(request.employeeFrom, request.employeeTo))
    condition += " AND " + n.employeeNo + " BETWEEN " + db::SqlLiteral(request.employeeFrom) + " AND " +
                 db::SqlLiteral(request.employeeTo);
  else if (!request.employees.isEmpty())
    condition += " AND " + n.employeeNo + " IN (" + LiteralList(request.employees) + ")";
  if (BothGiven(request.projectFrom, request.projectTo))
    condition += " AND " + n.projectCode + " BETWEEN " + db::SqlLiteral(request.projectFrom) + " AND " +
                 db::SqlLiteral(request.projectTo);
  if (!request.payMode.trimmed().isEmpty()) condition += " AND " + n.payMode + " = " + db::SqlLiteral(request.payMode);
  return condition;
}

}  // namespace ExportConditions
