#pragma once

#include <functional>

// How a monthly return screen asks for its printed return: the report viewer
// is made visible and the report catalogue opens the report of the run,
// reading the screen's controls. The viewer and the catalogue are built on
// top of the return screens, so the launcher, which opens the screens and
// owns both, installs the request when it opens a return screen.
namespace ReturnReportRequest {

using Request = std::function<void()>;

// Installs the request; returns the one it replaces.
Request Install(Request request);

// Runs the installed request; without one nothing is opened.
void Run();

}  // namespace ReturnReportRequest
