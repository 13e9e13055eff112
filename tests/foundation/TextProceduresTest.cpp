/*
 * Table-driven checks of the string procedures: TransformString's modes and how it writes capitals
 * back, GetDelimitedNumber's indexing and cutting of a semicolon list, the day-month-year
 * reordering used for sorting, and splitting a trailing bracketed code from its description.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/BracketCode.h"
#include "foundation/DelimitedNumber.h"
#include "foundation/SortableDates.h"
#include "foundation/TransformString.h"

namespace {

using namespace SystemFunction;

TEST(TransformString, ReshapesByModeAndWritesCapitalsBack) {
  struct Case {
    int mode;
    const char* text;
    const char* find;
    const char* result;  // nullptr: no value
    const char* textAfter;
    const char* findAfter;
  };
  // Mode 2 removes only the first match, found without regard to case: in x AND GROUP y AND GROUP
  // the first ' AND GROUP' goes, giving X Y AND GROUP. Mode 4 matches case and leaves text and
  // find as given.
  const Case cases[] = {
      {1, "Employee_No", "", "EMPLOYEE NO", "EMPLOYEE_NO", ""},
      {1, "a__b", "x", "A  B", "A__B", "X"},
      {2, "select distinct a", "Distinct", "SELECT  A", "SELECT DISTINCT A", "DISTINCT"},
      {2, "x AND GROUP y AND GROUP", " and group", "X Y AND GROUP", "X AND GROUP Y AND GROUP", " AND GROUP"},
      {2, "select a", "Distinct", nullptr, "SELECT A", "DISTINCT"},
      {2, "distinct", "Distinct", "", "DISTINCT", "DISTINCT"},
      {3, "800101-13-5233", "-", "800101135233", "800101-13-5233", "-"},
      {3, "a-b", "b", "A-", "A-B", "B"},
      {3, "a--b", "--", "A--B", "A--B", "--"},
      {4, "Plant (P1)", "P", "lant (1)", "Plant (P1)", "P"},
      {4, "aAa", "a", "A", "aAa", "a"},
      {4, "abc", "bc", "abc", "abc", "bc"},
      {0, "abc", "b", nullptr, "ABC", "B"},
      {5, "abc", "b", nullptr, "ABC", "B"},
  };
  for (const Case& c : cases) {
    QString text = c.text;
    QString find = c.find;
    // TransformString takes text and find by reference. An empty optional is the no-value result,
    // as for mode 2 without a match and for modes 0 and 5, which still write both back in
    // capitals.
    const std::optional<QString> result = TransformString(c.mode, text, find);
    ASSERT_EQ(result.has_value(), c.result != nullptr) << c.mode << " " << c.text;
    if (result) {
      EXPECT_EQ(result->toStdString(), c.result) << c.mode << " " << c.text;
    }
    EXPECT_EQ(text.toStdString(), c.textAfter) << c.mode << " " << c.text;
    EXPECT_EQ(find.toStdString(), c.findAfter) << c.mode << " " << c.text;
  }
}

TEST(GetDelimitedNumber, ReturnsTheItemAtTheIndexAndCutsTheItemsBeforeIt) {
  struct Case {
    const char* list;
    int index;
    int result;
    const char* listAfter;
  };
  // With index 1 the 600; before the item is cut, leaving 2000;5000; and returning 2000. An index
  // past the last item returns 0 and empties the list, as does an empty list.
  const Case cases[] = {
      {"600;2000;5000;", 0, 600, "600;2000;5000;"},
      {"600;2000;5000;", 1, 2000, "2000;5000;"},
      {"600;2000;5000;", 2, 5000, "5000;"},
      {"600;2000;5000;", 3, 0, ""},
      {"600;2000;5000;", 7, 0, ""},
      {"", 0, 0, ""},
      {"-5;", 0, -5, "-5;"},
  };
  for (const Case& c : cases) {
    QString list = c.list;
    EXPECT_EQ(GetDelimitedNumber(list, c.index), c.result) << c.list << " " << c.index;
    EXPECT_EQ(list.toStdString(), c.listAfter) << c.list << " " << c.index;
  }
}

TEST(GetDelimitedNumber, FailsOnAnItemWithoutSemicolonOrNotAWholeNumber) {
  // Each list fails on the item at its index: 600 and 2000 lack their semicolon, abc and 12.5 are
  // not whole numbers, and 40000 is refused too.
  const std::pair<const char*, int> cases[] = {{"600", 0}, {"600;2000", 1}, {"abc;", 0}, {"12.5;", 0}, {"40000;", 0}};
  for (const auto& [list, index] : cases) {
    QString variable = list;
    EXPECT_THROW(GetDelimitedNumber(variable, index), std::invalid_argument) << list;
  }
}

TEST(SortableDates, TurnDayMonthYearIntoYearMonthDay) {
  EXPECT_EQ(ToYearMonthDay("07-03-2024"), "2024-03-07");
  // The reordering goes by position, so an empty text still yields its two dashes.
  EXPECT_EQ(ToYearMonthDay(""), "--");
  EXPECT_EQ(DateSortExpression("View_Employment_Structure_Payroll_Cost.Pay_Date"),
            "Right([View_Employment_Structure_Payroll_Cost.Pay_Date],4) & '-' & "
            "Mid([View_Employment_Structure_Payroll_Cost.Pay_Date],4,2) & '-' & "
            "Left([View_Employment_Structure_Payroll_Cost.Pay_Date],2)");
}

TEST(BracketCode, TakesTheCodeAndTheDescriptionOfACodedValue) {
  struct Case {
    const char* text;
    const char* code;
    const char* description;
    const char* asWritten;
  };
  // The code comes from the last bracketed group, nested brackets kept, trimmed for the code and
  // untrimmed for GetBracketCodeAsWritten. The description drops every bracketed copy of the code,
  // as A and B shows, but stays whole when spaces pad the code inside its brackets.
  const Case cases[] = {
      {"Maybank (MBB)", "MBB", "Maybank", "MBB"},
      {"Plant (P(1))", "P(1)", "Plant", "P(1)"},
      {"Cash", "Cash", "Cash", "Cash"},
      {"  Cash  ", "Cash", "Cash", "Cash"},
      {"Maybank (MBB)  ", "MBB", "Maybank", "MBB"},
      {"Bank ()", "", "Bank", ""},
      {"", "", "", ""},
      {"Public Bank (Kuching) (PBB)", "PBB", "Public Bank (Kuching)", "PBB"},
      {"Maybank ( MBB )", "MBB", "Maybank ( MBB )", " MBB "},
      {"Maybank (MBB )", "MBB", "Maybank (MBB )", "MBB "},
      {"A (X) and B (X)", "X", "A and B", "X"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetBracketCode(c.text).toStdString(), c.code) << c.text;
    EXPECT_EQ(RemoveBracketCode(c.text).toStdString(), c.description) << c.text;
    EXPECT_EQ(GetBracketCodeAsWritten(c.text).toStdString(), c.asWritten) << c.text;
  }
}

}  // namespace
