#pragma once

#include <QString>
#include <optional>

namespace report {

// The Jet query with the condition added to its outermost WHERE (or a WHERE
// added before GROUP BY, HAVING, ORDER BY or the end); nothing for a UNION,
// where one WHERE would not cover every part.
std::optional<QString> WithCondition(const QString& query, const QString& condition);

// The condition a selection formula of fields and literals (no parameter,
// no formula field) puts into the query that a report reads, as the report
// writes it there: a Null of the data beside a text reads as the blank
// text, so SQL written from it selects the rows the formula selects.
// Nothing when the formula has no SQL form; throws
// formula::FormulaError for a formula that does not parse or names a
// parameter or a formula field.
std::optional<QString> SelectionCondition(const QString& formula);

}  // namespace report
