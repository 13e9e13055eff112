#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "platform/report/formula/Expression.h"

namespace report::formula {

// A report's parameters and formula fields, as its formulas see them.
class Definitions {
 public:
  virtual ~Definitions() = default;
  // The parameter's value: a QVariantList for a multi-value parameter, an
  // invalid QVariant for Null; nothing when the report has no such parameter.
  virtual std::optional<QVariant> ParameterValue(const QString& name) const = 0;
  // The parsed expression of the formula field; nullptr when there is none.
  virtual ExpressionPtr FormulaField(const QString& name) const = 0;
};

// One record of the report's data.
class Row {
 public:
  virtual ~Row() = default;
  // The field's value (an invalid QVariant for Null); nothing when the data
  // has no such field.
  virtual std::optional<QVariant> FieldValue(const QString& table, const QString& column) const = 0;
  // The value of a field expression; a row may keep where it found the
  // field in the expression.
  virtual std::optional<QVariant> FieldOf(const Expression& field) const { return FieldValue(field.table, field.name); }
};

}  // namespace report::formula
