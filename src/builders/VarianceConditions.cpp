/*
 * Parses and writes the variance field list's condition texts. ComparisonOf turns a row's
 * condition into an operator and an amount in ringgit, which Holds tests against a figure in sen
 * and Sql writes into a query. CodesText writes the chosen-codes text that a detail row keeps, and
 * CodesOf reads it back.
 */
#include "builders/VarianceConditions.h"

#include "diskfiles/ShownValue.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"

namespace VarianceConditions {
namespace {

const QString kGroup = QStringLiteral("GROUP");
const QString kAndGroup = QStringLiteral(" AND GROUP");
const QStringList kOperators = {">", ">=", "<", "<=", "="};

}  // namespace

bool Comparison::Holds(qint64 sen) const {
  // Sen become ringgit before comparing: 12345 sen is 123.45, which holds for "> 100".
  const double value = static_cast<double>(sen) / 100.0;
  if (op == QLatin1String(">")) return value > amount;
  if (op == QLatin1String(">=")) return value >= amount;
  if (op == QLatin1String("<")) return value < amount;
  if (op == QLatin1String("<=")) return value <= amount;
  // Anything not matched above is compared as "="; ComparisonOf hands on only the five operators.
  return value == amount;
}

QString Comparison::Sql(const QString& senExpression) const {
  // Seventeen significant digits write the double, so the SQL compares with the same amount that
  // Holds does.
  return '(' + senExpression + ") / 100.0 " + op + ' ' + QString::number(amount, 'g', 17);
}

bool IsGroup(const QString& condition) { return condition.contains(kGroup); }

std::optional<Comparison> ComparisonOf(const QString& condition, const QString& fieldDescription) {
  QString text = condition;
  // ">= 150.50 AND GROUP" becomes ">= 150.50", which gives the operator ">=" and the amount 150.5.
  if (text.endsWith(kAndGroup)) text.chop(kAndGroup.size());
  if (text.isEmpty() || text == kGroup) return std::nullopt;
  const qsizetype blank = text.indexOf(' ');
  const QString op = text.left(blank);
  bool number = false;
  // Without a blank, left(-1) is the whole text and number stays false, so the condition is
  // refused.
  const double amount = blank < 0 ? 0 : text.mid(blank + 1).trimmed().toDouble(&number);
  if (!kOperators.contains(op) || !number)
    throw db::DbError(QStringLiteral("The condition %1 of the field %2 is not an operator (>, >=, <, <= "
                                     "or =) followed by an amount.")
                          .arg(diskfiles::QuotedValue(condition), diskfiles::QuotedValue(fieldDescription)));
  return Comparison{op, amount};
}

QString CodesText(const QStringList& codes) {
  if (codes.isEmpty()) return {};
  QStringList literals;
  for (const QString& code : codes) literals << db::SqlLiteral(code);
  return " IN(" + literals.join(", ") + ")";
}

QStringList CodesOf(const QString& codesText) {
  QStringList codes;
  const QString prefix = QStringLiteral(" IN(");
  if (!codesText.startsWith(prefix)) return codes;
  qsizetype at = prefix.size();
  // Each literal: an apostrophe, the code with its apostrophes doubled, an apostrophe.
  while (at < codesText.size() && codesText[at] == '\'') {
    QString code;
    qsizetype next = at + 1;
    for (; next < codesText.size(); ++next) {
      if (codesText[next] != '\'') {
        code += codesText[next];
      } else if (next + 1 < codesText.size() && codesText[next + 1] == '\'') {
        code += '\'';
        ++next;
      } else {
        break;
      }
    }
    codes << code;
    at = next + 1;
    if (codesText.mid(at, 2) == QLatin1String(", ")) at += 2;
  }
  return codes;
}

}  // namespace VarianceConditions
