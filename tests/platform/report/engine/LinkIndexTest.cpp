#include <gtest/gtest.h>

#include <QDateTime>
#include <QVariant>
#include <vector>

#include "platform/report/engine/LinkIndex.h"
#include "platform/report/formula/FormulaError.h"

using report::LinkIndex;

namespace {

struct LinkCase {
  const char* what;
  std::vector<QVariant> values;  // the subreport's link values, in its row order
  QVariant key;                  // the main report's
  std::vector<int> expected;     // the rows that print beside it
};

// Texts of a payslip-number link, in an order that is neither sorted nor
// grouped, one with a trailing blank and one with a letter that only
// Unicode's case folding pairs.
const std::vector<QVariant> kSlips = {QString("P1"), QString("p2"), QVariant(), QString("p1"), QString("P2"),
                                      QString("P1 "), QStringLiteral(u"\u00c41"), QStringLiteral(u"\u00e41")};
// Capitals beside the signs just before and after each run of ASCII
// letters, which fold to nothing but themselves.
const std::vector<QVariant> kSigns = {QString("Z@"), QString("z`"), QString("A["), QString("a{"), QString("z@")};
// Letters beyond the Basic Multilingual Plane (Deseret's long I, capital
// and small), which fold as the pairs of units they are written in.
const std::vector<QVariant> kPlanes = {QString::fromUcs4(U"\U00010400x"), QString::fromUcs4(U"\U00010428X"),
                                       QString::fromUcs4(U"\U00010401x")};
// Numbers of one value written several ways, as numbers and as texts.
const std::vector<QVariant> kAmounts = {7, QString("7"), 7.0, QString(" 7 "), 8, QVariant(), QString("07"),
                                        QString("7.0")};
// A number beside a text that reads as no number.
const std::vector<QVariant> kMixed = {5, QString("five")};
const std::vector<QVariant> kDays = {QDate(2025, 3, 1), QDateTime(QDate(2025, 3, 1), QTime(0, 0)),
                                     QDateTime(QDate(2025, 3, 1), QTime(12, 0)), QVariant()};
const std::vector<QVariant> kFlags = {true, false, true};

// The index over the values given, one a row.
LinkIndex Indexed(const std::vector<QVariant>& values) {
  db::ColumnRows rows({db::Recordset::Column{}});
  for (const QVariant& value : values) rows.AddRow([&](int) { return value; });
  rows.Finish();
  return LinkIndex(std::move(rows));
}

std::vector<LinkCase> Cases() {
  return {
      {"a text finds its rows in row order, without regard to case", kSlips, QString("p1"), {0, 3}},
      {"the other text of the set", kSlips, QString("P2"), {1, 4}},
      {"a trailing blank is part of a text", kSlips, QString("P1 "), {5}},
      {"letters beyond ASCII fold too", kSlips, QStringLiteral(u"\u00e41"), {6, 7}},
      {"a key no row has finds none", kSlips, QString("P9"), {}},
      {"an ASCII capital folds to its small letter", kSigns, QString("z@"), {0, 4}},
      {"a sign after the small letters folds to nothing else", kSigns, QString("Z`"), {1}},
      {"nor one after the capitals", kSigns, QString("a["), {2}},
      {"nor one after z", kSigns, QString("A{"), {3}},
      {"a letter written as two units folds whole", kPlanes, QString::fromUcs4(U"\U00010428x"), {0, 1}},
      {"a Null key finds none, not the Null rows", kSlips, QVariant(), {}},
      {"a number finds the numbers and the texts that read as it", kAmounts, 7, {0, 1, 2, 3, 6, 7}},
      {"a text finds the equal texts and the numbers it reads as", kAmounts, QString("7"), {0, 1, 2}},
      {"a text that reads as a number finds numbers by value", kAmounts, QString("07"), {0, 2, 6}},
      {"another number", kAmounts, 8.0, {4}},
      {"a number no row has", kAmounts, 9, {}},
      {"a text key is compared with texts as texts", kMixed, QString("5"), {0}},
      {"a day is its midnight", kDays, QDate(2025, 3, 1), {0, 1}},
      {"a moment", kDays, QDateTime(QDate(2025, 3, 1), QTime(12, 0)), {2}},
      {"true or false", kFlags, true, {0, 2}},
  };
}

}  // namespace

TEST(LinkIndexTest, FindsTheRowsThatCompareEqualInRowOrder) {
  for (const LinkCase& c : Cases()) {
    EXPECT_EQ(Indexed(c.values).Matching(c.key), c.expected) << c.what;
  }
}

// Where a row cannot be compared with the key the comparison fails, as it
// does when each row is compared in turn: a link of the wrong kinds is told,
// not printed as if nothing matched.
TEST(LinkIndexTest, ValuesThatCannotBeComparedFailAsTheComparisonDoes) {
  const std::vector<std::pair<std::vector<QVariant>, QVariant>> cases = {
      {kMixed, 5},                   // "five" is no number
      {kMixed, QString("five")},     // nor is the key beside the number 5
      {kAmounts, QString("seven")},  // nor this key beside the numbers
      {kDays, QString("2025-03-01")},
      {kFlags, 1},
      {kSlips, QDate(2025, 3, 1)},
  };
  for (const auto& [values, key] : cases) {
    EXPECT_THROW(Indexed(values).Matching(key), report::formula::FormulaError) << key.toString().toStdString();
  }
}
