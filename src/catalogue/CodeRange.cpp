#include "catalogue/CodeRange.h"

#include "platform/db/SqlText.h"

namespace DataStep {
namespace {

// The bounds a parameter screen's code range starts with.
const QString kFirstCode = QStringLiteral("00000000");
const QString kLastCode = QStringLiteral("ZZZZZZZZ");

}  // namespace

QString CodeRangeSql(const QString& column, const QString& from, const QString& to) {
  QString condition;
  if (from != kFirstCode) condition += " AND " + column + " >= " + db::SqlLiteral(from);
  if (to != kLastCode) condition += " AND " + column + " <= " + db::SqlLiteral(to);
  return condition;
}

QString CodeRangeFormula(const QString& field, const QString& fromParameter, const QString& toParameter,
                         const QString& from, const QString& to) {
  QString terms;
  if (from != kFirstCode) terms += " and " + field + " >= " + fromParameter;
  if (to != kLastCode) terms += " and " + field + " <= " + toParameter;
  return terms;
}

}  // namespace DataStep
