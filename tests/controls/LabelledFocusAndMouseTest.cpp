// The host's focus and mouse events of the labelled controls: the control
// as a whole takes and gives up the focus, the entry box's mouse is the
// control's.
#include <QMouseEvent>

#include "LabelledTestSupport.h"

namespace {

using LabelledFocusAndMouse = CompanyListTest;

TEST_F(LabelledFocusAndMouse, MovingAmongTheDropDownsPartsRaisesNothingAndLeavingClosesTheList) {
  frmLabelledHost& host = Host();
  Report::ComboBox& field = host.cboField;
  field.SetCombo(true);
  field.SetColumnWidths("900;");
  field.SetListWidth("2000");
  field.SetSQL("SELECT PAY_MODE FROM PAY_MODE");
  const double height = field.Height();
  field.SetFocus();
  field.cmdDropDownList.Press();
  field.txtFilter(1).SetFocus();
  QTest::keyClicks(Editor(field.txtFilter(1)), "0");
  EXPECT_EQ(field.ListViewComboDropList.ListItems().Count(), 2);
  EXPECT_EQ(host.log, QStringList{"cboField GotFocus"});

  Leave(host);
  EXPECT_EQ(host.log, (QStringList{"cboField GotFocus", "cboField Validate", "cboField LostFocus"}));
  EXPECT_FALSE(field.ListViewComboDropList.Visible()) << "the focus leaving the control closes the list";
  EXPECT_DOUBLE_EQ(field.Height(), height);
}

TEST_F(LabelledFocusAndMouse, AHostThatCancelsValidateKeepsTheFocusInTheControl) {
  frmLabelledHost& host = Host();
  host.txtField.Validate = [](bool& Cancel) { Cancel = true; };
  host.txtField.SetFocus();
  Leave(host);
  EXPECT_EQ(QApplication::focusWidget(), Editor(host.txtField.Entry));
}

TEST_F(LabelledFocusAndMouse, TheEntryBoxsMouseIsTheControlsButTheDropDownKeepsMouseDownForPicks) {
  frmLabelledHost& host = Host();
  QTest::mouseClick(Editor(host.txtField.Entry), Qt::LeftButton, {}, QPoint(4, 2));
  EXPECT_EQ(host.log, (QStringList{"txtField GotFocus", "txtField MouseDown 1 0 60 30", "txtField Click"}));

  host.log.clear();
  QTest::mouseClick(Editor(host.cboField.Entry), Qt::LeftButton, {}, QPoint(4, 2));
  EXPECT_EQ(host.log, (QStringList{"txtField Validate", "txtField LostFocus", "cboField GotFocus", "cboField Click"}))
      << "a press in the drop-down's entry box raises no MouseDown";

  host.log.clear();
  QMouseEvent move(QEvent::MouseMove, QPointF(6, 3), QPointF(6, 3), Qt::NoButton, Qt::NoButton, Qt::ShiftModifier);
  QApplication::sendEvent(Editor(host.txtField.Entry), &move);
  EXPECT_EQ(host.log, QStringList{"txtField MouseMove 0 1 90 45"});
}

// The text-entry control entered by Tab selects its value, and the first
// click into it keeps the selection, so that what is typed replaces the
// value: free text and a date alike.
TEST_F(LabelledFocusAndMouse, TheFirstClickAfterEnteringByTabKeepsTheValueSelected) {
  struct Case {
    int format;
    const char* value;
    const char* typed;
  };
  const Case cases[] = {{0, "PAYROLL", "STAFF"}, {301, "14-12-2026", "30112026"}};
  for (const Case& c : cases) {
    frmLabelledHost& host = Host();
    host.txtField.SetFormat(c.format);
    host.txtField.SetMaxLength(10);
    host.txtField.SetText(c.value);
    QTest::keyClick(Editor(host.txtNext), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Editor(host.txtField.Entry)) << c.format;
    QTest::mouseClick(Editor(host.txtField.Entry), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::keyClicks(Editor(host.txtField.Entry), c.typed);
    EXPECT_EQ(host.txtField.Text().toStdString(), c.typed) << c.format;
  }
}

}  // namespace
