// What a paste (or a drop) becomes in a box of one line: no line break or
// tab, and a cut at the box's limit made between the characters the clerk
// sees, each said in the message in characters.
#include <QClipboard>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "FormsTestSupport.h"
#include "platform/forms/Bell.h"
#include "platform/forms/Controls.h"

namespace {

using namespace forms;

// The boxes of a statement and a return as the screens make them: free
// text without a limit and with one, an amount, remarks of several lines,
// and a bank typed or chosen.
class frmOneLine : public Form {
 public:
  frmOneLine() : Form("frmOneLine") {
    Move(0, 0, 7000, 4000);
    txtAddress.Move(120, 120, 4800, 300);
    txtCheque.Move(120, 600, 2400, 300);
    txtAmount.Move(120, 1080, 2400, 300);
    cboBank.Move(120, 1560, 2400, 300);
    txtRemarks.SetMultiLine(true);
    txtRemarks.Move(120, 2040, 4800, 900);
    txtCheque.SetMaxLength(10);
    txtAmount.SetMaxLength(10);
    txtAmount.SetWholeValue(true);
    txtAddress.SetAccessibleName("Living Address");
    txtCheque.SetAccessibleName("No. Cek");
    txtAmount.SetAccessibleName("Leave Passage");
    cboBank.SetAccessibleName("Bank");
    txtRemarks.SetAccessibleName("Remarks");
  }
  TextBox txtAddress{this, "txtAddress"};
  TextBox txtCheque{this, "txtCheque"};
  TextBox txtAmount{this, "txtAmount"};
  ComboBox cboBank{this, "cboBank"};
  TextBox txtRemarks{this, "txtRemarks"};
};

// A paste into a box of the form: the text the box holds before, what is
// pasted, what the box then shows and what the clerk is told ("" nothing).
struct PasteCase {
  const char* what;
  Control* box;
  Field* field;
  QString before;
  QString pasted;
  QString after;
  QString told;
};

enum class Where { OverTheText, AtTheEnd };

// The box given the focus, its text pasted into with Ctrl+V over its whole
// text or at its end: it shows what the case says and tells it, the clerk
// kept in the box.
void ExpectPasted(ScriptedUi& ui, const PasteCase& c, Where where) {
  SCOPED_TRACE(c.what);
  ui.Clear();
  c.field->SetText(c.before);
  c.box->SetFocus();
  QWidget* part = FocusPart(*c.box);
  if (auto* line = qobject_cast<QLineEdit*>(part))
    where == Where::OverTheText ? line->selectAll() : line->setCursorPosition(static_cast<int>(c.before.size()));
  if (auto* lines = qobject_cast<QPlainTextEdit*>(part)) lines->selectAll();
  QApplication::clipboard()->setText(c.pasted);
  QTest::keyClick(part, Qt::Key_V, Qt::ControlModifier);
  const QString shown = c.field->Text();
  EXPECT_EQ(shown, c.after);
  EXPECT_EQ(QString::fromUtf8(shown.toUtf8()), shown) << "stored as shown, no half character made \"?\"";
  QApplication::processEvents();
  const auto said = ui.Prompts(PromptKind::MsgBox);
  if (c.told.isEmpty()) {
    EXPECT_TRUE(said.empty());
    return;
  }
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].text, c.told);
  EXPECT_EQ(QApplication::focusWidget(), part) << "the clerk stays in the box";
}

using OneLineBoxes = FormsTest;

