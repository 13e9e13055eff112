#pragma once

#include <functional>

// The program's whole run as the suite starts it: the command line's
// arguments, the launcher's start-up, then the event loop until forms::End.
// `started` runs once the start-up has opened its screen, before the loop:
// a host that opens a screen no window of the program leads to (the tests'
// hosts) hands it here; the program itself hands nothing.
struct ProgramHooks {
  std::function<void()> beforeStart;
  std::function<void()> started;
};

int RunProgram(int argc, char** argv, const ProgramHooks& hooks = {});
