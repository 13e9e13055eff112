/*
 * Checks the order and effect of key and focus events on a form's controls, driven by real key and
 * mouse events through QTest. Two test forms write every handler call into their log. Each test
 * makes its form the active window, puts the focus in a box, clears the log, then sends keys or
 * clicks and compares three things: the log, the form's ActiveControl and the widget Qt has
 * focused. frmKeys is reached through the fixture's ActiveForm and refuses in Validate.
 * frmRefusing refuses in LostFocus by covering the form with a window and then taking the focus
 * back.
 */
#include <QAbstractButton>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTabBar>
#include <QTreeWidget>

#include "FormsTestSupport.h"
#include "platform/forms/Controls.h"

namespace {

using namespace forms;

// Sizes and positions are in twips. txtA's handlers rewrite keys and its Validate refuses while
// refuseA is set. The form's own KeyDown and KeyPress overrides log only when key preview lets
// them see the key.
class frmKeys : public Form {
 public:
  frmKeys() : Form("frmKeys") {
    Move(0, 0, 6000, 4000);
    txtA.Move(120, 120, 2400, 300);
    txtB.Move(120, 600, 2400, 300);
    txtC.Move(120, 1080, 2400, 300);
    cmdOK.Move(120, 1800, 1200, 375);
    cmdOK.SetCaption("OK");
    cmdCancel.Move(1440, 1800, 1200, 375);
    cmdCancel.SetCaption("Cancel");
    // KeyCode is the key's code (81 for Q, 16 for Shift in the tests below) and Shift the modifier
    // flags, 1 when Shift is held.
    txtA.KeyDown = [this](int& KeyCode, int Shift) { Note(QStringLiteral("txtA KeyDown %1 %2").arg(KeyCode).arg(Shift)); };
    txtA.KeyPress = [this](int& KeyAscii) {
      Note(QStringLiteral("txtA KeyPress %1").arg(KeyAscii));
      // Setting KeyAscii to 0 swallows the key, and subtracting 32 turns a lowercase letter into
      // its capital ('a' 97 becomes 'A' 65). Typing "ab#c" therefore leaves "ABC", as the first
      // test checks.
      if (KeyAscii == '#') KeyAscii = 0;
      if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii -= 32;
    };
    txtA.KeyUp = [this](int& KeyCode, int) { Note(QStringLiteral("txtA KeyUp %1").arg(KeyCode)); };
    txtA.GotFocus = [this] { Note("txtA GotFocus"); };
    txtA.LostFocus = [this] { Note("txtA LostFocus"); };
    txtA.Validate = [this](bool& Cancel) {
      Note("txtA Validate");
      // A true Cancel keeps the focus in txtA; tests choose the outcome through refuseA.
      Cancel = refuseA;
    };
    txtB.GotFocus = [this] { Note("txtB GotFocus"); };
    cmdOK.Click = [this] { Note("cmdOK Click"); };
    cmdCancel.Click = [this] { Note("cmdCancel Click"); };
  }

  TextBox txtA{this, "txtA"};
  TextBox txtB{this, "txtB"};
  TextBox txtC{this, "txtC"};
  CommandButton cmdOK{this, "cmdOK"};
  CommandButton cmdCancel{this, "cmdCancel"};
  QStringList log;
  bool refuseA = false;
  // When set, the form's KeyPress preview swallows '!', so txtA never receives it.
  bool formSwallowsBang = false;

  void Note(const QString& entry) { log << entry; }

