/*
 * Tests the list-view procedures on the one list of a test form, frmLists. FillListViewFromQuery
 * runs against a company test database, and AddListViewRow, DeleteSelectedListItem and
 * SortListViewColumn work on rows built by hand. The helpers Columns, Rows and Column flatten the
 * list into strings, so a whole layout compares in one expectation. Forms come from
 * forms::Forms::get and are unloaded in TearDown, so each test starts with an empty list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "CompanyDatabase.h"
#include "UnloadAllForms.h"
#include "foundation/ListViewProcedures.h"
#include "platform/db/DbError.h"
#include "platform/forms/ControlError.h"
#include "platform/forms/Form.h"
#include "platform/forms/KeyCodes.h"

// Texts in failure messages.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using namespace SystemFunction;
using forms::ListView;

class frmLists : public forms::Form {
 public:
  frmLists() : Form("frmLists") { lvwRows.Move(0, 0, 9000, 4000); }
  ListView lvwRows{this, "lvwRows"};
};

// Each column as "caption:width".
QStringList Columns(const ListView& list) {
  QStringList columns;
  // Column headers and list items are numbered from 1 to Count().
  for (int i = 1; i <= list.ColumnHeaders().Count(); ++i)
    columns << list.ColumnHeaders()(i).Text() + ":" + QString::number(list.ColumnHeaders()(i).Width());
  return columns;
}

// Each row as its text and sub-items joined by "|".
QStringList Rows(const ListView& list) {
  QStringList rows;
  for (int i = 1; i <= list.ListItems().Count(); ++i) {
    const forms::ListItem& item = list.ListItems()(i);
    QStringList cells{item.Text()};
    // Sub-items run from 1 to one less than the column count, because the first column shows the
    // item's own text.
    for (int column = 1; column < list.ColumnHeaders().Count(); ++column) cells << item.SubItems(column);
    rows << cells.join('|');
  }
  return rows;
}

// The texts of one column, 0 for the rows' own text.
QStringList Column(const ListView& list, int column) {
  QStringList texts;
  for (int i = 1; i <= list.ListItems().Count(); ++i)
    texts << (column == 0 ? list.ListItems()(i).Text() : list.ListItems()(i).SubItems(column));
  return texts;
}

void AddColumns(ListView& list, const QStringList& captions) {
  for (const QString& caption : captions) list.ColumnHeaders().Add(caption, 1200);
}

void AddRow(ListView& list, const QStringList& cells) {
  // The first cell becomes the item's text, so cells must not be empty. The rest go into sub-items
  // 1 onward.
  forms::ListItem& item = list.ListItems().Add(cells.front());
  for (int column = 1; column < cells.size(); ++column) item.SetSubItems(column, cells[column]);
}

class ListViewFillTest : public CompanyDatabaseTest {
 protected:
  void SetUp() override {
    CompanyDatabaseTest::SetUp();
    // The table mixes a YESNO flag, a REAL, a DATE and a NULL remark, so the fill must render each
    // kind as text.
    Exec("CREATE TABLE tblVariance_Field (Seq INTEGER, Field_Description TEXT, Selected YESNO, Amount REAL, "
         "Pay_Date DATE, Remark TEXT);"
         "INSERT INTO tblVariance_Field VALUES (1, 'Basic Pay', -1, 1200.5, '2024-03-07 00:00:00', NULL), "
         "(2, 'Overtime', 0, 85, '2024-12-31 00:00:00', 'check');");
    list = &forms::Forms::get<frmLists>().lvwRows;
    // The list starts with two columns and one row, so a test can see whether a fill replaced them
    // or left them.
    AddColumns(*list, {"Employee No", "Name"});
    list->ColumnHeaders()(2).SetWidth(2500);
    AddRow(*list, {"E001", "Ahmad"});
  }
  void TearDown() override {
    UnloadAllForms();
    CompanyDatabaseTest::TearDown();
  }

  ListView* list = nullptr;
};

TEST_F(ListViewFillTest, RebuildsTheListWithCaptionsFromFieldNamesAndWidthsFromTheList) {
  struct Case {
    const char* sql;
    const char* widths;
    QStringList columns;
    QStringList rows;
  };
  // Expected captions are the field names upper-cased with underscores turned to blanks. Widths
  // come in order from the ';' list, a -1 flag shows "Yes" and 0 shows "No". 2024-03-07 shows as
  // "7/3/2024", and the REAL 85 shows as "85".
  const Case cases[] = {
      {"SELECT Field_Description, Selected FROM tblVariance_Field ORDER BY Seq", "600;2000;",
       {"FIELD DESCRIPTION:600", "SELECTED:2000"},
       {"Basic Pay|Yes", "Overtime|No"}},
      // Widths past the end of the list are 0; Null shows as "".
      {"SELECT Seq, Amount, Pay_Date, Remark FROM tblVariance_Field ORDER BY Seq", "900;",
       {"SEQ:900", "AMOUNT:0", "PAY DATE:0", "REMARK:0"},
       {"1|1200.5|7/3/2024|", "2|85|31/12/2024|check"}},
  };
  for (const Case& c : cases) {
    const QString widths = c.widths;
    FillListViewFromQuery(c.sql, widths, *list);
    EXPECT_EQ(Columns(*list), c.columns) << c.sql;
    EXPECT_EQ(Rows(*list), c.rows) << c.sql;
    EXPECT_EQ(list->LabelEdit(), forms::lvwManual) << c.sql;
    // The width list is passed as a named QString and compared afterwards, so the fill must not
    // consume the caller's copy.
    EXPECT_EQ(widths, c.widths) << "the caller's width list is not cut";
  }
}

TEST_F(ListViewFillTest, AnEmptyResultLeavesTheListExactlyAsItWas) {
  FillListViewFromQuery("SELECT Field_Description, Selected FROM tblVariance_Field WHERE Seq = 99", "600;2000;",
                        *list);
  EXPECT_EQ(Columns(*list), (QStringList{"Employee No:1200", "Name:2500"}));
  EXPECT_EQ(Rows(*list), QStringList{"E001|Ahmad"});
  // No rows means no rebuild at all: captions, widths, the row and the automatic label editing all
  // survive.
  EXPECT_EQ(list->LabelEdit(), forms::lvwAutomatic);
}

TEST_F(ListViewFillTest, DatabaseErrorsAndMalformedWidthListsPassToTheCaller) {
  EXPECT_THROW(FillListViewFromQuery("SELECT Nothing FROM tblMissing", "600;", *list), db::DbError);
  // "600" lacks the closing ';' and "wide" is no number, and each throws std::invalid_argument.
  // The missing table throws db::DbError.
  const char* malformed[] = {"600", "600;wide;"};
  for (const char* widths : malformed)
    EXPECT_THROW(FillListViewFromQuery("SELECT Seq, Remark FROM tblVariance_Field", widths, *list),
                 std::invalid_argument)
        << widths;
}

class ListViewRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fresh scripted UI lets the delete test check that no prompt was shown.
    FreshScriptedUi();
    list = &forms::Forms::get<frmLists>().lvwRows;
  }
  void TearDown() override { UnloadAllForms(); }

  ListView* list = nullptr;
};

TEST_F(ListViewRowsTest, AddWritesSubItemsInOrderUntilTheEndMarkerOrTheLastColumn) {
  AddColumns(*list, {"No", "A", "B", "C", "D", "E"});
  struct Case {
    QStringList subItems;
    const char* row;
  };
  // Texts fill sub-items 1 onward in order, and empty texts still use up a column. The marker
  // "|||||" ends the row, and texts after it are ignored. With six columns only five sub-items
  // exist, so "6", "7" and the "x" in tenth place are dropped.
  const Case cases[] = {
      {{"B", "", "C", "|||||", "D"}, "A|B||C||"},
      {{}, "A|||||"},
      {{"|||||", "B"}, "A|||||"},
      {{"", "", "", "", "E"}, "A|||||E"},
      // Past the last column the row ends quietly; what was written stays.
      {{"1", "2", "3", "4", "5", "6", "7"}, "A|1|2|3|4|5"},
      {{"1", "", "", "", "", "", "", "", "", "x"}, "A|1||||"},
  };
  for (const Case& c : cases) {
    list->ListItems().Clear();
    AddListViewRow(*list, "A", c.subItems);
    EXPECT_EQ(Rows(*list), QStringList{c.row}) << c.subItems.join(',').toStdString();
  }
}

// Sixty texts go into sixty sub-item columns, but only the first 58 are written. Sub-items 59 and
// 60 stay empty.
TEST_F(ListViewRowsTest, AddUsesNoMoreThanFiftyEightSubItemTexts) {
  QStringList captions{"No"};
  QStringList texts;
  for (int column = 1; column <= 60; ++column) {
    captions << QString::number(column);
    texts << QString::number(column);
  }
  AddColumns(*list, captions);
  AddListViewRow(*list, "A", texts);
  const forms::ListItem& row = list->ListItems()(1);
  EXPECT_EQ(row.SubItems(58), "58");
  EXPECT_EQ(row.SubItems(59), "");
  EXPECT_EQ(row.SubItems(60), "");
}

TEST_F(ListViewRowsTest, DeleteRemovesTheChosenRowOnlyOnTheDeleteKey) {
  AddColumns(*list, {"No", "Name"});
  struct Case {
    int keyCode;
    int chosen;  // 0: no row chosen
    QStringList left;
  };
  // Only vbKeyDelete with a chosen row removes a row. With no row chosen, or on Back, Insert or
  // Return, all three rows stay.
  const Case cases[] = {
      {forms::vbKeyDelete, 2, {"1|Ahmad", "3|Siti"}},
      {forms::vbKeyDelete, 0, {"1|Ahmad", "2|Chong", "3|Siti"}},
      {forms::vbKeyBack, 2, {"1|Ahmad", "2|Chong", "3|Siti"}},
      {forms::vbKeyInsert, 2, {"1|Ahmad", "2|Chong", "3|Siti"}},
      {forms::vbKeyReturn, 1, {"1|Ahmad", "2|Chong", "3|Siti"}},
  };
  for (const Case& c : cases) {
    list->ListItems().Clear();
    for (const char* name : {"Ahmad", "Chong", "Siti"})
      AddRow(*list, {QString::number(list->ListItems().Count() + 1), name});
    list->SetSelectedItem(c.chosen ? &list->ListItems()(c.chosen) : nullptr);
    DeleteSelectedListItem(*list, c.keyCode);
    EXPECT_EQ(Rows(*list), c.left) << c.keyCode << " with row " << c.chosen;
  }
  // Deleting asks for no confirmation.
  EXPECT_TRUE(dynamic_cast<forms::ScriptedUi&>(forms::Ui::Current()).Prompts().empty());
}

// A payment listing: number, name, a date column and an amount.
class ListViewSortTest : public ListViewRowsTest {
 protected:
  void Fill(const QString& dateCaption) {
    AddColumns(*list, {"No", "Name", dateCaption, "Amount"});
    // The dates are out of order and one cell is empty, so date order and text order differ.
    AddRow(*list, {"1", "siti", "31-12-2024", "900.00"});
    AddRow(*list, {"2", "Ahmad", "02-01-2025", "1200.00"});
    AddRow(*list, {"3", "Chong", "05-01-2024", "85.50"});
    AddRow(*list, {"4", "Devi", "", "500.00"});
    AddRow(*list, {"5", "Bala", "28-12-2023", "10.00"});
  }
  void Click(int column, const QString& renumber = QStringLiteral("NO")) {
    SortListViewColumn(*list, list->ColumnHeaders()(column), renumber);
  }
};

// The empty date sorts first and the rows move whole. Clicks on the same column alternate
// ascending and descending. A click on another column starts ascending, and so does a later click
// back on the date column.
TEST_F(ListViewSortTest, ADateColumnSortsByDateAndShowsItsCellsAsBefore) {
  Fill("Pay Date");
  const QStringList byDate{"", "28-12-2023", "05-01-2024", "31-12-2024", "02-01-2025"};
  QStringList reversed = byDate;
  std::reverse(reversed.begin(), reversed.end());

  Click(3);
  EXPECT_EQ(Column(*list, 2), byDate);
  EXPECT_EQ(Column(*list, 1), (QStringList{"Devi", "Bala", "Chong", "siti", "Ahmad"})) << "rows move whole";
  Click(3);
  EXPECT_EQ(Column(*list, 2), reversed) << "a second click reverses";
  Click(3);
  EXPECT_EQ(Column(*list, 2), byDate) << "and a third turns back";
  Click(3);
  Click(2);
  EXPECT_EQ(Column(*list, 1), (QStringList{"Ahmad", "Bala", "Chong", "Devi", "siti"}))
      << "another column starts ascending";
  Click(3);
  EXPECT_EQ(Column(*list, 2), byDate) << "and so does the date column after it";
}

TEST_F(ListViewSortTest, OnlyACaptionNamingADateWithoutTimeOrUserSortsByDate) {
  const QStringList byDate{"", "28-12-2023", "05-01-2024", "31-12-2024", "02-01-2025"};
  const QStringList byText{"", "02-01-2025", "05-01-2024", "28-12-2023", "31-12-2024"};
  // A caption containing "date", in any case, sorts by date unless it also holds "time" or "user".
  // Text order compares the strings, which puts "02-01-2025" before "05-01-2024".
  const std::pair<const char*, const QStringList*> cases[] = {
      {"Pay Date", &byDate},         {"date joined", &byDate},          {"Date Time", &byText},
      {"Update Time", &byText},      {"Update User Date", &byText},     {"Last Updated By User", &byText},
      {"Amount", &byText},
  };
  for (const auto& [caption, expected] : cases) {
    list->ColumnHeaders().Clear();
    list->ListItems().Clear();
    list->SetSorted(false);
    Fill(caption);
    Click(3);
    EXPECT_EQ(Column(*list, 2), *expected) << caption;
  }
}

TEST_F(ListViewSortTest, ACellThatIsNoDateKeepsItsText) {
  Fill("Pay Date");
  AddRow(*list, {"6", "Eng", "N/A", "1.00"});
  AddRow(*list, {"7", "Farah", "1-1-2024", "2.00"});
  Click(3);
  QStringList shown = Column(*list, 2);
  // Only the set of cells is compared, since where "N/A" and the one-digit "1-1-2024" land is not
  // pinned. Both keep their text as written.
  shown.sort();
  EXPECT_EQ(shown, (QStringList{"", "02-01-2025", "05-01-2024", "1-1-2024", "28-12-2023", "31-12-2024", "N/A"}));
}

TEST_F(ListViewSortTest, RenumberYesInAnyCaseNumbersTheRowsInTheirNewOrder) {
  // Only "yes", in any case, renumbers the rows 1 to 5 in the new order. With "Y", "" or "NO" the
  // numbers travel with their rows, so Ahmad keeps 2.
  const std::pair<const char*, QStringList> cases[] = {
      {"YES", {"1", "2", "3", "4", "5"}},
      {"yes", {"1", "2", "3", "4", "5"}},
      {"Yes", {"1", "2", "3", "4", "5"}},
      {"NO", {"2", "5", "3", "4", "1"}},
      {"Y", {"2", "5", "3", "4", "1"}},
      {"", {"2", "5", "3", "4", "1"}},
  };
  for (const auto& [renumber, numbers] : cases) {
    list->ColumnHeaders().Clear();
    list->ListItems().Clear();
    list->SetSorted(false);
    Fill("Pay Date");
    Click(2, renumber);
    EXPECT_EQ(Column(*list, 1), (QStringList{"Ahmad", "Bala", "Chong", "Devi", "siti"})) << renumber;
    EXPECT_EQ(Column(*list, 0), numbers) << renumber;
  }
}

TEST_F(ListViewSortTest, ADateCaptionOnTheFirstColumnFailsWithoutChangingTheList) {
  AddColumns(*list, {"Pay Date", "Name"});
  AddRow(*list, {"05-01-2024", "Chong"});
  AddRow(*list, {"28-12-2023", "Bala"});
  // A date caption on the first column throws forms::ControlError, and the rows keep their order.
  EXPECT_THROW(Click(1), forms::ControlError);
  EXPECT_EQ(Rows(*list), (QStringList{"05-01-2024|Chong", "28-12-2023|Bala"}));
}

}  // namespace
