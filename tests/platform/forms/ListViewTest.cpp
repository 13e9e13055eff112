/*
 * Drives a list view shown as a QTreeWidget through its ListItems and ColumnHeaders collections,
 * which count from one, and checks what the program's calls and the user's keys, clicks and ticks
 * do to its rows, columns, sort order and events. frmList holds the list. It records each
 * ItemCheck's employee number in checks and each ColumnClick's header text in clicked.
 * FormsListViews::Filled loads the same three rows in a fixed order. Most tests compare the list's
 * own reads with the tree's model or widget, which count from zero, so list row n is model row
 * n-1. On a sorted list, a row is expected to move only once it is written and then read, or once
 * the event loop runs.
 */
#include <QHeaderView>
#include <QTreeWidget>

#include "FormsTestSupport.h"
#include "ListViewInput.h"
#include "platform/forms/Controls.h"
#include "platform/forms/ListRows.h"

namespace {

using namespace forms;

// An employee list of a return screen: name, number, pay date, amount.
class frmList : public Form {
 public:
  // Four columns give each row a text and sub-items 1 to 3. Both handlers are set here, so every
  // test on this form records the user's ticks and header clicks.
  frmList() : Form("frmList") {
    ListViewAdvance.Move(0, 0, 9000, 4000);
    ListViewAdvance.SetCheckboxes(true);
    ListViewAdvance.SetFullRowSelect(true);
    ListViewAdvance.SetGridLines(true);
    ListViewAdvance.SetLabelEdit(lvwManual);
    ListViewAdvance.ColumnHeaders().Add("Employee Name", 2500);
    ListViewAdvance.ColumnHeaders().Add("Employee No", 1500);
    ListViewAdvance.ColumnHeaders().Add("Pay Date", 1200);
    ListViewAdvance.ColumnHeaders().Add("Amount", 1440, lvwColumnRight);
    // ItemCheck records the row's sub-item 1, its employee number, not its name.
    ListViewAdvance.ItemCheck = [this](ListItem& Item) { checks << Item.SubItems(1); };
    ListViewAdvance.ColumnClick = [this](ColumnHeader& header) { clicked << header.Text(); };
  }
  ListView ListViewAdvance{this, "ListViewAdvance"};
  // Employee numbers of rows whose tick raised ItemCheck, in the order raised. The program's own
  // SetChecked calls are expected to add nothing.
  QStringList checks;
  QStringList clicked;

  // Adds the row with its name only, then writes columns 1 to 3. On a sorted list the tests expect
  // the row to be placed by its sort column after these writes, not by the blank it had when
  // added.
  void AddRow(const QString& name, const QString& number, const QString& date, const QString& amount) {
    ListItem& item = ListViewAdvance.ListItems().Add(name);
    item.SetSubItems(1, number);
    item.SetSubItems(2, date);
    item.SetSubItems(3, amount);
  }

