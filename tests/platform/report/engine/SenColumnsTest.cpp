// Columns declared to hold whole sen print, add and export every digit of
// their ringgit and sen, however large.
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "EngineFixture.h"
#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportError.h"
#include "platform/report/engine/ValueText.h"
#include "platform/report/formula/SenValue.h"
#include "platform/winenv/Clock.h"

using report::ReportDocument;

namespace {

struct SenCase {
  const char* name;
  std::vector<const char*> sen;  // the lines' whole sen, as SQL literals
  QStringList lines;             // as printed through #,##0.00
  const char* total;
};

const SenCase kCases[] = {
    {"past fifteen digits",
     {"1000000000398063", "999999999999999", "-1"},
     {"10,000,000,003,980.63", "9,999,999,999,999.99", "-0.01"},
     "20,000,000,003,980.61"},
    {"past what a double holds to the sen",
     {"9007199254740993", "1"},
     {"90,071,992,547,409.93", "0.01"},
     "90,071,992,547,409.94"},
    {"nothing prints nought and adds nothing", {"NULL", "5", "NULL"}, {"0.00", "0.05", "0.00"}, "0.05"},
    {"past 64 bits of sen",
     {"9000000000000000000", "9000000000000000000"},
     {"90,000,000,000,000,000.00", "90,000,000,000,000,000.00"},
     "Too large to total"},
};

class SenColumnsTest : public testing::TestWithParam<SenCase> {
 protected:
  SenColumnsTest() { winenv::Clock::Fix(QDateTime(QDate(2025, 4, 30), QTime(9, 0))); }
  ~SenColumnsTest() override { winenv::Clock::Release(); }

  void SetUp() override {
    fixture.Database().ExecuteNative(QStringLiteral("CREATE TABLE Figure (Line INTEGER, Unit TEXT, Sen INTEGER)"));
    int line = 0;
    for (const char* sen : GetParam().sen)
      fixture.Database().ExecuteNative(
          QStringLiteral("INSERT INTO Figure VALUES (%1, 'U', %2)").arg(++line).arg(QString::fromLatin1(sen)));
  }

  ReportDocument Open(const QString& text) { return fixture.OpenOnCompany(QStringLiteral("Sen.rpt"), text); }

  EngineFixture fixture;
};

TEST_P(SenColumnsTest, ABandedReportPrintsAndAddsEverySen) {
  const SenCase& c = GetParam();
  const report::ReportContent content = Open(
      "title: Sen\n"
      "table: Figure\n"
      "query: SELECT Line, Unit, Sen FROM Figure ORDER BY Line\n"
      "sen: Sen\n"
      "page: A4 landscape | margins 10, 10, 10, 10\n"
      "group: {Figure.Unit}\n"
      "total: Unit | sum | {Figure.Sen} | group\n"
      "total: ByLine | sum | {Figure.Sen} | by {Figure.Line}\n"
      "band: detail | height 5\n"
      "field: 0, 0, 80, 5 | {Figure.Sen} | format #,##0.00 | right\n"
      "band: group footer | height 5\n"
      "field: 0, 0, 80, 5 | {#Unit} | format #,##0.00 | right\n"
      "band: report footer | height 5\n"
      "field: 0, 0, 80, 5 | {#ByLine} | format #,##0.00 | right\n").Compute();
  QStringList lines, totals;
  for (const report::LayoutPage& page : content.layout->pages)
    for (const report::LayoutItem& item : page.items)
      (item.band == report::BandKind::Detail ? lines : totals) << item.text;
  EXPECT_EQ(lines, c.lines);
  EXPECT_EQ(totals, (QStringList{c.total, c.total}));
}

TEST_P(SenColumnsTest, AColumnReportPrintsAndAddsEverySen) {
  const SenCase& c = GetParam();
  const report::ReportContent content = Open(
      "title: Sen\n"
      "table: Figure\n"
      "query: SELECT Line, Sen FROM Figure ORDER BY Line\n"
      "sen: Sen\n"
      "column: Amount | {Figure.Sen} | 40 | right | #,##0.00 | sum\n").Compute();
  QStringList lines;
  for (const report::CellLine& line : content.body.details) lines << line[0].Text();
  EXPECT_EQ(lines, c.lines);
  EXPECT_EQ(content.body.totals[0].Text(), QString::fromLatin1(c.total));
}

INSTANTIATE_TEST_SUITE_P(Sen, SenColumnsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SenCase>& info) {
                           QString name = QString::fromLatin1(info.param.name);
                           name.replace(QLatin1Char(' '), QLatin1Char('_'));
                           return name.toStdString();
                         });

