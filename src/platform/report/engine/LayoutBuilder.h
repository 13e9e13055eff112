#pragma once

#include <QDate>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/report/engine/PageLayout.h"
#include "platform/report/engine/ReportDefinition.h"
#include "platform/report/engine/ReportLayout.h"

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
  // A subreport placed in a band, laid out for the row within a width: see
  // LayoutBuilder::Compute.
  std::function<PageLayout(const QString& name, int row, double width)> subreport;
};

// A layout laid out a piece at a time whose pages, once all are done, can be
// taken out whole, so that what it was laid out from can go.
class PiecewiseLayout : public PageSource {
 public:
  // The whole layout once Done(); the source keeps none of it.
  virtual PageLayout TakeLayout() = 0;
  // A finished page's items, moved out (the page is left empty) or put back.
  virtual LayoutPage TakePage(int index) = 0;
  virtual void PutPage(int index, LayoutPage page) = 0;
};

// Lays a banded report's rows out on pages (see docs/report-format.md).
class LayoutBuilder {
 public:
  // Parses the definition's band formulas; throws formula::FormulaError.
  explicit LayoutBuilder(const ReportDefinition& definition);
  ~LayoutBuilder();

  // Every formula the layout evaluates, for checking its fields against the data.
  std::vector<const formula::Expression*> Expressions() const;
  // On pages as the definition sets them up; or, given a width, as one page
  // of that width without margins, page bands or page breaks, as tall as its
  // bands (a subreport in a band), with {Page} and {Pages} left for the
  // report around it to fill in.
  PageLayout Compute(LayoutRows rows, std::optional<double> width = std::nullopt) const;
  // On pages as the definition sets them up, a piece at a time as they are
  // asked for; the builder must outlive the source.
  std::unique_ptr<PiecewiseLayout> ComputeByPieces(LayoutRows rows) const;

 private:
  struct Parsed;
  const ReportDefinition& definition_;
  std::unique_ptr<Parsed> parsed_;
};

}  // namespace report
