#pragma once

#include <QString>

class frmReport;

// The launcher's parameter screens.
namespace GenericReport {

// Builds the parameter screen of the report on the launcher: with setCaption
// the caption becomes the report name followed by the company name in
// brackets.
void LoadReportScreen(const QString& reportName, const QString& section, bool setCaption, frmReport& screen);

}  // namespace GenericReport
