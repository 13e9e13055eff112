#pragma once

#include <functional>

#include "platform/script/ScriptError.h"

namespace script {

// The host's say over the script running on this thread. It is asked before
// every statement and every turn of a loop, and, through the database's
// progress check, again and again inside a long query, so the host's check
// must be cheap: it decides by its own clock when to ask the user. Once it
// has said stop, the script ends with StoppedError (which On Error Resume
// Next does not pass over) and a query under way is interrupted.
class RunControl {
 public:
  using ContinueCheck = std::function<bool()>;

  // Makes this the current control until it is destroyed; without a check
  // the script runs to its end.
  explicit RunControl(ContinueCheck check);
  ~RunControl();
  RunControl(const RunControl&) = delete;
  RunControl& operator=(const RunControl&) = delete;

  // Asks the host; false from then on once it has said stop.
  bool GoOn();
  // Throws StoppedError unless the host says go on.
  void Check();
  bool Stopped() const { return stopped_; }

  // The control of the script running on this thread, or null.
  static RunControl* Current();

 private:
  ContinueCheck check_;
  bool stopped_ = false;
  RunControl* outer_;
};

// Number 0, "The script was stopped.": the host said stop.
ScriptError StoppedError();

}  // namespace script
