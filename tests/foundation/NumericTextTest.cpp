#include <gtest/gtest.h>

#include "foundation/NumericText.h"

namespace {

using SystemFunction::NumericText::FitsStored;
using SystemFunction::NumericText::Format;
using SystemFunction::NumericText::PlainAmount;
using SystemFunction::NumericText::TooLongReason;

// Every amount box reads what it is given by this one rule: a comma is a
// thousands separator between groups of three digits and nothing else.
TEST(NumericText, PlainAmountTakesACommaOnlyBetweenGroupsOfThreeDigits) {
  struct Case {
    const char* typed;
    const char* plain;  // nullptr: no amount
  };
  const Case cases[] = {
      {"3955,25", nullptr},
      {"1,000.00", "1000.00"},
      {"12,345", "12345"},
      {"1,234,567.8", "1234567.8"},
      {"-1,000", "-1000"},
      {"1,2,3", nullptr},
      {",5", nullptr},
      {"5,", nullptr},
      {"1234,567", nullptr},
      {"1,0000", nullptr},
      {"1,000,00", nullptr},
      {"1.000,00", nullptr},
      // No grouped number begins with 0.
      {"0,123", nullptr},
      {"0,050", nullptr},
      {"-0,123", nullptr},
      {"012,345", nullptr},
      {"0.123", "0.123"},
      {"00010", "00010"},
      {"104.00499999999998", "104.00499999999998"},
      {" 12 ", "12"},
      {".5", ".5"},
      {"5.", "5."},
      {"abc", nullptr},
      {"1e3", nullptr},
      {"0x10", nullptr},
      {"-", nullptr},
      {"", nullptr},
      {"1 000", nullptr},
      {"\u0661\u0662", nullptr},
      {"\uff11\uff12", nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<QString> plain = PlainAmount(QString::fromUtf8(c.typed));
    ASSERT_EQ(plain.has_value(), c.plain != nullptr) << c.typed;
    if (plain) {
      EXPECT_EQ(plain->toStdString(), c.plain) << c.typed;
    }
  }
}

// A pattern rounds on the text's decimal digits, half away from zero, as
// the bank files read an amount: never through a binary fraction.
TEST(NumericText, FormatRoundsOnTheDecimalDigitsOfTheText) {
  const std::pair<const char*, const char*> cases[] = {
      {"104.00499999999998", "104.00"}, {"104.005", "104.01"}, {"1234.567", "1234.57"},
      {"-0.995", "-1.00"},              {"99.999", "100.00"},  {".125", "0.13"},
      {"12", "12.00"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(Format(text, "0.00").toStdString(), shown) << text;
  EXPECT_EQ(Format("1234.005", "Standard").toStdString(), "1,234.01");
  EXPECT_EQ(Format("7.5", "0").toStdString(), "8");
}

// A stored amount keeps 15 digits: a figure of more, counted to the
// decimals its box shows and without leading zeros, is refused rather than
// stored as another.
TEST(NumericText, FitsStoredCountsTheDigitsTheBoxKeeps) {
  struct Case {
    const char* plain;
    int decimals;
    bool fits;
  };
  const Case cases[] = {
      {"9999999999999.99", 2, true},   {"9999999999999.994", 2, true}, {"9999999999999.995", 2, false},
      {"10000000000000", 2, false},    {"-9999999999999", 2, true},    {"0000000000000001", 2, true},
      {"1234567890123456", 2, false},  {"12345678901234567890", 2, false},
      {"99999999999.9999", 4, true},   {"999999999999", 4, false},
      {"999999999999999", 0, true},    {"999999999999999.5", 0, false}, {".5", 2, true},
  };
  for (const Case& c : cases) EXPECT_EQ(FitsStored(c.plain, c.decimals), c.fits) << c.plain << " " << c.decimals;
  EXPECT_EQ(TooLongReason(2).toStdString(),
            "has more digits than an amount keeps: type at most 13 digits before the decimal point, up to "
            "9,999,999,999,999.99");
  EXPECT_EQ(TooLongReason(0).toStdString(),
            "has more digits than a number keeps: type at most 15 digits, up to 999,999,999,999,999");
}

}  // namespace