 protected:
  void Form_KeyDown(int& KeyCode, int Shift) override {
    Note(QStringLiteral("form KeyDown %1 %2").arg(KeyCode).arg(Shift));
  }
  void Form_KeyPress(int& KeyAscii) override {
    Note(QStringLiteral("form KeyPress %1").arg(KeyAscii));
    if (formSwallowsBang && KeyAscii == '!') KeyAscii = 0;
  }
};

class FormsFocusAndKeys : public FormsTest {
 protected:
  // SetFocus on txtA raises its GotFocus, so the log is cleared afterwards. Each test's log then
  // holds only the events it causes itself.
  frmKeys& ActiveForm() {
    frmKeys& form = Forms::get<frmKeys>();
    EXPECT_TRUE(ShowActive(form));
    form.txtA.SetFocus();
    form.log.clear();
    return form;
  }
};

TEST_F(FormsFocusAndKeys, AKeyPressHandlerSwallowsOrReplacesTheKey) {
  frmKeys& form = ActiveForm();
  // Keys go to the focus part, the proxy widget if the control has one, because that is where Qt
  // delivers typed keys.
  QTest::keyClicks(FocusPart(form.txtA), "ab#c");
  EXPECT_EQ(form.txtA.Text(), "ABC");
}

TEST_F(FormsFocusAndKeys, WithKeyPreviewTheFormSeesEachKeyFirst) {
  frmKeys& form = ActiveForm();
  form.SetKeyPreview(true);
  QTest::keyClick(FocusPart(form.txtA), Qt::Key_Q);
  // Q without Shift gives KeyDown and KeyUp 81 but KeyPress 113, the lowercase 'q'. With preview
  // the form's entry comes before the control's for both KeyDown and KeyPress, while KeyUp reaches
  // only the control.
  EXPECT_EQ(form.log, (QStringList{"form KeyDown 81 0", "txtA KeyDown 81 0", "form KeyPress 113", "txtA KeyPress 113",
                                    "txtA KeyUp 81"}));
  form.log.clear();
  QTest::keyClick(FocusPart(form.txtA), Qt::Key_Q, Qt::ShiftModifier);
  EXPECT_TRUE(form.log.contains("form KeyDown 16 1")) << "Shift is a key of its own";
  EXPECT_TRUE(form.log.contains("txtA KeyDown 81 1"));
  form.formSwallowsBang = true;
  form.log.clear();
  QTest::keyClick(FocusPart(form.txtA), '!');
  EXPECT_TRUE(form.log.contains("form KeyPress 33"));
  EXPECT_FALSE(form.log.contains("txtA KeyPress 33"));
  // The first q was capitalised by txtA's KeyPress and the second typed with Shift, giving "QQ".
  // The '!' was swallowed by the form and added nothing.
  EXPECT_EQ(form.txtA.Text(), "QQ");
}

TEST_F(FormsFocusAndKeys, WithoutKeyPreviewOnlyTheControlSeesKeys) {
  frmKeys& form = ActiveForm();
  form.SetKeyPreview(false);
  QTest::keyClick(FocusPart(form.txtA), Qt::Key_Q);
  EXPECT_EQ(form.log, (QStringList{"txtA KeyDown 81 0", "txtA KeyPress 113", "txtA KeyUp 81"}));
}

TEST_F(FormsFocusAndKeys, LeavingRaisesValidateThenLostFocusThenTheOthersGotFocus) {
  frmKeys& form = ActiveForm();
  // Tab from txtA moves to txtB, the next control in tab order.
  QTest::keyClick(FocusPart(form.txtA), Qt::Key_Tab);
  EXPECT_EQ(form.log, (QStringList{"txtA Validate", "txtA LostFocus", "txtB GotFocus"}));
  EXPECT_EQ(form.ActiveControl(), &form.txtB);
}

TEST_F(FormsFocusAndKeys, ACancelledValidateKeepsTheFocus) {
  frmKeys& form = ActiveForm();
  form.refuseA = true;
  QTest::keyClick(FocusPart(form.txtA), Qt::Key_Tab);
  // A later SetFocus on txtB asks txtA to validate again and is refused too. That is why Validate
  // appears twice and no LostFocus or GotFocus follows.
  form.txtB.SetFocus();
  EXPECT_EQ(form.log, (QStringList{"txtA Validate", "txtA Validate"}));
  EXPECT_EQ(QApplication::focusWidget(), FocusPart(form.txtA));
  EXPECT_EQ(form.ActiveControl(), &form.txtA);

  form.log.clear();
  // Clicking a button while txtA refuses runs only Validate; the button's Click is not raised.
  QTest::mouseClick(form.cmdOK.Widget(), Qt::LeftButton);
  EXPECT_EQ(form.log, QStringList{"txtA Validate"}) << "the button the focus was kept from is not clicked";

  form.refuseA = false;
  form.log.clear();
  QTest::mouseClick(form.cmdOK.Widget(), Qt::LeftButton);
  EXPECT_EQ(form.log, (QStringList{"txtA Validate", "txtA LostFocus", "cmdOK Click"}));
}

// A message box shown from a Validate or LostFocus handler takes the focus
// away and gives it back when it closes.
void ShowAWindowOverTheForm(QWidget& form) {
  // A real top-level window takes activation from the form, is closed, and the form is made active
  // again. This mimics a message box without blocking the test.
  QWidget box;
  box.resize(200, 80);
  ASSERT_TRUE(ShowActive(box));
  box.close();
  ASSERT_TRUE(ShowActive(form));
}

TEST_F(FormsFocusAndKeys, AWindowShownWhileLeavingDoesNotEnterTheNextControlEarly) {
  frmKeys& form = ActiveForm();
  form.txtA.Validate = [&form](bool& Cancel) {
    form.Note("txtA Validate");
    ShowAWindowOverTheForm(form);
    Cancel = form.refuseA;
  };
  form.refuseA = true;
  // The form lost and regained activation during Validate, yet txtB gets no GotFocus and the focus
  // ends back in txtA.
  QTest::keyClick(FocusPart(form.txtA), Qt::Key_Tab);
  EXPECT_EQ(form.log, QStringList{"txtA Validate"});
  EXPECT_EQ(form.ActiveControl(), &form.txtA);
  EXPECT_EQ(QApplication::focusWidget(), FocusPart(form.txtA));

  form.refuseA = false;
  form.log.clear();
  QTest::keyClick(FocusPart(form.txtA), Qt::Key_Tab);
  EXPECT_EQ(form.log, (QStringList{"txtA Validate", "txtA LostFocus", "txtB GotFocus"}));
  EXPECT_EQ(form.ActiveControl(), &form.txtB);
}

TEST_F(FormsFocusAndKeys, ALostFocusHandlerMayTakeTheFocusBack) {
  frmKeys& form = ActiveForm();
  form.txtA.LostFocus = [&form] {
    form.Note("txtA LostFocus");
    ShowAWindowOverTheForm(form);
    // Taking the focus back inside LostFocus logs a fresh GotFocus for txtA and none for txtB.
    form.txtA.SetFocus();
  };
  QTest::keyClick(FocusPart(form.txtA), Qt::Key_Tab);
  EXPECT_EQ(form.log, (QStringList{"txtA Validate", "txtA LostFocus", "txtA GotFocus"}));
  EXPECT_EQ(form.ActiveControl(), &form.txtA);
  EXPECT_EQ(QApplication::focusWidget(), FocusPart(form.txtA));
}

// A screen whose amount box refuses its text on leaving as the field
// procedures do: a message over the screen, then the focus taken back.
class frmRefusing : public Form {
 public:
  frmRefusing() : Form("frmRefusing") {
    Move(0, 0, 6000, 5000);
    txtAmount.Move(120, 120, 2400, 300);
    cmdAdd.Move(120, 600, 1200, 375);
    cmdAdd.SetCaption("Add");
    ListViewLines.Move(120, 1200, 5000, 2400);
    ListViewLines.SetView(lvwReport);
    ListViewLines.ColumnHeaders().Add("Line", 2000);
    ListViewLines.ListItems().Add("first");
    ListViewLines.ListItems().Add("second");
    // This form refuses in LostFocus rather than Validate: it covers the form with a window, then
    // returns the focus to txtAmount.
    txtAmount.LostFocus = [this] {
      log << "txtAmount LostFocus";
      if (!refuse) return;
      ShowAWindowOverTheForm(*this);
      txtAmount.SetFocus();
    };
    cmdAdd.Click = [this] { log << "cmdAdd Click"; };
    // Row and header texts go into the log so the tests can tell which action fired.
    ListViewLines.ItemClick = [this](ListItem& item) { log << "ItemClick " + item.Text(); };
    ListViewLines.ColumnClick = [this](ColumnHeader& header) { log << "ColumnClick " + header.Text(); };
    SSTab.Move(120, 3720, 5000, 900);
    SSTab.Tabs().Add("One");
    SSTab.Tabs().Add("Two");
    SSTab.Click = [this] { log << "Tab Click"; };
  }

