#pragma once

#include <QString>
#include <functional>

// How the home allotment screen asks for one of its reports: the report
// viewer is made visible and the report catalogue opens the report the key
// names ("" for the Maybank report), reading the screen's controls. The
// viewer and the catalogue are built on top of the payment screens, so the
// launcher, which opens the screen and owns both, installs the request.
namespace HomeAllotmentReportRequest {

using Request = std::function<void(const QString& tag)>;

// Installs the request; returns the one it replaces.
Request Install(Request request);

// Runs the installed request with the key; without one nothing is opened.
void Run(const QString& tag);

}  // namespace HomeAllotmentReportRequest
