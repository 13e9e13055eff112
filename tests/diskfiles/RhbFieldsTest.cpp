/*
 * Checks the field rules of the disk-file outputs directly, without a database. It covers which
 * single characters AcceptedString lets through, what ReplaceSpecialChar strips, how ProposedName
 * builds a file name from a period and rejects a malformed one, and the fixed-width layout
 * TextRecord produces at the limits of each field.
 */
#include <gtest/gtest.h>

#include "diskfiles/DiskFileError.h"
#include "diskfiles/RhbFields.h"

namespace {

TEST(RhbFieldsTest, AcceptsLettersDigitsAndTheBlankAlone) {
  struct Case {
    QString text;
    bool accepted;
  };
  // Only a single ASCII letter, digit or blank passes; empty, two-character and accented text
  // fail, as do the punctuation marks right next to the letter and digit ranges.
  const Case cases[] = {
      {"a", true},  {"z", true},  {"A", true},  {"Z", true},       {"0", true},       {"9", true},
      {" ", true},  {"-", false}, {"", false},  {"ab", false},     {"é", false},      {"'", false},
      {"\n", false}, {"_", false}, {"`", false}, {"{", false},     {"@", false},      {"[", false},
  };
  for (const Case& c : cases) EXPECT_EQ(RhbFields::AcceptedString(c.text), c.accepted) << c.text.toStdString();
}

TEST(RhbFieldsTest, ReplaceSpecialCharKeepsLettersDigitsAndBlanks) {
  struct Case {
    QString text;
    QString kept;
  };
  // Blanks stay where they stood, so Lee - Ann loses only its hyphen and keeps both blanks;
  // non-ASCII letters and line breaks are dropped.
  const Case cases[] = {
      {"O'Brien, J. (Jr) a/l x@y [z]", "OBrien J Jr al xy z"},
      {"Lee - Ann", "Lee  Ann"},
      {"850101-14-5678", "850101145678"},
      {"José Łim", "Jos im"},
      {"Tan\r\nAh Kow", "TanAh Kow"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RhbFields::ReplaceSpecialChar(c.text), c.kept) << c.text.toStdString();
}

TEST(RhbFieldsTest, ProposedNameCarriesTheMonthYearAndNumber) {
  using RhbFields::NamedMonth;
  EXPECT_EQ(RhbFields::ProposedName("SOCSO_", "12-2024", NamedMonth::Period, "3", ""), "SOCSO_December_2024_3");
  EXPECT_EQ(RhbFields::ProposedName("SIP_", "01-2025", NamedMonth::Period, "", "(Foreign Worker)"),
            "SIP_January_2025_(Foreign Worker)");
  // Contribution names the month after the period, so 12-2024 rolls over to January 2025.
  EXPECT_EQ(RhbFields::ProposedName("EPF_", "12-2024", NamedMonth::Contribution, "1", ""), "EPF_January_2025_1");
  // A period that is empty, has month 13, is written year first or has trailing text throws
  // DiskFileError instead of giving a name.
  for (const char* period : {"", "13-2024", "2024-03", "3-2024x"})
    EXPECT_THROW(RhbFields::ProposedName("EPF_", period, NamedMonth::Period, "1", ""), diskfiles::DiskFileError)
        << period;
}

// The fields at the edges of their widths.
TEST(RhbFieldsTest, TextRecordFieldsAtTheirWidths) {
  struct Case {
    RhbFields::TextLine line;
    QByteArray record;
  };
  // The record is 9 blanks, 12 positions for the card, 9 for the SOCSO number, 4 blanks, 45 for
  // the name and the amount in sen, right-aligned in 4: 1.00 becomes a blank and 100.
  const QByteArray nine(9, ' ');
  const QByteArray four(4, ' ');
  const QByteArray name45 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrs";
  const Case cases[] = {
      // 11 and 13 characters after cleaning leave the card field blank; 8
      // and 10 leave the SOCSO field blank.
      {{"E1", "A", "1234-5678-901", "12345678", "1.00"},
       nine + QByteArray(12, ' ') + QByteArray(9, ' ') + four + "A" + QByteArray(44, ' ') + " 100"},
      {{"E1", "A", "1234567890123", "1234567890", "0.05"},
       nine + QByteArray(12, ' ') + QByteArray(9, ' ') + four + "A" + QByteArray(44, ' ') + " 005"},
      {{"E1", name45, "123456 789012", "12-3456-789", "99.99"},
       nine + "123456789012" + "123456789" + four + name45 + "9999"},
      {{"E1", name45 + "t", "", "", "5.25"}, nine + QByteArray(21, ' ') + four + name45 + " 525"},
  };
  for (const Case& c : cases) EXPECT_EQ(RhbFields::TextRecord(c.line).Bytes(), c.record) << c.line.name.toStdString();
}

// An amount of five or more digits is the record's last field written
// whole, with no blank before it: the record grows by the extra digits and
// every field before it keeps its positions 1 to 79.
TEST(RhbFieldsTest, AnAmountOfFiveOrMoreDigitsIsWrittenWhole) {
  struct Case {
    const char* amount;
    QByteArray field;  // from position 80 to the end
  };
  const Case cases[] = {
      {"99.99", "9999"},
      {"100.00", "10000"},
      {"111.40", "11140"},
      {"1234.56", "123456"},
  };
  // This makes 79 bytes: 9 blanks, the cleaned 12-digit card, the 9-digit SOCSO number, 4 blanks
  // and the 13-character name padded to 45.
  const QByteArray before =
      QByteArray(9, ' ') + "850101145678" + "123456789" + QByteArray(4, ' ') + "Ahmad bin Abu" + QByteArray(32, ' ');
  ASSERT_EQ(before.size(), 79);
  for (const Case& c : cases) {
    // The card number loses its dashes to fill its 12 positions exactly.
    const RhbFields::TextLine line{"E042", "Ahmad bin Abu", "850101-14-5678", "123456789", c.amount};
    EXPECT_EQ(RhbFields::TextRecord(line).Bytes(), before + c.field) << c.amount;
  }
}

}  // namespace
