#pragma once

#include <QString>
#include <vector>

#include "platform/report/engine/BandDefinition.h"

// Reads the values of a banded layout's keywords (see docs/report-format.md).
// Each throws LayoutSyntaxError saying what was expected, or the formula
// parser's FormulaError; the definition reader adds the file and line.
namespace report {

struct LayoutSyntaxError {
  QString expected;
};

PageSetup ParsePage(const QString& value);
BandDefinition ParseBand(const QString& value);
// groups: how many groups the report has declared so far.
TotalDefinition ParseTotal(const QString& value, int groups);
// kind is "text", "field", "line", "box" or "subreport" (its rectangle and
// name, without the link); totals are those a {#Name} may name.
ElementDefinition ParseElement(const QString& kind, const QString& value, const std::vector<TotalDefinition>& totals);

// The parts of an element's text: literal texts between {...} parts.
struct TextPart {
  enum class Kind { Literal, Formula, Total, Page, Pages, PrintDate };
  Kind kind;
  QString text;  // Literal: the text; Formula: "{...}"; Total: the total's name
};
// Splits a text into its parts; throws LayoutSyntaxError for a "{" without "}".
std::vector<TextPart> SplitText(const QString& text);

}  // namespace report
