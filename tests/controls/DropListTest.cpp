// The drop-down list on a small company database: opening and filling,
// filtering, picking, closing, the limit-to-list check and the column
// strings.
#include <QClipboard>
#include <QTreeWidget>

#include "LabelledTestSupport.h"

namespace {

// Flattens the list into "first | sub1 | sub2" strings, one per row. ListItems and SubItems are
// 1-based, and the sub-item count follows the column headers. An empty cell keeps its separator,
// as in "X | ".
QStringList Rows(const Report::ComboBox& field) {
  QStringList rows;
  const forms::ListItemCollection& items = field.ListViewComboDropList.ListItems();
  for (int i = 1; i <= items.Count(); ++i) {
    const forms::ListItem& row = items.Item(i);
    QString text = row.Text();
    for (int k = 1; k < field.ListViewComboDropList.ColumnHeaders().Count(); ++k) text += " | " + row.SubItems(k);
    rows << text;
  }
  return rows;
}

void TypeIntoFilter(Report::ComboBox& field, int column, const QString& text) {
  // Focus goes to the filter box first so the keys reach that box's editor. Each key refilters the
  // list.
  field.txtFilter(column).SetFocus();
  QTest::keyClicks(Editor(field.txtFilter(column)), text);
}

// index is 1-based, as in ListItems, so it maps to topLevelItem(index - 1). The click lands at the
// item's centre in viewport coordinates, where the tree takes its mouse events.
void ClickRow(Report::ComboBox& field, int index) {
  QTreeWidget* tree = field.ListViewComboDropList.Tree();
  QTreeWidgetItem* item = tree->topLevelItem(index - 1);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

class LabelledDropList : public CompanyListTest {
 protected:
  // The host's drop-down field in drop-down mode over the given query.
  Report::ComboBox& Field(const QString& sql, const QString& widths, int columnCount = 2) {
    Report::ComboBox& field = Host().cboField;
    field.SetCombo(true);
    field.SetLabelName("Pay Mode");
    field.SetLabelWidth(1300);
    field.SetColumnWidths(widths);
    field.SetListWidth("3800");
    field.SetDropListHeight(1500);
    field.SetColumnCount(columnCount);
    field.SetSQL(sql);
    return field;
  }
};

// Opening shows the list and widens the control by the list's width, 3900 here, and makes it 2100
// high, 1500 of list plus 600. Focus moves to the list. Headers read the column names upper-cased
// with underscores as blanks ("pay_mode" becomes "PAY MODE"). Filter tags keep the upper-cased
// names.
TEST_F(LabelledDropList, OpeningGrowsTheControlAndFillsTheListWithItsColumnsAndFilterBoxes) {
  Report::ComboBox& field = Field("select pay_mode, description from pay_mode order by pay_mode;", "1200;3500;");
  const double width = field.Width();
  field.cmdDropDownList.Press();

  EXPECT_TRUE(field.ListViewComboDropList.Visible());
  EXPECT_DOUBLE_EQ(field.ListViewComboDropList.Width(), 3900);
  EXPECT_DOUBLE_EQ(field.ListViewComboDropList.Height(), 1500);
  EXPECT_DOUBLE_EQ(field.ListViewComboDropList.Left(), field.Entry.Left());
  EXPECT_DOUBLE_EQ(field.Height(), 2100);
  EXPECT_DOUBLE_EQ(field.Width(), width + 3900);
  EXPECT_TRUE(field.ImageDropDownList.Visible());
  EXPECT_FALSE(field.cmdDropDownList.Visible());
  EXPECT_EQ(QApplication::focusWidget(), Editor(field.ListViewComboDropList));

  const forms::ColumnHeaderCollection& columns = field.ListViewComboDropList.ColumnHeaders();
  ASSERT_EQ(columns.Count(), 2);
  EXPECT_EQ(columns.Item(1).Text(), "PAY MODE");
  EXPECT_DOUBLE_EQ(columns.Item(1).Width(), 1200);
  EXPECT_DOUBLE_EQ(columns.Item(2).Width(), 3500);
  EXPECT_EQ(Rows(field), (QStringList{"01 | Daily", "02 | Monthly", "M | Mid-month", "W | Weekly", "X | "}));

  // The filter collection counts one more than the columns: 3 here, and 1 with no columns in the
  // test near the end.
  ASSERT_EQ(field.txtFilter.Count(), 3);
  EXPECT_DOUBLE_EQ(field.txtFilter(1).Left(), field.Entry.Left());
  // The first filter box is its column's 1200 plus 50. The last takes the rest of the 3900 list
  // width, 3900 - 1250. The boxes sit under the list at 285 + 1500.
  EXPECT_DOUBLE_EQ(field.txtFilter(1).Width(), 1250);
  EXPECT_DOUBLE_EQ(field.txtFilter(2).Left(), field.Entry.Left() + 1250);
  EXPECT_DOUBLE_EQ(field.txtFilter(2).Width(), 3900 - 1250);
  EXPECT_DOUBLE_EQ(field.txtFilter(1).Top(), 285 + 1500);
  EXPECT_EQ(field.txtFilter(1).Tag(), "PAY_MODE");
  EXPECT_EQ(field.txtFilter(2).Tag(), "DESCRIPTION");
  EXPECT_TRUE(field.txtFilter(1).Visible());
  EXPECT_EQ(field.txtFilter(1).AccessibleName(), "the PAY MODE filter") << "named by its column in what it says";
}

// Filtering ignores case, so "o'" finds "O'Neil" and "mary o'b" finds only Mary O'Brien. The
// apostrophe is doubled in the query rather than breaking it. Clearing box 2 and typing "E00" in
// box 1 leaves the four employees whose number starts that way.
TEST_F(LabelledDropList, TheFilterBoxesNarrowTheRowsAndAnApostropheIsQuoted) {
  Report::ComboBox& field =
      Field("SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM EMPLOYEE ORDER BY EMPLOYEE_NAME", "1200;3500;");
  field.cmdDropDownList.Press();
  TypeIntoFilter(field, 2, "o'");
  EXPECT_EQ(Rows(field), QStringList{"E004 | O'Neil Kumar"});
  field.txtFilter(2).SetText("mary o'b");
  EXPECT_EQ(Rows(field), QStringList{"E002 | Mary O'Brien"});
  field.txtFilter(2).SetText("");
  TypeIntoFilter(field, 1, "E00");
  EXPECT_EQ(Rows(field).size(), 4);
  EXPECT_TRUE(field.ListViewComboDropList.Visible()) << "moving among the list's parts keeps it open";
}

// With neither ORDER BY nor a semicolon, the WHERE goes at the end of the whole query, so "0"
// keeps 01 and 02.
TEST_F(LabelledDropList, AStoredQueryWithoutOrderByOrSemicolonIsFilteredWhole) {
  Report::ComboBox& field = Field("SELECT PAY_MODE FROM PAY_MODE", "900;", 1);
  field.cmdDropDownList.Press();
  TypeIntoFilter(field, 1, "0");
  EXPECT_EQ(Rows(field), (QStringList{"01", "02"}));

  // The stored LIKE '0%' stays and is ANDed with the box's LIKE '02%', leaving only 02.
  Report::ComboBox& where = Field("SELECT PAY_MODE FROM PAY_MODE WHERE PAY_MODE LIKE '0%'", "900;", 1);
  where.txtFilter(1).SetText("02");
  EXPECT_EQ(Rows(where), QStringList{"02"});
}

// The header shows the alias PAY, but the filter tag and its LIKE use BASIC_PAY, so "31" keeps
// only the 3100 row.
TEST_F(LabelledDropList, AColumnWhoseNameHoldsAsIsFilteredOnItsWholeName) {
  Report::ComboBox& field =
      Field("SELECT EMPLOYEE_NO, BASIC_PAY AS PAY FROM EMPLOYEE ORDER BY EMPLOYEE_NO;", "1200;1200;");
  field.cmdDropDownList.Press();
  EXPECT_EQ(field.ListViewComboDropList.ColumnHeaders().Item(2).Text(), "PAY");
  EXPECT_EQ(field.txtFilter(2).Tag(), "BASIC_PAY");
  TypeIntoFilter(field, 2, "31");
  EXPECT_EQ(Rows(field), QStringList{"E002 | 3100"});
}

// The tag starts as "DISTINCT BATCH". After a filter key it reads " BATCH", with the leading
// blank, and "b2" keeps only B2.
TEST_F(LabelledDropList, ADistinctColumnIsFilteredWithoutItsDistinct) {
  Report::ComboBox& field = Field("SELECT DISTINCT BATCH FROM EMPLOYEE ORDER BY BATCH;", "900;", 1);
  field.cmdDropDownList.Press();
  EXPECT_EQ(Rows(field), (QStringList{"B1", "B2"}));
  EXPECT_EQ(field.txtFilter(1).Tag(), "DISTINCT BATCH");
  TypeIntoFilter(field, 1, "b2");
  EXPECT_EQ(Rows(field), QStringList{"B2"});
  EXPECT_EQ(field.txtFilter(1).Tag(), " BATCH");
}

// specificColumnValue picks the 0-based column written to the entry (0 gives EMPLOYEE_NO, 2 gives
// BATCH). comboBound 1 writes the second column followed by that value in parentheses. FieldTag
// always takes the first column. Row 2 is E002 because the query orders by employee number.
TEST_F(LabelledDropList, PickingWritesTheRowByTheBoundColumnsAndClosesTheList) {
  struct Case {
    int specificColumnValue;
    int comboBound;
    QString entry;
  };
  const Case cases[] = {
      {0, 0, "E002"},
      {0, 1, "Mary O'Brien (E002)"},
      {2, 0, "B1"},
      {2, 1, "Mary O'Brien (B1)"},
  };
  for (const Case& c : cases) {
    Report::ComboBox& field =
        Field("SELECT EMPLOYEE_NO, EMPLOYEE_NAME, BATCH FROM EMPLOYEE ORDER BY EMPLOYEE_NO", "900;2000;600;", 3);
    field.SetSpecificColumnValue(c.specificColumnValue);
    field.SetComboBound(c.comboBound);
    field.SetText("");
    const double width = field.Width();
    const double height = field.Height();
    field.cmdDropDownList.Press();
    frmLabelledHost& host = forms::Forms::get<frmLabelledHost>();
    // Only the events from the pick itself are checked, so the log is cleared after opening.
    host.log.clear();
    ClickRow(field, 2);
    SCOPED_TRACE(c.entry.toStdString());
    EXPECT_EQ(field.Text(), c.entry);
    EXPECT_EQ(field.FieldTag(), "E002");
    // A pick raises Change, then MouseDown with the four values logged as "1 1 1 1".
    EXPECT_EQ(host.log, (QStringList{"cboField Change", "cboField MouseDown 1 1 1 1"}));
    EXPECT_FALSE(field.ListViewComboDropList.Visible());
    EXPECT_TRUE(field.cmdDropDownList.Visible());
    EXPECT_DOUBLE_EQ(field.Width(), width);
    EXPECT_DOUBLE_EQ(field.Height(), height);
    EXPECT_EQ(QApplication::focusWidget(), Editor(field.Entry));
    // Closing restores the size, returns focus to the entry and selects its whole text.
    EXPECT_EQ(field.SelLength(), c.entry.size());
  }
}

// Return on a selected row picks it as a click would: comboBound 1 gives "Daily (01)" with tag
// "01". On an empty list, Return still raises MouseDown.
TEST_F(LabelledDropList, EnterInTheListPicksAndAPickOnAnEmptyListStillRaisesMouseDown) {
  Report::ComboBox& field = Field("SELECT PAY_MODE, DESCRIPTION FROM PAY_MODE ORDER BY PAY_MODE", "600;1800;");
  field.SetComboBound(1);
  field.cmdDropDownList.Press();
  field.ListViewComboDropList.SetSelectedItem(&field.ListViewComboDropList.ListItems().Item(1));
  QTest::keyClick(Editor(field.ListViewComboDropList), Qt::Key_Return);
  EXPECT_EQ(field.Text(), "Daily (01)");
  EXPECT_EQ(field.FieldTag(), "01");

  frmLabelledHost& host = forms::Forms::get<frmLabelledHost>();
  field.SetSQL("SELECT PAY_MODE, DESCRIPTION FROM PAY_MODE WHERE PAY_MODE = 'none'");
  field.cmdDropDownList.Press();
  host.log.clear();
  QTest::keyClick(Editor(field.ListViewComboDropList), Qt::Key_Return);
  EXPECT_EQ(host.log, QStringList{"cboField MouseDown 1 1 1 1"});
}

// Opening selects the row whose first column equals FieldTag. A description set by SetFieldAuto is
// matched on the second column. An empty entry clears FieldTag on opening. Each ImageDropDownList
// press closes the list before the next opening.
TEST_F(LabelledDropList, OpeningSelectsTheRowOfTheEntryOrForgetsTheKeyOfAnEmptyOne) {
  Report::ComboBox& field = Field("SELECT PAY_MODE, DESCRIPTION FROM PAY_MODE ORDER BY PAY_MODE", "600;1800;");
  field.SetFieldTag("02");
  field.SetText("Monthly (02)");
  field.cmdDropDownList.Press();
  ASSERT_NE(field.ListViewComboDropList.SelectedItem(), nullptr);
  EXPECT_EQ(field.ListViewComboDropList.SelectedItem()->Text(), "02");
  field.ImageDropDownList.Press();

  field.SetFieldAuto("Weekly");
  field.cmdDropDownList.Press();
  EXPECT_EQ(field.ListViewComboDropList.SelectedItem()->Text(), "W") << "matched on the second column";
  field.ImageDropDownList.Press();

  field.SetText("");
  field.cmdDropDownList.Press();
  EXPECT_EQ(field.FieldTag(), "");
}

// Closing a list that was never opened leaves the entry alone, so "ab " plus "c" reads "ab c". An
// open-then-close returns the control to its earlier height. While the list is open, the first key
// closes it and still goes into the entry with the rest.
TEST_F(LabelledDropList, ClosingGivesBackTheSizeAndKeysKeepTheBlanksBetweenWords) {
  Report::ComboBox& field = Field("SELECT PAY_MODE FROM PAY_MODE", "900;", 1);
  field.SetFormat(0);
  field.ImageDropDownList.Press();
  field.SetText("ab ");
  TypeInto(field, QString());
  QTest::keyClick(Editor(field.Entry), Qt::Key_End);
  QTest::keyClicks(Editor(field.Entry), "c");
  EXPECT_EQ(field.Text(), "ab c") << "a list never opened is not closed";

  const double height = field.Height();
  field.cmdDropDownList.Press();
  field.ImageDropDownList.Press();
  EXPECT_DOUBLE_EQ(field.Height(), height);
  EXPECT_FALSE(field.ListViewComboDropList.Visible());
  field.SetText("");
  TypeInto(field, "x y");
  EXPECT_EQ(field.Text(), "x y") << "keys after the closing";

  field.SetText("");
  field.cmdDropDownList.Press();
  TypeInto(field, "x y");
  EXPECT_FALSE(field.ListViewComboDropList.Visible()) << "the first key closes the list";
  EXPECT_EQ(field.Text(), "x y") << "keys while the list is open";
}

// Keys show the description the host gives under the entry box, and the
// control grows for it. Without a description nothing shows: keys, a
// paste refused among them, showed a bare strip under Employee No., over
// the boxes below it, for as long as the clerk stayed in the box.
TEST_F(LabelledDropList, KeysShowTheDescriptionUnderTheEntryWhenThereIsOne) {
  // MaxLength 1 makes the one-character "0" a full entry, so the paste of "MONTHLY" is refused
  // with exactly one message.
  Report::ComboBox& field = Field("SELECT PAY_MODE FROM PAY_MODE", "900;", 1);
  field.SetFormat(0);
  field.SetMaxLength(1);
  TypeInto(field, "0");
  EXPECT_FALSE(field.lblAutoShow.Visible()) << "no description";
  // The control is 300 taller than its entry box even while the description label stays hidden.
  EXPECT_DOUBLE_EQ(field.Height(), field.Entry.Height() + 300) << "the control grows all the same";
  QApplication::clipboard()->setText("MONTHLY");
  QTest::keyClick(Editor(field.Entry), Qt::Key_V, Qt::ControlModifier);
  QApplication::processEvents();
  ASSERT_EQ(Messages().size(), 1);
  ASSERT_EQ(field.Text(), "0") << "the paste refused";
  EXPECT_FALSE(field.lblAutoShow.Visible()) << "no description after a paste refused";

  // The label sits under the entry box at its left and width. It shows only after keys, hides when
  // focus leaves, and stays hidden for an empty entry.
  field.SetFieldAuto("Daily");
  EXPECT_TRUE(field.lblAutoShow.Visible()) << "the host's description, given as keys are entered";
  EXPECT_EQ(field.lblAutoShow.Caption(), "Daily");
  EXPECT_DOUBLE_EQ(field.lblAutoShow.Left(), field.Entry.Left());
  EXPECT_DOUBLE_EQ(field.lblAutoShow.Top(), field.Entry.Height());
  EXPECT_DOUBLE_EQ(field.lblAutoShow.Width(), field.Entry.Width());
  Leave(forms::Forms::get<frmLabelledHost>());
  EXPECT_FALSE(field.lblAutoShow.Visible()) << "hidden when the focus leaves the control";
  field.SetFieldAuto("Monthly");
  EXPECT_FALSE(field.lblAutoShow.Visible()) << "shown by keys only";
  TypeInto(field, "2");
  EXPECT_TRUE(field.lblAutoShow.Visible());
  field.SetText("");
  field.SetFieldAuto("Monthly");
  EXPECT_FALSE(field.lblAutoShow.Visible()) << "an empty entry has no description";
}

// With LimitToList set, leaving checks the entry against the rows. comboBound 1 compares with the
// "description (code)" form, ignoring case and surrounding blanks. comboBound 0 compares with the
// first column, where "1", "1.0" and "m" all pass. A blank entry passes. A rejected entry is
// cleared with one message, and focus stays in the entry box.
TEST_F(LabelledDropList, TheEntryMustBeARowOfTheListWhenLimitedToIt) {
  struct Case {
    int comboBound;
    QString entry;
    bool accepted;
  };
  const Case cases[] = {
      {1, "  daily (01) ", true},
      {0, "1", true},
      {0, "1.0", true},
      {0, "m", true},
      {1, "Daily", false},
      {0, "Z", false},
      {0, "   ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.toStdString());
    Report::ComboBox& field = Field("SELECT PAY_MODE, DESCRIPTION FROM PAY_MODE", "600;1800;");
    field.SetLimitToList(true);
    field.SetComboBound(c.comboBound);
    field.SetText("");
    TypeInto(field, c.entry);
    // Messages from typing are dropped so only the check's message counts.
    ui->Clear();
    Leave(forms::Forms::get<frmLabelledHost>());
    EXPECT_EQ(field.Text(), c.accepted ? c.entry : QString());
    EXPECT_EQ(Messages(), c.accepted ? QStringList() : QStringList{"The value you entered isn't valid for this field"});
    EXPECT_EQ(QApplication::focusWidget() == Editor(field.Entry), !c.accepted);
  }
}

// A default the host writes passes though the list does not hold it, also
// when the clerk types it back; other entries are still judged by the list.
TEST_F(LabelledDropList, TheTextTheHostWrotePassesTheLimitToListCheck) {
  // The host-written "ALL" passes when focus just moves through and when typed back as " all". "M"
  // passes as a row code. "Monthly" is neither, so it is cleared.
  const struct {
    const char* typed;  // nullptr: the focus passes through the field
    const char* kept;
  } cases[] = {{nullptr, "ALL"}, {" all", " all"}, {"M", "M"}, {"Monthly", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed ? c.typed : "(passing through)");
    Report::ComboBox& field = Field("SELECT PAY_MODE, DESCRIPTION FROM PAY_MODE", "600;1800;");
    field.SetLimitToList(true);
    field.SetText("ALL");
    field.SetFocus();
    if (c.typed) {
      field.Entry.SetText("");
      TypeInto(field, c.typed);
    }
    ui->Clear();
    Leave(forms::Forms::get<frmLabelledHost>());
    EXPECT_EQ(field.Text(), c.kept);
    // There is a message exactly when the entry was cleared.
    EXPECT_EQ(Messages().isEmpty(), QString(c.kept) != "");
  }
}

// With NoRefresh loaded true, the first opening still queries and gives 5 rows. After an insert,
// reopening keeps the 5 already loaded. Turning NoRefresh off makes the next opening query again,
// giving 6.
TEST_F(LabelledDropList, WithNoRefreshTheListIsQueriedOnlyOnce) {
  Report::ComboBox& field = Field("SELECT PAY_MODE FROM PAY_MODE ORDER BY PAY_MODE", "900;", 1);
  field.ReadProperties([] {
    Report::PropertyBag bag;
    bag.WriteProperty("NoRefresh", true, false);
    bag.WriteProperty("Combo", true, false);
    bag.WriteProperty("ColumnWidths", "900;", "100 pt");
    bag.WriteProperty("ListWidth", "1000", "100 pt");
    bag.WriteProperty("SQL", "SELECT PAY_MODE FROM PAY_MODE ORDER BY PAY_MODE", "");
    return bag;
  }());
  field.cmdDropDownList.Press();
  EXPECT_EQ(Rows(field).size(), 5) << "a loaded NoRefresh leaves the first fill free";
  field.ImageDropDownList.Press();
  Exec("INSERT INTO PAY_MODE VALUES ('Y', 'Yearly')");
  field.cmdDropDownList.Press();
  EXPECT_EQ(Rows(field).size(), 5);
  field.ImageDropDownList.Press();
  field.SetNoRefresh(false);
  field.cmdDropDownList.Press();
  EXPECT_EQ(Rows(field).size(), 6);
}

// GetColumnString is 1-based over the picked row's columns. It reads "" before any pick and past
// the last column, and an empty value reads "^Empty^". ColumnFullString puts "||<||" after every
// column, the last included. Row 5 is X, whose description is empty.
TEST_F(LabelledDropList, TheColumnStringsAreThoseOfThePickedRow) {
  Report::ComboBox& field =
      Field("SELECT PAY_MODE, DESCRIPTION, PAY_MODE AS CODE FROM PAY_MODE ORDER BY PAY_MODE", "600;1800;600;", 3);
  EXPECT_EQ(field.GetColumnString(1), "");
  field.cmdDropDownList.Press();
  ClickRow(field, 5);
  EXPECT_EQ(field.GetColumnString(1), "X");
  EXPECT_EQ(field.GetColumnString(2), "^Empty^");
  EXPECT_EQ(field.GetColumnString(3), "X");
  EXPECT_EQ(field.GetColumnString(4), "");
  EXPECT_EQ(field.ColumnFullString(), "X||<||^Empty^||<||X||<||");
}

// A "100 pt" list width still shows the list and grows the height to 1500 + 600 before the width
// is read. It then stops with the control's width unchanged, no headers and no message.
TEST_F(LabelledDropList, TheDefaultWidthsStopTheOpeningOrTheFillQuietly) {
  Report::ComboBox& field = Field("SELECT PAY_MODE FROM PAY_MODE", "100 pt", 1);
  field.SetListWidth("100 pt");
  const double width = field.Width();
  field.cmdDropDownList.Press();
  EXPECT_TRUE(field.ListViewComboDropList.Visible()) << "shown and enlarged before the width is read";
  EXPECT_DOUBLE_EQ(field.Height(), 1500 + 600);
  EXPECT_DOUBLE_EQ(field.Width(), width);
  EXPECT_EQ(field.ListViewComboDropList.ColumnHeaders().Count(), 0);
  EXPECT_TRUE(Messages().isEmpty());

  field.ImageDropDownList.Press();
  // With an empty list width, the list is 100 wide. Column widths of "100 pt" yield no column, so
  // there are no rows and only the one base filter box.
  field.SetListWidth("");
  field.cmdDropDownList.Press();
  EXPECT_DOUBLE_EQ(field.ListViewComboDropList.Width(), 100);
  EXPECT_EQ(field.ListViewComboDropList.ColumnHeaders().Count(), 0) << "\"100 pt\" has no closing \";\"";
  EXPECT_EQ(Rows(field).size(), 0);
  EXPECT_EQ(field.txtFilter.Count(), 1);
}

}  // namespace
