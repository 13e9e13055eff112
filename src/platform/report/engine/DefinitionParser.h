#pragma once

#include <QString>

#include "platform/report/engine/ReportDefinition.h"

namespace report {

// Reads a ".rpt" definition (the format is described in docs/report-format.md).
// Throws ReportError whose text starts with the file name and the line.
ReportDefinition ParseDefinition(const QString& text, const QString& fileName);
ReportDefinition ReadDefinitionFile(const QString& path);

}  // namespace report
