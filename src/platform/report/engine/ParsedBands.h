#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/report/engine/BandDefinition.h"
#include "platform/report/engine/BandParser.h"
#include "platform/report/engine/PageLayout.h"
#include "platform/report/formula/Expression.h"

// A banded layout's bands with their formulas parsed, as the layout builder
// hands them to the paginator.
namespace report {

struct ParsedPart {
  TextPart::Kind kind;
  QString literal;
  formula::ExpressionPtr formula;
  size_t total = 0;
};

struct ParsedElement {
  const ElementDefinition* definition;
  std::vector<ParsedPart> parts;
  std::shared_ptr<const ItemStyle> style;  // the definition's look, for its items
  // A figure of a row (a field of one formula in a band that grows), which
  // wraps onto further lines of its row rather than be set under the
  // smallest readable size; and how large it may be and never wrap.
  bool rowFigure = false;
  double keepsClearBelow = 0;
};

struct ParsedBand {
  const BandDefinition* definition;
  formula::ExpressionPtr suppress;
  std::vector<ParsedElement> elements;
};

struct ParsedTotal {
  formula::ExpressionPtr value;
  formula::ExpressionPtr by;  // null when each row's value is a figure of its own
};

}  // namespace report
