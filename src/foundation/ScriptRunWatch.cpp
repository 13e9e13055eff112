/*
 * Times a script run and, through the engine's continue check, asks the user at intervals whether
 * it should go on. Unless a clock is given, the clock starts when the watch is built.
 * RunWatchedScript puts GoOn in as the engine's check for one run and takes it out on every way
 * the run ends.
 */
#include "foundation/ScriptRunWatch.h"

#include "platform/forms/Ui.h"
#include "platform/script/Engine.h"
#include "platform/winenv/Clock.h"

ScriptRunWatch::ScriptRunWatch(Elapsed elapsed) : elapsed_(std::move(elapsed)) {
  if (elapsed_) return;
  const qint64 start = winenv::Clock::SteadyMs();
  elapsed_ = [start] { return winenv::Clock::SteadyMs() - start; };
}

qint64 ScriptRunWatch::ElapsedMs() const { return elapsed_(); }

bool ScriptRunWatch::GoOn() {
  const qint64 elapsed = ElapsedMs();
  if (elapsed < nextQuestionMs_) return true;
  const QString question = QStringLiteral("The script has been running for %1 seconds. Do you want to go on?")
                               .arg(elapsed / 1000);
  if (forms::Ui::Current().MsgBox(question, forms::vbYesNo + forms::vbQuestion, QStringLiteral("Run Code")) !=
      forms::vbYes)
    return false;
  // The time the question stood open does not count towards the next one.
  nextQuestionMs_ = ElapsedMs() + kQuestionIntervalMs;
  return true;
}

void RunWatchedScript(script::Engine& engine, const QString& code) {
  ScriptRunWatch watch;
  engine.SetContinueCheck([&watch] { return watch.GoOn(); });
  try {
    engine.ExecuteStatement(code);
  } catch (...) {
    // The check holds a reference to a watch that lives only in this call, so it is removed before
    // an error leaves, just as it is after a normal end.
    engine.SetContinueCheck({});
    throw;
  }
  engine.SetContinueCheck({});
}
