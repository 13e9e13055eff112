#include <gtest/gtest.h>

#include <QDate>
#include <limits>

#include "annual/ExactAmount.h"
#include "annual/StoredAmount.h"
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

// Rounded as an amount, it is known as far as the value was: a
// floating-point value of more than fifteen digits is not known to the sen
// once rounded to it either.
TEST(ExactAmountTest, ARoundedAmountIsKnownAsFarAsTheValueWas) {
  const struct {
    QVariant stored;
    const char* sen;
    bool toTheSen;
  } cases[] = {
      {2.675, "2.68", true},
      {0.005, "0.01", true},
      {-0.005, "-0.01", true},
      {0.0049999, "0.00", true},
      {123456789012.345, "123456789012.35", true},
      {1234567890123.456, "1234567890123.46", false},
      {123456789012345.67, "123456789012346.00", false},
      {QVariant("123456789012345.675"), "123456789012345.68", true},
  };
  for (const auto& c : cases) {
    const ExactAmount sen = ExactAmount::Of(c.stored).RoundedAmount(2);
    EXPECT_EQ(sen.Rounded(2), c.sen) << Shown(c.stored);
    EXPECT_EQ(sen.HoldsExactly(2), c.toTheSen) << Shown(c.stored);
  }
}

TEST(ExactAmountTest, WhatIsNotANumberIsRefused) {
  for (const QVariant& stored : {QVariant("abc"), QVariant("1e3"), QVariant("1.2.3"), QVariant("-"), QVariant(""),
                                 QVariant(QDate(2026, 1, 1))})
    EXPECT_THROW(ExactAmount::Of(stored), diskfiles::DiskFileError) << stored.toString().toStdString();
}

// Every reader of the statements takes a stored amount to the sen as the EA
// statement prints it: its fifteen significant digits, a half sen away from
// nothing; a text by the one reading of a typed amount, an empty or blank
// one holding nothing, as a Null does. A text that is no amount, infinity or
// a value of another kind is none, and is never taken for 0.
TEST(StoredAmountTest, AStoredAmountIsItsFigureToTheSen) {
  const struct {
    QVariant stored;
    const char* sen;  // null for no amount
    const char* shown;
  } cases[] = {
      {QVariant(), "0.00", "0.00"},
      {0.004, "0.00", "0.00"},
      {0.005, "0.01", "0.01"},
      {0.0049999, "0.00", "0.00"},
      {-0.005, "-0.01", "-0.01"},
      {2.675, "2.68", "2.68"},
      {1.005, "1.01", "1.01"},
      {0.1 + 0.2, "0.30", "0.30"},
      {1234567.8, "1234567.80", "1,234,567.80"},
      {-1200.0, "-1200.00", "-1,200.00"},
      {QVariant(qint64(1200)), "1200.00", "1,200.00"},
      {QVariant("1,200.00"), "1200.00", "1,200.00"},
      {QVariant(" 1200.005 "), "1200.01", "1,200.01"},
      {QVariant("-.5"), "-0.50", "-0.50"},
      {QVariant("1,2,3"), nullptr, ""},
      {QVariant("3955,25"), nullptr, ""},
      {QVariant("abc"), nullptr, ""},
      {QVariant("1e3"), nullptr, ""},
      {QVariant(""), "0.00", "0.00"},
      {QVariant("   "), "0.00", "0.00"},
      {QVariant(std::numeric_limits<double>::quiet_NaN()), nullptr, ""},
      {QVariant(std::numeric_limits<double>::infinity()), nullptr, ""},
      {QVariant(QByteArray("\x01")), nullptr, ""},
      {QVariant(QDate(2026, 1, 1)), nullptr, ""},
  };
  for (const auto& c : cases) {
    const std::optional<BorangE::ExactAmount> sen = annual::SenFigure(c.stored);
    ASSERT_EQ(sen.has_value(), c.sen != nullptr) << Shown(c.stored);
    if (!sen) continue;
    EXPECT_EQ(sen->Rounded(2), c.sen) << Shown(c.stored);
    EXPECT_EQ(annual::ShownFigure(*sen), c.shown) << Shown(c.stored);
  }
}

