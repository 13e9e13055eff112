#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "ScriptRunner.h"
#include "ScriptedUiAccess.h"
#include "platform/script/Engine.h"
#include "platform/script/ScriptError.h"

// The engine as the script window uses it: one call runs a whole script;
// errors come out as ScriptError with their line; the host can stop a
// script that runs too long; runaway recursion ends as an error.
namespace {

script::ScriptError ErrorFromEngine(script::Engine& engine, const QString& script) {
  try {
    engine.ExecuteStatement(script);
  } catch (const script::ScriptError& error) {
    return error;
  }
  ADD_FAILURE() << "no error from:\n" << script.toStdString();
  return script::ScriptError(-1, "none");
}

TEST(EngineTest, RunsAScriptAndReportsErrorsWithTheirLines) {
  script::Engine engine;
  EXPECT_NO_THROW(engine.ExecuteStatement("Dim total\nFor i = 1 To 10\ntotal = total + i\nNext\n"));

  const script::ScriptError syntax = ErrorFromEngine(engine, "x = 1\nIf x Then\nx = 2\n");
  EXPECT_TRUE(syntax.IsSyntaxError());
  EXPECT_EQ(syntax.Line(), 4);

  const script::ScriptError runtime = ErrorFromEngine(engine, "x = 1\n\nx = x / 0\n");
  EXPECT_EQ(runtime.Number(), 11);
  EXPECT_EQ(runtime.Line(), 3);
}

TEST(EngineTest, BuiltInsAreCalledAsSubsWithBareArguments) {
  forms::ScriptedUi& ui = FreshScriptedUi();
  ui.Answer(1);
  ui.Answer(7);
  script::Engine engine;
  engine.ExecuteStatement("MsgBox \"Saved \" & 3 & \" lines\", , \"Export\"\nanswer = MsgBox(\"Again?\", vbYesNo)\n"
                          "If answer = vbNo Then MsgBox \"No\"");
  ASSERT_EQ(ui.Prompts().size(), 3u);
  EXPECT_EQ(ui.Prompts()[0].text, "Saved 3 lines");
  EXPECT_EQ(ui.Prompts()[0].title, "Export");
  EXPECT_EQ(ui.Prompts()[1].style, 4);
  EXPECT_EQ(ui.Prompts()[2].text, "No");
}

// The host decides by its clock; the engine asks before every statement and
// loop turn, so that a few slow statements cannot keep the question away.
TEST(EngineTest, TheContinueCheckIsAskedBeforeEveryStatementAndCanStopTheScript) {
  script::Engine engine;
  int asked = 0;
  engine.SetContinueCheck([&asked] {
    ++asked;
    return true;
  });
  engine.ExecuteStatement("x = 1\nFor i = 1 To 100\nNext");
  EXPECT_GE(asked, 101);

  asked = 0;
  engine.SetContinueCheck([&asked] { return ++asked < 3; });
  const script::ScriptError stopped = ErrorFromEngine(engine, "On Error Resume Next\nDo\nx = 1\nLoop");
  EXPECT_EQ(stopped.Number(), 0);
  EXPECT_EQ(stopped.Description(), "The script was stopped.");
  EXPECT_EQ(asked, 3);
}

TEST(EngineTest, AnEmptyLoopStillReachesTheContinueCheck) {
  script::Engine engine;
  engine.SetContinueCheck([] { return false; });
  EXPECT_EQ(ErrorFromEngine(engine, "Do\nLoop").Number(), 0);
  EXPECT_EQ(ErrorFromEngine(engine, "For i = 1 To 2 Step 0\nNext").Number(), 0);
  EXPECT_EQ(ErrorFromEngine(engine, "While True : Wend").Number(), 0);
}

TEST(EngineTest, RunawayRecursionEndsAsOutOfStackSpace) {
  script::Engine engine;
  const script::ScriptError error = ErrorFromEngine(engine, "Function F(n)\nF = F(n + 1)\nEnd Function\nx = F(1)");
  EXPECT_EQ(error.Number(), 28);
  EXPECT_EQ(error.Description(), "Out of stack space");

  const script_runner::Run trapped = script_runner::RunScript(
      "Sub S(n)\nDim a(3)\nS n + 1\nEnd Sub\nOn Error Resume Next\nS 1\nr = Err.Number", {"r"});
  EXPECT_FALSE(trapped.error.has_value());
  EXPECT_EQ(script_runner::Describe(trapped.globals.at("r")), "Long:28");
}

TEST(EngineTest, DeepButFiniteRecursionRuns) {
  EXPECT_EQ(script_runner::ResultOf("Function Sum(n)\nIf n = 0 Then Sum = 0 Else Sum = n + Sum(n - 1)\nEnd Function\n"
                                    "r = Sum(1500)"),
            "Long:1125750");
}

// An optimized build runs a million turns in about a fifth of a second; an
// unoptimized one (assertions on) about ten times slower.
#ifdef NDEBUG
constexpr qint64 kMillionTurnsBudgetMs = 1000;
#else
constexpr qint64 kMillionTurnsBudgetMs = 10000;
#endif

TEST(EngineTest, AMillionLoopTurnsTakeWellUnderASecond) {
  QElapsedTimer timer;
  timer.start();
  const QString result = script_runner::ResultOf("For i = 1 To 1000000\nr = r + i\nNext");
  EXPECT_EQ(result, "Double:500000500000");
  EXPECT_LT(timer.elapsed(), kMillionTurnsBudgetMs);
}

}  // namespace
