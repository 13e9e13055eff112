/*
 * Keeps a per-thread chain of RunControls: construction makes one current and remembers the outer
 * one, and destruction restores it, so controls must end in reverse order of creation.
 */
#include "platform/script/RunControl.h"

#include "platform/script/RuntimeErrors.h"

namespace script {
namespace {

thread_local RunControl* current = nullptr;

}  // namespace

RunControl::RunControl(ContinueCheck check) : check_(std::move(check)), outer_(current) { current = this; }

RunControl::~RunControl() { current = outer_; }

bool RunControl::GoOn() {
  // After the stop, the host's check is not asked again.
  if (!stopped_ && check_ && !check_()) stopped_ = true;
  return !stopped_;
}

void RunControl::Check() {
  if (!GoOn()) throw StoppedError();
}

RunControl* RunControl::Current() { return current; }

ScriptError StoppedError() { return ScriptError(errors::kScriptStopped, QStringLiteral("The script was stopped.")); }

}  // namespace script
