/*
 * Checks totals summed "by" a formula. Lines that share the formula's value are added first, each
 * such sum is rounded to two places, and the rounded sums are added. Before each case, SetUp fills
 * a table Line with that case's rows. A fixed report then groups them by unit, with a total per
 * unit and a grand total. The texts printed in the group footers and the report footer are
 * compared with the case's.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "EngineFixture.h"
#include "platform/report/engine/ReportDocument.h"
#include "platform/winenv/Clock.h"

using report::ReportDocument;

namespace {

// Each field is pasted into the INSERT as written, so texts carry their quotes and NULL stands
// bare.
struct Line {
  const char* unit;
  const char* figure;  // what the line's amount belongs to, as an SQL literal
  const char* amount;  // as an SQL literal
};

struct FigureCase {
  const char* name;
  std::vector<Line> lines;
  // One entry per group footer: two units give two totals, in the order the units print.
  QStringList units;  // each unit's total printed, in order
  const char* grand;  // the report's total printed
};

// A sum by a formula adds the lines that share its value first, and takes
// each such sum to the places printed as one figure: an employee's month of
// several payslips is one figure, however its sen fall.
const FigureCase kCases[] = {
    {"a figure of several lines is their sum to the sen",
     {{"'U'", "'A'", "0.003"}, {"'U'", "'A'", "0.003"}, {"'U'", "'B'", "0.004"}},
     {"0.01"},
     "0.01"},
    {"each figure is rounded before the figures are added",
     {{"'U'", "'A'", "2.504"}, {"'U'", "'B'", "2.504"}},
     {"5.00"},
     "5.00"},
    {"a figure below nothing is rounded away from nothing",
     {{"'U'", "'A'", "-0.003"}, {"'U'", "'A'", "-0.003"}},
     {"-0.01"},
     "-0.01"},
    {"a Null amount counts as nothing",
     {{"'U'", "'A'", "NULL"}, {"'U'", "'A'", "0.006"}},
     {"0.01"},
     "0.01"},
    {"a Null figure is the blank one, and letters of either case one figure",
     {{"'U'", "NULL", "0.003"}, {"'U'", "''", "0.003"}, {"'U'", "'a'", "0.003"}, {"'U'", "'A'", "0.003"}},
     {"0.02"},
     "0.02"},
    {"each group adds its own lines of a figure",
     {{"'U1'", "'A'", "0.003"}, {"'U1'", "'A'", "0.003"}, {"'U2'", "'B'", "0.004"}, {"'U2'", "'B'", "0.004"}},
     {"0.01", "0.01"},
     "0.02"},
};

// The clock is held at one moment for the test's life and let go afterwards.
class FigureTotalsTest : public testing::TestWithParam<FigureCase> {
 protected:
  FigureTotalsTest() { winenv::Clock::Fix(QDateTime(QDate(2025, 4, 30), QTime(9, 0))); }
  ~FigureTotalsTest() override { winenv::Clock::Release(); }

  // No numbers the rows from 1 in the case's order, so the query's ORDER BY No reads them back as
  // listed. For example, two lines of 2.504 under figures A and B round to 2.50 each and print
  // 5.00, where adding first would give 5.008 and print 5.01.
  void SetUp() override {
    fixture.Database().ExecuteNative(QStringLiteral("CREATE TABLE Line (No INTEGER, Unit TEXT, Figure TEXT, Amount REAL)"));
    int no = 0;
    for (const Line& line : GetParam().lines)
      fixture.Database().ExecuteNative(QStringLiteral("INSERT INTO Line VALUES (%1, %2, %3, %4)")
                                           .arg(++no)
                                           .arg(QString::fromLatin1(line.unit), QString::fromLatin1(line.figure),
                                                QString::fromLatin1(line.amount)));
  }

  EngineFixture fixture;
};

// The grand total is declared before the group, and the unit total after it with "group", which
// ties it to that group.
TEST_P(FigureTotalsTest, EachFigureIsItsLinesAddedThenRounded) {
  const FigureCase& c = GetParam();
  ReportDocument document = ReportDocument::Open(fixture.WriteReport(
      QStringLiteral("Figures.rpt"),
      QStringLiteral("title: Figures\n"
                     "table: Line\n"
                     "query: SELECT No, Unit, Figure, Amount FROM Line ORDER BY No\n"
                     "page: A4 portrait | margins 10, 10, 10, 10\n"
                     "total: Grand | sum | {Line.Amount} | by {Line.Figure}\n"
                     "group: {Line.Unit}\n"
                     "total: Unit | sum | {Line.Amount} | group | by {Line.Figure}\n"
                     "band: group footer | height 5\n"
                     "field: 0, 0, 60, 5 | {#Unit} | format #,##0.00 | right\n"
                     "band: report footer | height 5\n"
                     "field: 0, 0, 60, 5 | {#Grand} | format #,##0.00 | right\n")));
  document.Tables()[0].AddConnectionProperty(QStringLiteral("DSN"), QStringLiteral("CO1"));
  const report::ReportContent content = document.Compute();
  QStringList units, grand;
  for (const report::LayoutPage& page : content.layout->pages)
    for (const report::LayoutItem& item : page.items) (item.band == report::BandKind::GroupFooter ? units : grand) << item.text;
  EXPECT_EQ(units, c.units);
  EXPECT_EQ(grand, QStringList{QString::fromLatin1(c.grand)});
}

// Case names become test names with spaces and commas turned into underscores, the only
// punctuation gtest allows in a name.
INSTANTIATE_TEST_SUITE_P(Figures, FigureTotalsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FigureCase>& info) {
                           QString name = QString::fromLatin1(info.param.name);
                           name.replace(QLatin1Char(' '), QLatin1Char('_')).replace(QLatin1Char(','), QLatin1Char('_'));
                           return name.toStdString();
                         });

}  // namespace
