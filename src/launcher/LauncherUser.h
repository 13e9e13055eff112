#pragma once

namespace Launcher {

// Makes sure the user of the command line is a user of the company (a row of
// SA_Users under the company's code, or under "*" for "admin"), for the
// routes that read that row; otherwise tells the user so and throws
// ProgramEnd.
void RequireUserOfCompany();

}  // namespace Launcher
