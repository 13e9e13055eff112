/*
 * Drives SendKeysToWindow against a real window of three line edits. Without waiting, keys arrive
 * only once pending events run; with waiting, they arrive before the call returns. Braced names
 * match without regard to case, and bad ones throw.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <stdexcept>

#include "foundation/SendKeys.h"

namespace {

using SystemFunction::SendKeysToWindow;

// A window of three fields, the first with the focus.
class SendKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window);
    for (QLineEdit* field : {&first, &second, &third}) layout->addWidget(field);
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    first.setFocus();
    // Showing, activating and focusing go through the event loop, so it is run before the focus is
    // asserted.
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), &first);
  }

  QWidget window;
  QLineEdit first{&window};
  QLineEdit second{&window};
  QLineEdit third{&window};
};

TEST_F(SendKeysTest, TabMovesToTheNextFieldOnceTheCurrentEventIsHandled) {
  SendKeysToWindow("{tab}", false);
  EXPECT_EQ(QApplication::focusWidget(), &first);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), &second);
}

TEST_F(SendKeysTest, WaitDeliversBeforeReturningAndEachKeyGoesToTheFieldFocusedThen) {
  // {TAB} and {Tab} both move the focus, so x lands in the second field and yz in the third.
  SendKeysToWindow("{TAB}x{Tab}yz", true);
  EXPECT_EQ(QApplication::focusWidget(), &third);
  EXPECT_EQ(first.text(), "");
  EXPECT_EQ(second.text(), "x");
  EXPECT_EQ(third.text(), "yz");
}

TEST_F(SendKeysTest, BracedCharactersAreTypedAndUnknownNamesRefused) {
  SendKeysToWindow("{~}{{}a", true);
  EXPECT_EQ(first.text(), "~{a");
  // An unknown name and a brace left open both throw std::invalid_argument.
  EXPECT_THROW(SendKeysToWindow("{F13}", false), std::invalid_argument);
  EXPECT_THROW(SendKeysToWindow("{tab", false), std::invalid_argument);
}

}  // namespace
