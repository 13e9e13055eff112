#pragma once

#include <QString>

// The tax area chosen on the launcher (its first drop-down field), read
// afresh at each use, since the clerk may change it while the statement
// screen is open. The launcher is built on top of the statement screens, so
// it is found among the loaded forms by name; "" when it is not loaded.
namespace EaStatement {

QString LauncherTaxArea();

}  // namespace EaStatement
