#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <ostream>

#include "ScriptedUiAccess.h"
#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"

// Texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// Every test starts with a fresh scripted Ui and leaves no form loaded.
class FormsTest : public ::testing::Test {
 protected:
  void SetUp() override { ui = &FreshScriptedUi(); }

  void TearDown() override {
    auto previous = forms::SetEndHook([](int) {});
    forms::End();
    forms::SetEndHook(std::move(previous));
    FlushDeletes();
  }

  // Lets the forms that were unloaded go.
  static void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  forms::ScriptedUi* ui = nullptr;
};

// The same with the program's own Ui, whose dialogs and modal forms block in
// loops of their own until the test's timers answer them.
class FormsRealUiTest : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    forms::Ui::Install(std::make_unique<forms::QtUi>());
  }
  void TearDown() override {
    forms::Ui::Install(std::make_unique<forms::ScriptedUi>());
    FormsTest::TearDown();
  }
};

// Shows the form as the active window, so that focus and keys behave as on
// the screen.
inline bool ShowActive(QWidget& form) {
  form.show();
  QApplication::setActiveWindow(&form);
  return QTest::qWaitForWindowActive(&form);
}

// The widget of a control that has the focus when the control has it.
inline QWidget* FocusPart(const forms::Control& control) {
  QWidget* widget = control.Widget();
  return widget->focusProxy() ? widget->focusProxy() : widget;
}

// Gives the control the focus and types the text into it.
inline void Type(forms::Control& control, const QString& text) {
  control.SetFocus();
  QTest::keyClicks(FocusPart(control), text);
}
