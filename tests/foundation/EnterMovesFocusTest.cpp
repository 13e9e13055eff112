/*
 * Checks that Enter in any field moves focus to the next field in tab order, wrapping from last to
 * first, while the field itself still sees the Enter. frmEntry previews keys at form level and
 * answers Enter by sending a tab through SendKeysToWindow. The test sends real key events to the
 * focus widget, then reads focus back through ControlOf and ActiveControl.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "ScriptedUiAccess.h"
#include "UnloadAllForms.h"
#include "foundation/SendKeys.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/TextBox.h"

namespace {

using namespace forms;

// A screen whose key-press handler turns Enter into a move to the next
// field, as the data-entry screens do, without cancelling the Enter. Its
// fields are created in another order than their tab order.
class frmEntry : public Form {
 public:
  frmEntry() : Form("frmEntry") {
    // Key preview runs Form_KeyPress for keys typed in any field.
    SetKeyPreview(true);
    Move(0, 0, 6000, 4000);
    // The positions run top to bottom as txtFirst, cboTyped, cboList, txtLast, but the members are
    // declared in another order, so only SetTabIndex sets the order.
    txtLast.Move(120, 2520, 3000, 315);
    cboList.Move(120, 1800, 3000, 315);
    txtFirst.Move(120, 360, 3000, 315);
    cboTyped.Move(120, 1080, 3000, 315);
    // One drop-down list and one typed combo, so both combo styles are crossed.
    cboList.SetStyle(vbComboDropdownList);
    for (ComboBox* combo : {&cboList, &cboTyped})
      for (const char* entry : {"Maybank (MBB)", "Public Bank (PBB)"}) combo->AddItem(entry);
    txtFirst.SetTabIndex(0);
    cboTyped.SetTabIndex(1);
    cboList.SetTabIndex(2);
    txtLast.SetTabIndex(3);
    // Each field records its own name on Enter, which shows the key reached it after the form's
    // handler.
    for (Control* field : Fields())
      field->KeyPress = [this, field](int& KeyAscii) {
        if (KeyAscii == 13) enterReached << field->Name();
      };
  }

  std::vector<Control*> Fields() { return {&txtFirst, &cboTyped, &cboList, &txtLast}; }

  TextBox txtLast{this, "txtLast"};
  ComboBox cboList{this, "cboList"};
  TextBox txtFirst{this, "txtFirst"};
  ComboBox cboTyped{this, "cboTyped"};
  QStringList enterReached;

 protected:
  // KeyAscii stays 13, so the field still receives the Enter after the tab is sent.
  void Form_KeyPress(int& KeyAscii) override {
    if (KeyAscii == 13) SystemFunction::SendKeysToWindow("{tab}", false);
  }
};

class EnterMovesFocusTest : public ::testing::Test {
 protected:
  void SetUp() override { FreshScriptedUi(); }
  void TearDown() override { UnloadAllForms(); }

  // Sends the press and the release to the focused widget, then processes events so the sent tab
  // has moved focus before the check.
  static void PressEnter() {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(target, &release);
    QApplication::processEvents();
  }
};

TEST_F(EnterMovesFocusTest, EnterMovesFromEachFieldToTheNextInTabOrder) {
  frmEntry& form = Forms::get<frmEntry>();
  form.Show();
  // The window is made active and events are processed so that SetFocus takes effect under the
  // test runner.
  QApplication::setActiveWindow(&form);
  QApplication::processEvents();

  struct Case {
    Control* from;
    Control* to;
  };
  // Each field moves to the next in tab order, and the last wraps to the first.
  const Case cases[] = {
      {&form.txtFirst, &form.cboTyped},
      {&form.cboTyped, &form.cboList},
      {&form.cboList, &form.txtLast},
      {&form.txtLast, &form.txtFirst},
  };
  for (const Case& c : cases) {
    c.from->SetFocus();
    QApplication::processEvents();
    ASSERT_EQ(ControlOf(QApplication::focusWidget()), c.from) << c.from->Name().toStdString();
    form.enterReached.clear();
    PressEnter();
    EXPECT_EQ(ControlOf(QApplication::focusWidget()), c.to) << "Enter in " << c.from->Name().toStdString();
    EXPECT_EQ(form.ActiveControl(), c.to) << c.from->Name().toStdString();
    EXPECT_EQ(form.enterReached, QStringList{c.from->Name()}) << "the Enter itself is not cancelled";
  }
}

}  // namespace
