#include "catalogue/CodeRange.h"

#include "platform/db/SqlText.h"

namespace DataStep {
namespace {

// The bounds a parameter screen's code range starts with.
const QString kFirstCode = QStringLiteral("00000000");
const QString kLastCode = QStringLiteral("ZZZZZZZZ");

}  // namespace

QString CodeRangeSql(const QString& column, const QString& from, const QString& to) {
  // A row without a code compares as the blank code, as the report's
  // formula compares it.
  const QString code = "Nz(" + column + ", '')";
  QString condition;
  if (from != kFirstCode) condition += " AND " + code + " >= " + db::SqlLiteral(from);
  if (to != kLastCode) condition += " AND " + code + " <= " + db::SqlLiteral(to);
  return condition;
}

}  // namespace DataStep
