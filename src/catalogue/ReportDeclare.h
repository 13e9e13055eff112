#pragma once

#include <optional>

#include "platform/report/engine/ReportDocument.h"

// The report that the latest request opened, shared by the whole program:
// the viewer prints it and the launcher passes parameters to it. A request
// whose file could not be opened leaves it without a report.
namespace ReportDeclare {

std::optional<report::ReportDocument>& CurrentReport();

// The current report; throws report::ReportError when the latest request
// opened none, so that an operation on it fails as any other would.
report::ReportDocument& OpenedReport();

}  // namespace ReportDeclare
