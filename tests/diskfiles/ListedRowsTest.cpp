#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "QtPrint.h"
#include "diskfiles/ListedRows.h"
#include "diskfiles/ReturnList.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListView.h"

namespace {

using diskfiles::ListedReturn;
using diskfiles::ListedValue;

const QString kAgain = QStringLiteral(": press Display to list the month anew");

// A return screen's list, its rows holding a name, an employee, an amount
// and the Malaysian mark.
class frmRows : public forms::Form {
 public:
  frmRows() : Form("frmRows") {
    while (list.ColumnHeaders().Count() <= ReturnList::kShownRowNumber) list.ColumnHeaders().Add("Column");
    list.SetCheckboxes(true);
  }
  forms::ListView list{this, "list"};
};

class ListedRowsTest : public testing::Test {
 protected:
  forms::ListItem& Row(const QString& name, const QString& employeeNo, const QString& amount, bool ticked = true) {
    forms::ListItem& row = list.ListItems().Add(name);
    row.SetSubItems(ReturnList::kEmployeeNo, employeeNo);
    row.SetSubItems(ReturnList::kAmount, amount);
    row.SetSubItems(ReturnList::kMalaysian, "Y");
    row.SetChecked(ticked);
    return row;
  }

  frmRows screen;
  forms::ListView& list = screen.list;
};

// An amount compares to the sen whatever form the list writes it in; a
// text that is no amount is shown otherwise than any amount.
TEST_F(ListedRowsTest, AnAmountComparesToTheSenInEveryFormAListShowsIt) {
  struct Case {
    const char* shown;
    qint64 sen;
    bool same;
  };
  const Case cases[] = {
      {"34.90", 3490, true},     {"34.9", 3490, true},      {"1,234.50", 123450, true}, {"0.004", 0, true},
      {"0.005", 1, true},        {"1.5e-05", 0, true},      {"34.90", 3491, false},     {"abc", 0, false},
      {"", 0, false},            {"1,234.50", 123451, false},
      // Plain numbers, as the SOCSO list shows its shares.
      {"34", 3400, true},        {"340", 34000, true},      {"0", 0, true},             {"-0.5", -50, true},
      {"34", 340, false},        {"34", 3401, false},       {"34.9", 3409, false},      {"0.5", -50, false},
      {"3.4", 34, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    list.ListItems().Clear();
    const forms::ListItem& row = Row("ALI", "E1", c.shown);
    const ListedValue values[] = {ListedValue::Amount(ReturnList::kAmount, c.sen)};
    const QString why = diskfiles::ChangedSinceDisplay(ListedReturn::Socso, row, "03-2024", values);
    EXPECT_EQ(why.isEmpty(), c.same) << why.toStdString();
  }
}

// The first value shown otherwise is named, in the return's words, with
// what the payroll holds, what the list shows and the remedy.
TEST_F(ListedRowsTest, TheFirstValueShownOtherwiseIsNamedWithTheRemedy) {
  const forms::ListItem& row = Row("ALI", "E1", "34.90");
  struct Case {
    const char* name;
    ListedReturn kind;
    std::vector<ListedValue> values;
    QString why;
  };
  const Case cases[] = {
      {"as shown",
       ListedReturn::Epf,
       {ListedValue::Amount(ReturnList::kAmount, 3490), ListedValue::Text(0, "ALI")},
       ""},
      {"an amount",
       ListedReturn::Socso,
       {ListedValue::Amount(ReturnList::kAmount, 3491), ListedValue::Text(0, "ALI BIN ABU")},
       "the employee's SOCSO contribution of 03-2024 is RM 34.91 in the payroll now, not RM 34.90 as when the list "
       "was displayed" +
           kAgain},
      {"a name",
       ListedReturn::Epf,
       {ListedValue::Amount(ReturnList::kAmount, 3490), ListedValue::Text(0, "ALI BIN ABU")},
       "the employee's name is \"ALI BIN ABU\" in the employee records now, not \"ALI\" as when the list was "
       "displayed" +
           kAgain},
      {"a zakat",
       ListedReturn::Zakat,
       {ListedValue::Amount(ReturnList::kAmount, 123450)},
       "the employee's zakat of 03-2024 is RM 1,234.50 in the payroll now, not RM 34.90 as when the list was "
       "displayed" +
           kAgain},
      {"a tax",
       ListedReturn::Tax,
       {ListedValue::Amount(ReturnList::kAmount, 0)},
       "the employee's monthly tax and CP38 of 03-2024 is RM 0.00 in the payroll now, not RM 34.90 as when the list "
       "was displayed" +
           kAgain},
      {"a foreign worker",
       ListedReturn::Socso,
       {ListedValue::Text(ReturnList::kMalaysian, "N")},
       "the employee's record marks the employee as a foreign worker since the list was displayed" + kAgain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(diskfiles::ChangedSinceDisplay(c.kind, row, "03-2024", c.values), c.why);
  }
}

// A figure the columns show only added compares with the one Display kept
// with the row: the same passes, another is named with both, and a row
// that keeps none is told so.
TEST_F(ListedRowsTest, AFigureKeptWithTheRowComparesWithTheOneKept) {
  forms::ListItem& row = Row("ALI", "E1", "20.00");
  row.SetTag(ReturnList::HeldTag({{2000, 0}, {}}));
  struct Case {
    const char* name;
    std::vector<ListedValue> values;
    QString why;
  };
  const Case cases[] = {
      {"as kept",
       {ListedValue::Amount(ReturnList::kAmount, 2000), ListedValue::Amount(ReturnList::kMonthlyTax, 2000),
        ListedValue::Amount(ReturnList::kCp38, 0)},
       ""},
      {"moved into the CP38",
       {ListedValue::Amount(ReturnList::kAmount, 2000), ListedValue::Amount(ReturnList::kMonthlyTax, 1500),
        ListedValue::Amount(ReturnList::kCp38, 500)},
       "the employee's monthly tax of 03-2024 is RM 15.00 in the payroll now, not RM 20.00 as when the list was "
       "displayed" +
           kAgain},
      {"the CP38 alone",
       {ListedValue::Amount(ReturnList::kCp38, 500)},
       "the employee's CP38 of 03-2024 is RM 5.00 in the payroll now, not RM 0.00 as when the list was displayed" +
           kAgain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(diskfiles::ChangedSinceDisplay(ListedReturn::Tax, row, "03-2024", c.values), c.why);
  }
  const ListedValue eis[] = {ListedValue::Amount(ReturnList::kEmployerEis, 395)};
  row.SetTag(QString());
  EXPECT_EQ(diskfiles::ChangedSinceDisplay(ListedReturn::Socso, row, "03-2024", eis),
            "the employer's EIS share of 03-2024 is RM 3.95 in the payroll now, and the list was displayed without it" +
                kAgain);
}

// A figure the list shows and one it keeps with the row are told in one
// wording, the list's text as the amount it reads as, whatever form it is
// written in (a text that reads as no amount quoted as it stands); a
// Baitumal fund row, of one month of a range, sends the clerk to list the
// months anew.
TEST_F(ListedRowsTest, AFigureChangedIsToldInOneWordingWhateverTheListShows) {
  struct Case {
    const char* shown;
    std::vector<std::optional<qint64>> kept;
    ListedReturn kind;
    int column;
    qint64 sen;
    QString why;
  };
  const QString months = QStringLiteral(": press Display to list the months anew");
  const Case cases[] = {
      {"1,234.50", {}, ListedReturn::Zakat, ReturnList::kAmount, 100,
       "the employee's zakat of 03-2024 is RM 1.00 in the payroll now, not RM 1,234.50 as when the list was "
       "displayed" + kAgain},
      {"7.9", {}, ListedReturn::Socso, ReturnList::kAmount, 890,
       "the employee's SOCSO contribution of 03-2024 is RM 8.90 in the payroll now, not RM 7.90 as when the list "
       "was displayed" + kAgain},
      {"1.5e+01", {}, ListedReturn::Socso, ReturnList::kAmount, 1600,
       "the employee's SOCSO contribution of 03-2024 is RM 16.00 in the payroll now, not RM 15.00 as when the list "
       "was displayed" + kAgain},
      {"abc", {}, ListedReturn::Socso, ReturnList::kAmount, 0,
       "the employee's SOCSO contribution of 03-2024 is RM 0.00 in the payroll now, not \"abc\" as when the list was "
       "displayed" + kAgain},
      {"8.00", {500, 300}, ListedReturn::Tax, ReturnList::kMonthlyTax, 300,
       "the employee's monthly tax of 03-2024 is RM 3.00 in the payroll now, not RM 5.00 as when the list was "
       "displayed" + kAgain},
      {"2024-03", {300}, ListedReturn::Baitumal, ReturnList::kBaitumalFund, 500,
       "the employee's Baitumal fund deduction of 2024-03 is RM 5.00 in the payroll now, not RM 3.00 as when the "
       "list was displayed" + months},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    list.ListItems().Clear();
    forms::ListItem& row = Row("ALI", "E1", c.shown);
    row.SetTag(ReturnList::HeldTag({c.kept, {}}));
    const ListedValue values[] = {ListedValue::Amount(c.column, c.sen)};
    EXPECT_EQ(diskfiles::ChangedSinceDisplay(c.kind, row, c.kind == ListedReturn::Baitumal ? "2024-03" : "03-2024",
                                             values),
              c.why);
  }
  EXPECT_EQ(diskfiles::ListedWithout(ListedReturn::Baitumal, ReturnList::kBaitumalFund, "2024-04", 500),
            "the employee's Baitumal fund deduction of 2024-04 is RM 5.00 in the payroll now, and the list was "
            "displayed without it" + months);
  EXPECT_EQ(diskfiles::NoContributionNow(ListedReturn::Baitumal, "2024-04"),
            "none of the employee's payslips of 2024-04 in the units listed deducts to the Baitumal fund now" + months);
}

// What Display keeps with a row comes back whole: the figures in their
// places, one that is no amount as none, and payslip numbers holding a
// blank, a line break, a NUL, a percent sign or a letter of any script.
TEST_F(ListedRowsTest, WhatARowKeepsComesBackWhole) {
  forms::ListItem& row = Row("ALI", "E1", "20.00");
  const QStringList payslips{
      "P 1", "P\n2", QString("P") + QChar(0) + "3", "P%4", QStringLiteral("\u0645\u0631\u0643\u0632"), " "};
  row.SetTag(ReturnList::HeldTag({{-5, std::nullopt, 123456789012}, payslips}));
  const ReturnList::HeldWithRow held = ReturnList::HeldOf(row);
  EXPECT_EQ(held.figures, (std::vector<std::optional<qint64>>{-5, std::nullopt, 123456789012}));
  EXPECT_EQ(held.payslipsOutside, payslips);
  row.SetTag(ReturnList::HeldTag({{}, {"P9"}}));
  EXPECT_TRUE(ReturnList::HeldOf(row).figures.empty());
  EXPECT_EQ(ReturnList::HeldOf(row).payslipsOutside, QStringList{"P9"});
  EXPECT_EQ(ReturnList::HeldTag({}), QString());
}

// Each employee's first ticked row, his number in any case; a list not
// displayed for the output has none to compare with.
TEST_F(ListedRowsTest, TickedRowsFindEachEmployeesFirstTickedRow) {
  Row("NOT TICKED", "E1", "1.00", false);
  const forms::ListItem& first = Row("FIRST", "E1", "2.00");
  Row("SECOND", "E1", "3.00");
  const forms::ListItem& lower = Row("LOWER", "e2", "4.00");
  const diskfiles::TickedRows rows(list);
  EXPECT_EQ(rows.Of("E1"), &first);
  EXPECT_EQ(rows.Of("e1"), &first);
  EXPECT_EQ(rows.Of("E2"), &lower);
  EXPECT_EQ(rows.Of("E3"), nullptr);
  EXPECT_EQ(diskfiles::TickedRows(list, false).Of("E1"), nullptr);
}

}  // namespace
