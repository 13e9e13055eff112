#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>

#include "FigureFaults.h"
#include "ReportFileFixture.h"

namespace {

// The widest figures of a company of 100,000 employees: a unit's month on a
// detail line, and the company's year under a column; a count of them, and
// their days of a year; names as long as the employee table holds.
const figurefaults::Widest kLargeCompany{999999999.99, 9999999999.99, 100000, 36600000, 60};

// The layouts the program only ever writes to a workbook, never to paper.
const QStringList kWorkbookOnly{
    QStringLiteral("Daily PaySlip Summary By BU Export.rpt"),
    QStringLiteral("Daily PaySlip Summary By BU Without Detail Export.rpt"),
    QStringLiteral("Daily PaySlip Summary By Project Export.rpt"),
    QStringLiteral("EA Datails Report Listing.rpt"),
    QStringLiteral("Employee Detail Listing.rpt"),
};

QStringList ReportFiles() { return QDir(QStringLiteral(REPORTS_DIR)).entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name); }

}  // namespace

// Every shipped report, each of its figures holding the widest value such a
// company gives it: none is cut, none touches its neighbour; and every text
// of a printed report, as declared and each heading fitted to its box, is
// set at a size a printed A4 page is read at.
TEST(PrintedFiguresTest, NoFigureOfAnyReportIsCutOrTouchesItsNeighbour) {
  const QStringList files = ReportFiles();
  ASSERT_GT(files.size(), 50);
  QStringList faults;
  for (const QString& file : files)
    faults << figurefaults::Faults(ReportFileFixture::OpenReport(file).Definition(), kLargeCompany, !kWorkbookOnly.contains(file));
  EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(QLatin1Char('\n')).toStdString();
}
