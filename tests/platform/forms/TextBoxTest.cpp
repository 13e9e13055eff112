#include <QLineEdit>

#include "FormsTestSupport.h"
#include "platform/forms/Controls.h"

namespace {

using namespace forms;

class frmEntry : public Form {
 public:
  frmEntry() : Form("frmEntry") {
    txtName.Move(120, 120, 2400, 300);
    txtRemark.SetMultiLine(true);
    txtRemark.Move(120, 600, 2400, 900);
    txtName.Change = [this] { changes.push_back(txtName.Text()); };
  }
  TextBox txtName{this, "txtName"};
  TextBox txtRemark{this, "txtRemark"};
  std::vector<QString> changes;
};

using FormsTextBoxes = FormsTest;

TEST_F(FormsTextBoxes, ChangeIsRaisedByTheProgramsWritesAndByTyping) {
  frmEntry& form = Forms::get<frmEntry>();
  ASSERT_TRUE(ShowActive(form));
  form.txtName.SetText("05-2024");
  form.txtName.SetText("05-2024");
  EXPECT_EQ(form.changes, std::vector<QString>{"05-2024"}) << "writing the same text changes nothing";
  form.txtName.SetText("");
  Type(form.txtName, "ab");
  EXPECT_EQ(form.changes, (std::vector<QString>{"05-2024", "", "a", "ab"}));
}

TEST_F(FormsTextBoxes, MaxLengthLimitsTypingButNotTheProgram) {
  frmEntry& form = Forms::get<frmEntry>();
  ASSERT_TRUE(ShowActive(form));
  form.txtName.SetMaxLength(4);
  Type(form.txtName, "abcdef");
  EXPECT_EQ(form.txtName.Text(), "abcd");
  form.txtName.SetText("a longer text");
  EXPECT_EQ(form.txtName.Text(), "a longer text");
  form.txtName.SetSelStart(13);
  QTest::keyClick(FocusPart(form.txtName), Qt::Key_Backspace);
  EXPECT_EQ(form.txtName.Text(), "a longer tex") << "a box over its limit may still be shortened";
  QTest::keyClick(FocusPart(form.txtName), Qt::Key_X);
  EXPECT_EQ(form.txtName.Text(), "a longer tex");
}

TEST_F(FormsTextBoxes, SelectionIsStartAndLength) {
  frmEntry& form = Forms::get<frmEntry>();
  form.txtName.SetText("01-05-2024");
  form.txtName.SetSelStart(0);
  form.txtName.SetSelLength(form.txtName.Text().size());
  EXPECT_EQ(form.txtName.SelStart(), 0);
  EXPECT_EQ(form.txtName.SelLength(), 10);
  EXPECT_EQ(form.txtName.SelText(), "01-05-2024");
  form.txtName.SetSelStart(3);
  EXPECT_EQ(form.txtName.SelLength(), 0) << "a new start selects nothing";
  form.txtName.SetSelLength(2);
  EXPECT_EQ(form.txtName.SelText(), "05");
  form.txtName.SetSelText("06");
  EXPECT_EQ(form.txtName.Text(), "01-06-2024");
  form.txtName.SetSelStart(99);
  EXPECT_EQ(form.txtName.SelStart(), 10);
}

TEST_F(FormsTextBoxes, SeveralLinesEndInCrLf) {
  frmEntry& form = Forms::get<frmEntry>();
  EXPECT_TRUE(form.txtRemark.MultiLine());
  form.txtRemark.SetText("first\r\nsecond");
  EXPECT_EQ(form.txtRemark.Text(), "first\r\nsecond");
  form.txtRemark.SetSelStart(7);
  form.txtRemark.SetSelLength(6);
  EXPECT_EQ(form.txtRemark.SelText(), "second");
  EXPECT_EQ(form.txtRemark.SelStart(), 7);
}

TEST_F(FormsTextBoxes, WorksThroughTheFieldInterface) {
  frmEntry& form = Forms::get<frmEntry>();
  Field& field = form.txtName;
  field.SetText("abc");
  field.SetBackColor(RGB(162, 205, 90));
  EXPECT_EQ(field.Name(), "txtName");
  EXPECT_EQ(field.Text(), "abc");
  EXPECT_EQ(field.BackColor(), 0x5ACDA2);
  EXPECT_EQ(field.MaxLength(), 0);
  EXPECT_EQ(FocusPart(form.txtName)->palette().color(QPalette::Base), QColor(162, 205, 90));
  EXPECT_EQ(field.ListCount(), 0);
}

TEST_F(FormsTextBoxes, LockedAndPasswordBoxes) {
  frmEntry& form = Forms::get<frmEntry>();
  ASSERT_TRUE(ShowActive(form));
  form.txtName.SetLocked(true);
  Type(form.txtName, "x");
  EXPECT_EQ(form.txtName.Text(), "");
  form.txtName.SetLocked(false);
  form.txtName.SetPasswordChar("*");
  Type(form.txtName, "pw");
  EXPECT_EQ(form.txtName.Text(), "pw");
  EXPECT_EQ(static_cast<QLineEdit*>(FocusPart(form.txtName))->echoMode(), QLineEdit::Password);
}

}  // namespace

