#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <utility>

#include "FigureFaults.h"
#include "ReportFileFixture.h"

namespace {

// The widest figures a column can reach at a company of 20,000 employees,
// or of the demo company's people paid ten times what they are: an
// employee's amount of a month or a year on his line, below ten million; a
// total of a unit or the company over a year, and a line of a unit, a
// project, an area or a period, below a thousand million; a
// count on a line (a unit's people, an employee's days or hours), and the
// employees' days of a year; names as long as the employee table holds.
const figurefaults::Widest kLargeCompany{9999999.99, 999999999.99, 999999999.99, 9999999.99, 99999, 9999999, 60};

// The widest amounts the payroll holds, at any company: every line (an
// employee's, a unit's, a month's, of a basic of 9,999,999,999,999.99 and
// more) to the sen a double holds, wrapped where its box is narrower, and
// every total, an employee's of his payslips too, to the sen 64 bits
// count, beyond which it says it is too large; counts as a large company's.
const figurefaults::Widest kPayrollWidest{figurefaults::kWidestLine, figurefaults::kWidestTotal, figurefaults::kWidestLine,
                                          figurefaults::kWidestTotal, 99999, 9999999, 60};

// The layouts the program only ever writes to a workbook, never to paper.
const QStringList kWorkbookOnly{
    QStringLiteral("Daily PaySlip Summary By BU Export.rpt"),
    QStringLiteral("Daily PaySlip Summary By BU Without Detail Export.rpt"),
    QStringLiteral("Daily PaySlip Summary By Project Export.rpt"),
    QStringLiteral("Employee Detail Listing.rpt"),
    QStringLiteral("Employee Details Export.rpt"),
};

QStringList ReportFiles() { return QDir(QStringLiteral(REPORTS_DIR)).entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name); }

}  // namespace

// Every shipped report, each of its figures holding the widest value a
// large company gives it, and the widest the payroll holds: none is cut,
// none touches its neighbour, none is set under 6 pt; and every text of a
// printed report, as declared and each heading fitted to its box, is set at
// a size a printed A4 page is read at.
TEST(PrintedFiguresTest, NoFigureOfAnyReportIsCutOrTouchesItsNeighbour) {
  const QStringList files = ReportFiles();
  ASSERT_GT(files.size(), 50);
  for (const auto& [name, widest] : {std::pair{"a large company's", kLargeCompany}, std::pair{"the payroll's widest", kPayrollWidest}}) {
    QStringList faults;
    for (const QString& file : files)
      faults << figurefaults::Faults(ReportFileFixture::OpenReport(file).Definition(), widest, !kWorkbookOnly.contains(file));
    EXPECT_TRUE(faults.isEmpty()) << "at " << name << " figures, " << faults.size() << " faults:\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
  }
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

namespace {

// Where a text's ink may lie on its line, as the engine prints it: a fixed
// text (a heading, a label) as wide as its words, placed as it is aligned
// and fitted to its box; a text of a field (a name, a number, a unit) may
// fill its box.
std::pair<double, double> InkReach(const report::ElementDefinition& element, report::TextMeasure& measure) {
  const double right = element.x + element.width;
  if (element.content.contains(QLatin1Char('{'))) return {element.x, right};
  const double width = std::min(element.width, measure.Width(element.content, element.font));
  switch (element.alignment) {
    case report::Alignment::Right: return {right - width, right};
    case report::Alignment::Center: {
      const double left = element.x + (element.width - width) / 2;
      return {left, left + width};
    }
    case report::Alignment::Left: break;
  }
  return {element.x, element.x + width};
}

bool IsFigure(const report::ElementDefinition& element) {
  return element.kind == report::ElementKind::Field && figurefaults::IsNumberFormat(element.format);
}

// Two texts side by side on a line of a band (their boxes overlapping in
// height, neither lying within the other) whose inks may come closer than
// the gap figures keep: the two would read as one text. Figures beside
// figures are left to the engine, which keeps them apart itself.
void BandGapFaults(const report::ReportDefinition& definition, report::TextMeasure& measure, QStringList& faults) {
  for (const report::BandDefinition& band : definition.bands)
    for (const report::ElementDefinition& a : band.elements)
      for (const report::ElementDefinition& b : band.elements) {
        const auto isText = [](const report::ElementDefinition& e) {
          return e.kind == report::ElementKind::Text || e.kind == report::ElementKind::Field;
        };
        if (&a == &b || !isText(a) || !isText(b) || IsFigure(a) || IsFigure(b)) continue;
        if (!(a.x < b.x && a.x + a.width < b.x + b.width)) continue;
        if (!(a.y < b.y + b.height && b.y < a.y + a.height)) continue;
        const double gap = InkReach(b, measure).first - InkReach(a, measure).second;
        if (gap < report::kTextGap - 1e-6)
          faults << QStringLiteral("%1: %2 comes %3 mm before %4 (%5 mm down)")
                        .arg(definition.fileName, a.content)
                        .arg(gap, 0, 'f', 2)
                        .arg(b.content)
                        .arg(a.y);
      }
  for (const report::SubreportDefinition& subreport : definition.subreports) {
    report::ReportDefinition inner = subreport.report;
    inner.fileName = definition.fileName + QStringLiteral(" (") + subreport.name + QLatin1Char(')');
    BandGapFaults(inner, measure, faults);
  }
}

}  // namespace

// In every document, a text beside another on its line (a name and the
// column after it, a heading and the next heading, a label and a value)
// keeps the gap figures keep, however much of its box it fills.
TEST(PrintedFiguresTest, EveryTextKeepsTheGapFromTheTextBesideIt) {
  report::TextMeasure measure;
  QStringList faults;
  for (const QString& file : ReportFiles())
    if (!kWorkbookOnly.contains(file)) BandGapFaults(ReportFileFixture::OpenReport(file).Definition(), measure, faults);
  EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(QLatin1Char('\n')).toStdString();
}