class SenColumnFaultsTest : public testing::Test {
 protected:
  ReportDocument Open(const QString& query, const QString& sen) {
    return fixture.OpenOnCompany(QStringLiteral("Sen.rpt"),
                                 "title: Sen\ntable: Figure\nquery: " + query + "\nsen: " + sen +
                                     "\ncolumn: Amount | {Figure.Amount} | 40 | right | #,##0.00 | sum\n");
  }
  // A column of the formula Both over the amounts in sen given (rows of
  // Amount and Other), with its total.
  report::ReportContent BothOf(const QString& rows, const QString& formula, const QString& selection = {}) {
    fixture.Database().ExecuteNative("CREATE TABLE Figure (Amount INTEGER, Other INTEGER); INSERT INTO Figure VALUES " +
                                     rows);
    return fixture
        .OpenOnCompany(QStringLiteral("Sen.rpt"),
                       "title: Sen\ntable: Figure\nquery: SELECT Amount, Other FROM Figure\nsen: Amount, Other\n"
                       "formula: Both = " + formula + "\n" + selection +
                           "column: Both | {@Both} | 40 | right | #,##0.00 | sum\n")
        .Compute();
  }
  EngineFixture fixture;
};

// A declaration that does not fit the data is said, naming the file and the
// column, rather than printing sen as ringgit or ringgit as sen: a fraction
// after whole numbers too, whether the column reads its numbers as of one
// kind (REAL) or as whole numbers first and a fraction after (NUMERIC).
TEST_F(SenColumnFaultsTest, AColumnThatHoldsNoWholeSenOrIsMissingIsSaid) {
  for (const char* type : {"REAL", "NUMERIC"}) {
    SCOPED_TRACE(type);
    fixture.Database().ExecuteNative(
        QStringLiteral("DROP TABLE IF EXISTS Figure; CREATE TABLE Figure (Amount %1); "
                       "INSERT INTO Figure VALUES (1200), (NULL), (12.5)")
            .arg(QString::fromLatin1(type)));
    try {
      Open("SELECT Amount FROM Figure", "Amount").Compute();
      ADD_FAILURE();
    } catch (const report::ReportError& error) {
      EXPECT_EQ(error.Text(), "Sen.rpt: the column Amount holds 12.5, which is no whole number of sen");
    }
  }
  try {
    Open("SELECT Amount FROM Figure", "Amount, Basic").Compute();
    ADD_FAILURE();
  } catch (const report::ReportError& error) {
    EXPECT_TRUE(error.Text().startsWith("Sen.rpt: ")) << error.Text().toStdString();
  }
}

// Two amounts in sen add to the sen in a formula and compare as amounts.
TEST_F(SenColumnFaultsTest, AFormulaAddsAmountsInSenToTheSen) {
  const report::ReportContent content =
      BothOf("(999999999999999, 398064)", "{Figure.Amount} + {Figure.Other}",
             "selection: {Figure.Amount} > {Figure.Other}\n");
  ASSERT_EQ(content.body.details.size(), 1u);
  EXPECT_EQ(content.body.details[0][0].Text(), "10,000,000,003,980.63");
  EXPECT_EQ(content.body.totals[0].Text(), "10,000,000,003,980.63");
}

// An amount in sen and a formula's number of whole sen (the 0 of an amount
// that holds nothing) add to the sen.
TEST_F(SenColumnFaultsTest, AFormulaAddsAnAmountInSenAndANumberOfWholeSenToTheSen) {
  const report::ReportContent content =
      BothOf("(999999999999999, 0), (999999999999999, NULL)",
             "IIf({Figure.Other} <> 0, {Figure.Other}, 0) + {Figure.Amount} + 1000.5 + 0.25");
  ASSERT_EQ(content.body.details.size(), 2u);
  EXPECT_EQ(content.body.details[0][0].Text(), "10,000,000,001,000.74");
  EXPECT_EQ(content.body.details[1][0].Text(), "10,000,000,001,000.74");
  EXPECT_EQ(content.body.totals[0].Text(), "20,000,000,002,001.48");
}

// An amount in sen goes into a workbook's cell as its number of ringgit.
TEST(SenValueTest, FormulasAndWorkbooksTakeAnAmountInSenAsRinggit) {
  const QVariant large = report::formula::SenValue(1000000000398063);
  EXPECT_EQ(report::ValueText(large, "#,##0.00"), "10,000,000,003,980.63");
  EXPECT_EQ(report::ValueText(report::formula::SenValue(-5), "#,##0.00"), "-0.05");
  EXPECT_EQ(large.toString(), "10000000003980.63");
  EXPECT_DOUBLE_EQ(report::SheetValue(report::formula::SenValue(123456)).toDouble(), 1234.56);
  EXPECT_EQ(report::SheetValue(report::formula::SenValue(123456)).typeId(), QMetaType::Double);
}

}  // namespace
