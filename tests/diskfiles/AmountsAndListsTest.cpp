/*
 * Tests the disk files' conversions of amounts and lists of employees. SenOf turns a QVariant of
 * whole ringgit, a double or text into sen, rounding halves away from zero. It throws
 * DiskFileError for anything that is not an amount or does not fit. RinggitText and PlainRinggit
 * write sen back as ringgit text. WholeNumberSum adds digit strings of any length.
 * EmployeeNumbersOf reads a quoted list of employee numbers, and SqlInList writes one back. Each
 * test runs a table of cases and streams the case's name or input into a failure's message.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <QDate>
#include <QVariant>
#include <limits>
#include <optional>
#include <utility>

#include "diskfiles/DiskFileError.h"
#include "diskfiles/EmployeeListText.h"
#include "diskfiles/SenAmount.h"
#include "diskfiles/WholeNumberSum.h"

namespace {

using diskfiles::DiskFileError;
using diskfiles::SenOf;
using diskfiles::SenOfText;

// One conversion case: the variant given and the sen expected, or no value when a refusal is
// expected.
struct SenCase {
  const char* name;
  QVariant ringgit;
  std::optional<qint64> sen;  // none: not an amount
};

// The limits of a whole amount: 16 nines of ringgit times 100 is 999999999999999900 sen and is
// kept, while one more digit or the smallest qint64 is refused.
TEST(SenAmount, MovesDecimalDigitsAndRoundsHalfAwayFromZero) {
  const SenCase cases[] = {
      {"null", QVariant(), 0},
      {"whole ringgit", QVariant(qlonglong(12)), 1200},
      {"negative whole ringgit", QVariant(qlonglong(-12)), -1200},
      {"a whole int", QVariant(int(7)), 700},
      {"the most whole ringgit an amount keeps", QVariant(qlonglong(Q_INT64_C(9999999999999999))),
       Q_INT64_C(999999999999999900)},
      {"and below zero", QVariant(qlonglong(Q_INT64_C(-9999999999999999))), Q_INT64_C(-999999999999999900)},
      {"a whole number a digit longer", QVariant(qlonglong(Q_INT64_C(10000000000000000))), std::nullopt},
      {"and below zero", QVariant(qlonglong(Q_INT64_C(-10000000000000000))), std::nullopt},
      {"the smallest whole number", QVariant(qlonglong(std::numeric_limits<qint64>::min())), std::nullopt},
      {"double of two decimals", QVariant(1234.56), 123456},
      {"a sum that binary fractions spoil", QVariant(10.1 + 20.2), 3030},
      {"0.1 + 0.2", QVariant(0.1 + 0.2), 30},
      {"1.005 is a half", QVariant(1.005), 101},
      {"1.0049 is below it", QVariant(1.0049), 100},
      {"negative half", QVariant(-1.005), -101},
      {"2.675", QVariant(2.675), 268},
      {"negative double", QVariant(-7.9), -790},
      {"a sen's hundred-thousandth", QVariant(0.0000001), 0},
      {"just below a thousand million", QVariant(999999999.99), Q_INT64_C(99999999999)},
      {"beyond it", QVariant(12345678901.23), Q_INT64_C(1234567890123)},
      {"beyond it, a half", QVariant(12345678901.235), Q_INT64_C(1234567890124)},
      {"where fifteen digits no longer reach the sen", QVariant(123456789012345.67), Q_INT64_C(12345678901234567)},
      {"and below zero", QVariant(-12345678901234.5), Q_INT64_C(-1234567890123450)},
      {"text", QVariant(QString("1500.455")), 150046},
      {"text below the half", QVariant(QString("1500.45499")), 150045},
      {"text with blanks and sign", QVariant(QString(" +7.5 ")), 750},
      {"negative text", QVariant(QString("-0.005")), -1},
      {"point first", QVariant(QString(".25")), 25},
      {"large", QVariant(QString("9999999999999999.99")), Q_INT64_C(999999999999999999)},
      {"too large", QVariant(QString("99999999999999999")), std::nullopt},
      // Leading zeros count for nothing, as every amount box reads them.
      {"zero-padded", QVariant(QString("000000000000001234")), 123400},
      {"zero-padded and large", QVariant(QString("-00009999999999999999.99")), Q_INT64_C(-999999999999999999)},
      {"zeros alone", QVariant(QString("000.50")), 50},
      {"text that is no amount", QVariant(QString("12,50")), std::nullopt},
      {"lone point", QVariant(QString(".")), std::nullopt},
      {"empty text", QVariant(QString("")), std::nullopt},
      {"a date", QVariant(QDate(2025, 1, 1)), std::nullopt},
  };
  // A reader of rows hands a number over as it is: the same sen, or the
  // same refusal.
  const auto asNumber = [](const QVariant& ringgit) {
    // A number from a row takes one of two routes: a double goes to SenOfReal, and an int or long
    // long goes through toLongLong to SenOfWhole.
    return ringgit.typeId() == QMetaType::Double ? diskfiles::SenOfReal(ringgit.toDouble())
                                                 : diskfiles::SenOfWhole(ringgit.toLongLong());
  };
  for (const SenCase& c : cases) {
    // Only Double, LongLong and Int variants are numbers; text, null and date cases test SenOf
    // alone.
    const bool number = c.ringgit.typeId() == QMetaType::Double || c.ringgit.typeId() == QMetaType::LongLong ||
                        c.ringgit.typeId() == QMetaType::Int;
    // With an expected value, both routes must give it; without one, both must throw
    // DiskFileError.
    if (c.sen) {
      EXPECT_EQ(SenOf(c.ringgit), *c.sen) << c.name;
      if (number) {
        EXPECT_EQ(asNumber(c.ringgit), *c.sen) << c.name;
      }
    } else {
      EXPECT_THROW(SenOf(c.ringgit), DiskFileError) << c.name;
      if (number) {
        EXPECT_THROW(asNumber(c.ringgit), DiskFileError) << c.name;
      }
    }
  }
  // The half sen of 0.995 rounds up: 99.5 sen becomes 100, carrying into the next ringgit.
  EXPECT_EQ(SenOfText("0.995"), 100);
}

TEST(SenAmount, RinggitTextHasTwoSenDigitsAndTheSign) {
  // Always two sen digits and a leading minus, even when the ringgit part is zero: -1 sen gives
  // "-0.01".
  const std::pair<qint64, const char*> cases[] = {
      {0, "0.00"},         {5, "0.05"},           {100, "1.00"},
      {123456, "1234.56"}, {-1, "-0.01"},         {-150075, "-1500.75"},
      {Q_INT64_C(999999999999999999), "9999999999999999.99"},
  };
  for (const auto& [sen, text] : cases) EXPECT_EQ(diskfiles::RinggitText(sen), QString(text)) << sen;
}

// A plain number as VB writes one, but every digit however large: no
// decimals that end in 0, nor a point without them.
TEST(SenAmount, PlainRinggitDropsTheSensTrailingNoughts) {
  // Trailing noughts of the sen are dropped, and the point goes with them: 50 sen is "0.5" and
  // 2000 sen is "20".
  const std::pair<qint64, const char*> cases[] = {
      {0, "0"},          {5, "0.05"},     {50, "0.5"},      {2000, "20"},
      {123450, "1234.5"}, {-5, "-0.05"},  {-150000, "-1500"},
      {Q_INT64_C(1000000000011999), "10000000000119.99"}, {Q_INT64_C(999999999999999990), "9999999999999999.9"},
  };
  for (const auto& [sen, text] : cases) EXPECT_EQ(diskfiles::PlainRinggit(sen), QString(text)) << sen;
}

TEST(WholeNumberSum, AddsDigitStringsOfAnyLengthExactly) {
  // A sum with nothing added reads "0".
  diskfiles::WholeNumberSum sum;
  EXPECT_EQ(sum.Digits(), "0");
  EXPECT_TRUE(sum.Add("12345678901234567890"));
  // An empty string is accepted and adds nothing. Leading zeros, as in "0007654321", add their
  // value only.
  EXPECT_TRUE(sum.Add(""));
  EXPECT_TRUE(sum.Add("0007654321"));
  EXPECT_TRUE(sum.Add("99999999999999999999"));
  // 12345678901234567890 + 99999999999999999999 = 112345678901234567889, and adding 7654321 gives
  // 112345678901242222210.
  EXPECT_EQ(sum.Digits(), "112345678901242222210");

  // Any character other than a digit, a sign, a blank or an exponent among them, makes Add return
  // false and leave the sum unchanged, as checked below.
  EXPECT_FALSE(sum.Add("12-345"));
  EXPECT_FALSE(sum.Add(" 1"));
  EXPECT_FALSE(sum.Add("1e5"));
  EXPECT_EQ(sum.Digits(), "112345678901242222210");
}

// A list as typed and the employee numbers it must yield, in order.
struct ListCase {
  const char* given;
  QStringList numbers;
};

TEST(EmployeeListText, ReadsTheQuotedNumbersOfTheList) {
  // A doubled quote inside quotes reads as one quote, and so does a lone quote followed by more of
  // the number. Commas inside quotes belong to the number. Unquoted numbers are trimmed, empty
  // entries are dropped, and an unended quote reads to the end.
  const ListCase cases[] = {
      {"'E1', 'E2'", {"E1", "E2"}},
      {"'E1'", {"E1"}},
      {"", {}},
      {"'D''SOUZA', 'E2'", {"D'SOUZA", "E2"}},
      {"'D'SOUZA', 'E2'", {"D'SOUZA", "E2"}},
      {"'A,B', 'C'", {"A,B", "C"}},
      {"'O''', 'E2'", {"O'", "E2"}},
      {"'A'', ''B', 'C'", {"A', 'B", "C"}},  // doubled quotes are read exactly
      {"E0001", {"E0001"}},
      {" E1 ,'E2',  ", {"E1", "E2"}},
      {"'', 'E2'", {"E2"}},
      {"'E1', 'E2", {"E1", "E2"}},  // an unended quote reads to the end
  };
  for (const ListCase& c : cases) EXPECT_EQ(diskfiles::EmployeeNumbersOf(c.given), c.numbers) << c.given;
}

TEST(EmployeeListText, QuotesEachNumberForSql) {
  // Each quote is doubled and each number is wrapped in quotes, joined by ", ", so a number
  // holding SQL stays one quoted literal.
  EXPECT_EQ(diskfiles::SqlInList({"E1", "D'SOUZA", "X'); DROP TABLE Employee; --"}),
            "'E1', 'D''SOUZA', 'X''); DROP TABLE Employee; --'");
  // An empty list gives empty text.
  EXPECT_EQ(diskfiles::SqlInList({}), "");
}

}  // namespace
