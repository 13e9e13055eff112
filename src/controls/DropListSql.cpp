/*
 * Text work on the drop-down list's query. FindWords walks the Jet tokenizer's tokens, adding each
 * token's leading blanks and text to recover character offsets, and tracks parenthesis depth so
 * only top-level keywords match; TableField and FilteredQuery use it to find FROM, AS, WHERE and
 * ORDER BY. TableField and NextWidth consume their in-out string piece by piece, and a missing
 * separator raises ControlError through InvalidCall.
 */
#include "controls/DropListSql.h"

#include <QStringList>
#include <algorithm>

#include "foundation/Quoting.h"
#include "foundation/TrimBlanks.h"
#include "platform/db/JetTokenizer.h"
#include "platform/forms/ControlError.h"

namespace Report::DropListSql {
namespace {

using db::jet::Token;

[[noreturn]] void InvalidCall() {
  throw forms::ControlError(forms::errInvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"));
}

// The text before a separator's position; a separator that is missing (-1)
// makes the call invalid.
QString Before(const QString& text, qsizetype position) {
  if (position < 0) InvalidCall();
  return text.left(position);
}

// The text from the 1-based position on.
QString From(const QString& text, qsizetype position) { return text.mid(position - 1); }

// The text up to and including the first comma; "" without one.
QString ThroughComma(const QString& text) { return text.left(text.indexOf(',') + 1); }

QString WithoutTrailingBlanks(QString text) {
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
  return text;
}

}  // namespace

qsizetype FindWords(const QString& sql, std::initializer_list<const char*> words) {
  QString trailing;
  const std::vector<Token> tokens = db::jet::Tokenize(sql, &trailing);
  const std::vector<const char*> wanted(words);
  qsizetype position = 0;
  int depth = 0;
  for (size_t i = 0; i < tokens.size(); ++i) {
    position += tokens[i].leading.size();
    const qsizetype start = position;
    position += tokens[i].text.size();
    if (tokens[i].IsSymbol("(")) ++depth;
    // Clamped at zero so a stray ")" cannot leave the keywords after it looking nested.
    if (tokens[i].IsSymbol(")")) depth = std::max(depth - 1, 0);
    if (depth != 0 || i + wanted.size() > tokens.size()) continue;
    // For {"ORDER", "BY"} in "SELECT A FROM T ORDER BY A" this returns 16, the offset of ORDER.
    const bool found = std::equal(wanted.begin(), wanted.end(), tokens.begin() + static_cast<std::ptrdiff_t>(i),
                                  [](const char* word, const Token& token) { return token.IsWord(word); });
    if (found) return start;
  }
  return -1;
}

// Each expression is read up to the next comma; a FORMAT or an IIF, whose
// arguments hold commas too, is joined up again from the pieces.
QString TableField(QString& sql, int whichField, int columnCount) {
  if (sql.size() < 8) InvalidCall();
  // Drops the first seven characters and the last one; with fewer than eight characters the length
  // would be negative.
  sql = sql.mid(7, sql.size() - 8);
  QString expression;
  for (int i = 1; i <= whichField; ++i) {
    if (i == columnCount) {
      expression = Before(sql, FindWords(sql, {"FROM"}));
      break;
    }
    expression = Before(sql, sql.indexOf(','));
    if (expression.contains(QLatin1String("FORMAT"))) {
      // From is 1-based, so size + 3 skips the piece, its comma and one blank. For "FORMAT(D, 'x')
      // AS A, B" the piece is "FORMAT(D" and the rejoined expression is "FORMAT(D, 'x') AS A".
      const QString rest = From(sql, expression.size() + 3);
      expression = ThroughComma(sql) + ' ' + Before(rest, rest.indexOf(','));
    } else if (expression.contains(QLatin1String("IIF"))) {
      QString rest = From(sql, expression.size() + 3);
      const QString second = ThroughComma(rest);
      rest = From(rest, second.size() + 2);
      expression = ThroughComma(sql) + second + ThroughComma(rest);
    }
    sql = From(sql, expression.size() + 3);
  }
  const qsizetype alias = FindWords(expression, {"AS"});
  if (alias >= 0) expression = expression.left(alias);
  return SystemFunction::TrimBlanks(expression);
}

QString NextWidth(QString& widths, int col) {
  // Each call past the first drops only one item, so callers must go through the columns in order
  // on the same string: "1200;3500;" gives "1200" for col 1, then "3500" for col 2.
  if (col > 1) widths = widths.mid(widths.indexOf(';') + 1);
  if (widths.isEmpty()) return QString();
  return Before(widths, widths.indexOf(';'));
}

QString FilteredQuery(const QString& storedSql, const std::vector<FilterTerm>& terms) {
  if (terms.empty()) return storedSql;
  QStringList conditions;
  for (const FilterTerm& term : terms) {
    QString quoted = term.text;
    SystemFunction::DoubleApostrophe(quoted);
    conditions << term.expression + QStringLiteral(" LIKE '") + quoted + QStringLiteral("%'");
  }
  const QString joined = conditions.join(QStringLiteral(" AND "));
  // Only a top-level WHERE counts, so a query whose only WHERE sits inside a parenthesised
  // subquery still gets a WHERE added.
  const QString condition =
      (FindWords(storedSql, {"WHERE"}) < 0 ? QStringLiteral("WHERE ") : QStringLiteral("AND ")) + joined;
  const qsizetype orderBy = FindWords(storedSql, {"ORDER", "BY"});
  // For "SELECT * FROM T ORDER BY A" and the term (N, "ab") the result is "SELECT * FROM T WHERE N
  // LIKE 'ab%' ORDER BY A".
  if (orderBy >= 0)
    return WithoutTrailingBlanks(storedSql.left(orderBy)) + ' ' + condition + ' ' + storedSql.mid(orderBy);
  QString query = WithoutTrailingBlanks(storedSql);
  if (query.endsWith(';')) query.chop(1);
  return query + ' ' + condition;
}

}  // namespace Report::DropListSql