  TextBox txtAmount{this, "txtAmount"};
  CommandButton cmdAdd{this, "cmdAdd"};
  ListView ListViewLines{this, "ListViewLines"};
  TabStrip SSTab{this, "SSTab"};
  QStringList log;
  bool refuse = true;
};

// A box that takes the focus back in its LostFocus keeps the click meant
// for the control the clerk was moving to: no button pressed, no row chosen
// (it would load the row over what the clerk typed), and the next click,
// once the box lets go, acts as ever.
TEST_F(FormsFocusAndKeys, ALostFocusHandlerThatTakesTheFocusBackKeepsTheClickFromTheOtherControl) {
  frmRefusing& form = Forms::get<frmRefusing>();
  ASSERT_TRUE(ShowActive(form));
  QTreeWidget* tree = form.ListViewLines.Tree();
  // Centre of the second row ("second") in viewport coordinates, where a mouse click on the tree
  // lands.
  const QPoint secondRow = tree->visualRect(tree->model()->index(1, 0)).center();
  const std::pair<QWidget*, QPoint> clicks[] = {{form.cmdAdd.Widget(), form.cmdAdd.Widget()->rect().center()},
                                                {tree->viewport(), secondRow}};
  // Each target is clicked twice, first while the box refuses and then once it lets go.
  for (const auto& [widget, at] : clicks) {
    form.refuse = true;
    form.txtAmount.SetFocus();
    form.log.clear();
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    EXPECT_EQ(form.log, QStringList{"txtAmount LostFocus"});
    EXPECT_EQ(form.ActiveControl(), &form.txtAmount);
    // The button must not be left drawn as pressed by the kept click.
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(form.cmdAdd.Widget())->isDown());

    form.refuse = false;
    form.log.clear();
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    // value(0) gives an empty string when the log is empty, so a click that logged nothing fails
    // here instead of crashing. The next line accepts either target's action.
    EXPECT_EQ(form.log.value(0), "txtAmount LostFocus");
    EXPECT_TRUE(form.log.contains("cmdAdd Click") || form.log.contains("ItemClick second")) << form.log.join(", ").toStdString();
  }
}

