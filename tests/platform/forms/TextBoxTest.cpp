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
