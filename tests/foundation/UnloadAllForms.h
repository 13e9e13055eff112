#pragma once

#include <QCoreApplication>
#include <utility>

#include "platform/forms/Forms.h"

// Unloads every form a test loaded, without ending the test run, and lets
// them go.
inline void UnloadAllForms() {
  auto previous = forms::SetEndHook([](int) {});
  forms::End();
  forms::SetEndHook(std::move(previous));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
