#pragma once

#include "platform/forms/Ui.h"

// The scripted Ui that the test main installed, cleared for a fresh test.
inline forms::ScriptedUi& FreshScriptedUi() {
  auto& ui = dynamic_cast<forms::ScriptedUi&>(forms::Ui::Current());
  ui.Clear();
  return ui;
}
