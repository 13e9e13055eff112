#pragma once

#include <QString>
#include <vector>

class frmReport;

namespace Launcher {

// One thing the load step does for a report name.
using LaunchStep = void (*)(frmReport&);

// What the load step does for one report name: its steps in order, whether
// the launcher is shown afterwards, and whether the start-up schema upgrade
// runs.
struct LaunchRoute {
  QString reportName;
  bool launcherShown;
  bool upgradesSchema;
  std::vector<LaunchStep> steps;
};

// The route of a report name, compared exactly (case and blanks count); a
// name without a route of its own gets the common one: its parameter screen.
const LaunchRoute& RouteFor(const QString& reportName);

// Whether the route needs the user's row of SA_Users: a parameter screen's
// build and the business-unit summary export read its pay mode. The other
// routes serve a user without one.
bool NeedsUserRow(const LaunchRoute& route);

}  // namespace Launcher
