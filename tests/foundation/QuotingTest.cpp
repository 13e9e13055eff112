/*
 * Checks that DoubleApostrophe and its two other names double every apostrophe in place in the
 * variable they receive. They return that text with outer spaces trimmed. Tabs survive the trim:
 * "\tx' " returns "\tx''".
 */
#include <gtest/gtest.h>

#include "foundation/Quoting.h"

namespace {

struct QuotingCase {
  const char* before;
  const char* variableAfter;
  const char* returned;
};

const QuotingCase kCases[] = {
    {"  O'Neil's ", "  O''Neil''s ", "O''Neil''s"},
    {"''", "''''", "''''"},
    {"'", "''", "''"},
    {" abc ", " abc ", "abc"},
    {"", "", ""},
    {"   ", "   ", ""},
    {"\tx' ", "\tx'' ", "\tx''"},
};

using Doubler = QString (*)(QString&);

TEST(DoubleApostrophe, DoublesInTheVariableAndReturnsItTrimmedUnderEveryName) {
  const Doubler doublers[] = {SystemFunction::DoubleApostrophe, SystemFunction::DoubleApostrophe2,
                              SystemFunction::DoubleApostrophe3};
  for (Doubler doubler : doublers) {
    for (const auto& c : kCases) {
      QString variable = c.before;
      EXPECT_EQ(doubler(variable), c.returned) << c.before;
      EXPECT_EQ(variable, c.variableAfter) << c.before;
    }
  }
}

// Texts longer than a 16-bit count are quoted like any other.
TEST(DoubleApostrophe, QuotesTextsBeyondThirtyTwoThousandCharacters) {
  // The text has 40000 + 1 + 100 + 1 = 40102 characters, and doubling both apostrophes gives
  // 40104. With no outer blanks, the returned text equals the variable.
  QString variable = QString(40000, 'a') + "'" + QString(100, 'b') + "'";
  const QString returned = SystemFunction::DoubleApostrophe(variable);
  EXPECT_EQ(variable.size(), 40104);
  EXPECT_EQ(variable.count("''"), 2);
  EXPECT_EQ(returned, variable);
}

}  // namespace