  // Reads one column of every row through the list's one-based items, so it sees the order a
  // sorted list puts them in. Column 0 is the row's text, and 1 to 3 are its sub-items.
  QStringList Column(int column) const {
    QStringList texts;
    const auto& items = ListViewAdvance.ListItems();
    for (int i = 1; i <= items.Count(); ++i)
      texts << (column == 0 ? items(i).Text() : items(i).SubItems(column));
    return texts;
  }
};

class FormsListViews : public FormsTest {
 protected:
  // Loads siti E003, Ahmad E001 and Chong E002 in that order, unsorted, with Chong's pay date
  // written as an empty string. Names and numbers run out of step, so a sort by either shows in
  // the other.
  frmList& Filled() {
    frmList& form = Forms::get<frmList>();
    form.AddRow("siti", "E003", "05-01-2024", "900.00");
    form.AddRow("Ahmad", "E001", "28-12-2023", "1200.00");
    form.AddRow("Chong", "E002", "", "85.50");
    return form;
  }
};

TEST_F(FormsListViews, ItemsAndSubItemsCountFromOne) {
  frmList& form = Filled();
  auto& items = form.ListViewAdvance.ListItems();
  EXPECT_EQ(items.Count(), 3);
  EXPECT_EQ(items(1).Text(), "siti");
  EXPECT_EQ(items(2).SubItems(1), "E001");
  EXPECT_EQ(items(3).SubItems(3), "85.50");
  EXPECT_EQ(items(3).Index(), 3);
  EXPECT_EQ(form.ListViewAdvance.ColumnHeaders().Count(), 4);
  EXPECT_EQ(form.ListViewAdvance.ColumnHeaders()(4).SubItemIndex(), 3);
  // Sub-item numbers run from 1 to one less than the column count, 3 here, so 0 and 4 must both
  // throw ControlError with errInvalidPropertyValue. ADD_FAILURE marks a pass where no throw came.
  for (int bad : {0, 4}) {
    try {
      items(1).SetSubItems(bad, "x");
      ADD_FAILURE() << "sub-item " << bad;
    } catch (const ControlError& error) {
      EXPECT_EQ(error.Number(), errInvalidPropertyValue);
    }
  }
  EXPECT_THROW(items(4), ControlError);
  // Removing row 1 renumbers the rest: Ahmad moves from index 2 to index 1.
  items.Remove(1);
  EXPECT_EQ(items(1).Text(), "Ahmad");
  EXPECT_EQ(items(1).Index(), 1);
  items.Clear();
  EXPECT_EQ(items.Count(), 0);
  EXPECT_EQ(form.ListViewAdvance.ColumnHeaders().Count(), 4) << "clearing the rows keeps the columns";
}

// What the list's view shows of a row is what the program wrote in it, a
// cell written again included, and nothing for a cell never written; an
// edit through the view is what the row then reads.
TEST_F(FormsListViews, TheViewShowsTheTextsTheRowHoldsAndTheRowReadsAnEdit) {
  frmList& form = Filled();
  form.ListViewAdvance.ListItems().Add("Devi").SetSubItems(1, "E004");
  // The model counts rows from zero, so list row 2, Ahmad, is model row 1. Sub-item n is model
  // column n.
  QAbstractItemModel* model = form.ListViewAdvance.Tree()->model();
  EXPECT_EQ(model->index(1, 1).data().toString(), "E001");
  EXPECT_EQ(model->index(2, 3).data(Qt::EditRole).toString(), "85.50");
  EXPECT_FALSE(model->index(3, 3).data().isValid()) << "Devi's amount was never written";
  form.ListViewAdvance.ListItems()(2).SetSubItems(3, "1,250.00");
  EXPECT_EQ(model->index(1, 3).data().toString(), "1,250.00");
  // setData on column 0 edits the row's text, and on a later column it edits that sub-item. Both
  // are read back through the list.
  ASSERT_TRUE(model->setData(model->index(0, 0), "Siti Aminah"));
  EXPECT_EQ(form.ListViewAdvance.ListItems()(1).Text(), "Siti Aminah");
  ASSERT_TRUE(model->setData(model->index(0, 1), "E009", Qt::EditRole));
  EXPECT_EQ(form.ListViewAdvance.ListItems()(1).SubItems(1), "E009");
  EXPECT_EQ(model->index(0, 1).data().toString(), "E009");
}

TEST_F(FormsListViews, TheProgramsTicksRaiseNoItemCheckAndTheUsersDo) {
  frmList& form = Filled();
  auto& items = form.ListViewAdvance.ListItems();
  // A tick set by the program shows at once but must leave checks empty. A tick set through the
  // model's CheckStateRole is the user's path and must raise ItemCheck with E001.
  items(1).SetChecked(true);
  EXPECT_TRUE(items(1).Checked());
  EXPECT_TRUE(form.checks.isEmpty());
  QTreeWidget* tree = form.ListViewAdvance.Tree();
  const QModelIndex second = tree->model()->index(1, 0);
  EXPECT_EQ(second.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
  tree->model()->setData(second, Qt::Checked, Qt::CheckStateRole);
  EXPECT_TRUE(items(2).Checked());
  EXPECT_EQ(form.checks, QStringList{"E001"});

  // Turning checkboxes off removes the check state from the model but not the row's Checked value.
  form.ListViewAdvance.SetCheckboxes(false);
  EXPECT_FALSE(second.data(Qt::CheckStateRole).isValid()) << "no box without Checkboxes";
  EXPECT_TRUE(items(2).Checked()) << "the tick is kept";
}

TEST_F(FormsListViews, TheTickedRowsComeInListOrder) {
  frmList& form = Filled();
  ListView& list = form.ListViewAdvance;
  EXPECT_TRUE(list.ListItems().CheckedItems().empty());
  list.ListItems()(1).SetChecked(true);
  // Model row 2 is Chong, and siti is ticked by the program. CheckedItems must follow the sort by
  // name, Chong before siti, not the order the ticks were made.
  list.Tree()->model()->setData(list.Tree()->model()->index(2, 0), Qt::Checked, Qt::CheckStateRole);
  list.SetSortKey(0);
  list.SetSorted(true);
  QStringList ticked;
  for (const ListItem* item : list.ListItems().CheckedItems()) ticked << item->Text();
  EXPECT_EQ(ticked, (QStringList{"Chong", "siti"})) << "the program's tick and the user's, in the sorted order";
}

TEST_F(FormsListViews, SortsByAColumnsTextBothWays) {
  frmList& form = Filled();
  ListView& list = form.ListViewAdvance;
  list.SetSortKey(0);
  list.SetSortOrder(lvwAscending);
  list.SetSorted(true);
  // The comparison ignores case, so the lower-case siti still comes after Chong.
  EXPECT_EQ(form.Column(0), (QStringList{"Ahmad", "Chong", "siti"})) << "letter case does not count";
  list.SetSortOrder(lvwDescending);
  EXPECT_EQ(form.Column(0), (QStringList{"siti", "Chong", "Ahmad"}));
  // Column 3 sorts character by character: "1200.00" comes before "85.50" because '1' comes before
  // '8'.
  list.SetSortKey(3);
  list.SetSortOrder(lvwAscending);
  EXPECT_EQ(form.Column(3), (QStringList{"1200.00", "85.50", "900.00"})) << "numbers sort as text";
  EXPECT_EQ(list.ListItems()(1).Index(), 1);
  // Devi is added with an empty amount that would sort first. Its expected second place, after
  // "1200.00", shows it was placed by "500.00" once that was written.
  form.AddRow("Devi", "E004", "", "500.00");
  EXPECT_EQ(form.Column(3), (QStringList{"1200.00", "500.00", "85.50", "900.00"}))
      << "a new row takes its place by its sort column once written, not by the empty one it was added with";
  // Once the list is unsorted, a new row is appended: Zul becomes row 5.
  list.SetSorted(false);
  form.AddRow("Zul", "E005", "", "1.00");
  EXPECT_EQ(list.ListItems()(5).Text(), "Zul");
}

TEST_F(FormsListViews, ARowAddedToADescendingListTakesItsPlace) {
  frmList& form = Filled();
  form.ListViewAdvance.SetSortOrder(lvwDescending);
  form.ListViewAdvance.SetSorted(true);
  // Bala's sub-items are written as empty strings, and the row lands by name between Chong and
  // Ahmad.
  form.AddRow("Bala", "E006", "", "");
  EXPECT_EQ(form.Column(0), (QStringList{"siti", "Chong", "Bala", "Ahmad"}));
}

// Rows added to a sorted list, one by one or as a whole refill, each take
// their place by the sort column and its way once their columns are written.
struct AddedRowsCase {
  const char* what;
  int sortKey;
  int sortOrder;
  // A refill clears the three loaded rows first and adds siti and Chong back after the four
  // others, so E001 is absent from those cases.
  bool refill;
  QStringList numbers;  // column 1 after the rows are added
};

class SortedListAdds : public FormsListViews, public ::testing::WithParamInterface<AddedRowsCase> {};

TEST_P(SortedListAdds, EachRowAddedTakesItsPlace) {
  const AddedRowsCase& c = GetParam();
  frmList& form = Filled();
  ListView& list = form.ListViewAdvance;
  list.SetSortKey(c.sortKey);
  list.SetSortOrder(c.sortOrder);
  list.SetSorted(true);
  if (c.refill) list.ListItems().Clear();
  // The counter is connected after SetSorted and Clear, so it counts only the sorts the adds
  // cause. The QObject is the connection's context, so the connection ends with it, before sorts
  // goes out of scope.
  int sorts = 0;
  QObject counting;
  QObject::connect(list.Tree()->model(), &QAbstractItemModel::layoutChanged, &counting, [&sorts] { ++sorts; });
  // Names and numbers run opposite ways, so that a row placed by its name
  // (or by nothing) shows in the numbers.
  const QList<QStringList> added{{"Zul", "E000", "", "5.00"},
                                 {"bala", "E008", "", "70.00"},
                                 {"Ahmad", "E009", "", "10.00"},
                                 {"Mei", "E004", "", "600.00"}};
  // Reading row 1 between adds puts each row in place before the next one is added. A refill reads
  // nothing until Column, so its six rows must be placed by a single layoutChanged.
  for (const QStringList& row : added) {
    form.AddRow(row[0], row[1], row[2], row[3]);
    // One by one: the list is read between the adds.
    if (!c.refill) { EXPECT_EQ(list.ListItems()(1).Index(), 1); }
  }
  if (c.refill) {
    form.AddRow("siti", "E003", "", "900.00");
    form.AddRow("Chong", "E002", "", "85.50");
  }
  EXPECT_EQ(form.Column(1), c.numbers) << c.what;
  if (c.refill) { EXPECT_EQ(sorts, 1) << "a refill is put in order once, not once a row"; }
  // The ticked rows and the hit row go by the same order.
  list.ListItems()(2).SetChecked(true);
  const std::vector<ListItem*> ticked = list.ListItems().CheckedItems();
  ASSERT_EQ(ticked.size(), 1u);
  EXPECT_EQ(ticked.front()->Index(), 2) << c.what;
  EXPECT_EQ(ticked.front()->SubItems(1), c.numbers[1]) << c.what;
}

// Equal names keep the order they were added in both ways: the loaded Ahmad, E001, stays ahead of
// the added Ahmad, E009. Amounts sort as text, so ascending gives "10.00" (E009), then "1200.00"
// (E001), then "5.00" (E000).
INSTANTIATE_TEST_SUITE_P(
    FormsListViews, SortedListAdds,
    ::testing::Values(
        AddedRowsCase{"by name, A to Z, one by one", 0, lvwAscending, false,
                      {"E001", "E009", "E008", "E002", "E004", "E003", "E000"}},
        AddedRowsCase{"by name, Z to A, one by one", 0, lvwDescending, false,
                      {"E000", "E003", "E004", "E002", "E008", "E001", "E009"}},
        AddedRowsCase{"by number, up, one by one", 1, lvwAscending, false,
                      {"E000", "E001", "E002", "E003", "E004", "E008", "E009"}},
        AddedRowsCase{"by number, down, one by one", 1, lvwDescending, false,
                      {"E009", "E008", "E004", "E003", "E002", "E001", "E000"}},
        AddedRowsCase{"by amount, up, one by one", 3, lvwAscending, false,
                      {"E009", "E001", "E000", "E004", "E008", "E002", "E003"}},
        AddedRowsCase{"by name, A to Z, refilled", 0, lvwAscending, true,
                      {"E009", "E008", "E002", "E004", "E003", "E000"}},
        AddedRowsCase{"by name, Z to A, refilled", 0, lvwDescending, true,
                      {"E000", "E003", "E004", "E002", "E008", "E009"}},
        AddedRowsCase{"by number, up, refilled", 1, lvwAscending, true,
                      {"E000", "E002", "E003", "E004", "E008", "E009"}},
        AddedRowsCase{"by number, down, refilled", 1, lvwDescending, true,
                      {"E009", "E008", "E004", "E003", "E002", "E000"}},
        AddedRowsCase{"by amount, down, refilled", 3, lvwDescending, true,
                      {"E003", "E002", "E008", "E004", "E000", "E009"}}));

TEST_F(FormsListViews, RowsAddedToASortedListAreInPlaceWhenTheScreenIsShown) {
  frmList& form = Filled();
  ListView& list = form.ListViewAdvance;
  list.SetSortKey(1);
  list.SetSorted(true);
  form.AddRow("Zul", "E000", "", "");
  // The event loop runs, and the rows are then read straight from the tree's top-level items,
  // never through ListItems. E000 must therefore already be first in the widget.
  QCoreApplication::processEvents();
  QStringList shown;
  for (int row = 0; row < list.Tree()->topLevelItemCount(); ++row) shown << list.Tree()->topLevelItem(row)->text(1);
  EXPECT_EQ(shown, (QStringList{"E000", "E001", "E002", "E003"})) << "what the widget draws, read without the list";
}

TEST_F(FormsListViews, TheSelectedItemIsNullUntilOneIsChosen) {
  frmList& form = Filled();
  ListView& list = form.ListViewAdvance;
  EXPECT_EQ(list.SelectedItem(), nullptr);
  list.ListItems()(2).SetSelected(true);
  ASSERT_NE(list.SelectedItem(), nullptr);
  EXPECT_EQ(list.SelectedItem()->Text(), "Ahmad");
  // SetSelectedItem(nullptr) is how the program clears the choice.
  list.SetSelectedItem(nullptr);
  EXPECT_EQ(list.SelectedItem(), nullptr);
}

// The screens load a row on its click: a row the user chooses in any other
// way is reported as a click too, once per move, so that the row loaded is
// the row highlighted. A row the program chooses is not reported.
TEST_F(FormsListViews, EveryRowTheUserChoosesIsReportedOnceAsAClick) {
  frmList& form = Filled();  // siti E003, Ahmad E001, Chong E002
  ListView& list = form.ListViewAdvance;
  QStringList raised;
  list.ItemClick = [&raised](ListItem& item) { raised << item.SubItems(1); };
  ASSERT_TRUE(ShowActive(form));
  // The program choosing siti must raise no ItemClick.
  list.SetSelectedItem(&list.ListItems()(1));
  EXPECT_TRUE(raised.isEmpty()) << "the program's choice";

  QTreeWidget* tree = list.Tree();
  tree->setFocus();
  struct Move {
    int key;
    QStringList reported;
  };
  // Each key starts from the row the previous key left. Down goes from siti to Ahmad and End goes
  // to Chong. Down on the last row and Up on the first report nothing. Key_A jumps to the name
  // starting with A, Ahmad. Space on the chosen row reports nothing.
  const Move keys[] = {
      {Qt::Key_Down, {"E001"}},     {Qt::Key_End, {"E002"}}, {Qt::Key_Down, {}},
      {Qt::Key_Home, {"E003"}},     {Qt::Key_Up, {}},        {Qt::Key_PageDown, {"E002"}},
      {Qt::Key_PageUp, {"E003"}},   {Qt::Key_A, {"E001"}},   {Qt::Key_Space, {}},
  };
  for (const Move& move : keys) {
    raised.clear();
    QTest::keyClick(tree, static_cast<Qt::Key>(move.key));
    EXPECT_EQ(raised, move.reported) << QKeySequence(move.key).toString().toStdString();
    ASSERT_NE(list.SelectedItem(), nullptr);
    // When a key reports a row, that row must also be the one highlighted.
    if (!move.reported.isEmpty()) {
      EXPECT_EQ(list.SelectedItem()->SubItems(1), move.reported.last());
    }
  }

  // Gives the centre of a list row's rectangle in viewport coordinates, where the mouse events are
  // sent.
  const auto at = [&](int row) { return tree->visualItemRect(&list.ListItems()(row)).center(); };
  QWidget* rows = tree->viewport();
  // Builds each mouse event by hand, so that a move can carry the held button the drag needs.
  const auto send = [rows](QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, point, rows->mapToGlobal(point), button, held, Qt::NoModifier);
    QApplication::sendEvent(rows, &event);
  };
  raised.clear();
  QTest::mouseClick(rows, Qt::LeftButton, {}, at(3));
  EXPECT_EQ(raised, QStringList{"E002"}) << "a click";
  raised.clear();
  QTest::mouseClick(rows, Qt::LeftButton, {}, at(3));
  EXPECT_EQ(raised, QStringList{"E002"}) << "a click on the chosen row";
  raised.clear();
  // The press lands on siti and the release on Ahmad. Only Ahmad, E001, is expected to be
  // reported, and it stays highlighted.
  send(QEvent::MouseButtonPress, at(1), Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseMove, at(2), Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, at(2), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(list.SelectedItem()->SubItems(1), "E001");
  EXPECT_EQ(raised, QStringList{"E001"}) << "the mouse dragged from one row to another";
  raised.clear();
  send(QEvent::MouseButtonPress, at(3), Qt::RightButton, Qt::RightButton);
  send(QEvent::MouseButtonRelease, at(3), Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(raised, QStringList{"E002"}) << "the right button on another row";

  raised.clear();
  // The program choosing row 1 and then removing it must report neither.
  list.SetSelectedItem(&list.ListItems()(1));
  list.ListItems().Remove(1);
  EXPECT_TRUE(raised.isEmpty()) << "the program's choice and the row it removed";
}

// A highlight the clerk takes away is told once, as no row chosen, never as
// a click on the row left unchosen: a screen would load that row into its
// boxes with nothing highlighted for its Update to write.
TEST_F(FormsListViews, AChoiceTheUserClearsIsReportedOnceAndNotAsAClick) {
  for (const ChoiceClearing how : {ChoiceClearing::EmptySpace, ChoiceClearing::CtrlClick}) {
    SCOPED_TRACE(ChoiceClearingName(how));
    frmList& form = Filled();  // siti E003, Ahmad E001, Chong E002
    ListView& list = form.ListViewAdvance;
    QStringList raised;
    list.ItemClick = [&raised](ListItem& item) { raised << item.SubItems(1); };
    list.ChoiceCleared = [&raised] { raised << "cleared"; };
    ASSERT_TRUE(ShowActive(form));
    // Choosing Ahmad, row 2, by its text raises the one ItemClick the clearing starts from.
    ChooseRow(list, 2, RowChoice::Text);
    ASSERT_EQ(raised, QStringList{"E001"});

    raised.clear();
    ClearChoice(list, how);
    EXPECT_EQ(list.SelectedItem(), nullptr);
    EXPECT_EQ(raised, QStringList{"cleared"});

    raised.clear();
    // A second clearing, with nothing chosen, must not be reported again.
    ClearChoice(list, ChoiceClearing::EmptySpace);
    EXPECT_TRUE(raised.isEmpty()) << "nothing was chosen to clear";
    list.SetSelectedItem(&list.ListItems()(1));
    list.SetSelectedItem(nullptr);
    list.SetSelectedItem(&list.ListItems()(1));
    list.ListItems().Clear();
    EXPECT_TRUE(raised.isEmpty()) << "the program's clearing";
    // The handlers capture this pass's raised by reference, so the form is unloaded and its
    // pending deletes are flushed before the pass ends.
    Forms::Unload<frmList>();
    FlushDeletes();
  }
}

// A click on a row's tick box ticks it and chooses it: the row it reports
// as clicked, whose values the screens load, is the row highlighted.
TEST_F(FormsListViews, ATickBoxClickedChoosesItsRow) {
  struct Case {
    const char* name;
    int highlighted;  // 0: none
    int ticked;
  };
  // The tick lands on a row other than the highlighted one, on the highlighted row itself, or on a
  // list with nothing highlighted.
  const Case cases[] = {
      {"another row highlighted", 1, 3},
      {"the row highlighted", 2, 2},
      {"no row highlighted", 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frmList& form = Filled();  // siti E003, Ahmad E001, Chong E002
    ListView& list = form.ListViewAdvance;
    QStringList raised;
    list.ItemClick = [&raised](ListItem& item) { raised << item.SubItems(1); };
    ASSERT_TRUE(ShowActive(form));
    list.SetSelectedItem(c.highlighted ? &list.ListItems()(c.highlighted) : nullptr);
    const QString number = list.ListItems()(c.ticked).SubItems(1);

    // One click on the box must tick the row, raise ItemCheck and ItemClick once each with its
    // number, and move the highlight to it.
    ChooseRow(list, c.ticked, RowChoice::TickBox);
    EXPECT_TRUE(list.ListItems()(c.ticked).Checked()) << "the click lands on the box";
    EXPECT_EQ(form.checks, QStringList{number});
    EXPECT_EQ(raised, QStringList{number}) << "one click, on the ticked row";
    ASSERT_NE(list.SelectedItem(), nullptr);
    EXPECT_EQ(list.SelectedItem()->SubItems(1), number) << "the highlight is on the ticked row";

    raised.clear();
    // The second click unticks the row, yet it still reports the click and keeps the highlight
    // there.
    ChooseRow(list, c.ticked, RowChoice::TickBox);
    EXPECT_FALSE(list.ListItems()(c.ticked).Checked()) << "a second click unticks";
    EXPECT_EQ(raised, QStringList{number});
    EXPECT_EQ(list.SelectedItem()->SubItems(1), number);
    Forms::Unload<frmList>();
    FlushDeletes();
  }
}

TEST_F(FormsListViews, ColumnsHaveWidthsInTwipsAndPlacesOfTheirOwn) {
  frmList& form = Filled();
  ColumnHeaderCollection& columns = form.ListViewAdvance.ColumnHeaders();
  QHeaderView* header = form.ListViewAdvance.Tree()->header();
  EXPECT_EQ(columns(2).Width(), 1500);
  // Widths are in twips: 1500 twips for column 2 is expected as a 100-pixel header section, 15
  // twips a pixel. Header sections count from zero.
  EXPECT_EQ(header->sectionSize(1), 100);
  columns(3).SetWidth(0);
  EXPECT_EQ(header->sectionSize(2), 0) << "a width of 0 hides the column";
  // Moving column 4 to position 1 shifts column 1 to position 2, but indexes and sub-item numbers
  // stay, so row 1's amount is still sub-item 3.
  columns(4).SetPosition(1);
  EXPECT_EQ(columns(4).Position(), 1);
  EXPECT_EQ(columns(1).Position(), 2);
  EXPECT_EQ(columns(4).Index(), 4) << "moving keeps the index";
  EXPECT_EQ(form.ListViewAdvance.ListItems()(1).SubItems(3), "900.00");
  // The lvwColumnRight given to Amount shows as right alignment on each of its cells.
  const QModelIndex amount = form.ListViewAdvance.Tree()->model()->index(0, 3);
  EXPECT_TRUE(amount.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
}

TEST_F(FormsListViews, AColumnHeaderClickOnlyRaisesColumnClick) {
  frmList& form = Filled();
  // Emitting sectionClicked directly stands in for a header click, and section 2 is the third
  // column, Pay Date. The rows keep their load order, so the click must not sort them.
  form.ListViewAdvance.Tree()->header()->sectionClicked(2);
  EXPECT_EQ(form.clicked, QStringList{"Pay Date"});
  EXPECT_EQ(form.Column(0), (QStringList{"siti", "Ahmad", "Chong"}));
}

TEST_F(FormsListViews, KeysFindRowsAndColumnsAndMustBeUnique) {
  frmList& form = Filled();
  auto& items = form.ListViewAdvance.ListItems();
  // Inserting at index 1 with key K1 puts the row ahead of siti. Adding the same key again must
  // throw, and so must a key never added.
  ListItem& keyed = items.Add(1, "K1", "first");
  EXPECT_EQ(items("K1").Index(), 1);
  EXPECT_EQ(&items("K1"), &keyed);
  EXPECT_THROW(items.Add(0, "K1", "again"), ControlError);
  EXPECT_THROW(items("K9"), ControlError);
  // A column inserted at index 2 shifts each row's sub-items from 1 on. Row 2, siti, now reads
  // E003 in sub-item 2 and an empty new sub-item 1.
  ColumnHeader& inserted = form.ListViewAdvance.ColumnHeaders().Add(2, "No", "No.", 500);
  EXPECT_EQ(inserted.Index(), 2);
  EXPECT_EQ(items(2).SubItems(2), "E003") << "an inserted column moves the texts after it";
  EXPECT_EQ(items(2).SubItems(1), "");
}

// A long list is filled through rows made apart from it: they keep their
// texts, blanks, colours and ticks, join after the rows it has, and a
// sorted list is sorted again.
TEST_F(FormsListViews, RowsMadeApartJoinTheListTogether) {
  frmList& form = Filled();
  ListView& list = form.ListViewAdvance;
  {
    // ListRows collects rows for this list without listing them. AppendToList moves them in after
    // the existing rows and leaves the collection empty.
    ListRows rows(list);
    ListItem& bala = rows.Add("Bala", {"E006", "", "10.00"});
    // Only Bala's sub-item 3 is coloured red. Ahmad is given one sub-item, so its date and amount
    // read empty.
    bala.SetForeColorOf(3, RGB(255, 0, 0));
    bala.SetChecked(true);
    rows.Add("Ahmad", {"E007"});
    EXPECT_EQ(list.ListItems().Count(), 3) << "not listed before they join";
    rows.AppendToList();
    EXPECT_EQ(rows.Count(), 0);
  }
  EXPECT_EQ(form.Column(0), (QStringList{"siti", "Ahmad", "Chong", "Bala", "Ahmad"}));
  EXPECT_EQ(form.Column(1), (QStringList{"E003", "E001", "E002", "E006", "E007"}));
  EXPECT_EQ(form.Column(2), (QStringList{"05-01-2024", "28-12-2023", "", "", ""}));
  EXPECT_EQ(form.Column(3), (QStringList{"900.00", "1200.00", "85.50", "10.00", ""}));
  const ListItem& bala = list.ListItems()(4);
  EXPECT_EQ(bala.ForeColorOf(3), RGB(255, 0, 0));
  // A cell given no colour of its own reads 0.
  EXPECT_EQ(bala.ForeColorOf(1), 0);
  EXPECT_TRUE(bala.Checked());
  EXPECT_EQ(bala.Index(), 4);
  EXPECT_FALSE(list.ListItems()(5).Checked());
  EXPECT_TRUE(form.checks.isEmpty()) << "the program's ticks raise no ItemCheck";

  // On a sorted list, AppendToList is expected to sort again, which puts Devi's E000 first.
  list.SetSortKey(1);
  list.SetSorted(true);
  ListRows more(list);
  more.Add("Devi", {"E000"});
  more.AppendToList();
  EXPECT_EQ(form.Column(1), (QStringList{"E000", "E001", "E002", "E003", "E006", "E007"}));
}

TEST_F(FormsListViews, RowsMadeApartRefuseTextsPastTheColumnsAndLeaveTheListAlone) {
  frmList& form = Filled();
  ListRows rows(form.ListViewAdvance);
  // Four sub-items overrun the three sub-item columns, so Add throws and keeps nothing.
  EXPECT_THROW(rows.Add("Zul", {"E008", "", "", "past the last column"}), ControlError);
  EXPECT_EQ(rows.Count(), 0);
  // Devi is kept in rows but never reaches the list, because AppendToList is not called.
  rows.Add("Devi", {"E009"});
  EXPECT_EQ(form.ListViewAdvance.ListItems().Count(), 3) << "rows not added stay out of the list";
}

}  // namespace
