#pragma once

#include "platform/report/engine/ReportContent.h"

namespace db {
class Connection;
}

namespace report {

class ReportDocument;

// Computes the document's content: see ReportDocument::Compute.
ReportContent BuildContent(const ReportDocument& document, db::Connection* connection);
// A banded subreport laid out within a width, as tall as its bands: see LayoutBuilder::Compute.
PageLayout LayoutInWidth(const ReportDocument& document, db::Connection* connection, double width);

}  // namespace report
