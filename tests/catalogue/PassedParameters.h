#pragma once

#include <QVariant>
#include <string>
#include <vector>

#include "catalogue/ReportDeclare.h"

using Parameters = std::vector<std::string>;
inline const std::string kNoValue = "(no value)";

// The values of the parameters of the report a request opened, by position;
// several values of one position joined by "|".
inline Parameters PassedParameters() {
  Parameters values;
  auto& report = ReportDeclare::CurrentReport();
  if (!report) return values;
  for (const report::ParameterField& parameter : report->Parameters()) {
    const QVariant value = parameter.Value();
    if (value.typeId() == QMetaType::QVariantList)
      values.push_back(value.toList().isEmpty() ? kNoValue : value.toStringList().join(QLatin1Char('|')).toStdString());
    else
      values.push_back(value.isValid() ? value.toString().toStdString() : kNoValue);
  }
  return values;
}
