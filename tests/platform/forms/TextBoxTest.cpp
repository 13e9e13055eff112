/*
 * Drives TextBox through typed keys, mouse clicks and pastes. The areas covered are Change events,
 * MaxLength, selection by start and length with CRLF line ends, locked and password boxes, and
 * whole-text selection on entry. They also include how the first click keeps or drops a selection,
 * the bell for refused characters, and pastes past the limit. FocusPart gives the Qt widget that
 * takes the focus, so QTest sends events straight to it. The fixture's ui records prompts, and the
 * tests clear it before each paste so that they count only that paste's message.
 */
#include <QClipboard>
#include <QLineEdit>
#include <functional>

#include "FormsTestSupport.h"
#include "platform/forms/Bell.h"
#include "platform/forms/Controls.h"

namespace {

using namespace forms;

class frmEntry : public Form {
 public:
  frmEntry() : Form("frmEntry") {
    txtName.Move(120, 120, 2400, 300);
    txtRemark.SetMultiLine(true);
    txtRemark.Move(120, 600, 2400, 900);
    // Change appends the text at each firing, so the test sees both how many times it fired and in
    // what order.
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
  // Clearing the box fires once with an empty text. Typing two keys then fires once per key, so
  // the list ends with "a" and then "ab".
  form.txtName.SetText("");
  Type(form.txtName, "ab");
  EXPECT_EQ(form.changes, (std::vector<QString>{"05-2024", "", "a", "ab"}));
}

TEST_F(FormsTextBoxes, MaxLengthLimitsTypingButNotTheProgram) {
  frmEntry& form = Forms::get<frmEntry>();
  ASSERT_TRUE(ShowActive(form));
  // With a limit of 4, typing six characters keeps four. SetText then stores all 13 characters of
  // its text regardless of the limit.
  form.txtName.SetMaxLength(4);
  Type(form.txtName, "abcdef");
  EXPECT_EQ(form.txtName.Text(), "abcd");
  form.txtName.SetText("a longer text");
  EXPECT_EQ(form.txtName.Text(), "a longer text");
  // The text has 13 characters, so start 13 puts the caret at the end. Backspace may shorten the
  // text to 12, but X is refused because 12 is still over 4.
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
  // Setting a new start drops the old length. Start 3 with length 2 then covers the two characters
  // after the first dash, and SetSelText replaces only those.
  form.txtName.SetSelStart(3);
  EXPECT_EQ(form.txtName.SelLength(), 0) << "a new start selects nothing";
  form.txtName.SetSelLength(2);
  EXPECT_EQ(form.txtName.SelText(), "05");
  form.txtName.SetSelText("06");
  EXPECT_EQ(form.txtName.Text(), "01-06-2024");
  // A start past the end is clamped to the text's length of 10.
  form.txtName.SetSelStart(99);
  EXPECT_EQ(form.txtName.SelStart(), 10);
}

TEST_F(FormsTextBoxes, SeveralLinesEndInCrLf) {
  frmEntry& form = Forms::get<frmEntry>();
  EXPECT_TRUE(form.txtRemark.MultiLine());
  // "first" followed by CR and LF is 7 characters, so start 7 lands on the first letter of the
  // second line. The line end counts as two characters, just as Text returns it.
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
  // RGB puts red in the low byte. 162, 205 and 90 are A2, CD and 5A in hex, which gives 0x5ACDA2,
  // while the Qt palette receives QColor(162, 205, 90).
  field.SetText("abc");
  field.SetBackColor(RGB(162, 205, 90));
  EXPECT_EQ(field.Name(), "txtName");
  EXPECT_EQ(field.Text(), "abc");
  EXPECT_EQ(field.BackColor(), 0x5ACDA2);
  // txtName is never given a limit in frmEntry, and MaxLength reports 0 for it.
  EXPECT_EQ(field.MaxLength(), 0);
  EXPECT_EQ(FocusPart(form.txtName)->palette().color(QPalette::Base), QColor(162, 205, 90));
  EXPECT_EQ(field.ListCount(), 0);
}

TEST_F(FormsTextBoxes, LockedAndPasswordBoxes) {
  frmEntry& form = Forms::get<frmEntry>();
  ASSERT_TRUE(ShowActive(form));
  // A locked box ignores typing, so its text stays empty.
  form.txtName.SetLocked(true);
  Type(form.txtName, "x");
  EXPECT_EQ(form.txtName.Text(), "");
  form.txtName.SetLocked(false);
  // With a password character set, the stored text is what was typed, and only the widget's echo
  // mode changes.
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
    // On entry, GotFocus selects all of the text, so a key typed straight after replaces the whole
    // amount.
    txtAmount.GotFocus = [this] {
      txtAmount.SetSelStart(0);
      txtAmount.SetSelLength(static_cast<int>(txtAmount.Text().size()));
    };
    // Setting KeyAscii to 0 drops the key. A digit or '.' passes through, and any other character
    // is discarded.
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
  // A point 3 pixels in from the left lies before the first character.
  QTest::mouseClick(part, Qt::LeftButton, Qt::NoModifier, QPoint(3, part->height() / 2));
}

TEST_F(FormsTextBoxes, AClickIntoABoxThatSelectsOnEntryKeepsTheSelectionSoTypingReplacesIt) {
  frmAmounts& form = Forms::get<frmAmounts>();
  ASSERT_TRUE(ShowActive(form));
  form.txtName.SetFocus();
  form.txtAmount.SetText("1250.00");
  // The focus comes from txtName, so GotFocus selects all 7 characters. The first click keeps that
  // selection, and "7" replaces it.
  ClickAtTheStart(form.txtAmount);
  ASSERT_EQ(QApplication::focusWidget(), FocusPart(form.txtAmount));
  QTest::keyClicks(FocusPart(form.txtAmount), "7");
  EXPECT_EQ(form.txtAmount.Text(), "7");

  form.txtName.SetFocus();
  // The second click places the caret at the start, so "3" goes in front of the remaining "7".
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
  EXPECT_EQ(form.txtAmount.Text(), "2") << "the first click after entering by Tab keeps the selection too";

  // txtPlain has no GotFocus handler, so nothing is selected and the click leaves the caret before
  // "abc".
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
    // SetSelStart(0) clears any selection made by GotFocus, so the length of 7 checked below is
    // Ctrl+A's doing, even in the box whose KeyPress filter drops letters.
    box->SetSelStart(0);
    QTest::keyClick(FocusPart(*box), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->SelLength(), 7) << box->Name().toStdString();
    QTest::keyClicks(FocusPart(*box), "8");
    EXPECT_EQ(box->Text(), "8") << box->Name().toStdString();
  }
}

// A dialog as the bank dialogs are made: a date box that has the focus when
// the dialog opens and an account box, both taking whole values and without
// handlers of their own, and a reference of free text.
class frmWholeValues : public Form {
 public:
  // txtDate and txtAccount take whole values without handlers of their own. txtReference is free
  // text with a limit of 6. txtNotes has no limit until a test sets one.
  frmWholeValues() : Form("frmWholeValues") {
    Move(0, 0, 6000, 3000);
    txtDate.Move(120, 120, 2400, 300);
    txtAccount.Move(120, 600, 2400, 300);
    txtReference.Move(120, 1080, 2400, 300);
    txtDate.SetMaxLength(10);
    txtAccount.SetMaxLength(35);
    txtReference.SetMaxLength(6);
    txtDate.SetWholeValue(true);
    txtAccount.SetWholeValue(true);
    txtNotes.SetMultiLine(true);
    txtNotes.Move(120, 1560, 2400, 900);
  }
  TextBox txtDate{this, "txtDate"};
  TextBox txtAccount{this, "txtAccount"};
  TextBox txtReference{this, "txtReference"};
  TextBox txtNotes{this, "txtNotes"};
};

// Clicks at the centre, inside the text, where a click that placed the caret would split the text.
void ClickInTheMiddle(TextBox& box) {
  QWidget* part = FocusPart(box);
  QTest::mouseClick(part, Qt::LeftButton, Qt::NoModifier, QPoint(part->width() / 2, part->height() / 2));
}

// Counts the bell while it is installed.
class BellCount {
 public:
  // Swaps in a hook that counts rings and keeps the previous hook. The destructor puts the
  // previous hook back, so the count covers only this object's scope.
  BellCount() : previous_(SetBellHook([this] { ++rings; })) {}
  ~BellCount() { SetBellHook(std::move(previous_)); }
  int rings = 0;