// A line break pasted into a box of one line was stored and printed as it
// stood: the living-accommodation address over the form's next line, the
// cheque number over "Cawangan", remarks holding a line feed shown as a
// blank. Each run of line breaks and tabs becomes one blank, and the clerk
// is told, the box named; remarks of several lines keep their lines.
TEST_F(OneLineBoxes, LineBreaksAndTabsPastedBecomeBlanksAndAreSaid) {
  frmOneLine& form = Forms::get<frmOneLine>();
  ASSERT_TRUE(ShowActive(form));
  const PasteCase cases[] = {
      {"an address of three lines", &form.txtAddress, &form.txtAddress, "", "LOT 5\r\nJALAN PENDING\nKUCHING",
       "LOT 5 JALAN PENDING KUCHING",
       "The text pasted into Living Address held line breaks, which a box of one line does not take: each became a "
       "blank. The box now shows \"LOT 5 JALAN PENDING KUCHING\"; change it if that is not what you meant."},
      {"a cell copied with its line feed", &form.txtCheque, &form.txtCheque, "", "123456\n", "123456 ",
       "The text pasted into No. Cek held a line break, which a box of one line does not take: it became a blank. "
       "The box now shows \"123456 \"; change it if that is not what you meant."},
      {"a tab and an empty line", &form.txtAddress, &form.txtAddress, "", "A\tB\r\n\r\nC", "A B C",
       "The text pasted into Living Address held line breaks and a tab, which a box of one line does not take: each "
       "run of them became one blank. The box now shows \"A B C\"; change it if that is not what you meant."},
      {"every other line break", &form.txtAddress, &form.txtAddress, "",
       QStringLiteral("A\u2028B\u2029C\vD\fE\u0085F"), "A B C D E F",
       "The text pasted into Living Address held line breaks, which a box of one line does not take: each became a "
       "blank. The box now shows \"A B C D E F\"; change it if that is not what you meant."},
      {"an empty line", &form.txtAddress, &form.txtAddress, "", "A\n\nB", "A B",
       "The text pasted into Living Address held line breaks, which a box of one line does not take: they became "
       "one blank. The box now shows \"A B\"; change it if that is not what you meant."},
      {"a line break and a cut", &form.txtCheque, &form.txtCheque, "", "1234\r\n567890", "1234 56789",
       "The text pasted into No. Cek held a line break, which a box of one line does not take: it became a blank. "
       "Only the first 10 of its 11 characters then went into the box, which holds at most 10: \"0\" was left out, "
       "and the box now shows \"1234 56789\". Shorten the text to fit if that is not what you meant."},
      {"a value too long with its blank", &form.txtAmount, &form.txtAmount, "7.00", "1234567.89\r\n", "7.00",
       "Nothing was pasted into Leave Passage: it holds at most 10 characters, and \"1234567.89 \", with its line "
       "break as a blank, would make it 11. It still shows \"7.00\"; type or paste at most 10 characters."},
      {"a value with a tab", &form.txtAmount, &form.txtAmount, "7.00", "\t1500.00", " 1500.00",
       "The text pasted into Leave Passage held a tab, which a box of one line does not take: it became a blank. The "
       "box now shows \" 1500.00\"; change it if that is not what you meant."},
      {"a bank typed into a list's box", &form.cboBank, &form.cboBank, "", "MAYBANK\tKL", "MAYBANK KL",
       "The text pasted into Bank held a tab, which a box of one line does not take: it became a blank. The box now "
       "shows \"MAYBANK KL\"; change it if that is not what you meant."},
      {"remarks of several lines", &form.txtRemarks, &form.txtRemarks, "", "first\r\nsecond\tthird",
       "first\r\nsecond\tthird", ""},
  };
  for (const PasteCase& c : cases) ExpectPasted(*ui, c, Where::OverTheText);
}

// The program's own writes keep what they write, a list's entry chosen
// among them: a text stored with a line feed is shown as it is stored, not
// rewritten, and no paste is said.
TEST_F(OneLineBoxes, TheProgramsWritesAreNotJudged) {
  frmOneLine& form = Forms::get<frmOneLine>();
  ASSERT_TRUE(ShowActive(form));
  form.txtAddress.SetText("LOT 5\nKUCHING");
  form.cboBank.SetText("MAYBANK\tKL");
  EXPECT_EQ(form.txtAddress.Text(), "LOT 5\nKUCHING");
  EXPECT_EQ(form.cboBank.Text(), "MAYBANK\tKL");
  form.cboBank.SetMaxLength(10);
  form.cboBank.AddItem("PUBLIC BANK\r\nKUCHING");
  form.cboBank.SetFocus();
  form.cboBank.SetListIndex(0);
  EXPECT_EQ(form.cboBank.Text(), "PUBLIC BANK\r\nKUCHING") << "a list's entry chosen";
  QApplication::processEvents();
  EXPECT_TRUE(ui->Prompts().empty());
}

