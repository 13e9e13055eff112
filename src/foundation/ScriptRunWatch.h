#pragma once

#include <QString>
#include <functional>

namespace script {
class Engine;
}

// Keeps a long script from running on unseen: once it has run for ten
// seconds the user is asked whether it should go on, and asked again after
// every further ten seconds while the answer is Yes. No stops the script.
class ScriptRunWatch {
 public:
  // Milliseconds since the script started; by default read from the
  // system's clock (winenv::Clock::SteadyMs), which tests fix.
  using Elapsed = std::function<qint64()>;

  static constexpr qint64 kQuestionIntervalMs = 10000;

  explicit ScriptRunWatch(Elapsed elapsed = {});

  // The engine's continue check, asked before every statement and inside
  // long queries: it reads the clock and asks the user only when ten
  // seconds have passed since the start or the last Yes. False once the
  // user has said No.
  bool GoOn();

 private:
  qint64 ElapsedMs() const;

  Elapsed elapsed_;
  qint64 nextQuestionMs_ = kQuestionIntervalMs;
};

// Runs the script in the engine under a fresh watch. Script errors, the stop
// by the user among them, pass to the caller.
void RunWatchedScript(script::Engine& engine, const QString& code);
