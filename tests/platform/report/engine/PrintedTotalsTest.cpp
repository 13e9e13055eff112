#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "EngineFixture.h"
#include "platform/report/engine/ReportDocument.h"
#include "platform/winenv/Clock.h"

using report::ReportDocument;

namespace {

// A line's figure, Null where the text is empty.
struct TotalCase {
  const char* name;
  std::vector<const char*> figures;  // the lines' stored values, as SQL literals
  const char* format;                // of the lines and the totals alike
  QStringList lines;                 // the figures printed, in order
  const char* total;                 // the total printed under them
};

// Each total is the sum of the figures printed above it, however large, and
// one past what whole units count says so rather than print another figure.
const TotalCase kCases[] = {
    {"past ten trillion",
     {"9999999999999.99", "9999999999999.99", "9999999999999.99"},
     "#,##0.00",
     {"9,999,999,999,999.99", "9,999,999,999,999.99", "9,999,999,999,999.99"},
     "29,999,999,999,999.97"},
    {"past a hundred trillion",
     {"99999999999999.9", "1999999999999.89"},
     "#,##0.00",
     {"99,999,999,999,999.90", "1,999,999,999,999.89"},
     "101,999,999,999,999.79"},
    {"half sen rounded on every line", {"0.005", "0.005", "0.005", "1.015"}, "#,##0.00",
     {"0.01", "0.01", "0.01", "1.02"}, "1.05"},
    {"negative half sen", {"-0.005", "-0.005", "0.004"}, "#,##0.00", {"-0.01", "-0.01", "0.00"}, "-0.02"},
    {"tenths of an hour", {"0.25", "0.25", "1.04"}, "#,##0.0", {"0.3", "0.3", "1.0"}, "1.6"},
    {"whole numbers", {"2.5", "2.5"}, "#,##0", {"3", "3"}, "6"},
    {"a Null counts as nothing and prints 0", {"NULL", "12.5", "NULL"}, "#,##0.00",
     {"0.00", "12.50", "0.00"}, "12.50"},
    {"too large to total",
     {"50000000000000000", "50000000000000000"},
     "#,##0.00",
     {"50,000,000,000,000,000.00", "50,000,000,000,000,000.00"},
     "Too large to total"},
};

class PrintedTotalsTest : public testing::TestWithParam<TotalCase> {
 protected:
  PrintedTotalsTest() { winenv::Clock::Fix(QDateTime(QDate(2025, 4, 30), QTime(9, 0))); }
  ~PrintedTotalsTest() override { winenv::Clock::Release(); }

  void SetUp() override {
    fixture.Database().ExecuteNative(QStringLiteral("CREATE TABLE Figure (Line INTEGER, Unit TEXT, Amount REAL)"));
    int line = 0;
    for (const char* figure : GetParam().figures)
      fixture.Database().ExecuteNative(
          QStringLiteral("INSERT INTO Figure VALUES (%1, 'U', %2)").arg(++line).arg(QString::fromLatin1(figure)));
  }

  ReportDocument Open(const QString& text) { return fixture.OpenOnCompany(QStringLiteral("Figures.rpt"), text); }

  EngineFixture fixture;
};

// A banded report: the lines, a unit's total, a running total on the last
// line and the grand total, all printed through one format.
TEST_P(PrintedTotalsTest, ABandedTotalIsTheSumOfTheFiguresPrinted) {
  const TotalCase& c = GetParam();
  const QString format = QString::fromLatin1(c.format);
  const report::ReportContent content = Open(
      QStringLiteral("title: Figures\n"
                     "table: Figure\n"
                     "query: SELECT Line, Unit, Amount FROM Figure ORDER BY Line\n"
                     "page: A4 portrait | margins 10, 10, 10, 10\n"
                     "group: {Figure.Unit}\n"
                     "total: Unit | sum | {Figure.Amount} | group\n"
                     "total: Running | running sum | {Figure.Amount}\n"
                     "total: Grand | sum | {Figure.Amount}\n"
                     "band: detail | height 5\n"
                     "field: 0, 0, 60, 5 | {Figure.Amount} | format %1 | right\n"
                     "field: 70, 0, 60, 5 | {#Running} | format %1 | right\n"
                     "band: group footer | height 5\n"
                     "field: 0, 0, 60, 5 | {#Unit} | format %1 | right\n"
                     "band: report footer | height 5\n"
                     "field: 0, 0, 60, 5 | {#Grand} | format %1 | right\n")
          .arg(format)).Compute();
  QStringList lines, running, totals;
  for (const report::LayoutPage& page : content.layout->pages)
    for (const report::LayoutItem& item : page.items) {
      if (item.band == report::BandKind::Detail) (item.rect.left() < 65 ? lines : running) << item.text;
      if (item.band != report::BandKind::Detail) totals << item.text;
    }
  EXPECT_EQ(lines, c.lines);
  EXPECT_EQ(running.last(), QString::fromLatin1(c.total));
  EXPECT_EQ(totals, (QStringList{QString::fromLatin1(c.total), QString::fromLatin1(c.total)}));
}

// A column report's sum under its column, per group and over the report.
TEST_P(PrintedTotalsTest, AColumnsTotalIsTheSumOfTheFiguresPrinted) {
  const TotalCase& c = GetParam();
  const report::ReportContent content = Open(
      QStringLiteral("title: Figures\n"
                     "table: Figure\n"
                     "query: SELECT Line, Unit, Amount FROM Figure ORDER BY Line\n"
                     "group: {Figure.Unit}\n"
                     "column: Amount | {Figure.Amount} | 30 | right | %1 | sum\n")
          .arg(QString::fromLatin1(c.format))).Compute();
  ASSERT_EQ(content.body.groups.size(), 1u);
  QStringList lines;
  for (const report::CellLine& line : content.body.groups[0].details) lines << line[0].Text();
  EXPECT_EQ(lines, c.lines);
  EXPECT_EQ(content.body.groups[0].totals[0].Text(), QString::fromLatin1(c.total));
  EXPECT_EQ(content.body.totals[0].Text(), QString::fromLatin1(c.total));
}

INSTANTIATE_TEST_SUITE_P(Figures, PrintedTotalsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TotalCase>& info) {
                           QString name = QString::fromLatin1(info.param.name);
                           name.replace(QLatin1Char(' '), QLatin1Char('_'));
                           return name.toStdString();
                         });