 private:
  BellHook previous_;
};

TEST_F(FormsTextBoxes, AClickIntoAWholeValueBoxSelectsItsTextSoTypingReplacesIt) {
  frmWholeValues& form = Forms::get<frmWholeValues>();
  form.txtDate.SetText("01-12-2026");
  form.txtAccount.SetText("3184007215514");
  ASSERT_TRUE(ShowActive(form));
  ASSERT_EQ(QApplication::focusWidget(), FocusPart(form.txtDate)) << "the dialog opens in its date box";

  // The date box already had the focus when the dialog opened, yet this first click keeps the
  // whole selection. Typing then replaces all 10 characters.
  ClickInTheMiddle(form.txtDate);
  QTest::keyClicks(FocusPart(form.txtDate), "15-12-2026");
  EXPECT_EQ(form.txtDate.Text(), "15-12-2026") << "the box that had the focus when the dialog opened";

  ClickInTheMiddle(form.txtAccount);
  // The 7 typed characters replace all 13 of the old account number.
  QTest::keyClicks(FocusPart(form.txtAccount), "0123456");
  EXPECT_EQ(form.txtAccount.Text(), "0123456") << "a box entered by a click";

  form.txtReference.SetText("PAY");
  ClickAtTheStart(form.txtReference);
  QTest::keyClicks(FocusPart(form.txtReference), "X");
  EXPECT_EQ(form.txtReference.Text(), "XPAY") << "free text takes the caret where it is clicked";

  // Shift+Tab enters the account box from the keyboard, and the box selects its 7 characters.
  QTest::keyClick(FocusPart(form.txtReference), Qt::Key_Backtab);
  ASSERT_EQ(QApplication::focusWidget(), FocusPart(form.txtAccount));
  EXPECT_EQ(form.txtAccount.SelLength(), 7) << "entering by the keyboard selects too";
  ClickAtTheStart(form.txtAccount);
  QTest::keyClicks(FocusPart(form.txtAccount), "9");
  EXPECT_EQ(form.txtAccount.Text(), "9") << "the first click after entering by the keyboard keeps the selection";
}

// What is typed after the first click into a box depends on whether the box's
// whole text is still selected then, not on how the focus came: entered by
// Tab, Shift+Tab, a click or the program, the first click keeps the whole
// selection; once the caret was moved or a second click came, a click places
// the caret where it falls.
TEST_F(FormsTextBoxes, TheFirstClickKeepsAWholeSelectionHoweverTheFocusCame) {
  enum class Entry { kTab, kBacktab, kClick, kProgram };
  enum class Between { kNothing, kCaretMoved, kFirstClick };
  struct Case {
    const char* name;
    bool wholeValueBox;  // else a box whose GotFocus selects its text
    Entry entry;
    Between between;
    const char* typed;
    const char* expected;
  };
  const Case cases[] = {
      {"amount entered by Tab", false, Entry::kTab, Between::kNothing, "80", "80"},
      {"amount entered by Shift+Tab", false, Entry::kBacktab, Between::kNothing, "80", "80"},
      {"amount entered by a click", false, Entry::kClick, Between::kNothing, "80", "80"},
      {"amount entered by the program", false, Entry::kProgram, Between::kNothing, "80", "80"},
      {"date entered by Tab", true, Entry::kTab, Between::kNothing, "30112026", "30112026"},
      {"date entered by Shift+Tab", true, Entry::kBacktab, Between::kNothing, "30112026", "30112026"},
      {"amount entered by Tab, caret moved", false, Entry::kTab, Between::kCaretMoved, "9", "975.00"},
      {"date entered by Tab, caret moved", true, Entry::kTab, Between::kCaretMoved, "9", "914-12-2026"},
      {"amount entered by Tab, a second click", false, Entry::kTab, Between::kFirstClick, "9", "975.00"},
  };
  frmAmounts& amounts = Forms::get<frmAmounts>();
  frmWholeValues& whole = Forms::get<frmWholeValues>();
  for (const Case& c : cases) {
    // The three boxes sit in tab order. Tab from before and Shift+Tab from after both land in box,
    // as the assertion below checks.
    TextBox& before = c.wholeValueBox ? whole.txtDate : amounts.txtName;
    TextBox& box = c.wholeValueBox ? whole.txtAccount : amounts.txtAmount;
    TextBox& after = c.wholeValueBox ? whole.txtReference : amounts.txtPlain;
    Form& form = c.wholeValueBox ? static_cast<Form&>(whole) : static_cast<Form&>(amounts);
    ASSERT_TRUE(ShowActive(form)) << c.name;
    // The text is reset for every case, because the cases before this one overwrote it.
    box.SetText(c.wholeValueBox ? "14-12-2026" : "75.00");
    switch (c.entry) {
      case Entry::kTab:
        before.SetFocus();
        QTest::keyClick(FocusPart(before), Qt::Key_Tab);
        break;
      case Entry::kBacktab:
        after.SetFocus();
        QTest::keyClick(FocusPart(after), Qt::Key_Backtab);
        break;
      case Entry::kClick:
        before.SetFocus();
        ClickInTheMiddle(box);
        break;
      case Entry::kProgram:
        before.SetFocus();
        box.SetFocus();
        break;
    }
    ASSERT_EQ(QApplication::focusWidget(), FocusPart(box)) << c.name;
    // End moves the caret and drops the selection. The click at the start then places the caret,
    // and "9" goes in front, giving "975.00".
    if (c.between == Between::kCaretMoved) QTest::keyClick(FocusPart(box), Qt::Key_End);
    // A click in the middle uses up the first click, so the click at the start below is a second
    // click and places the caret.
    if (c.between == Between::kFirstClick) ClickInTheMiddle(box);
    // An entry by click has already made its first click into the box. Every other case clicks at
    // the start here.
    if (c.entry != Entry::kClick || c.between == Between::kFirstClick) ClickAtTheStart(box);
    QTest::keyClicks(FocusPart(box), c.typed);
    EXPECT_EQ(box.Text().toStdString(), c.expected) << c.name;
  }
}

TEST_F(FormsTextBoxes, TheProgramsSetFocusSelectsAWholeValueBoxItIsAlreadyIn) {
  frmWholeValues& form = Forms::get<frmWholeValues>();
  ASSERT_TRUE(ShowActive(form));
  // Eight digits are typed, and the click in the middle then places the caret, which leaves
  // nothing selected.
  Type(form.txtDate, "31022026");
  ClickInTheMiddle(form.txtDate);
  ASSERT_EQ(form.txtDate.SelLength(), 0);

  // SetFocus on the box the focus is already in still selects all 8 characters.
  form.txtDate.SetFocus();
  EXPECT_EQ(form.txtDate.SelLength(), 8);
  QTest::keyClicks(FocusPart(form.txtDate), "28022026");
  EXPECT_EQ(form.txtDate.Text(), "28022026");

  form.txtDate.SetFocus();
  {
    QWidget message;  // a window passing over the dialog, as a refusal's message box does
    ASSERT_TRUE(ShowActive(message));
  }
  ASSERT_TRUE(ShowActive(form));
  ClickInTheMiddle(form.txtDate);
  QTest::keyClicks(FocusPart(form.txtDate), "01032026");
  EXPECT_EQ(form.txtDate.Text(), "01032026") << "the first click after the program's SetFocus keeps the selection";
}

// What a full box does with a character typed: it keeps its text and rings
// the bell for what it refused, whatever the box's kind; the clerk sees the
// character not come.
TEST_F(FormsTextBoxes, AFullBoxRingsTheBellForWhatItRefuses) {
  frmWholeValues& form = Forms::get<frmWholeValues>();
  ASSERT_TRUE(ShowActive(form));
  form.txtDate.SetText("01-12-2026");
  form.txtReference.SetText("ABCDEF");
  form.txtAccount.SetText("12345");
  BellCount bell;

  form.txtDate.SetFocus();
  // The caret goes at the end of a box already holding its 10 characters. Each of the two typed
  // characters is refused and rings, so the count reaches 2.
  form.txtDate.SetSelStart(10);
  QTest::keyClicks(FocusPart(form.txtDate), "15");
  EXPECT_EQ(form.txtDate.Text(), "01-12-2026");
  EXPECT_EQ(bell.rings, 2) << "each refused character rings";

  ClickAtTheStart(form.txtReference);
  QTest::keyClicks(FocusPart(form.txtReference), "X");
  EXPECT_EQ(form.txtReference.Text(), "ABCDEF");
  EXPECT_EQ(bell.rings, 3);
  // Delete at the start removes the first letter. That leaves 5 of 6 characters, so X fits without
  // a ring.
  QTest::keyClick(FocusPart(form.txtReference), Qt::Key_Delete);
  QTest::keyClicks(FocusPart(form.txtReference), "X");
  EXPECT_EQ(form.txtReference.Text(), "XBCDEF");
  EXPECT_EQ(bell.rings, 3) << "a box with room takes the character without a sound";

  // The multi-line box gets a limit of 4 and is filled to it, so "e" rings a fourth time.
  form.txtNotes.SetMaxLength(4);
  form.txtNotes.SetText("abcd");
  form.txtNotes.SetFocus();
  QTest::keyClicks(FocusPart(form.txtNotes), "e");
  EXPECT_EQ(form.txtNotes.Text(), "abcd");
  EXPECT_EQ(bell.rings, 4) << "a box of several lines";
}

// What a paste (or a drop) that would take a box past its limit becomes:
// a box of one value takes none of it and keeps what it had, a box of free
// text the start that fits; the clerk is told either way, the box named.
// A paste was cut to the box's length with the bell alone: "1,234,567.89"
// pasted into an amount box of 10 showed "1,234,567.", stored as 1234567.00.
TEST_F(FormsTextBoxes, APastePastTheLimitIsRefusedWholeOrItsCutSaid) {
  const struct {
    const char* what;
    // A member pointer lets each case pick its box on the one form.
    TextBox frmWholeValues::*box;
    const char* before;
    int caret;  // where the paste goes; -1 over the whole text selected
    const char* pasted;
    const char* after;
    const char* told;
  } cases[] = {
      {"a value pasted over a whole value", &frmWholeValues::txtDate, "01-12-2026", -1, "2026-12-01 00:00",
       "01-12-2026",
       "Nothing was pasted into Payment Date: it holds at most 10 characters, and \"2026-12-01 00:00\" would make it "
       "16. It still shows \"01-12-2026\"; type or paste at most 10 characters."},
      {"digits pasted into a value", &frmWholeValues::txtDate, "01-12-", 6, "20266", "01-12-",
       "Nothing was pasted into Payment Date: it holds at most 10 characters, and \"20266\" would make it 11. It "
       "still shows \"01-12-\"; type or paste at most 10 characters."},
      {"into an empty box without a name", &frmWholeValues::txtAccount, "", -1,
       "1234567890123456789012345678901234567890123", "",
       "Nothing was pasted into this box: it holds at most 35 characters, and "
       "\"123456789012345678901234567890123456789\u2026\" would make it 43. It is still empty; type or paste at most 35 "
       "characters."},
      {"free text pasted at the end", &frmWholeValues::txtReference, "ABC", 3, "DEFGH", "ABCDEF",
       "Only the first 3 of the 5 characters pasted went into Reference, which holds at most 6: \"GH\" was left out, "
       "and the box now shows \"ABCDEF\". Shorten the text to fit if that is not what you meant."},
      {"free text pasted over the whole text", &frmWholeValues::txtReference, "ABC", -1, "PAYMENT", "PAYMEN",
       "Only the first 6 of the 7 characters pasted went into Reference, which holds at most 6: \"T\" was left out, "
       "and the box now shows \"PAYMEN\". Shorten the text to fit if that is not what you meant."},
      {"a paste holding place markers", &frmWholeValues::txtReference, "ABC", 3, "%1%2%3", "ABC%1%",
       "Only the first 3 of the 6 characters pasted went into Reference, which holds at most 6: \"2%3\" was left "
       "out, and the box now shows \"ABC%1%\". Shorten the text to fit if that is not what you meant."},
      {"free text pasted amid the text", &frmWholeValues::txtReference, "AB", 1, "XYZWV", "AXYZWB",
       "Only the first 4 of the 5 characters pasted went into Reference, which holds at most 6: \"V\" was left out, "
       "and the box now shows \"AXYZWB\". Shorten the text to fit if that is not what you meant."},
  };
  frmWholeValues& form = Forms::get<frmWholeValues>();
  // The messages name a box by its accessible name. txtAccount has none and is called "this box";
  // its 43-character paste is quoted as its first 39 characters followed by an ellipsis.
  form.txtDate.SetAccessibleName("Payment Date");
  form.txtReference.SetAccessibleName("Reference");
  ASSERT_TRUE(ShowActive(form));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Worked cases: a 16-character paste over a whole 10-character selection is refused. "DEFGH"
    // at caret 3 after "ABC" has room for 3 characters, so "GH" is left out. "XYZWV" at caret 1 in
    // "AB" has room for 4, giving "AXYZWB".
    TextBox& box = form.*c.box;
    box.SetText(c.before);
    box.SetFocus();
    auto* entry = static_cast<QLineEdit*>(FocusPart(box));
    if (c.caret < 0)
      entry->selectAll();
    else
      entry->setCursorPosition(c.caret);
    QApplication::clipboard()->setText(c.pasted);
    // Clearing first means Prompts holds only this paste's message.
    ui->Clear();
    // The bell counter is created after the setup, so only the paste could ring it, and the test
    // expects no ring at all.
    BellCount bell;
    QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), c.after);
    // Events are run before the prompts are read, which gives a message raised after the paste's
    // key event returns time to appear.
    QApplication::processEvents();
    ASSERT_EQ(ui->Prompts().size(), 1u);
    EXPECT_EQ(ui->Prompts()[0].text, c.told);
    EXPECT_EQ(ui->Prompts()[0].style, vbExclamation);
    EXPECT_EQ(bell.rings, 0) << "the message tells it";
    EXPECT_EQ(QApplication::focusWidget(), entry);
  }
}

