/*
 * Table-driven checks of three upload-file field rules: how FieldManage shapes a value by field
 * type and refuses non-numbers in amount fields, how InsertIdentifier pads on the left, and how
 * RunningNumbers numbers layout rows by group. Each failure reports the case's inputs.
 */
#include <gtest/gtest.h>

#include "diskfiles/DiskFileError.h"
#include "exports/OnlineBankingFields.h"
#include "exports/OnlineBankingRunningNo.h"

namespace {

using onlinebanking::FieldManage;

TEST(OnlineBankingFieldRules, FieldTypesShapeTheValue) {
  struct Case {
    const char* value;
    const char* type;
    int length;
    const char* shaped;
  };
  // LS pads with blanks or cuts to the length, and length 0 gives empty. X100 multiplies by 100,
  // rounds, and zero-fills after any minus sign without cutting: "12.34" at 6 gives 1234, then
  // "001234"; "0.005" gives 0.5, rounded to "01". Other types, case variants included, leave the
  // value as it is.
  const Case cases[] = {
      {"AB", "LS", 5, "AB   "},
      {"ABCDEFG", "LS", 4, "ABCD"},
      {"ABCD", "LS", 4, "ABCD"},
      {"", "LS", 3, "   "},
      {"ABC", "LS", 0, ""},
      {"0.5", "X100", 3, "050"},
      {"12.34", "X100", 6, "001234"},
      {"1,234.50", "X100", 8, "00123450"},
      {"123456.78", "X100", 4, "12345678"},  // more digits are all kept
      {"-3.5", "X100", 5, "-00350"},
      {"0.005", "X100", 2, "01"},  // half away from zero
      {" AB ", "ls", 2, " AB "},  // types compare exactly
      {"12.5", "x100", 6, "12.5"},
      {" AB ", "", 2, " AB "},
      {"AB", "RS", 6, "AB"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FieldManage(c.value, c.type, c.length), c.shaped) << c.value << " " << c.type << " " << c.length;
}

TEST(OnlineBankingFieldRules, AnAmountFieldRefusesWhatIsNoNumber) {
  for (const char* value : {"", "ABC", "1.2.3", "RM5"})
    EXPECT_THROW(FieldManage(value, "X100", 5), diskfiles::DiskFileError) << value;
}

TEST(OnlineBankingFieldRules, IdentifiersFillOnTheLeftOnly) {
  struct Case {
    const char* source;
    const char* identifier;
    int length;
    const char* direction;
    const char* result;
  };
  // Padding applies only for the exact direction "left". The identifier is prepended once per
  // missing character, so "ab" with two missing gives "abab7", and a longer source is kept whole.
  const Case cases[] = {
      {"7", "0", 3, "left", "007"},   {"123", "0", 6, "left", "000123"}, {"1234567", "0", 6, "left", "1234567"},
      {"", "0", 6, "left", "000000"}, {"7", "0", 3, "Left", "7"},        {"7", "0", 3, "right", "7"},
      {"7", "ab", 3, "left", "abab7"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(onlinebanking::InsertIdentifier(c.source, c.identifier, c.length, c.direction), c.result) << c.source;
}

TEST(OnlineBankingFieldRules, RunningNumbersGroupByTheFirstThreeLetters) {
  struct Case {
    QStringList types;
    QStringList numbers;
  };
  // A new group number starts whenever the first three letters change, even on a return to an
  // earlier group, compared case-sensitively; an empty type is group 0, giving "001".
  const Case cases[] = {
      {{"HEADER", "HEADER - STOP", "DETAIL", "DETAIL", "DETAIL - STOP", "FOOTER"},
       {"101", "102", "201", "202", "203", "301"}},
      {{"HEADER", "DETAIL", "HEADER"}, {"101", "201", "301"}},
      {{"", "HEADER"}, {"001", "101"}},
      {{"HEADER", "header"}, {"101", "201"}},
      {{}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(onlinebanking::RunningNumbers(c.types), c.numbers) << c.types.join(",").toStdString();
}

// A group of a hundred rows widens every group's sequence, so that its
// hundredth row still sorts before the next group.
TEST(OnlineBankingFieldRules, TheHundredthRowOfAGroupStaysInItsGroup) {
  QStringList types{"HEADER - STOP"};
  for (int i = 0; i < 100; ++i) types << "DETAIL";
  types << "FOOTER - STOP";
  // A hundred DETAIL rows need three sequence digits, so every number becomes the group followed
  // by three digits: 1001, then 2001 to 2100, then 3001.
  const QStringList numbers = onlinebanking::RunningNumbers(types);
  EXPECT_EQ(numbers.first(), "1001");
  EXPECT_EQ(numbers[1], "2001");
  EXPECT_EQ(numbers[100], "2100");
  EXPECT_EQ(numbers.last(), "3001");
  for (int i = 1; i < numbers.size(); ++i) EXPECT_LT(numbers[i - 1].toInt(), numbers[i].toInt()) << i;
}

}  // namespace
