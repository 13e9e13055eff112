#pragma once

namespace Launcher {

// Installs the launcher's own service for the screens it opens: each member
// is the launcher's member of that name, on the launcher as loaded when it
// is asked.
void InstallLauncherService();

}  // namespace Launcher
