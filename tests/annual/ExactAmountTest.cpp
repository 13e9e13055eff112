#include <gtest/gtest.h>

#include <QDate>

#include "annual/ExactAmount.h"
#include "diskfiles/DiskFileError.h"

namespace {

using BorangE::ExactAmount;

std::string Shown(const QVariant& value) {
  return value.typeId() == QMetaType::Double ? QString::number(value.toDouble(), 'g', 17).toStdString()
                                             : value.toString().toStdString();
}

// A stored value's whole part and roundings, taken from the digits it stands
// for: a floating-point value just below a whole number keeps the whole
// number below, one that stands for a whole number is that number.
TEST(ExactAmountTest, WholePartAndRoundingsOfAStoredValue) {
  struct Case {
    QVariant stored;
    const char* whole;
    const char* twoDecimals;
    const char* noDecimals;
  };
  const Case cases[] = {
      {2400.999, "2400", "2401.00", "2401"},
      {1001.00, "1001", "1001.00", "1001"},
      {1000.9999999999999, "1001", "1001.00", "1001"},  // fifteen significant digits: 1001
      {0.1 + 0.2, "0", "0.30", "0"},
      {0.995, "0", "1.00", "1"},
      {0.999, "0", "1.00", "1"},
      {0.4, "0", "0.40", "0"},
      {1234.565, "1234", "1234.57", "1235"},
      {1.005, "1", "1.01", "1"},
      {1999.495, "1999", "1999.50", "1999"},
      {2.5, "2", "2.50", "3"},
      {-2.5, "-2", "-2.50", "-3"},
      {-10.25, "-10", "-10.25", "-10"},
      {-0.001, "0", "0.00", "0"},
      {-1001.0, "-1001", "-1001.00", "-1001"},
      {1e-20, "0", "0.00", "0"},
      {123456789012345678.0, "123456789012346000", "123456789012346000.00", "123456789012346000"},
      {0.0, "0", "0.00", "0"},
      {QVariant(), "0", "0.00", "0"},
      {QVariant(qint64(9007199254740993)), "9007199254740993", "9007199254740993.00", "9007199254740993"},
      {QVariant(-7), "-7", "-7.00", "-7"},
      {QVariant(" 2400.999 "), "2400", "2401.00", "2401"},
      {QVariant("-.5"), "0", "-0.50", "-1"},
      {QVariant("0.9999999999999999999"), "0", "1.00", "1"},
      {QVariant("+12"), "12", "12.00", "12"},
  };
  for (const Case& c : cases) {
    const ExactAmount amount = ExactAmount::Of(c.stored);
    EXPECT_EQ(amount.WholePart(), c.whole) << Shown(c.stored);
    EXPECT_EQ(amount.Rounded(2), c.twoDecimals) << Shown(c.stored);
    EXPECT_EQ(amount.Rounded(0), c.noDecimals) << Shown(c.stored);
  }
}

// Sums are exact, whatever the signs: the whole part is taken of the sum.
TEST(ExactAmountTest, SumsAreExact) {
  struct Case {
    QVariant a;
    QVariant b;
    const char* whole;
    bool zero;
  };
  const Case cases[] = {
      {1200.996, 1200.003, "2400", false},
      {1000.1, 0.9, "1001", false},
      {0.1, 0.2, "0", false},
      {0.6, 0.4, "1", false},
      {1000.5, -1000.5, "0", true},
      {-0.4, 0.1, "0", false},
      {5, -7.25, "-2", false},
      {-2.75, -0.25, "-3", false},
      {QVariant(), QVariant(), "0", true},
      {QVariant("0.00"), 0.0, "0", true},
      {99999999999999.9, 0.1, "100000000000000", false},
  };
  for (const Case& c : cases) {
    const ExactAmount sum = ExactAmount::Of(c.a) + ExactAmount::Of(c.b);
    EXPECT_EQ(sum.WholePart(), c.whole) << Shown(c.a) << " + " << Shown(c.b);
    EXPECT_EQ(sum.IsZero(), c.zero) << Shown(c.a) << " + " << Shown(c.b);
  }
}

// A floating-point value whose digits run past fifteen is known to its
// fifteenth digit: a field writing digits from there on is not exact. The
// noise a sum leaves far below the sen does not count; an amount of fifteen
// digits or fewer, or a whole number or text, is exact.
TEST(ExactAmountTest, AFloatingValueIsKnownToItsFifteenthSignificantDigit) {
  struct Case {
    QVariant stored;
    bool toTheSen;
    bool inWholeRinggit;
  };
  const Case cases[] = {
      {123456789012345.67, false, false},
      {-123456789012345.67, false, false},
      {12345678901234.56, false, true},
      {1234567890123.45, true, true},
      {0.1 + 0.2, true, true},
      {48000.1 + 0.2, true, true},
      {123456789012345678.0, false, false},
      {QVariant(qint64(9007199254740993)), true, true},
      {QVariant("123456789012345.67"), true, true},
      {QVariant(), true, true},
  };
  for (const Case& c : cases) {
    const ExactAmount amount = ExactAmount::Of(c.stored);
    EXPECT_EQ(amount.HoldsExactly(2), c.toTheSen) << Shown(c.stored);
    EXPECT_EQ(amount.HoldsExactly(0), c.inWholeRinggit) << Shown(c.stored);
  }
  // A sum is known as far as its least known part.
  EXPECT_FALSE((ExactAmount::Of(123456789012345.67) + ExactAmount::Of(3000)).HoldsExactly(0));
}

// Read for every digit of its binary value, a floating-point value is
// rounded as it is: 0.125 is a tie, rounded away from nothing; the value
// nearest 1.005 lies below it; two values past fifteen digits stay apart.
// Text and whole numbers read as Of reads them.
TEST(ExactAmountTest, EveryDigitOfAFloatingValue) {
  const struct {
    QVariant stored;
    const char* twoDecimals;
  } cases[] = {
      {0.125, "0.13"},
      {-0.125, "-0.13"},
      {1.005, "1.00"},
      {2.675, "2.67"},
      {1234.565, "1234.57"},
      {0.1 + 0.2, "0.30"},
      {100000000000000016.0, "100000000000000016.00"},
      {1e17, "100000000000000000.00"},
      {-0.0, "0.00"},
      {QVariant(), "0.00"},
      {QVariant("0.125"), "0.13"},
      {QVariant(qint64(9007199254740993)), "9007199254740993.00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ExactAmount::OfEveryDigit(c.stored).Rounded(2), c.twoDecimals) << Shown(c.stored);
}

// Amounts compare as numbers, whatever their signs and decimals.
TEST(ExactAmountTest, AmountsCompareAsNumbers) {
  const QVariant ascending[] = {QVariant("-1000"), -2.5, -2.25, QVariant("-0.001"), 0.0, QVariant("0.001"),
                                0.5, QVariant("0.50001"), 2.0, 10.0, 1e17, 100000000000000016.0};
  for (std::size_t i = 0; i < std::size(ascending); ++i)
    for (std::size_t j = 0; j < std::size(ascending); ++j)
      EXPECT_EQ(ExactAmount::OfEveryDigit(ascending[i]) < ExactAmount::OfEveryDigit(ascending[j]), i < j)
          << Shown(ascending[i]) << " < " << Shown(ascending[j]);
  EXPECT_FALSE(ExactAmount::Of(QVariant("1.50")) < ExactAmount::Of(1.5));
  EXPECT_FALSE(ExactAmount::Of(1.5) < ExactAmount::Of(QVariant("1.50")));
}

TEST(ExactAmountTest, WhatIsNotANumberIsRefused) {
  for (const QVariant& stored : {QVariant("abc"), QVariant("1e3"), QVariant("1.2.3"), QVariant("-"), QVariant(""),
                                 QVariant(QDate(2026, 1, 1))})
    EXPECT_THROW(ExactAmount::Of(stored), diskfiles::DiskFileError) << stored.toString().toStdString();
}

}  // namespace