// However the text comes in at once, by the box's own commands or dropped.
TEST_F(FormsTextBoxes, EveryWayOfPastingIsHeldToTheLimit) {
  frmWholeValues& form = Forms::get<frmWholeValues>();
  ASSERT_TRUE(ShowActive(form));
  auto* entry = static_cast<QLineEdit*>(FocusPart(form.txtDate));
  // Two shortcuts, the paste() slot, and insert() as a drop makes. All four must meet the same
  // limit.
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"Ctrl+V", [entry] { QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier); }},
      {"Shift+Insert", [entry] { QTest::keyClick(entry, Qt::Key_Insert, Qt::ShiftModifier); }},
      {"the Paste command", [entry] { entry->paste(); }},
      {"an insert, as a drop makes", [entry] { entry->insert(QApplication::clipboard()->text()); }},
  };
  for (const auto& [what, paste] : ways) {
    SCOPED_TRACE(what);
    form.txtDate.SetText("01-12-2026");
    form.txtDate.SetFocus();
    entry->selectAll();
    // With the trailing space this text has 11 characters, one over the 10 allowed.
    QApplication::clipboard()->setText("01-12-2026 ");
    ui->Clear();
    paste();
    QApplication::processEvents();
    EXPECT_EQ(form.txtDate.Text(), "01-12-2026");
    EXPECT_EQ(ui->Prompts().size(), 1u);
    // Undo leaves the text as it was, showing that the refused paste left nothing to undo.
    QTest::keyClick(entry, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.txtDate.Text(), "01-12-2026") << "nothing to undo of a paste refused";
  }
}