// A press on a part that acts without taking the focus itself, a list's
// column header or a tab of a tab strip, leaves the box as a click on its
// control does: while the box refuses its text the header does not act
// (its menu would open over the refused box) and the tab stays.
TEST_F(FormsFocusAndKeys, AColumnHeaderOrATabPressedLeavesTheBoxFirst) {
  frmRefusing& form = Forms::get<frmRefusing>();
  ASSERT_TRUE(ShowActive(form));
  QHeaderView* header = form.ListViewLines.Tree()->header();
  // The tab strip's clickable bar is a QTabBar among its widget's children; the test stops if
  // there is none.
  auto* tabs = form.SSTab.Widget()->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  const struct {
    const char* what;
    QWidget* widget;
    QPoint at;
    const char* action;
  } presses[] = {
      {"header", header->viewport(), QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2),
       "ColumnClick Line"},
      {"tab", tabs, tabs->tabRect(1).center(), "Tab Click"},
  };
  for (const auto& p : presses) {
    SCOPED_TRACE(p.what);
    form.refuse = true;
    form.txtAmount.SetFocus();
    form.log.clear();
    QTest::mouseClick(p.widget, Qt::LeftButton, {}, p.at);
    EXPECT_EQ(form.log, QStringList{"txtAmount LostFocus"});
    EXPECT_EQ(form.ActiveControl(), &form.txtAmount);
    // While refused, the tab bar stays on the first tab instead of moving to tab 1.
    EXPECT_EQ(tabs->currentIndex(), 0);

    form.refuse = false;
    form.log.clear();
    QTest::mouseClick(p.widget, Qt::LeftButton, {}, p.at);
    // Once the box lets go, the same press first leaves the box and then acts.
    EXPECT_EQ(form.log, (QStringList{"txtAmount LostFocus", p.action}));
  }
}

TEST_F(FormsFocusAndKeys, AControlWithoutCausesValidationIsEnteredWithoutValidate) {
  frmKeys& form = ActiveForm();
  form.refuseA = true;
  // With CausesValidation off, entering cmdCancel skips txtA's Validate, so refuseA has no effect;
  // LostFocus still runs before the Click.
  form.cmdCancel.SetCausesValidation(false);
  QTest::mouseClick(form.cmdCancel.Widget(), Qt::LeftButton);
  EXPECT_EQ(form.log, (QStringList{"txtA LostFocus", "cmdCancel Click"}));
}

// Enter and Escape press the Default and Cancel buttons as a click does:
// the box is left first, and one that refuses its text keeps the press.
TEST_F(FormsFocusAndKeys, EnterPressesTheDefaultButtonAndEscapeTheCancelButtonLeavingTheBoxFirst) {
  frmKeys& form = ActiveForm();
  // Key preview is off so that form key entries do not mix into the log.
  form.SetKeyPreview(false);
  form.cmdOK.SetDefault(true);
  form.cmdCancel.SetCancel(true);
  const struct {
    Qt::Key key;
    CommandButton& button;
    const char* click;
  } keys[] = {{Qt::Key_Return, form.cmdOK, "cmdOK Click"}, {Qt::Key_Escape, form.cmdCancel, "cmdCancel Click"}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.click);
    form.refuseA = true;
    form.txtA.SetFocus();
    form.log.clear();
    QTest::keyClick(FocusPart(form.txtA), k.key);
    // The filter drops KeyDown, KeyPress and KeyUp entries and keeps only validation, focus and
    // click entries.
    EXPECT_EQ(form.log.filter(QRegularExpression("Validate|LostFocus|Click")), QStringList{"txtA Validate"})
        << "the refused box keeps the press";
    EXPECT_EQ(form.ActiveControl(), &form.txtA);

    form.refuseA = false;
    form.log.clear();
    QTest::keyClick(FocusPart(form.txtA), k.key);
    EXPECT_EQ(form.log, (QStringList{"txtA Validate", "txtA LostFocus", k.click}));
    EXPECT_EQ(form.ActiveControl(), &k.button) << "the focus is where a click leaves it";
  }

  form.txtA.SetFocus();
  form.log.clear();
  form.cmdOK.SetDefault(false);
  QTest::keyClick(FocusPart(form.txtA), Qt::Key_Return);
  // Once cmdOK is no longer Default, Enter reaches txtA as KeyPress 13.
  EXPECT_TRUE(form.log.contains("txtA KeyPress 13")) << "without a Default button Enter reaches the box";
}

