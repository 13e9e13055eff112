// The input format codes as the two labelled controls apply them to real
// key presses: letters as typed, refused keys, and which keys reach the
// host's KeyPress (for the drop-down control, through its closing tail).
#include "LabelledTestSupport.h"

namespace {

// One typing case per format. keyPresses holds the codes the host's KeyPress saw, in order, where
// a refused key shows as "0".
struct KeyCase {
  int format;
  bool allowApostrophe;
  QString before;  // the text before typing; the caret goes to its end
  QString keys;
  QString after;
  QStringList keyPresses;  // the key codes the host's KeyPress saw
};

// Keeps log entries "control KeyPress code" and takes the third blank-separated field, the code.
QStringList KeyPressesIn(const QStringList& log, const QString& control) {
  QStringList codes;
  for (const QString& entry : log)
    if (entry.startsWith(control + " KeyPress ")) codes << entry.section(' ', 2);
  return codes;
}

void TypeAtEnd(Report::LabelledControl& control, const QString& before, const QString& keys) {
  // The text is set before focusing, and End moves the caret so the keys append to it.
  control.Entry.SetText(before);
  control.SetFocus();
  QTest::keyClick(Editor(control.Entry), Qt::Key_End);
  QTest::keyClicks(Editor(control.Entry), keys);
}

using LabelledKeys = LabelledTest;

// Format 101 keeps letters and 200 keeps digits, each reporting only its refused keys as 0. Format
// 0, and 202, 203 and 304, pass each key with its code. Format 100 refuses the apostrophe unless
// AllowApostrophe is set. Formats 301 and 303 drop keys that are not part of a date or period.
TEST_F(LabelledKeys, TheTextEntryControlKeepsLettersAndRaisesKeyPressForRefusedOrUnfilteredKeys) {
  const KeyCase cases[] = {
      {101, false, "", "aB1c", "aBc", {"0"}},
      {0, false, "", "abc", "abc", {"97", "98", "99"}},
      {100, false, "", "O'N", "ON", {"79", "0", "78"}},
      {0, true, "", "O'N", "O'N", {"79", "39", "78"}},
      {200, false, "", "12a3", "123", {"0"}},
      // An amount box keeps every character typed and judges the text whole
      // on leaving.
      {201, false, "12.34", "5", "12.345", {}},
      {201, false, "", "3955,25", "3955,25", {}},
      {201, false, "", "-1.5x", "-1.5x", {}},
      {202, false, "", "x1", "x1", {"120", "49"}},
      {203, false, "", "Q", "Q", {"81"}},
      {304, false, "", "9h", "9h", {"57", "104"}},
      {301, false, "", "01/02", "0102", {"0"}},
      {303, false, "", "05/2024a", "05/2024", {"0"}},
  };
  for (const KeyCase& c : cases) {
    frmLabelledHost& host = Host();
    host.txtField.SetFormat(c.format);
    host.txtField.SetAllowApostrophe(c.allowApostrophe);
    TypeAtEnd(host.txtField, c.before, c.keys);
    SCOPED_TRACE(QStringLiteral("format %1 keys %2").arg(c.format).arg(c.keys).toStdString());
    EXPECT_EQ(host.txtField.Text(), c.after);
    EXPECT_EQ(KeyPressesIn(host.log, "txtField"), c.keyPresses);
  }
}

// Esc takes back the last edit, as Ctrl+Z does in the entry box.
TEST_F(LabelledKeys, BackspaceAndEscapeNeverReachTheHostAndEscapeUndoesTheEdit) {
  // Both control types are checked. Backspace removes a character, and Escape restores the text
  // from before the last edit. A single Escape undoes both typed keys "45".
  for (Report::LabelledControl* control : {static_cast<Report::LabelledControl*>(&Host().txtField),
                                           static_cast<Report::LabelledControl*>(&Host().cboField)}) {
    frmLabelledHost& host = Host();
    SCOPED_TRACE(control->Name().toStdString());
    control->Entry.SetText("123");
    control->SetFocus();
    QTest::keyClick(Editor(control->Entry), Qt::Key_End);
    QTest::keyClick(Editor(control->Entry), Qt::Key_Backspace);
    EXPECT_EQ(control->Entry.Text(), "12");
    QTest::keyClick(Editor(control->Entry), Qt::Key_Escape);
    EXPECT_EQ(control->Entry.Text(), "123");
    QTest::keyClicks(Editor(control->Entry), "45");
    QTest::keyClick(Editor(control->Entry), Qt::Key_Escape);
    EXPECT_EQ(control->Entry.Text(), "123");
    for (const QString& key : KeyPressesIn(host.log, control->Name()))
      EXPECT_TRUE(key != "8" && key != "26" && key != "27") << host.log.join(", ").toStdString();
  }
}

// Format 301 sets the entry box's own limit to 10, the length of "01-02-2024". The eleventh typed
// character is therefore dropped, while the member keeps its 4.
TEST_F(LabelledKeys, DateAndPeriodCodesCapTheEntryBoxButNotTheMember) {
  frmLabelledHost& host = Host();
  host.txtField.SetMaxLength(4);
  host.txtField.SetFormat(301);
  TypeInto(host.txtField, "01-02-20245");
  EXPECT_EQ(host.txtField.Text(), "01-02-2024");
  EXPECT_EQ(host.txtField.MaxLength(), 4) << "the member keeps its own value";
  EXPECT_EQ(host.txtField.Entry.MaxLength(), 10);
}

// The drop-down has its own table. Format 100 keeps the apostrophe without KeyPress, 202 refuses
// digits, and 302 stops at two characters silently.
TEST_F(LabelledKeys, TheDropDownControlRefusesOrPassesByItsOwnColumnOfTheTable) {
  const KeyCase cases[] = {
      {100, false, "", "O'N", "O'N", {}},
      {0, false, "", "o'n", "o'n", {"111", "39", "110"}},
      {101, false, "", "ab1", "ab", {"0"}},
      {200, false, "", "7x", "7", {"0"}},
      {201, false, "12.34", "5", "12.345", {}},
      {201, false, "1.5", ",", "1.5,", {}},
      {202, false, "", "12", "", {"0", "0"}},
      {302, false, "", "123", "12", {}},
  };
  for (const KeyCase& c : cases) {
    frmLabelledHost& host = Host();
    host.cboField.SetFormat(c.format);
    TypeAtEnd(host.cboField, c.before, c.keys);
    SCOPED_TRACE(QStringLiteral("format %1 keys %2").arg(c.format).arg(c.keys).toStdString());
    EXPECT_EQ(host.cboField.Text(), c.after);
    EXPECT_EQ(KeyPressesIn(host.log, "cboField"), c.keyPresses);
  }
}

TEST_F(LabelledKeys, AHostHandlerCanChangeTheKeyThatIsTyped) {
  frmLabelledHost& host = Host();
  host.txtField.SetFormat(0);
  // KeyAscii is passed by reference, so the changed code is the one entered: "ab" becomes "AB".
  host.txtField.KeyPress = [](int& KeyAscii) {
    if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii -= 32;
  };
  TypeInto(host.txtField, "ab");
  EXPECT_EQ(host.txtField.Text(), "AB");
}

}  // namespace
