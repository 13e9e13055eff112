#pragma once

#include <QDate>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "platform/report/engine/PageLayout.h"
#include "platform/report/engine/ReportDefinition.h"

namespace report {

// The rows a banded report prints, in print order, as the content builder
// grouped and sorted them.
struct LayoutRows {
  std::vector<int> rows;  // data rows
  // Per position: the outermost group level whose key differs from the
  // previous row's (0 for the first row), or the number of groups when none does.
  std::vector<int> groupChange;
  std::function<QVariant(const formula::Expression&, int row)> value;  // row -1 is the empty row
  QDate printDate;
};

// Lays a banded report's rows out on pages (see docs/report-format.md).
class LayoutBuilder {
 public:
  // Parses the definition's band formulas; throws formula::FormulaError.
  explicit LayoutBuilder(const ReportDefinition& definition);
  ~LayoutBuilder();

  // Every formula the layout evaluates, for checking its fields against the data.
  std::vector<const formula::Expression*> Expressions() const;
  PageLayout Compute(const LayoutRows& rows) const;

 private:
  struct Parsed;
  const ReportDefinition& definition_;
  std::unique_ptr<Parsed> parsed_;
};

}  // namespace report
