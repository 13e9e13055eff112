/*
 * Tests FieldValueChanged against the global SystemFunction::FocusValue. "GotFocus" stores the
 * object name followed by the value and answers false. "LostFocus" answers whether that pair
 * differs from what was stored. Any other event string, compared case for case, answers false and
 * leaves the stored pair alone.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "foundation/FieldValueChanged.h"
#include "foundation/SystemGlobals.h"

namespace {

using SystemFunction::FieldValueChanged;

class FieldValueChangedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The object name prefixes the stored value, so two fields holding the same text still count
    // as different.
    txtRemark.setObjectName("txtRemark");
    txtAmount.setObjectName("txtAmount");
    // FocusValue outlives each test, so it is cleared here to keep one test's stored pair out of
    // the next.
    SystemFunction::FocusValue.clear();
  }
  QLineEdit txtRemark;
  QLineEdit txtAmount;
};

TEST_F(FieldValueChangedTest, LeavingTellsWhetherTheValueChangedSinceEntering) {
  EXPECT_FALSE(FieldValueChanged(txtRemark, "abc", "GotFocus"));
  EXPECT_EQ(SystemFunction::FocusValue, "txtRemarkabc");
  EXPECT_FALSE(FieldValueChanged(txtRemark, "abc", "LostFocus"));
  EXPECT_TRUE(FieldValueChanged(txtRemark, "abd", "LostFocus"));
  EXPECT_TRUE(FieldValueChanged(txtRemark, "", "LostFocus"));
}

TEST_F(FieldValueChangedTest, EnteringAnotherFieldInBetweenCountsAsAChange) {
  FieldValueChanged(txtRemark, "abc", "GotFocus");
  FieldValueChanged(txtAmount, "abc", "GotFocus");
  EXPECT_TRUE(FieldValueChanged(txtRemark, "abc", "LostFocus"));
}

TEST_F(FieldValueChangedTest, OtherEventNamesAnswerFalseAndKeepTheRememberedValue) {
  FieldValueChanged(txtRemark, "abc", "GotFocus");
  for (const char* event : {"Change", "gotfocus", "LOSTFOCUS", ""}) {
    EXPECT_FALSE(FieldValueChanged(txtAmount, "xyz", event)) << event;
    EXPECT_EQ(SystemFunction::FocusValue, "txtRemarkabc") << event;
  }
}

}  // namespace
