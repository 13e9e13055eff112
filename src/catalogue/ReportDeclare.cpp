/*
 * Keeps the one report the latest request opened in a function-local static and hands it out;
 * OpenedReport throws report::ReportError when none is open.
 */
#include "catalogue/ReportDeclare.h"

#include "platform/report/engine/ReportError.h"

namespace ReportDeclare {

std::optional<report::ReportDocument>& CurrentReport() {
  static std::optional<report::ReportDocument> report;
  return report;
}

report::ReportDocument& OpenedReport() {
  auto& report = CurrentReport();
  if (!report) throw report::ReportError(QStringLiteral("No report is open."));
  return *report;
}

}  // namespace ReportDeclare