// An amount box as the screens make it: entering selects the whole text
// and only digits and the decimal point are typed.
class frmAmounts : public Form {
 public:
  frmAmounts() : Form("frmAmounts") {
    Move(0, 0, 6000, 3000);
    txtName.Move(120, 120, 2400, 300);
    txtAmount.Move(120, 600, 2400, 300);
    txtPlain.Move(120, 1080, 2400, 300);
    txtAmount.GotFocus = [this] {
      txtAmount.SetSelStart(0);
      txtAmount.SetSelLength(static_cast<int>(txtAmount.Text().size()));
    };
    txtAmount.KeyPress = [](int& KeyAscii) {
      if (!(KeyAscii >= '0' && KeyAscii <= '9') && KeyAscii != '.') KeyAscii = 0;
    };
  }
  TextBox txtName{this, "txtName"};
  TextBox txtAmount{this, "txtAmount"};
  TextBox txtPlain{this, "txtPlain"};
};

// Clicks at the box's left edge, where the caret would go before the text.
void ClickAtTheStart(TextBox& box) {
  QWidget* part = FocusPart(box);
  QTest::mouseClick(part, Qt::LeftButton, Qt::NoModifier, QPoint(3, part->height() / 2));
}

TEST_F(FormsTextBoxes, AClickIntoABoxThatSelectsOnEntryKeepsTheSelectionSoTypingReplacesIt) {
  frmAmounts& form = Forms::get<frmAmounts>();
  ASSERT_TRUE(ShowActive(form));
  form.txtName.SetFocus();
  form.txtAmount.SetText("1250.00");
  ClickAtTheStart(form.txtAmount);
  ASSERT_EQ(QApplication::focusWidget(), FocusPart(form.txtAmount));
  QTest::keyClicks(FocusPart(form.txtAmount), "7");
  EXPECT_EQ(form.txtAmount.Text(), "7");

  form.txtName.SetFocus();
  ClickAtTheStart(form.txtAmount);
  ClickAtTheStart(form.txtAmount);
  QTest::keyClicks(FocusPart(form.txtAmount), "3");
  EXPECT_EQ(form.txtAmount.Text(), "37") << "a second click into the box it is in places the caret";

  form.txtName.SetFocus();
  form.txtAmount.SetFocus();
  ClickAtTheStart(form.txtAmount);
  QTest::keyClicks(FocusPart(form.txtAmount), "5");
  EXPECT_EQ(form.txtAmount.Text(), "5") << "the first click into the box the window or the program put the focus in";

  form.txtName.SetFocus();
  QTest::keyClick(FocusPart(form.txtName), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), FocusPart(form.txtAmount));
  ClickAtTheStart(form.txtAmount);
  QTest::keyClicks(FocusPart(form.txtAmount), "2");
  EXPECT_EQ(form.txtAmount.Text(), "25") << "a click after entering by Tab places the caret";

  form.txtPlain.SetText("abc");
  ClickAtTheStart(form.txtPlain);
  QTest::keyClicks(FocusPart(form.txtPlain), "x");
  EXPECT_EQ(form.txtPlain.Text(), "xabc") << "a box that selects nothing on entry takes the caret where clicked";
}

TEST_F(FormsTextBoxes, CtrlASelectsTheWholeTextEvenWhereKeyPressTakesOnlyDigits) {
  frmAmounts& form = Forms::get<frmAmounts>();
  ASSERT_TRUE(ShowActive(form));
  for (TextBox* box : {&form.txtAmount, &form.txtPlain}) {
    box->SetText("1250.00");
    box->SetFocus();
    box->SetSelStart(0);
    QTest::keyClick(FocusPart(*box), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->SelLength(), 7) << box->Name().toStdString();
    QTest::keyClicks(FocusPart(*box), "8");
    EXPECT_EQ(box->Text(), "8") << box->Name().toStdString();
  }
}
