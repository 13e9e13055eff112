/*
 * Parses each formula of a report definition once, when the builder is made: each total's value
 * and grouping key, each band's suppress condition and each element's formula parts. The parsed
 * trees go into Parsed, which Compute and ComputeByPieces hand to the paginator for every layout.
 * Parsed holds pointers into the definition's bands and elements, and the builder keeps a
 * reference to the definition, so the definition must stay alive and unchanged while the builder
 * is in use.
 */
#include "platform/report/engine/LayoutBuilder.h"

#include "platform/report/engine/FigureLines.h"
#include "platform/report/engine/Paginator.h"
#include "platform/report/engine/TextMeasure.h"
#include "platform/report/formula/Parser.h"

namespace report {

using formula::ExpressionPtr;

// Totals are kept in the definition's order, so a part's total index also indexes
// definition.totals.
struct LayoutBuilder::Parsed {
  std::vector<ParsedBand> bands;
  std::vector<ParsedTotal> totals;
};

LayoutBuilder::LayoutBuilder(const ReportDefinition& definition)
    : definition_(definition), parsed_(std::make_unique<Parsed>()) {
  for (const TotalDefinition& total : definition.totals) {
    // An empty by gives a null key: the total has no grouping expression.
    parsed_->totals.push_back(
        {formula::Parse(total.expression), total.by.isEmpty() ? nullptr : formula::Parse(total.by)});
  }
  // One measure serves every element's check below.
  TextMeasure measure;
  for (const BandDefinition& band : definition.bands) {
    ParsedBand parsed{&band, band.suppress.isEmpty() ? nullptr : formula::Parse(band.suppress), {}};
    for (const ElementDefinition& element : band.elements) {
      ParsedElement parsedElement{&element, {},
                                  std::make_shared<const ItemStyle>(ItemStyle{element.font, element.alignment, element.pen,
                                                                              element.fill, element.format,
                                                                              element.heading})};
      for (const TextPart& part : SplitText(element.content)) {
        ParsedPart parsedPart{part.kind, part.text, nullptr, 0};
        if (part.kind == TextPart::Kind::Formula) parsedPart.formula = formula::Parse(part.text);
        // The index starts at 0 and moves to the first total whose name matches, ignoring case: a
        // part "sum" finds a total named "Sum".
        if (part.kind == TextPart::Kind::Total) {
          while (definition.totals[parsedPart.total].name.compare(part.text, Qt::CaseInsensitive) != 0) ++parsedPart.total;
        }
        parsedElement.parts.push_back(std::move(parsedPart));
      }
      // Page headers and footers are fixed in height; only the other bands can grow.
      const bool grows = band.kind != BandKind::PageHeader && band.kind != BandKind::PageFooter;
      // A row figure is a field in a growing band, not set to grow, whose whole content is one
      // formula; only such fields measure how far they keep clear below.
      parsedElement.rowFigure = grows && element.kind == ElementKind::Field && !element.grow &&
                                parsedElement.parts.size() == 1 && parsedElement.parts[0].kind == TextPart::Kind::Formula;
      if (parsedElement.rowFigure) parsedElement.keepsClearBelow = FigureKeepsClearBelow(element, band, measure);
      parsed.elements.push_back(std::move(parsedElement));
    }
    parsed_->bands.push_back(std::move(parsed));
  }
}

LayoutBuilder::~LayoutBuilder() = default;

// Lists each total's value and then its key, then each band's suppress condition and its parts'
// formulas in order; the pointers stay valid only while the builder lives.
std::vector<const formula::Expression*> LayoutBuilder::Expressions() const {
  std::vector<const formula::Expression*> expressions;
  for (const ParsedTotal& total : parsed_->totals) {
    expressions.push_back(total.value.get());
    if (total.by) expressions.push_back(total.by.get());
  }
  for (const ParsedBand& band : parsed_->bands) {
    if (band.suppress) expressions.push_back(band.suppress.get());
    for (const ParsedElement& element : band.elements) {
      for (const ParsedPart& part : element.parts) {
        if (part.formula) expressions.push_back(part.formula.get());
      }
    }
  }
  return expressions;
}

PageLayout LayoutBuilder::Compute(LayoutRows rows, std::optional<double> width) const {
  return Paginate(definition_, parsed_->bands, parsed_->totals, std::move(rows), width);
}

std::unique_ptr<PiecewiseLayout> LayoutBuilder::ComputeByPieces(LayoutRows rows) const {
  return PaginateByPieces(definition_, parsed_->bands, parsed_->totals, std::move(rows));
}

}  // namespace report
