#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/report/engine/LayoutBuilder.h"
#include "platform/report/engine/ParsedBands.h"
#include "platform/report/engine/ReportLayout.h"

namespace report {

// Evaluates the bands on their rows and places them on pages: see
// LayoutBuilder::Compute.
PageLayout Paginate(const ReportDefinition& definition, const std::vector<ParsedBand>& bands,
                    const std::vector<ParsedTotal>& totals, LayoutRows rows, std::optional<double> width);

// The same on pages as the definition sets them up, a piece at a time as
// they are asked for. Throws formula::FormulaError as it lays out; the
// definition, bands and totals must outlive it.
std::unique_ptr<PiecewiseLayout> PaginateByPieces(const ReportDefinition& definition, const std::vector<ParsedBand>& bands,
                                                  const std::vector<ParsedTotal>& totals, LayoutRows rows);

}  // namespace report
