/*
 * Checks how the formula parser reports errors, and that the formula code fails only with
 * FormulaError. A table of malformed formulas pairs each one with the exact FormulaError text it
 * must raise, including the 1-based position and the nesting and length limits. A fuzz test then
 * feeds 5000 strings of random tokens through Parse, Evaluate and JetCondition, where only a
 * FormulaError may end a call early. The fuzz test uses a fixed seed, so every run builds the same
 * formulas.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>
#include <random>

#include "FormulaDatabase.h"
#include "platform/report/formula/Evaluator.h"
#include "platform/report/formula/FormulaError.h"
#include "platform/report/formula/JetCondition.h"
#include "platform/report/formula/Parser.h"

namespace {

using report::formula::FormulaError;

// One input to parse, and the full error text that parsing it must produce.
struct MalformedCase {
  QString formula;
  const char* error;
};

QString Repeated(const char* piece, int times) { return QString(piece).repeated(times); }

TEST(MalformedFormulaTest, ErrorsNameThePositionAndWhatWasExpected) {
  // Positions count characters from 1, and an error at the end points one past the last character:
  // "   " is three characters long, so the empty formula is reported at 4. The nesting cases fail
  // on the 201st level: 300 '(' fail at character 201, 300 'not ' (4 characters each) at 200*4+1 =
  // 801, and 300 'InStr(' at 200*6+1 = 1201. The 100000 parentheses fail at the same 201, so
  // parsing stops there without reading the rest.
  const MalformedCase cases[] = {
      {"", "Formula error at 1: the formula is empty."},
      {"   ", "Formula error at 4: the formula is empty."},
      {"{Payslip.Pay_Mode = 'D'", "Formula error at 1: a closing '}' is missing."},
      {"{Payslip.BU} in ['A', 'B'", "Formula error at 26: a closing ']' is missing."},
      {"{Payslip.BU} in ['A' 'B']", "Formula error at 22: a closing ']' is missing."},
      {"{Payslip.BU} in []", "Formula error at 18: a list needs at least one value."},
      {"{Pay_Mode} = 'D'", "Formula error at 1: a field is written {Table.Column}."},
      {"{Payslip.} = 'D'", "Formula error at 1: a field is written {Table.Column}."},
      {"{?} = 'D'", "Formula error at 1: a name is missing between '{' and '}'."},
      {"{@ } = 'D'", "Formula error at 1: a name is missing between '{' and '}'."},
      {"{A.B} = 'abc", "Formula error at 9: a closing ' is missing."},
      {"{A.B} = \"abc''", "Formula error at 9: a closing \" is missing."},
      {"{A.B} = 1 $ 2", "Formula error at 11: the character '$' is not understood."},
      {"({A.B} = 1", "Formula error at 11: a closing ')' is missing."},
      {"not ({A.B} = 1 and ({A.C} = 2)", "Formula error at 31: a closing ')' is missing."},
      {"{A.B} = ", "Formula error at 9: the formula ends where a value is expected."},
      {"{A.B} in 1 to", "Formula error at 14: the formula ends where a value is expected."},
      {"not", "Formula error at 4: the formula ends where a value is expected."},
      {"{A.B} = = 1", "Formula error at 9: a field, a value or '(' is expected, not '='."},
      {"and {A.B} = 1", "Formula error at 1: a field, a value or '(' is expected, not 'and'."},
      {"{A.B} like in", "Formula error at 12: a field, a value or '(' is expected, not 'in'."},
      {"{A.B} 1", "Formula error at 7: an operator or the end of the formula is expected, not '1'."},
      {"{A.B} = 'x' 'y'", "Formula error at 13: an operator or the end of the formula is expected, not the text 'y'."},
      {"{A.B} = 1 )", "Formula error at 11: an operator or the end of the formula is expected, not ')'."},
      {"Totext({A.B}) = 'x'", "Formula error at 1: Totext takes a date and a format text."},
      {"InStr({A.B}, 'x', 1) > 0", "Formula error at 1: InStr takes a text and the text sought in it."},
      {"InStr({A.B}, 'x' > 0", "Formula error at 21: a closing ')' is missing."},
      {"IIf({A.B} = 1, 'x') = 'x'",
       "Formula error at 1: IIf takes a condition, the value when it is true and the value when it is false."},
      {"iif({A.B} = 1, 'x', 'y', 'z') = 'x'",
       "Formula error at 1: IIf takes a condition, the value when it is true and the value when it is false."},
      {"UpperCase({A.B}) = 'X'", "Formula error at 1: the function 'UpperCase' is not known."},
      {"{A.B} = UpperCase", "Formula error at 9: a field, a value or '(' is expected, not 'UpperCase'."},
      {Repeated("(", 300) + "{A.B} = 1" + Repeated(")", 300), "Formula error at 201: the formula is nested too deeply."},
      {Repeated("not ", 300) + "{A.B} = 1", "Formula error at 801: the formula is nested too deeply."},
      {Repeated("InStr(", 300) + "{A.B}" + Repeated(", 'x')", 300) + " > 0",
       "Formula error at 1201: the formula is nested too deeply."},
      {Repeated("(", 100000) + "{A.B} = 1", "Formula error at 201: the formula is nested too deeply."},
      {Repeated("{A.B} = 1 or ", 1000) + "{A.B} = 1", "Formula error at 6509: the formula is too long."},
  };
  // SCOPED_TRACE labels a failure with only the first 80 characters, because some inputs are
  // 100000 characters long. A Parse that returns normally is itself a failure.
  for (const MalformedCase& c : cases) {
    SCOPED_TRACE(c.formula.left(80).toStdString());
    try {
      report::formula::Parse(c.formula);
      ADD_FAILURE() << "no error";
    } catch (const FormulaError& e) {
      EXPECT_EQ(e.Text().toStdString(), c.error);
    }
  }
}

// Values of every kind, so random formulas meet Nulls, texts, numbers, dates
// and lists.
class VariedRow : public report::formula::Row {
 public:
  // Table X is unknown and gives nullopt. For any other table, the column name's length modulo 4
  // picks the value: {A.B} (length 1) reads the text "Ab*", {A.Bc} reads 2.5, {A.Bcd} reads a date
  // and {A.Bcde} (length 4) reads Null.
  std::optional<QVariant> FieldValue(const QString& table, const QString& column) const override {
    if (table == "X") return std::nullopt;
    switch (column.size() % 4) {
      case 0: return QVariant();
      case 1: return QVariant("Ab*");
      case 2: return QVariant(2.5);
      default: return QVariant(QDateTime(QDate(2025, 3, 1), QTime(0, 0)));
    }
  }
};

// Random strings of the language's tokens and a few broken ones: parsing,
// evaluating and translating may refuse them, only with a FormulaError, and
// must never crash or hang.
TEST(MalformedFormulaTest, RandomTokenStringsNeverCrash) {
  // The tokens include pieces that never close, such as a lone '{' or quote, and an empty string.
  // Joined with spaces they form both valid and broken formulas. {?None} names no parameter and
  // {X.Y} names an unknown table.
  const QStringList tokens = {
      "{A.B}", "{A.Bc}", "{A.Bcd}", "{A.Bcde}", "{X.Y}", "{?P}", "{?Several}", "{?None}", "{@F}", "{@Loop}", "{@G}",
      "'a'", "\"b\"", "'x''y'", "1", "2.5", "=", "<>", "<", "<=", ">", ">=", "in", "to", "like", "not", "and",
      "or", "(", ")", "[", "]", ",", "+", "Totext(", "InStr(", "IIf(", "'MM-yyyy'", "'*b?'", "{", "}", "'", "\"", "$", "{?",
      "Upper(", "", " "};
  // Parameter P is text and Several is a list that holds a Null. Formula field Loop refers to
  // itself, so evaluating or translating it must end with a result or a FormulaError, and G hands
  // Totext a date column.
  const MapDefinitions definitions(
      {{"P", "ab"}, {"Several", QVariantList{"a", 2.5, QVariant()}}},
      {{"F", "{A.B} = 'a' or {A.Bc} > 1"}, {"Loop", "{@Loop} and {A.B} = 1"}, {"G", "Totext({A.Bcd}, 'MM-yyyy')"}});
  const VariedRow row;
  // The fixed seed makes the 5000 formulas the same on every run, so a failure can be reproduced.
  std::mt19937 random(20250301);
  std::uniform_int_distribution<int> length(1, 14);
  std::uniform_int_distribution<int> pick(0, static_cast<int>(tokens.size()) - 1);
  int parsed = 0;
  for (int round = 0; round < 5000; ++round) {
    QStringList parts;
    for (int n = length(random); n > 0; --n) parts << tokens[pick(random)];
    const QString formula = parts.join(' ');
    // A FormulaError from Parse skips the round. One from Evaluate is swallowed so that
    // JetCondition still runs on the same tree. Any other exception fails the test.
    try {
      const auto expression = report::formula::Parse(formula);
      ++parsed;
      try {
        report::formula::Evaluate(*expression, definitions, row);
      } catch (const FormulaError&) {
      }
      // Its result, a condition or nullopt, is ignored: all that matters is that it returns or
      // throws a FormulaError.
      report::formula::JetCondition(*expression, definitions);
    } catch (const FormulaError&) {
    }
  }
  EXPECT_GT(parsed, 100);  // the strings reach evaluation, not only the parser
}

}  // namespace
