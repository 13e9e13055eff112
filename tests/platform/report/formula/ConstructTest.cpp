/*
 * Checks the formula language one construct at a time: each case runs row by row and as an SQL
 * condition on a fixture table, and both must choose the listed rows unless the case is marked as
 * untranslatable. Further tests look at single pieces. They check the SQL text JetCondition
 * writes, the exact message and position of each evaluation error, and Totext applied to date
 * texts. They also check that Folded leaves every value and error unchanged, and that CompareTexts
 * orders texts the way Qt's case-insensitive compare does. A FixedRow with a few typed columns of
 * table T stands in for data wherever no database is needed.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>

#include "FormulaDatabase.h"
#include "platform/report/formula/Evaluator.h"
#include "platform/report/formula/Folded.h"
#include "platform/report/formula/FormulaError.h"
#include "platform/report/formula/JetCondition.h"
#include "platform/report/formula/Parser.h"
#include "platform/report/formula/Values.h"

namespace {

using report::formula::FormulaError;

// One construct of the language on one table, run both ways. A null
// `sqlRows` means the formula has no SQL condition and is filtered row by row.
struct ConstructCase {
  const char* what;
  const char* formula;
  // The table also decides the key column the test reads, in the loop below.
  const char* table;
  std::vector<std::pair<const char*, QVariant>> parameters;
  std::vector<std::pair<const char*, const char*>> formulaFields;
  // Expected keys, comma-joined in text order; an empty string means no row is chosen.
  const char* rows;
  // False when the formula must have no SQL condition; then only evaluation is checked against
  // `rows`.
  bool translates = true;
};

// Most cases read one of these two fixture tables.
const char* kPayslip = "Payslip";
const char* kBank = "View_Bank_Listing";

// Null handling follows from the expected rows. For example, in "text <" P5's Null BU_Code reads
// as '', which sorts before 'kz', so P5 is chosen. In "list with a Null", not (x in ['HQ', Null])
// is false for HQ rows and unknown for all others, so no row is chosen.
const std::vector<ConstructCase> kCases = {
    {"number =", "{Payslip.Advance} = 50", kPayslip, {}, {}, "P1"},
    {"number <>", "{Payslip.Advance} <> 50", kPayslip, {}, {}, "P2,P3,P4,P5,P6,P7"},
    {"number <", "{Payslip.Advance} < 20", kPayslip, {}, {}, "P3,P5"},
    {"number <=", "{Payslip.Advance} <= 20", kPayslip, {}, {}, "P2,P3,P5"},
    {"number >", "{Payslip.Advance} > 40", kPayslip, {}, {}, "P1"},
    {"number >= a decimal", "{Payslip.Advance} >= 25.5", kPayslip, {}, {}, "P1,P4,P6,P7"},
    {"number beside a text literal", "{Payslip.Advance} > '30'", kPayslip, {}, {}, "P1,P6"},
    {"text = ignores case", "{Payslip.Pay_Mode} = 'd'", kPayslip, {}, {}, "P1,P3,P4,P5,P7"},
    {"text < ignores case; a Null unit is the blank text", "{Payslip.BU_Code} < 'kz'", kPayslip, {}, {},
     "P1,P2,P3,P5,P6,P7"},
    {"number range", "{Payslip.Advance} in 20 to 40", kPayslip, {}, {}, "P2,P4,P6,P7"},
    {"text range ignores case", "{Payslip.Employee_No} in 'e2' to 'E4'", kPayslip, {}, {}, "P2,P3,P4"},
    {"date range from date parameters", "{Payslip.Pay_Date} in {?From} to {?To}", kPayslip,
     {{"From", QDate(2025, 3, 10)}, {"To", QDate(2025, 3, 12)}}, {}, "P3,P5,P6"},
    {"date and time parameter", "{Payslip.Pay_Date} >= {?When}", kPayslip,
     {{"When", QDateTime(QDate(2025, 3, 28), QTime(0, 0))}}, {}, "P2,P4"},
    {"text list ignores case", "{Payslip.BU_Code} in ['HQ', 'pg']", kPayslip, {}, {}, "P1,P3,P4,P6"},
    {"number list", "{Payslip.Advance} in [20, 25.5]", kPayslip, {}, {}, "P2,P7"},
    {"list with a Null: no row is surely outside", "not ({Payslip.BU_Code} in ['HQ', {?Nothing}])", kPayslip,
     {{"Nothing", QVariant()}}, {}, ""},
    {"multi-value parameter =", "{Payslip.Pay_Mode} = {?Modes}", kPayslip,
     {{"Modes", QVariantList{"m", "X"}}}, {}, "P2,P6"},
    {"multi-value parameter on the left", "{?Modes} = {Payslip.Pay_Mode}", kPayslip,
     {{"Modes", QVariantList{"m"}}}, {}, "P2,P6"},
    {"multi-value parameter <>", "{Payslip.Pay_Mode} <> {?Modes}", kPayslip, {{"Modes", QVariantList{"D"}}}, {},
     "P2,P6"},
    {"in a multi-value parameter", "{Payslip.BU_Code} in {?Units}", kPayslip,
     {{"Units", QVariantList{"KL", "PG"}}}, {}, "P2,P4,P7"},
    {"multi-value parameter with no value is Null", "{Payslip.BU_Code} = {?Units}", kPayslip,
     {{"Units", QVariantList{}}}, {}, ""},
    {"in over a text", "'bank' in {View_Bank_Listing.Description}", kBank, {}, {}, "E1,E2,E3,E5,E6,E7,E8"},
    {"in over a text parameter", "{View_Bank_Listing.Pay_Type_Description} in {?Text}", kBank,
     {{"Text", "BANKS"}}, {}, "E1,E2,E3,E4,E5,E6,E8"},
    {"like with ?", "{View_Bank_Listing.Employee_Name} like '?a*'", kBank, {}, {}, "E2,E6,E7"},
    {"like a multi-value parameter", "{View_Bank_Listing.Employee_Name} like {?Names}", kBank,
     {{"Names", QVariantList{"a*", "C*"}}}, {}, "E1,E3"},
    {"like with _ is literal here, so row by row", "{View_Bank_Listing.Employee_Name} like 'A_mad'", kBank, {}, {},
     "", false},
    {"not, or, and, parentheses",
     "not ({View_Bank_Listing.Pay_Mode} = 'D' or {View_Bank_Listing.Category} = 'KL') and "
     "{View_Bank_Listing.Pay_Type_Description} = 'bank'",
     kBank, {}, {}, "E1,E3,E4,E5,E8"},
    {"Null or true is true", "{View_Bank_Listing.Description} = 'x' or {View_Bank_Listing.Employee_No} = 'E4'", kBank,
     {}, {}, "E4"},
    {"keywords in capitals; and before or",
     "{Payslip.Pay_Mode} = 'M' AND NOT ({Payslip.Advance} > 30) OR {Payslip.PaySlip_No} = 'P1'", kPayslip, {}, {},
     "P1,P2"},
    {"double quotes with a doubled quote", "{Advance_Type.Description} = \"Staff's Loan\"", "Advance_Type", {}, {},
     "A4"},
    {"single quotes with a doubled quote", "{Advance_Type.Description} = 'staff''s loan'", "Advance_Type", {}, {},
     "A4"},
    {"parameter holding an apostrophe", "{Advance_Type.Description} = {?D}", "Advance_Type", {{"D", "Staff's Loan"}},
     {}, "A4"},
    {"Totext MM-yyyy", "Totext({Payslip.Pay_Date}, 'MM-yyyy') = '04-2025'", kPayslip, {}, {}, "P4"},
    {"Totext yyyyMM", "Totext({Payslip.Pay_Date}, 'yyyyMM') in '202503' to '202503'", kPayslip, {}, {},
     "P1,P2,P3,P5,P6,P7"},
    {"Totext dd/MM/yyyy", "Totext({Payslip.Pay_Date}, 'dd/MM/yyyy') = '02/04/2025'", kPayslip, {}, {}, "P4"},
    {"Totext d-M-yy", "TOTEXT({Payslip.Pay_Date}, 'd-M-yy') = '2-4-25'", kPayslip, {}, {}, "P4"},
    {"Totext of Null is Null", "Totext({View_Monthly_PaySlip_Summary.Pay_Date}, 'MM-yyyy') = ''",
     "View_Monthly_PaySlip_Summary", {}, {}, ""},
    {"InStr ignores case", "InStr({View_Bank_Listing.Employee_Name}, 'A') = 2", kBank, {}, {}, "E2,E6,E7"},
    {"InStr of an empty text", "InStr({View_Bank_Listing.Employee_Name}, '') = 1", kBank, {}, {},
     "E1,E2,E3,E4,E5,E6,E7,E8"},
    {"IIf chooses by a parameter, ignoring case",
     "IIf({?By} = 'Mode', {Payslip.Pay_Mode}, {Payslip.BU_Code}) = 'd'", kPayslip, {{"By", "MODE"}}, {},
     "P1,P3,P4,P5,P7"},
    {"IIf chooses the other value", "IIf({?By} = 'Mode', {Payslip.Pay_Mode}, {Payslip.BU_Code}) = 'hq'", kPayslip,
     {{"By", "Unit"}}, {}, "P1,P3,P6"},
    {"IIf with a Null condition gives its last value",
     "IIf({Payslip.BU_Code} = 'KL', 'in KL', 'elsewhere') = 'elsewhere'", kPayslip, {}, {}, "P1,P3,P4,P5,P6"},
    {"IIf of numbers", "IIf({Payslip.Advance} > 20, {Payslip.Advance}, 0) in 30 to 45", kPayslip, {}, {}, "P4,P6"},
    {"IIf choosing between conditions is filtered row by row",
     "IIf({Payslip.BU_Code} = 'HQ', {Payslip.Advance} > 20, {Payslip.Pay_Mode} = 'M')", kPayslip, {}, {},
     "P1,P2,P6", false},
    {"texts joined with +", "{View_Bank_Listing.Employee_No} + '-' + {View_Bank_Listing.Category} = 'e2-kl'", kBank, {},
     {}, "E2", false},
    // A Null read from the data beside a text is the blank text (P5 has a
    // Null unit), also under not, through a formula field and beside a
    // multi-value parameter; beside a Null it stays unknown, and beside
    // another field it is evaluated row by row.
    {"a Null unit is the blank one", "{Payslip.BU_Code} = ''", kPayslip, {}, {}, "P5"},
    {"a list holding the blank code", "{Payslip.BU_Code} in ['', 'KL']", kPayslip, {}, {}, "P2,P5,P7"},
    {"a multi-value parameter holding the blank code", "{Payslip.BU_Code} in {?Units}", kPayslip,
     {{"Units", QVariantList{"", "PG"}}}, {}, "P4,P5"},
    {"= a multi-value parameter holding the blank code", "{?Units} = {Payslip.BU_Code}", kPayslip,
     {{"Units", QVariantList{"", "PG"}}}, {}, "P4,P5"},
    {"<> a multi-value parameter keeps the Null unit", "{Payslip.BU_Code} <> {?Units}", kPayslip,
     {{"Units", QVariantList{"HQ"}}}, {}, "P2,P4,P5,P7"},
    {"<> a code keeps the Null unit", "{Payslip.BU_Code} <> 'hq'", kPayslip, {}, {}, "P2,P4,P5,P7"},
    {"not = a code keeps the Null unit", "not ({Payslip.BU_Code} = 'PG')", kPayslip, {}, {}, "P1,P2,P3,P5,P6,P7"},
    {"not in a list without the blank keeps the Null unit", "not ({Payslip.BU_Code} in ['HQ', 'KL'])", kPayslip, {},
     {}, "P4,P5"},
    {"not in a list holding the blank leaves the Null unit out", "not ({Payslip.BU_Code} in ['', 'HQ'])", kPayslip,
     {}, {}, "P2,P4,P7"},
    {"not of a range leaves the Null unit in", "not ({Payslip.BU_Code} in 'A' to 'KZ')", kPayslip, {}, {}, "P4,P5"},
    {"a range from the blank text", "{Payslip.BU_Code} in '' to 'HQ'", kPayslip, {}, {}, "P1,P3,P5,P6"},
    {"through a formula field", "{@Unit} in {?Units}", kPayslip, {{"Units", QVariantList{""}}},
     {{"Unit", "{Payslip.BU_Code}"}}, "P5"},
    {"beside a Null it stays unknown", "not ({Payslip.BU_Code} = {?Nothing})", kPayslip, {{"Nothing", QVariant()}},
     {}, ""},
    {"beside another field, row by row", "{Payslip.BU_Code} <> {Payslip.Pay_Mode}", kPayslip, {}, {},
     "P1,P2,P3,P4,P5,P6,P7", false},
    {"formula field using a formula field", "{@Late}", kPayslip, {},
     {{"Late", "{@Month} = '04' or {Payslip.Advance} in 0 to 15"}, {"Month", "Totext({Payslip.Pay_Date}, 'MM')"}},
     "P3,P4,P5"},
};

TEST(ConstructTest, EachConstructSelectsTheSameRowsEvaluatedAndAsSql) {
  FormulaDatabase database;
  for (const ConstructCase& c : kCases) {
    SCOPED_TRACE(std::string(c.what) + "\n  formula: " + c.formula);
    // Picks the key from the table: Payslip gives PaySlip_No, Advance_Type gives Advance_Type, and
    // any other table gives Employee_No, so View_Bank_Listing is keyed by
    // View_Bank_Listing.Employee_No.
    const QString key = QString(c.table) + "." + (QString(c.table) == "Payslip" ? "PaySlip_No"
                                                  : QString(c.table) == "Advance_Type" ? "Advance_Type"
                                                                                       : "Employee_No");
    try {
      const MapDefinitions definitions(c.parameters, c.formulaFields);
      EXPECT_EQ(database.SelectedByEvaluation(c.formula, definitions, c.table, key).toStdString(), c.rows);
      const std::optional<QString> bySql = database.SelectedBySql(c.formula, definitions, c.table, key);
      // Fails both ways: a formula that should translate but does not, and one marked
      // untranslatable that does.
      EXPECT_EQ(bySql.has_value(), c.translates);
      // When there is a condition, the SQL path must choose the same rows as evaluation.
      if (bySql) {
        EXPECT_EQ(bySql->toStdString(), c.rows);
      }
    } catch (const std::exception& e) {
      // Records the error and carries on with the next case.
      ADD_FAILURE() << e.what();
    }
  }
}

// Expects the parameter text to be written quoted, with its apostrophe doubled ('O''Neil'), and
// the date as #2025-03-01#. The list becomes IN with its number unquoted, and fields are written
// in brackets with their blank kept. Each operation gets its own parentheses, and the ands nest
// from the left.
TEST(ConstructTest, ConditionWritesParametersAsQuotedLiteralsAndFieldsInBrackets) {
  const MapDefinitions definitions({{"Name", "O'Neil"}, {"Day", QDate(2025, 3, 1)}, {"Units", QVariantList{"A", 2}}},
                                   {});
  const auto condition = report::formula::JetCondition(
      *report::formula::Parse("{View_Employee_Details.Employee Name} = {?Name} and {T.D} >= {?Day} and "
                              "{T.U} in {?Units} and {T.M} like 'D*'"),
      definitions);
  // A value is required here, since every part of this formula can be written as SQL.
  ASSERT_TRUE(condition.has_value());
  EXPECT_EQ(condition->toStdString(),
            "((([View_Employee_Details].[Employee Name] = 'O''Neil') AND ([T].[D] >= #2025-03-01#)) AND "
            "([T].[U] IN ('A', 2))) AND (([T].[M] LIKE 'D*'))");
}

// A row with fixed values, for the errors evaluation reports.
class FixedRow : public report::formula::Row {
 public:
  // Only table T is known; any other table gives no value, which evaluation reports as a field not
  // in the report's data. Date and Amount have fixed types, and every other column of T reads
  // "text".
  std::optional<QVariant> FieldValue(const QString& table, const QString& column) const override {
    if (table != "T") return std::nullopt;
    if (column == "Date") return QVariant(QDateTime(QDate(2025, 3, 1), QTime(0, 0)));
    if (column == "Amount") return QVariant(10.0);
    return QVariant("text");
  }
};

// A formula and the exact message its evaluation must raise.
struct EvaluationErrorCase {
  const char* formula;
  const char* error;
};

// Loop and Back refer to each other, so expanding either one comes back to itself. Positions count
// characters from 1: in "{T.Name} = {?Q}", {?Q} starts at 12. Comparison errors point at the
// operator, as in the = at 10 in "{T.Date} = 'x'". The {@Back} case reports 1 although {@Back}
// starts at 20, because its repeated reference sits at the start of a definition's text; it is
// raised even though the left side is false for this row. {?Several} is not defined here, so it
// gets the undefined-parameter message.
TEST(ConstructTest, EvaluationErrorsNameTheirPlace) {
  const MapDefinitions definitions({{"P", "x"}}, {{"Loop", "{@Back} = 1"}, {"Back", "{@Loop}"}});
  const EvaluationErrorCase cases[] = {
      {"{@Loop}", "Formula error at 1: the formula field {@Loop} refers to itself."},
      {"{T.Amount} = 1 and {@Back}", "Formula error at 1: the formula field {@Back} refers to itself."},
      {"{T.Name} = {?Q}", "Formula error at 12: the parameter {?Q} is not defined."},
      {"{@None} = 1", "Formula error at 1: the formula field {@None} is not defined."},
      {"{U.Name} = 'a'", "Formula error at 1: the field {U.Name} is not in the report's data."},
      {"{T.Date} = 'x'", "Formula error at 10: a date cannot be compared with a text."},
      {"{T.Name} > 5", "Formula error at 10: a text cannot be compared with a number."},
      {"{T.Amount}", "Formula error at 1: true or false is expected here."},
      {"{T.Amount} like 'a*'", "Formula error at 12: like needs a text here."},
      {"Totext({T.Amount}, 'MM-yyyy') = 'x'", "Formula error at 8: Totext needs a date here."},
      {"Totext({T.Date}, 'hh:mm') = 'x'", "Formula error at 18: Totext does not know the format 'hh:mm'."},
      {"IIf({T.Amount}, 1, 2) = 1", "Formula error at 5: true or false is expected here."},
      {"{T.Amount} + 'a' = 'b'", "Formula error at 12: '+' joins two texts or adds two numbers."},
      {"{T.Name} < {?Several}", "Formula error at 12: the parameter {?Several} is not defined."},
  };
  // The same row serves every case; only the error it provokes matters.
  const FixedRow row;
  for (const EvaluationErrorCase& c : cases) {
    SCOPED_TRACE(c.formula);
    try {
      // The result is ignored: returning at all counts as a failure, because each formula here
      // must throw.
      report::formula::Selects(*report::formula::Parse(c.formula), definitions, row);
      ADD_FAILURE() << "no error";
    } catch (const FormulaError& e) {
      EXPECT_EQ(e.Text().toStdString(), c.error);
    }
  }
}

// A date handed as text, as a heading's parameter is, prints in Totext's
// format whichever way it was written; a text that is no date prints as it
// was handed, and a number is still refused (above).
TEST(ConstructTest, TotextWritesATextThatReadsAsADateInItsFormat) {
  struct TextCase {
    const char* handed;
    const char* format;
    const char* written;
  };
  const TextCase cases[] = {
      {"2024-03-01", "dd-MM-yyyy", "01-03-2024"},
      {"2024-12-31 00:00:00", "dd-MM-yyyy", "31-12-2024"},
      {"05-03-2024", "yyyy-MM-dd", "2024-03-05"},
      {"5-3-2024", "dd-MM-yyyy", "05-03-2024"},
      {"31-03-2024", "MM-yyyy", "03-2024"},
      {"no date", "dd-MM-yyyy", "no date"},
      {"", "dd-MM-yyyy", ""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.handed);
    const MapDefinitions definitions({{"From", QString::fromLatin1(c.handed)}}, {});
    // The format is put into the formula text as a quoted literal, so that Totext receives it as
    // its second argument.
    const auto totext = report::formula::Parse(QStringLiteral("Totext({?From}, '%1')").arg(QLatin1String(c.format)));
    // Evaluate returns the value itself rather than a truth, and its text form is compared.
    EXPECT_EQ(report::formula::Evaluate(*totext, definitions, FixedRow()).toString().toStdString(), c.written);
  }
}

// With {?Several} defined, the error is about using several values with <, reported at the
// operator (position 10). The SQL path gives no condition for this formula instead of throwing.
TEST(ConstructTest, SeveralValuesCompareOnlyWithEqualOrNotEqual) {
  const MapDefinitions definitions({{"Several", QVariantList{"a", "b"}}}, {});
  const auto selection = report::formula::Parse("{T.Name} < {?Several}");
  try {
    report::formula::Selects(*selection, definitions, FixedRow());
    ADD_FAILURE() << "no error";
  } catch (const FormulaError& e) {
    EXPECT_EQ(e.Text().toStdString(), "Formula error at 10: several values can only be compared with = or <>.");
  }
  EXPECT_FALSE(report::formula::JetCondition(*selection, definitions).has_value());
}

// A self-reference makes JetCondition throw, unlike an untranslatable part, for which it only
// returns no value.
TEST(ConstructTest, SelfReferenceIsAnErrorInTheSqlConditionToo) {
  const MapDefinitions definitions({}, {{"Loop", "{@Back} = 1"}, {"Back", "{@Loop}"}});
  try {
    report::formula::JetCondition(*report::formula::Parse("{@Loop}"), definitions);
    ADD_FAILURE() << "no error";
  } catch (const FormulaError& e) {
    EXPECT_EQ(e.Text().toStdString(), "Formula error at 1: the formula field {@Loop} refers to itself.");
  }
}

// The database would take a number as true or false; evaluation refuses it,
// so such formulas are left to evaluation, which reports the error.
TEST(ConstructTest, PartsThatAreNotTrueOrFalseHaveNoSqlCondition) {
  // Each formula uses a number or a text where a truth is needed, whether directly, under not,
  // through a formula field, or as an operand of or. Loop refers straight to itself.
  const MapDefinitions definitions({}, {{"Amount", "{T.Amount}"}, {"Loop", "{@Loop}"}});
  for (const char* formula : {"{T.Amount}", "not {T.Amount}", "{@Amount} and {T.A} = 1", "{T.A} = 1 or 'x'"}) {
    SCOPED_TRACE(formula);
    EXPECT_FALSE(report::formula::JetCondition(*report::formula::Parse(formula), definitions).has_value());
  }
  // Even on the SQL path, the self-referring field raises an error rather than giving no
  // condition.
  EXPECT_THROW(report::formula::JetCondition(*report::formula::Parse("{@Loop}"), definitions), FormulaError);
}

// Folded for a computation, a formula gives every row the value, or the
// error, it gives unfolded: parameters and their parts written in, formula
// fields written out, an IIf chosen by a parameter; what does not evaluate
// (an unknown name, a formula field that refers to itself, a condition that
// is no truth) is left to fail on the row.
TEST(ConstructTest, AFoldedFormulaGivesEveryRowTheSameValueOrError) {
  // Key chooses with IIf between joined field texts and a single code; Twice uses Key twice, Loop
  // and Back refer to each other, and Unknown reads an undefined parameter. By is "Name" and
  // Number is 3, so the IIfs over parameters are decided before any row is read.
  const MapDefinitions definitions(
      {{"By", "Name"}, {"Nothing", QVariant()}, {"Units", QVariantList{"text", "KL"}}, {"Number", 3.0}},
      {{"Key", "IIf({?By} = 'name', {T.Name} + ' ' + {T.Code}, {T.Code})"},
       {"Twice", "{@Key} + {@Key}"},
       {"Loop", "{@Back} = 1"},
       {"Back", "{@Loop}"},
       {"Unknown", "{?Q} + 'x'"}});
  // Each formula must keep its unfolded value or error once folded, including the ones whose
  // parameters mix numbers and texts and so can only fail on the row.
  const char* formulas[] = {
      "{@Key}",
      "{@Twice}",
      "IIf({?Nothing} = 'x', 'chosen', 'other')",
      "IIf({?Number} > 2 and {?By} = 'NAME', {T.Amount} + {?Number}, 0)",
      "{T.Name} in {?Units}",
      "{T.Name} = {?Units}",
      "Totext({T.Date}, 'MM-yyyy') = '03-2025' or {?By} = 'x'",
      "'a' + 'b' + {T.Name}",
      "{T.Code} in [{?By}, 'x', 'TEXT']",
      "{T.Name} like {?By} + '*'",
      "{@Loop}",
      "{T.Amount} = 1 and {@Back}",
      "{@Unknown}",
      "{@None} = 1",
      "IIf({?Number}, 1, 2) = 1",
      "IIf({T.Amount} > 5, 'big', {?Number} + 'x')",
      "{?Number} + 'x' = 'y'",
  };
  const FixedRow row;
  // Turns a value or a FormulaError into one text, prefixed "error: " for errors, so a single
  // EXPECT_EQ compares both kinds of outcome.
  const auto outcome = [&](const report::formula::Expression& formula) {
    try {
      return report::formula::Evaluate(formula, definitions, row).toString().toStdString();
    } catch (const FormulaError& e) {
      return "error: " + e.Text().toStdString();
    }
  };
  for (const char* formula : formulas) {
    SCOPED_TRACE(formula);
    const auto parsed = report::formula::Parse(formula);
    // The folded and unfolded trees are evaluated on the same row and must give the same outcome.
    EXPECT_EQ(outcome(*report::formula::Folded(*parsed, definitions)), outcome(*parsed));
  }
  // The key is chosen once: what is left reads the row's fields alone.
  const auto key = report::formula::Folded(*report::formula::Parse("{@Key}"), definitions);
  // By "Name" equals 'name' when case is ignored, so folding keeps only the first IIf branch: an
  // Add node whose child 1 is a Field, with no IIf left.
  EXPECT_EQ(key->kind, report::formula::NodeKind::Add);
  EXPECT_EQ(key->Child(1).kind, report::formula::NodeKind::Field);
}

// Texts compare regardless of case as Qt compares them, the plain ASCII ones
// folded in place: the characters between the capitals and the small
// letters ([ _ `) sort before every letter, an accent as Unicode folds it.
TEST(ConstructTest, TextsCompareRegardlessOfCaseAsQtComparesThem) {
  // Includes pairs that differ only by case, the characters between Z and a, a longer text sharing
  // a prefix, digits compared as text ("e00010" is before "e0009" at the fifth character, since 1
  // is before 9), accented letters, and characters above z.
  const std::pair<const char*, const char*> cases[] = {
      {"ahmad", "AHMAD"}, {"_x", "Ax"},   {"[", "a"},         {"`", "A"},    {"Zeta", "alpha"}, {"abc", "ABCD"},
      {"", "a"},          {"a1", "A1"},   {"E00010", "e0009"}, {"@", "a"},   {"\u00c9t\u00e9", "\u00e9T\u00c9"},
      {"\u00e9", "f"},    {"e", "\u00e9"}, {"Employee Name", "Employee No."}, {"~", "z"},
  };
  // Only the sign of each result is compared, because the two functions may return different
  // magnitudes.
  const auto sign = [](int order) { return order < 0 ? -1 : (order > 0 ? 1 : 0); };
  for (const auto& [left, right] : cases) {
    SCOPED_TRACE(std::string(left) + " / " + right);
    const QString a = QString::fromUtf8(left);
    const QString b = QString::fromUtf8(right);
    // Both argument orders are checked, so CompareTexts must agree with Qt in each direction.
    EXPECT_EQ(sign(report::formula::CompareTexts(a, b)), sign(a.compare(b, Qt::CaseInsensitive)));
    EXPECT_EQ(sign(report::formula::CompareTexts(b, a)), sign(b.compare(a, Qt::CaseInsensitive)));
  }
}

}  // namespace