// The clerk hears of the paste before anything else is done with the box:
// a key typed at once is swallowed, and Tab, a click or Enter at once keep
// the clerk in the box; once told, the box is left as ever. A click or
// Escape on a button that closes the screen goes through without a word.
TEST_F(FormsTextBoxes, APasteIsToldBeforeTheBoxIsLeft) {
  frmWholeValues& form = Forms::get<frmWholeValues>();
  ASSERT_TRUE(ShowActive(form));
  auto* date = static_cast<QLineEdit*>(FocusPart(form.txtDate));
  // Pastes 16 characters over the whole 10-character date, a paste the box refuses with a message.
  const auto pasteTooLong = [&] {
    form.txtDate.SetText("01-12-2026");
    form.txtDate.SetFocus();
    date->selectAll();
    QApplication::clipboard()->setText("2026-12-01 00:00");
    ui->Clear();
    QTest::keyClick(date, Qt::Key_V, Qt::ControlModifier);
  };

  pasteTooLong();
  // Tab is sent before any events run. The prompt appears once and the focus stays. After the
  // events are run, there is still one prompt, and a second Tab leaves.
  QTest::keyClick(date, Qt::Key_Tab);
  EXPECT_EQ(ui->Prompts().size(), 1u) << "Tab";
  EXPECT_EQ(QApplication::focusWidget(), date) << "Tab";
  QApplication::processEvents();
  EXPECT_EQ(ui->Prompts().size(), 1u) << "told once";
  QTest::keyClick(date, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), FocusPart(form.txtAccount)) << "once told, Tab leaves";

  pasteTooLong();
  QTest::mouseClick(FocusPart(form.txtReference), Qt::LeftButton);
  EXPECT_EQ(ui->Prompts().size(), 1u) << "a click";
  EXPECT_EQ(QApplication::focusWidget(), date) << "a click";

  pasteTooLong();
  QTest::keyClicks(date, "5");
  EXPECT_EQ(ui->Prompts().size(), 1u) << "a key";
  EXPECT_EQ(form.txtDate.Text(), "01-12-2026") << "the key typed at once is swallowed";

  // The button lives on the stack with the form as its parent. Being the Default button, it would
  // take Enter if the paste did not hold Enter back.
  CommandButton cmdOK{&form, "cmdOK"};
  cmdOK.SetDefault(true);
  cmdOK.Move(3000, 600, 1200, 400);
  bool pressed = false;
  cmdOK.Click = [&pressed] { pressed = true; };
  pasteTooLong();
  QTest::keyClick(date, Qt::Key_Return);
  EXPECT_EQ(ui->Prompts().size(), 1u) << "Enter";
  EXPECT_FALSE(pressed) << "Enter presses the Default button only once the clerk was told";

  CommandButton cmdClose{&form, "cmdClose"};
  // The click and Escape each reach Click, so the count ends at 2. Prompts stays empty even though
  // each paste was refused.
  cmdClose.SetClosesScreen(true);
  cmdClose.SetCancel(true);
  cmdClose.Move(3000, 120, 1200, 400);
  int closed = 0;
  cmdClose.Click = [&closed] { ++closed; };
  pasteTooLong();
  QTest::mouseClick(cmdClose.Widget(), Qt::LeftButton);
  pasteTooLong();
  QTest::keyClick(date, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(closed, 2) << "a click and Escape";
  EXPECT_TRUE(ui->Prompts().empty()) << "the screen closes without a word on the paste";
}
