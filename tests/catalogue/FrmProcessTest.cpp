/*
 * Tests the progress window's timer: loading the window starts a one-second timer, and each tick
 * moves the bar by 10. On the sixth tick the window unloads itself and shows the report viewer.
 */
#include <gtest/gtest.h>

#include "catalogue/frmCrystal_Report.h"
#include "catalogue/frmProcess.h"
#include "platform/forms/Forms.h"

namespace {

using forms::Forms;

class ProgressWindow : public testing::Test {
 protected:
  // Unloads both forms, so the next test gets a freshly loaded window and no viewer left from
  // before.
  void TearDown() override {
    Forms::Unload<frmProcess>();
    Forms::Unload<frmCrystal_Report>();
  }
};

TEST_F(ProgressWindow, LoadingStartsTheOneSecondTimerOverAnInnerAreaForTheBarAndItsLine) {
  auto& process = Forms::get<frmProcess>();

  EXPECT_TRUE(process.Timer1.Enabled());
  EXPECT_EQ(process.Timer1.Interval(), 1000);
  EXPECT_EQ(process.ScaleWidth(), 4710);
  EXPECT_EQ(process.ScaleHeight(), 600);
}

TEST_F(ProgressWindow, TheSixthTickHandsOverToTheViewer) {
  auto& process = Forms::get<frmProcess>();

  for (int tick = 1; tick <= 5; ++tick) {
    process.Timer1_Timer();
    ASSERT_TRUE(Forms::IsLoaded<frmProcess>()) << tick;
    // After tick n the bar stands at 10 * n, so it reads 50 after the fifth tick.
    EXPECT_EQ(process.ProgressBar1.Value(), 10 * tick);
    EXPECT_FALSE(Forms::IsLoaded<frmCrystal_Report>()) << tick;
  }

  // This sixth tick stops the timer, resets the bar to 0 and opens the viewer.
  process.Timer1_Timer();

  EXPECT_FALSE(Forms::IsLoaded<frmProcess>());
  EXPECT_FALSE(process.Timer1.Enabled());
  EXPECT_EQ(process.ProgressBar1.Value(), 0);
  ASSERT_TRUE(Forms::IsLoaded<frmCrystal_Report>());
  EXPECT_TRUE(Forms::get<frmCrystal_Report>().Visible());
}

}  // namespace
