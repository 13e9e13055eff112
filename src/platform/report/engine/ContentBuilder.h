#pragma once

#include "platform/report/engine/ReportContent.h"

namespace db {
class Connection;
}

namespace report {

class ReportDocument;

// Computes the document's content: see ReportDocument::Compute.
ReportContent BuildContent(const ReportDocument& document, db::Connection* connection);

}  // namespace report
