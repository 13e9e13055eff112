#pragma once

#include <QString>
#include <optional>

namespace report {

// The Jet query with the condition added to its outermost WHERE (or a WHERE
// added before GROUP BY, HAVING, ORDER BY or the end); nothing for a UNION,
// where one WHERE would not cover every part.
std::optional<QString> WithCondition(const QString& query, const QString& condition);

}  // namespace report
