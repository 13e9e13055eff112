/*
 * Tests the forms ComboBox and ListBox controls on frmLists. Its handlers append each Click or
 * Change, with the control's text at that moment, to events. The tests compare event order,
 * clearing events after setup so only the steps under test show. Some tests show the form and
 * drive it through Qt: typed keys, a key click on the focused part, and a clipboard paste into the
 * combo's line edit. Others call the controls' setters directly, and read back ListIndex, List and
 * the errors thrown.
 */
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

#include "FormsTestSupport.h"
#include "platform/forms/Controls.h"

namespace {

using namespace forms;

class frmLists : public Form {
 public:
  frmLists() : Form("frmLists") {
    // A drop-down list accepts as text only one of its entries or "", as the refusal test checks.
    cboYear.SetStyle(vbComboDropdownList);
    cboYear.Click = [this] { events << "cboYear Click " + cboYear.Text(); };
    cboBank.Click = [this] { events << "cboBank Click " + cboBank.Text(); };
    cboBank.Change = [this] { events << "cboBank Change " + cboBank.Text(); };
    lstItems.Click = [this] { events << "lstItems Click " + lstItems.Text(); };
  }
  ComboBox cboYear{this, "cboYear"};
  ComboBox cboBank{this, "cboBank"};
  ListBox lstItems{this, "lstItems"};
  QStringList events;
};

using FormsComboBoxes = FormsTest;

TEST_F(FormsComboBoxes, AddingEntriesChoosesNoneAndListIndexChoosesWithAClick) {
  frmLists& form = Forms::get<frmLists>();
  // The years 1900 to 2300 inclusive give 401 entries.
  for (int year = 1900; year <= 2300; ++year) form.cboYear.AddItem(QString::number(year));
  form.cboBank.SetText("typed");
  form.cboBank.AddItem("Maybank (MBB)");
  form.events.clear();
  EXPECT_EQ(form.cboYear.ListCount(), 401);
  EXPECT_EQ(form.cboYear.ListIndex(), -1);
  EXPECT_EQ(form.cboYear.Text(), "");
  EXPECT_EQ(form.cboBank.Text(), "typed") << "adding keeps the typed text";
  // Index 124 is 1900 + 124 = 2024. The next SetText finds "2025" at index 125, so each of the two
  // choices raises one Click.
  form.cboYear.SetListIndex(124);
  form.cboYear.SetText("2025");
  EXPECT_EQ(form.events, (QStringList{"cboYear Click 2024", "cboYear Click 2025"}));
  EXPECT_EQ(form.cboYear.ListIndex(), 125);
  EXPECT_EQ(form.cboYear.List(0), "1900");
  // An index one past the last entry reads as "" rather than throwing.
  EXPECT_EQ(form.cboYear.List(401), "");
}

TEST_F(FormsComboBoxes, ADropDownListRefusesATextThatIsNoEntry) {
  frmLists& form = Forms::get<frmLists>();
  form.cboYear.AddItem("2024");
  try {
    form.cboYear.SetText("1999");
    ADD_FAILURE() << "accepted";
  } catch (const ControlError& error) {
    // A text that is no entry throws errTextReadOnly. Setting "" afterwards clears the choice to
    // -1 without an error.
    EXPECT_EQ(error.Number(), errTextReadOnly);
  }
  form.cboYear.SetText("2024");
  form.cboYear.SetText("");
  EXPECT_EQ(form.cboYear.ListIndex(), -1);
}

TEST_F(FormsComboBoxes, ChangeComesFromTheTextAndClickFromTheChoice) {
  frmLists& form = Forms::get<frmLists>();
  ASSERT_TRUE(ShowActive(form));
  form.cboBank.AddItem("CIMB (CIMB)");
  form.cboBank.AddItem("Maybank (MBB)");
  form.events.clear();
  // The second SetText to the same text raises no second Change. Typing appends to the text, and
  // choosing by index raises only Click.
  form.cboBank.SetText("Public");
  form.cboBank.SetText("Public");
  Type(form.cboBank, "x");
  form.cboBank.SetListIndex(1);
  EXPECT_EQ(form.events, (QStringList{"cboBank Change Public", "cboBank Change Publicx", "cboBank Click Maybank (MBB)"}));
}

TEST_F(FormsComboBoxes, SortedEntriesTakeTheirPlaceIgnoringCase) {
  frmLists& form = Forms::get<frmLists>();
  form.cboBank.SetSorted(true);
  // Case is ignored when sorting, so "hsbc" falls between "CIMB" and "Maybank". The last item
  // added, "Affin", lands at index 0, which NewIndex reports.
  for (const char* bank : {"public", "CIMB", "Maybank", "hsbc", "Affin"}) form.cboBank.AddItem(bank);
  QStringList entries;
  for (int i = 0; i < form.cboBank.ListCount(); ++i) entries << form.cboBank.List(i);
  EXPECT_EQ(entries, (QStringList{"Affin", "CIMB", "hsbc", "Maybank", "public"}));
  EXPECT_EQ(form.cboBank.NewIndex(), 0);
  form.cboBank.SetItemData(2, 77);
  EXPECT_EQ(form.cboBank.ItemData(2), 77);
  form.cboBank.RemoveItem(0);
  // ItemData moves with its entry: "hsbc" at index 2 becomes index 1 once index 0 is removed.
  // Index 9 is out of range and throws.
  EXPECT_EQ(form.cboBank.ItemData(1), 77);
  EXPECT_THROW(form.cboBank.RemoveItem(9), ControlError);
}

TEST_F(FormsComboBoxes, ListsWorkThroughTheFieldInterface) {
  frmLists& form = Forms::get<frmLists>();
  form.cboBank.AddItem("Finance");
  form.lstItems.AddItem("Finance");
  form.lstItems.AddItem("Payroll");
  for (Field* field : std::vector<Field*>{&form.cboBank, &form.lstItems}) {
    EXPECT_EQ(field->ListCount(), field == &form.cboBank ? 1 : 2);
    EXPECT_EQ(field->List(0), "Finance");
  }
  form.events.clear();
  // A list box's SetText finds its entry ignoring case and chooses it. Click reports the entry's
  // own text, "Payroll", and a text with no match clears the choice to -1.
  form.lstItems.SetText("payroll");
  EXPECT_EQ(form.lstItems.ListIndex(), 1);
  EXPECT_EQ(form.events, QStringList{"lstItems Click Payroll"});
  form.lstItems.SetText("none");
  EXPECT_EQ(form.lstItems.ListIndex(), -1);
}

TEST_F(FormsComboBoxes, ALockedListKeepsItsEntry) {
  frmLists& form = Forms::get<frmLists>();
  ASSERT_TRUE(ShowActive(form));
  form.cboYear.AddItem("2024");
  form.cboYear.AddItem("2025");
  form.cboYear.SetListIndex(0);
  form.cboYear.SetLocked(true);
  form.cboYear.SetFocus();
  // Down would normally move to 2025; a locked list ignores it.
  QTest::keyClick(FocusPart(form.cboYear), Qt::Key_Down);
  EXPECT_EQ(form.cboYear.Text(), "2024");
}

// A list box one types into holds a paste to its length as a text box
// does: a value is refused whole, free text cut, the clerk told either way.
TEST_F(FormsComboBoxes, APastePastTheLimitIsRefusedWholeOrItsCutSaid) {
  frmLists& form = Forms::get<frmLists>();
  // "MAYBANK" is 7 characters, one over this limit of 6.
  form.cboBank.SetMaxLength(6);
  form.cboBank.SetAccessibleName("Bank");
  ASSERT_TRUE(ShowActive(form));
  auto* entry = static_cast<QComboBox*>(FocusPart(form.cboBank))->lineEdit();
  ASSERT_NE(entry, nullptr);
  for (const bool wholeValue : {true, false}) {
    SCOPED_TRACE(wholeValue ? "a value" : "free text");
    form.cboBank.SetWholeValue(wholeValue);
    form.cboBank.SetText("MBB");
    form.cboBank.SetFocus();
    entry->selectAll();
    QApplication::clipboard()->setText("MAYBANK");
    // The prompts are cleared just before the paste, so exactly one prompt, the paste's own, is
    // counted. processEvents lets the paste's handling finish first.
    ui->Clear();
    entry->paste();
    QApplication::processEvents();
    EXPECT_EQ(form.cboBank.Text(), wholeValue ? "MBB" : "MAYBAN");
    ASSERT_EQ(ui->Prompts().size(), 1u);
    EXPECT_TRUE(ui->Prompts()[0].text.startsWith(wholeValue ? "Nothing was pasted into Bank: "
                                                            : "Only the first 6 of the 7 characters pasted went "
                                                              "into Bank, "))
        << ui->Prompts()[0].text.toStdString();
  }
}

}  // namespace
