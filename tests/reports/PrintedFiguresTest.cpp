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

namespace {

// The documents laid out with columns of names, numbers and places side by
// side on a detail line.
const QStringList kColumnDocuments{
    QStringLiteral("Daily PaySlip Summary By BU A.rpt"),   QStringLiteral("Daily PaySlip Summary By Project A.rpt"),
    QStringLiteral("Employee Detail Listing Print.rpt"),   QStringLiteral("Employment Structure and Payroll Cost.rpt"),
    QStringLiteral("Manpower Position Report.rpt"),        QStringLiteral("Months Worked Report.rpt"),
    QStringLiteral("Online Payment To Disk.rpt"),          QStringLiteral("Position And Sex Statistics.rpt"),
    QStringLiteral("Return Of Persons Employed.rpt"),
};

// A text of a field that starts at its box's left edge and may fill its box
// (a name, a nationality, a card number): the next text on its line keeps
// the gap figures keep from it, so that the two never read as one.
QStringList ColumnsWithoutGap(const report::ReportDefinition& definition) {
  QStringList faults;
  for (const report::BandDefinition& band : definition.bands) {
    if (band.kind != report::BandKind::Detail) continue;
    for (const report::ElementDefinition& a : band.elements) {
      const bool text = a.kind == report::ElementKind::Text || a.kind == report::ElementKind::Field;
      if (!text || a.alignment != report::Alignment::Left || !a.content.contains(QLatin1Char('{'))) continue;
      for (const report::ElementDefinition& b : band.elements) {
        if (&a == &b || (b.kind != report::ElementKind::Text && b.kind != report::ElementKind::Field)) continue;
        if (b.alignment != report::Alignment::Left || b.x <= a.x) continue;
        if (!(a.y < b.y + b.height && b.y < a.y + a.height)) continue;
        if (b.x - (a.x + a.width) < report::kTextGap - 1e-6)
          faults << QStringLiteral("%1: %2 ends %3 mm before %4").arg(definition.fileName, a.content)
                        .arg(b.x - (a.x + a.width), 0, 'f', 1).arg(b.content);
      }
    }
  }
  return faults;
}

}  // namespace

// In every document laid out in columns, a name, nationality or position
// that fills its column ends the gap figures keep before the next column.
TEST(PrintedFiguresTest, TheColumnsOfEveryDocumentKeepAGapBetweenThem) {
  QStringList faults;
  for (const QString& file : kColumnDocuments) faults << ColumnsWithoutGap(ReportFileFixture::OpenReport(file).Definition());
  EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
