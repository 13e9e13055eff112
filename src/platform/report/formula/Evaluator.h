#pragma once

#include <QVariant>

#include "platform/report/formula/Expression.h"
#include "platform/report/formula/Sources.h"

namespace report::formula {

// The value of an expression for one row. Comparisons with Null give Null
// (but a Null of the data beside a text is the blank text: Comparisons.h), and
// not, and, or treat Null as unknown, as the database does. Throws
// FormulaError for an unknown field, parameter or formula field, values of the
// wrong kind, and formula fields that refer to themselves.
QVariant Evaluate(const Expression& expression, const Definitions& definitions, const Row& row);

// Whether a record-selection formula selects the row: only true selects.
bool Selects(const Expression& selection, const Definitions& definitions, const Row& row);

}  // namespace report::formula