// The rows a print is handed hold each statement amount to the sen in whole
// sen, however large, a Null as Null and every other column as read; a
// statement holding an amount stored as no amount (infinity, one past what
// 64 bits of sen count) is left out with all its rows, and each
// such box is named once, by the name the statement screen gives it, with
// what it holds.
TEST(StoredAmountTest, APrintTakesEachAmountToTheSenAndLeavesOutAStatementWithNone) {
  const std::vector<db::Recordset::Column> columns = {
      {"Employee_No", "Employee", "Employee_No"},   {"Employee_Name", "Employee", "Employee_Name"},
      {"TAX_Area", "EA_Form_New", "TAX_Area"},      {"Benefits_Amt", "EA_Form_New", "Benefits_Amt"},
      {"Zakat_Amt", "EA_Form_New", "Zakat_Amt"},    {"Basic", "Payslip", "Basic"},
      {"Total", "", ""},
  };
  const std::vector<db::Recordset::Row> rows = {
      {"E1", "ALI", "KUC", 2.675, 0.005, 1000.125, 0.005},
      {"E1", "ALI", "KUC", 2.675, 0.005, 999.995, 0.005},
      {"E2", "BALA", "KUC", QVariant("1,2,3"), QVariant(), 5.0, 1.0},
      {"E2", "BALA", "KUC", QVariant("1,2,3"), QVariant(), 6.0, 1.0},
      {"E3", "CITRA", "KUC", QVariant("1,200.00"), QVariant(""), 7.0, 1.0},
      {"E4", "DEVI", "KUC", 9999999999999.99, QVariant("99,999,999,999,999.99"), 8.0, 1.0},
      {"E5", "EMA", "KUC", std::numeric_limits<double>::infinity(), QVariant(), 9.0, 1.0},
      {"E6", "FARID", "KUC", QVariant("12.5"), 1e300, 9.0, 1.0},
  };
  const annual::StatementRows read = annual::ToTheSen(db::Recordset(columns, rows));
  ASSERT_EQ(read.rows.RecordCount(), 4);
  const std::vector<db::Recordset::Row>& kept = read.rows.Rows();
  EXPECT_EQ(kept[0][3].toLongLong(), 268);
  EXPECT_EQ(kept[0][4].toLongLong(), 1);
  EXPECT_EQ(kept[0][5].toDouble(), 1000.125);  // not a statement amount
  EXPECT_EQ(kept[0][6].toDouble(), 0.005);     // nor is an expression
  EXPECT_EQ(kept[1][5].toDouble(), 999.995);
  EXPECT_EQ(kept[2][0].toString(), "E3");
  EXPECT_EQ(kept[2][3].toLongLong(), 120000);
  EXPECT_EQ(kept[2][4].toLongLong(), 0);
  EXPECT_EQ(kept[3][3].toLongLong(), 999999999999999);
  EXPECT_EQ(kept[3][4].toLongLong(), 9999999999999999);
  EXPECT_EQ(read.rows.FieldInfo(3).originTable, "EA_Form_New");

  ASSERT_EQ(read.unread.size(), 3u);
  EXPECT_EQ(annual::UnreadAmountsNote(read.unread, annual::LeftOutAsUnread("2025", "this print")),
            "Left out of this print, as an amount of the statement of 2025 is stored as no amount: on the statement "
            "screen, type in each box named the amount it stands for, and save.\nE2 BALA, the employee's statement of "
            "KUC: Benefits-in-kind holds \"1,2,3\"\nE5 EMA, the employee's statement of KUC: Benefits-in-kind holds "
            "\"inf\"\nE6 FARID, the employee's statement of KUC: Zakat paid via salary deduction holds \"1e+300\"");
}

}  // namespace
