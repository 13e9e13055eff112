#pragma once

#include "platform/report/formula/Expression.h"
#include "platform/report/formula/Sources.h"

namespace report::formula {

// The expression as it evaluates on every row of one computation, with the
// report's parameters as they stand: each parameter, and each part made of
// parameters and literals alone, becomes its value; each formula field is
// written out in place, so that no name is looked up on each row; an IIf
// whose condition is then known becomes the value it chooses. A part that
// does not evaluate (an unknown name, values of the wrong kind, a formula
// field that refers to itself) stays as it stands, to fail on the rows as
// before: every row evaluates to the same value, or the same error, either
// way. The parameters must not change while it is in use.
ExpressionPtr Folded(const Expression& expression, const Definitions& definitions);

}  // namespace report::formula
