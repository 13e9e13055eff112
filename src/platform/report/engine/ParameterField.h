#pragma once

#include <QString>
#include <QVariant>
#include <utility>

#include "platform/report/engine/ReportDefinition.h"

namespace report {

// A parameter of a report, addressed by its position in the definition file.
// Values (nearly always texts) are read as the parameter's type when set; a
// text that is no number or date for such a parameter is a ReportError.
class ParameterField {
 public:
  explicit ParameterField(ParameterDefinition definition) : definition_(std::move(definition)) {}

  const QString& Name() const { return definition_.name; }
  const ParameterDefinition& Definition() const { return definition_; }

  // Replaces the values with this one; a Null value is a value given (it
  // prints empty).
  void SetValue(const QVariant& value);
  // Adds a value to a multi-value parameter; replaces the value of another.
  void AddValue(const QVariant& value);
  void ClearValues() {
    values_.clear();
    given_ = false;
  }

  // A QVariantList for a multi-value parameter; the value, or an invalid
  // QVariant (Null) when none was set, for another.
  QVariant Value() const;
  // Whether the report's caller set the parameter, to Null or to a value.
  bool Given() const { return given_; }

 private:
  QVariant Typed(const QVariant& value) const;

  ParameterDefinition definition_;
  QVariantList values_;
  bool given_ = false;
};

}  // namespace report
