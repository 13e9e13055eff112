#pragma once

#include <QString>
#include <functional>

namespace script {

// Runs VBScript text: a block of statements (with Sub and Function
// definitions among them) run once, synchronously, from the first line to
// the last. A syntax error is found before anything runs; a run-time error
// not handled by On Error Resume Next ends the run. Both come out as a
// ScriptError naming the line (from 1).
class Engine {
 public:
  // Asked before every statement and loop turn and inside long queries
  // (RunControl), so it must be cheap; returning false stops the script with
  // ScriptError 0 "The script was stopped.". Without one, a script runs to
  // its end.
  using ContinueCheck = std::function<bool()>;

  void SetContinueCheck(ContinueCheck check) { continueCheck_ = std::move(check); }
  void ExecuteStatement(const QString& code);

 private:
  ContinueCheck continueCheck_;
};

}  // namespace script
