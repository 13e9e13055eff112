/*
 * Turns a selection formula into a Jet condition and splices a condition into a query's outermost
 * WHERE. WithCondition scans the query's tokens once to find, outside parentheses, the first WHERE
 * and the first token that ends that clause. It then rebuilds the text around those two positions.
 */
#include "platform/report/engine/QueryCondition.h"

#include <vector>

#include "platform/db/JetTokenizer.h"
#include "platform/report/formula/JetCondition.h"
#include "platform/report/formula/Parser.h"

namespace report {
namespace {

// A formula that declares nothing of its own.
class NoDefinitions : public formula::Definitions {
 public:
  // Answers no value for any parameter and no expression for any formula field.
  std::optional<QVariant> ParameterValue(const QString&) const override { return std::nullopt; }
  formula::ExpressionPtr FormulaField(const QString&) const override { return nullptr; }
};

}  // namespace

std::optional<QString> SelectionCondition(const QString& formula) {
  return formula::JetCondition(*formula::Parse(formula), NoDefinitions());
}

std::optional<QString> WithCondition(const QString& query, const QString& condition) {
  QString trailing;
  const std::vector<db::jet::Token> tokens = db::jet::Tokenize(query, &trailing);
  int depth = 0;
  std::optional<size_t> where;
  std::optional<size_t> clauseEnd;  // the token that ends the WHERE clause or where one goes
  for (size_t i = 0; i < tokens.size(); ++i) {
    const db::jet::Token& token = tokens[i];
    if (token.IsSymbol("(")) ++depth;
    if (token.IsSymbol(")")) --depth;
    // Keywords inside subqueries or function calls are skipped, so only tokens at depth 0 count.
    if (depth != 0) continue;
    if (token.IsWord("UNION")) return std::nullopt;
    if (token.IsWord("WHERE") && !where) where = i;
    const bool ends = token.IsWord("GROUP") || token.IsWord("HAVING") || token.IsWord("ORDER") || token.IsSymbol(";");
    if (ends && !clauseEnd) clauseEnd = i;
  }
  QString out;
  for (size_t i = 0; i < tokens.size(); ++i) {
    // Example: "WHERE a=1 OR b=2 ORDER BY x" becomes "WHERE (a=1 OR b=2) AND (c) ORDER BY x", and
    // the brackets keep the OR from binding to the added AND.
    if (clauseEnd && i == *clauseEnd) out += where ? QStringLiteral(")") : QStringLiteral(" WHERE (") + condition + QStringLiteral(")");
    if (clauseEnd && i == *clauseEnd && where) out += QStringLiteral(" AND (") + condition + QStringLiteral(")");
    out += tokens[i].leading + tokens[i].text;
    if (where && i == *where) out += QStringLiteral(" (");
  }
  // With no ending token the clause runs to the end, so the bracket opened after WHERE is closed
  // here, or a new WHERE is appended.
  if (!clauseEnd) {
    out += where ? QStringLiteral(") AND (") + condition + QStringLiteral(")")
                 : QStringLiteral(" WHERE (") + condition + QStringLiteral(")");
  }
  // The text that Tokenize leaves after the last token follows the condition.
  return out + trailing;
}

}  // namespace report
