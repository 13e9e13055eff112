#include <gtest/gtest.h>

#include "ScriptedUiAccess.h"
#include "foundation/ScriptRunWatch.h"
#include "platform/script/Engine.h"
#include "platform/script/ScriptError.h"
#include "platform/winenv/Clock.h"

namespace {

QString Question(int seconds) {
  return QStringLiteral("The script has been running for %1 seconds. Do you want to go on?").arg(seconds);
}

// A watch over a clock the test moves by hand.
class ScriptRunWatchTest : public ::testing::Test {
 protected:
  void SetUp() override { ui = &FreshScriptedUi(); }

  QStringList Questions() const {
    QStringList asked;
    for (const auto& prompt : ui->Prompts()) {
      EXPECT_EQ(prompt.style, forms::vbYesNo + forms::vbQuestion);
      EXPECT_EQ(prompt.title, "Run Code");
      asked << prompt.text;
    }
    return asked;
  }

  qint64 now = 0;
  ScriptRunWatch watch{[this] { return now; }};
  forms::ScriptedUi* ui = nullptr;
};

TEST_F(ScriptRunWatchTest, AsksFirstAfterTenSecondsAndAgainTenSecondsAfterEachYes) {
  struct Step {
    qint64 ms;
    int answer;  // 0: no question expected
    bool goesOn;
  };
  const Step steps[] = {
      {0, 0, true},          {9999, 0, true},       {10000, forms::vbYes, true}, {19999, 0, true},
      {20000, forms::vbYes, true}, {25000, 0, true}, {31500, forms::vbYes, true}, {41499, 0, true},
      {41500, forms::vbNo, false},
  };
  QStringList expected;
  for (const Step& step : steps) {
    now = step.ms;
    if (step.answer) {
      ui->Answer(step.answer);
      expected << Question(static_cast<int>(step.ms / 1000));
    }
    EXPECT_EQ(watch.GoOn(), step.goesOn) << step.ms;
    EXPECT_EQ(Questions(), expected) << step.ms;
  }
}

TEST_F(ScriptRunWatchTest, TheTimeTheQuestionStoodOpenDoesNotCountTowardsTheNext) {
  now = 12000;
  ui->Answer(forms::vbYes);
  // The user answers at 30 seconds: the next question comes at 40.
  ScriptRunWatch slowAnswer{[this] {
    if (!ui->Prompts().empty() && now < 30000) now = 30000;
    return now;
  }};
  EXPECT_TRUE(slowAnswer.GoOn());
  now = 39999;
  EXPECT_TRUE(slowAnswer.GoOn());
  now = 40000;
  ui->Answer(forms::vbNo);
  EXPECT_FALSE(slowAnswer.GoOn());
  EXPECT_EQ(Questions(), (QStringList{Question(12), Question(40)}));
}

// Without a time source of its own the watch reads the system's clock, which
// a test fixes and moves.
TEST_F(ScriptRunWatchTest, TheWatchReadsTheSystemsClock) {
  const QDateTime start(QDate(2025, 6, 15), QTime(9, 30));
  winenv::Clock::Fix(start);
  ScriptRunWatch clockWatch;
  winenv::Clock::Fix(start.addMSecs(9999));
  EXPECT_TRUE(clockWatch.GoOn());
  EXPECT_TRUE(ui->Prompts().empty());
  winenv::Clock::Fix(start.addSecs(10));
  ui->Answer(forms::vbNo);
  EXPECT_FALSE(clockWatch.GoOn());
  winenv::Clock::Release();
  EXPECT_EQ(Questions(), QStringList{Question(10)});
}

// Statements that each take a second: the question still comes ten seconds
// after the start and after the last Yes, not after some count of
// statements; No stops the script with a clear error.
TEST_F(ScriptRunWatchTest, SlowStatementsBringTheQuestionByTheClock) {
  winenv::Clock::Fix(QDateTime(QDate(2025, 6, 15), QTime(9, 30)), 1000);
  ScriptRunWatch slowStatements;
  script::Engine engine;
  engine.SetContinueCheck([&slowStatements] { return slowStatements.GoOn(); });
  ui->Answer(forms::vbYes);
  ui->Answer(forms::vbNo);
  QString script = QStringLiteral("n = 0\n");
  for (int i = 0; i < 40; ++i) script += QStringLiteral("n = n + 1\n");
  try {
    engine.ExecuteStatement(script);
    ADD_FAILURE() << "the script was not stopped";
  } catch (const script::ScriptError& error) {
    EXPECT_EQ(error.Number(), 0);
    EXPECT_EQ(error.Description(), "The script was stopped.");
  }
  winenv::Clock::Release();
  EXPECT_EQ(Questions(), (QStringList{Question(10), Question(21)}));
}

}  // namespace
