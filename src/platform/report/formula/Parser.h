#pragma once

#include <QString>

#include "platform/report/formula/Expression.h"

namespace report::formula {

// Reads a formula into its expression tree. Keywords (and, or, not, in, to,
// like) and function names are read without regard to case. Throws
// FormulaError naming the position and what was expected there.
ExpressionPtr Parse(const QString& formula);

}  // namespace report::formula
