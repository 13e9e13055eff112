#pragma once

#include <QString>

// What the choice of a report definition file looks at, as plain texts read
// from the program globals, the launcher and the asking screen. Texts are
// compared as they are: case and blanks count. Every member starts empty, so
// that a request names only the texts it has.
struct ReportFileInputs {
  QString reportName{};       // the requested report
  QString tag{};              // the launcher's sub-report key
  QString oldLayoutFlag{};    // "OLD" while an older-layout summary runs
  QString socsoReturnForm{};  // the SOCSO return form chosen in its print menu
  QString field2{};           // the launcher's drop-down fields 2, 3 and 5
  QString field3{};
  QString field5{};
  QString epfReportType{};    // the EPF return screen's "Report Type"
  QString companyProvince{};  // the company profile's province, as stored
};
