// The program's own run with every prompt answered unseen by the scripted
// Ui (its default answers), for the tests that start the built program and
// read how it ends. The program a clerk runs shows every prompt.
#include <memory>

#include "app/ProgramRun.h"
#include "platform/forms/Ui.h"

int main(int argc, char** argv) {
  ProgramHooks hooks;
  hooks.beforeStart = [] { forms::Ui::Install(std::make_unique<forms::ScriptedUi>()); };
  return RunProgram(argc, argv, hooks);
}
