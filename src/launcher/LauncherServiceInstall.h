#pragma once

namespace Launcher {

// Installs the launcher's own service for the screens it opens: each member
// calls the launcher's member or step of that name on the launcher as loaded
// when it is asked; ShowViewerModally shows the report viewer modally.
void InstallLauncherService();

}  // namespace Launcher
