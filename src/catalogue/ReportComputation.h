#pragma once

#include <QString>
#include <optional>

#include "platform/report/engine/ReportContent.h"

namespace report {
class ReportDocument;
}

// A report computed for showing, printing or export, or why it could not be.
struct ComputedReport {
  std::optional<report::ReportContent> content;
  QString failure;  // the line the viewer shows when there is no content
};

// Asks the user for every parameter that the report's caller did not set
// (with the parameter's prompt, else its name), then reads and lays out the
// rows. A parameter the user leaves empty, a field the data lacks or a
// query the database refuses gives no content and says why; a stored amount
// that is no amount is named by employee, payslip and column.
ComputedReport ComputeReport(report::ReportDocument& report);
