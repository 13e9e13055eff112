#pragma once

#include <QString>
#include <optional>

#include "platform/report/formula/Expression.h"
#include "platform/report/formula/Sources.h"

namespace report::formula {

// The Jet SQL condition that selects the same rows as the selection formula,
// with the parameters' current values written in as literals and formula
// fields written out; nothing when some part has no such condition (text +,
// a like pattern holding % or _, a pattern or format that is no literal, a
// true/false parameter), and the caller then filters row by row. Fields
// become [Table].[Column]. Throws FormulaError for an unknown parameter or
// formula field and for formula fields that refer to themselves.
std::optional<QString> JetCondition(const Expression& selection, const Definitions& definitions);

}  // namespace report::formula
