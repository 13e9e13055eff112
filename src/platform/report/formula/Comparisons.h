#pragma once

#include <QVariant>
#include <QVariantList>
#include <optional>

#include "platform/report/formula/Expression.h"
#include "platform/report/formula/Sources.h"

namespace report::formula {

// The comparisons of the language, shared by evaluation and by the
// translation into the database's condition, so that a row is selected alike
// both ways.
//
// A Null read from the data (a field, or a formula field that is a field)
// beside a text is the blank text: a row without a code (a business unit, a
// project) is the blank code's, in a selection as in a group, as the lists
// that offer the codes and the copies of the payroll take it. Choosing the
// blank code chooses the rows with a Null code too, and "not this code" keeps
// them. Any other Null compares as unknown.

// Whether the expression reads a value of the data as it stands.
bool ReadsData(const Expression& e, const Definitions& definitions);

// The value as it is compared beside other: the blank text for a Null of the
// data beside a text, else the value itself.
QVariant Compared(const QVariant& value, bool readsData, const QVariant& other);

// Whether left comparison right holds; unknown when either side is Null
// (after the rule above). Throws FormulaError for values that cannot be
// compared.
std::optional<bool> Holds(Comparison comparison, const QVariant& left, bool leftReadsData, const QVariant& right,
                          bool rightReadsData, int position);

// Whether the value is one of the list: unknown when it is Null (after the
// rule above, beside each item) or matches nothing and the list holds a Null.
std::optional<bool> IsMember(const QVariant& value, bool readsData, const QVariantList& list, int position);

}  // namespace report::formula
