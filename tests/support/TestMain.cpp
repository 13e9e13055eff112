#include <gtest/gtest.h>

#include <QApplication>

#include "platform/forms/Ui.h"

// Every test runs with real widgets off screen and a scripted Ui, so that no
// message box can block a run.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  forms::Ui::Install(std::make_unique<forms::ScriptedUi>());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