// A free-text box's cut at its limit fell inside a character of two units:
// the box showed half an emoji, the store wrote "?" for it, and the message
// quoted the other half and counted units as characters. The limit still
// counts units, as the stored field does, but the cut falls before the
// character, and the message counts and quotes whole characters.
TEST_F(OneLineBoxes, ACutFallsBetweenCharactersAndTheMessageCountsThem) {
  frmOneLine& form = Forms::get<frmOneLine>();
  ASSERT_TRUE(ShowActive(form));
  const QString smile = QStringLiteral("\U0001F600");
  const QString han = QStringLiteral("\U00020000");
  const QString flag = QStringLiteral("\U0001F1F2\U0001F1FE");
  const QString accented = QStringLiteral("e\u0301");
  const PasteCase cases[] = {
      {"an emoji the limit falls inside", &form.txtCheque, &form.txtCheque, "ABCDEFG", "HI" + smile, "ABCDEFGHI",
       "Only the first 2 of the 3 characters pasted went into No. Cek, which holds at most 10, \"" + smile +
           "\" counting as 2: \"" + smile +
           "\" was left out, and the box now shows \"ABCDEFGHI\". Shorten the text to fit if that is not what you "
           "meant."},
      {"a plane-2 Han character kept whole", &form.txtCheque, &form.txtCheque, "ABCDEFG", "H" + han + "J",
       "ABCDEFGH" + han,
       "Only the first 2 of the 3 characters pasted went into No. Cek, which holds at most 10, \"" + han +
           "\" counting as 2: \"J\" was left out, and the box now shows \"ABCDEFGH" + han +
           "\". Shorten the text to fit if that is not what you meant."},
      {"a flag of four units", &form.txtCheque, &form.txtCheque, "ABCDEF", "G" + flag + "H", "ABCDEFG",
       "Only the first 1 of the 3 characters pasted went into No. Cek, which holds at most 10, \"" + flag +
           "\" counting as 4: \"" + flag +
           "H\" was left out, and the box now shows \"ABCDEFG\". Shorten the text to fit if that is not what you "
           "meant."},
      {"a letter with its accent", &form.txtCheque, &form.txtCheque, "ABCDEFGH", "X" + accented, "ABCDEFGHX",
       "Only the first 1 of the 2 characters pasted went into No. Cek, which holds at most 10, \"" + accented +
           "\" counting as 2: \"" + accented +
           "\" was left out, and the box now shows \"ABCDEFGHX\". Shorten the text to fit if that is not what you "
           "meant."},
      {"room for no character of it", &form.txtCheque, &form.txtCheque, "ABCDEFGHI", smile, "ABCDEFGHI",
       "Nothing was pasted into No. Cek: it holds at most 10 characters, \"" + smile + "\" counting as 2, and \"" +
           smile +
           "\" would make it 11. It still shows \"ABCDEFGHI\"; type or paste at most 10 characters."},
      {"a long paste quoted by whole characters", &form.txtCheque, &form.txtCheque, "", smile.repeated(46),
       smile.repeated(5),
       "Only the first 5 of the 46 characters pasted went into No. Cek, which holds at most 10, \"" + smile +
           "\" counting as 2: \"" + smile.repeated(39) + QChar(0x2026) + "\" was left out, and the box now shows \"" +
           smile.repeated(5) + "\". Shorten the text to fit if that is not what you meant."},
      {"a value refused whole", &form.txtAmount, &form.txtAmount, "7.00", "12345678" + smile, "7.00",
       "Nothing was pasted into Leave Passage: it holds at most 10 characters, \"" + smile +
           "\" counting as 2, and \"12345678" + smile +
           "\" would make it 14. It still shows \"7.00\"; type or paste at most 10 characters."},
  };
  for (const PasteCase& c : cases) ExpectPasted(*ui, c, Where::AtTheEnd);
}

// A character of two units typed into a box with room for one unit is
// refused with the bell, as any character typed past the limit is, not cut
// in two.
TEST_F(OneLineBoxes, ACharacterOfTwoUnitsTypedIntoTheLastUnitIsRefusedWithTheBell) {
  frmOneLine& form = Forms::get<frmOneLine>();
  ASSERT_TRUE(ShowActive(form));
  form.txtCheque.SetText("ABCDEFGHI");
  form.txtCheque.SetFocus();
  form.txtCheque.SetSelStart(9);
  int rings = 0;
  BellHook previous = SetBellHook([&rings] { ++rings; });
  QTest::sendKeyEvent(QTest::Click, FocusPart(form.txtCheque), Qt::Key_unknown, QStringLiteral("\U0001F600"),
                      Qt::NoModifier);
  SetBellHook(std::move(previous));
  QApplication::processEvents();
  EXPECT_EQ(form.txtCheque.Text(), "ABCDEFGHI");
  EXPECT_EQ(rings, 1);
  EXPECT_TRUE(ui->Prompts().empty());
}

// The program's own input box (a report's prompt, a script's question) is
// a box of one line too: its answer printed a line break as it stood.
using OneLineInputBox = FormsRealUiTest;

TEST_F(OneLineInputBox, ALineBreakPastedIntoTheAnswerBecomesABlankAndIsSaid) {
  QStringList told;
  QTimer clerk;
  QObject::connect(&clerk, &QTimer::timeout, [&told] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* message = qobject_cast<QMessageBox*>(modal)) {
      // The box breaks its text into lines at blanks.
      const QString text = message->text().replace('\n', ' ');
      if (told.isEmpty() || told.back() != text) told << text;
      QTest::keyClick(message, Qt::Key_Return);
      return;
    }
    auto* dialog = qobject_cast<QInputDialog*>(modal);
    auto* answer = dialog ? dialog->findChild<QLineEdit*>() : nullptr;
    if (!answer) return;
    if (answer->text() == "KL") {
      answer->selectAll();
      QApplication::clipboard()->setText("KUCHING\r\nSARAWAK");
      QTest::keyClick(answer, Qt::Key_V, Qt::ControlModifier);
    } else if (!told.isEmpty()) {
      QTest::keyClick(answer, Qt::Key_Return);
    }
  });
  clerk.start(20);
  EXPECT_EQ(Ui::Current().InputBox("Branch:", "Branch", "KL"), "KUCHING SARAWAK");
  EXPECT_EQ(told, QStringList{"The text pasted into the answer to \"Branch\" held a line break, which a box of one "
                              "line does not take: it became a blank. The box now shows \"KUCHING SARAWAK\"; change "
                              "it if that is not what you meant."});
}

}  // namespace