// Alt with a button's underlined letter presses it as a click does: the box
// is left first, and one that refuses its text keeps the press; a button
// that closes the screen is pressed whatever the box holds, the box judged
// without a word on the way.
TEST_F(FormsFocusAndKeys, AnAccessKeyPressesItsButtonAsAClickDoes) {
  frmKeys& form = ActiveForm();
  form.cmdOK.SetCaption("&OK");
  form.cmdCancel.SetCaption("&Cancel");
  // Per this test, a screen-closing button's access key runs Validate with LeavingToClose() true,
  // and the press goes through.
  form.cmdCancel.SetClosesScreen(true);
  form.txtA.Validate = [&form](bool& Cancel) {
    form.Note(LeavingToClose() ? "txtA Validate to close" : "txtA Validate");
    // The refusal applies only when not leaving to close, so Alt+C passes while refuseA is still
    // set.
    Cancel = form.refuseA && !LeavingToClose();
  };
  form.refuseA = true;
  // "&OK" underlines O, so Alt+O is cmdOK's access key.
  QTest::keyClick(FocusPart(form.txtA), Qt::Key_O, Qt::AltModifier);
  EXPECT_FALSE(form.log.contains("cmdOK Click")) << form.log.join(", ").toStdString();
  EXPECT_TRUE(form.log.contains("txtA Validate"));
  EXPECT_EQ(form.ActiveControl(), &form.txtA);

  form.log.clear();
  QTest::keyClick(FocusPart(form.txtA), Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(form.log.contains("txtA Validate to close"));
  EXPECT_TRUE(form.log.contains("cmdCancel Click")) << form.log.join(", ").toStdString();

  form.refuseA = false;
  form.txtA.SetFocus();
  form.log.clear();
  QTest::keyClick(FocusPart(form.txtA), Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(form.log.filter(QRegularExpression("Validate|LostFocus|Click")),
            (QStringList{"txtA Validate", "txtA LostFocus", "cmdOK Click"}));
  EXPECT_EQ(form.ActiveControl(), &form.cmdOK);
}

TEST_F(FormsFocusAndKeys, EnterOnAFocusedButtonPressesIt) {
  frmKeys& form = ActiveForm();
  form.SetKeyPreview(true);
  form.cmdOK.SetDefault(true);
  form.cmdCancel.SetFocus();
  form.log.clear();
  QTest::keyClick(FocusPart(form.cmdCancel), Qt::Key_Return);
  // With preview the form sees Enter first. The focused cmdCancel is then clicked instead of the
  // Default cmdOK; no control key entries appear because the buttons have no key handlers.
  EXPECT_EQ(form.log, (QStringList{"form KeyDown 13 0", "form KeyPress 13", "cmdCancel Click"}));
}

TEST_F(FormsFocusAndKeys, TabFollowsTheTabIndexOrder) {
  frmKeys& form = ActiveForm();
  // Tab indexes follow declaration order: txtA 0, txtB 1, txtC 2, cmdOK 3, cmdCancel 4.
  EXPECT_EQ(form.txtA.TabIndex(), 0);
  EXPECT_EQ(form.cmdCancel.TabIndex(), 4);
  // Moving txtC to index 0 shifts the controls that were at 0 and 1 up by one, so txtA becomes 1
  // and txtB 2.
  form.txtC.SetTabIndex(0);
  EXPECT_EQ(form.txtA.TabIndex(), 1) << "the others move one place on";
  form.txtB.SetTabStop(false);
  form.txtC.SetFocus();
  // Tab goes from txtC (0) to txtA (1), then past txtB, whose tab stop is off, to cmdOK.
  QTest::keyClick(FocusPart(form.txtC), Qt::Key_Tab);
  EXPECT_EQ(form.ActiveControl(), &form.txtA);
  QTest::keyClick(FocusPart(form.txtA), Qt::Key_Tab);
  EXPECT_EQ(form.ActiveControl(), &form.cmdOK) << "a control without a tab stop is passed over";
}

}  // namespace
