#pragma once

#include <optional>
#include <vector>

#include "platform/report/engine/LayoutBuilder.h"
#include "platform/report/engine/ParsedBands.h"

namespace report {

// Evaluates the bands on their rows and places them on pages: see
// LayoutBuilder::Compute.
PageLayout Paginate(const ReportDefinition& definition, const std::vector<ParsedBand>& bands,
                    const std::vector<formula::ExpressionPtr>& totals, const LayoutRows& rows, std::optional<double> width);

}  // namespace report