// The counts of a report over the rows given (SQL values of Figure's
// columns Line, Unit, Slip and Amount).
class ColumnCountTest : public testing::Test {
 protected:
  report::ReportContent Counted(const char* rows, const QString& definition) {
    fixture.Database().ExecuteNative(QStringLiteral("CREATE TABLE Figure (Line INTEGER, Unit TEXT, Slip, Amount REAL);"
                                                    "INSERT INTO Figure VALUES ") +
                                     QString::fromLatin1(rows));
    return fixture.OpenOnCompany(QStringLiteral("Count.rpt"),
                                 "title: Count\ntable: Figure\n"
                                 "query: SELECT Line, Unit, Slip, Amount FROM Figure ORDER BY Line\n" + definition)
        .Compute();
  }
  EngineFixture fixture;
};

// A count under a column counts each row whose value is there, whatever it
// holds (a code, a text that is no figure, a number); a Null counts nothing.
TEST_F(ColumnCountTest, ACountCountsEveryValueThereAndNoNull) {
  const report::ReportContent content =
      Counted("(1, 'U', 'PS1', 0), (2, 'U', NULL, 0), (3, 'U', 'abc', 0), (4, 'U', 12.5, 0), (5, 'U', NULL, 0), "
              "(6, 'U', '1,200.00', 0), (7, 'U', 0, 0)",
              QStringLiteral("column: Slip | {Figure.Slip} | 10 | | | count\n"));
  ASSERT_EQ(content.body.details.size(), 7u);
  EXPECT_EQ(content.body.totals[0].Text(), QStringLiteral("5"));
}

// A banded report's counts alike, per group, over the report and running
// on each row; a count of the formula a sum adds counts its values there,
// and the sum still adds them.
TEST_F(ColumnCountTest, ABandedCountCountsEveryValueThereAndNoNull) {
  const report::ReportContent content =
      Counted("(1, 'A', 'PS1', 1.5), (2, 'A', NULL, NULL), (3, 'A', 'abc', 2.25), (4, 'B', '1,200.00', NULL), "
              "(5, 'B', 0, 3), (6, 'B', NULL, 4)",
              QStringLiteral("page: A4 portrait | margins 10, 10, 10, 10\n"
                             "group: {Figure.Unit}\n"
                             "total: Unit Slips | count | {Figure.Slip} | group\n"
                             "total: Slips | count | {Figure.Slip}\n"
                             "total: Running | running count | {Figure.Slip}\n"
                             "total: Amounts | count | {Figure.Amount}\n"
                             "total: Sum | sum | {Figure.Amount}\n"
                             "band: detail | height 5\n"
                             "text: 0, 0, 40, 5 | {#Running}\n"
                             "band: group footer | height 5\n"
                             "text: 0, 0, 100, 5 | {Figure.Unit}: {#Unit Slips}\n"
                             "band: report footer | height 5\n"
                             "text: 0, 0, 100, 5 | All: {#Slips}, amounts {#Amounts}\n"
                             "field: 100, 0, 40, 5 | {#Sum} | format #,##0.00 | right\n"));
  QStringList texts;
  for (const report::LayoutPage& page : content.layout->pages)
    for (const report::LayoutItem& item : page.items) texts << item.text;
  EXPECT_EQ(texts, (QStringList{"1", "1", "2", "A: 2", "3", "4", "4", "B: 2", "All: 4, amounts 4", "10.75"}));
}

}  // namespace
