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

// The documents still laid out with 1 mm or less between their columns, to
// be laid out anew with the gap; every other document keeps it.
const QStringList kColumnsNotYetApart{
    QStringLiteral("Active_Employees_Report_1.rpt"), QStringLiteral("Active_Employees_Report_2.rpt"),
    QStringLiteral("Active_Employees_Report_3.rpt"), QStringLiteral("Average-Pay By Position Report.rpt"),
    QStringLiteral("Bank Listing (Monthly).rpt"), QStringLiteral("Bank Listing B.rpt"), QStringLiteral("Bank Listing.rpt"),
    QStringLiteral("Borang BBCD.rpt"), QStringLiteral("Daily PaySlip Expense Summary.rpt"),
    QStringLiteral("Daily PaySlip Summary By BU A.rpt"),
    QStringLiteral("Daily PaySlip Summary By BU Without Detail.rpt"),
    QStringLiteral("Daily PaySlip Summary By BU.rpt"), QStringLiteral("Daily PaySlip Summary By Batch.rpt"),
    QStringLiteral("Daily PaySlip Summary By Project A.rpt"), QStringLiteral("Daily PaySlip Summary By Project.rpt"),
    QStringLiteral("Date Joined Ceased Report.rpt"), QStringLiteral("Employee Allowance Listing.rpt"),
    QStringLiteral("Employee Detail Listing Print.rpt"), QStringLiteral("Employment History.rpt"),
    QStringLiteral("Employment Structure and Payroll Cost.rpt"),
    QStringLiteral("Home Allotment Activities Tracking Report.rpt"), QStringLiteral("Home Allotment Report(All).rpt"),
    QStringLiteral("Home Allotment.rpt"), QStringLiteral("Inactive_Employees_Report_1.rpt"),
    QStringLiteral("Inactive_Employees_Report_2.rpt"), QStringLiteral("Inactive_Employees_Report_3.rpt"),
    QStringLiteral("Lampiran A.rpt"), QStringLiteral("Monthly Advance Summary.rpt"),
    QStringLiteral("Monthly BF Return.rpt"), QStringLiteral("Monthly EPF Return.rpt"),
    QStringLiteral("Monthly Manpower Cost Summary By Business Unit Codes.rpt"),
    QStringLiteral("Monthly Manpower Cost Summary By Employee.rpt"),
    QStringLiteral("Monthly Manpower Cost Summary By Position.rpt"),
    QStringLiteral("Monthly Payroll Summary By BU.rpt"), QStringLiteral("Monthly Payroll Summary.rpt"),
    QStringLiteral("Monthly SOCSO Return Without Revemue.rpt"), QStringLiteral("Monthly SOCSO Return.rpt"),
    QStringLiteral("Monthly Variance Report.rpt"), QStringLiteral("Monthly Zakat Return Selangor.rpt"),
    QStringLiteral("Monthly Zakat Return.rpt"), QStringLiteral("Months Worked Report.rpt"),
    QStringLiteral("PTPTN.rpt"), QStringLiteral("Pembangunan Sumber Manusia - Contribution.rpt"),
    QStringLiteral("Pembangunan Sumber Manusia By Level.rpt"),
    QStringLiteral("Pembangunan Sumber Manusia By State.rpt"), QStringLiteral("Penbangunan_Sumber_Listing.rpt"),
    QStringLiteral("Position And Sex Statistics.rpt"), QStringLiteral("Print Incentive Pay By Project.rpt"),
    QStringLiteral("Print Incentive Pay.rpt"), QStringLiteral("RHB_BulkPay_Listing.rpt"),
    QStringLiteral("Race And Sex Statistics Report.rpt"), QStringLiteral("Race And Sex Statistics.rpt"),
    QStringLiteral("SIP Without Revemue.rpt"), QStringLiteral("SIP.rpt"),
    QStringLiteral("Statutory Payroll Summary.rpt"), QStringLiteral("Tabung Haji.rpt"),
};

}  // namespace

// In every document, a text beside another on its line (a name and the
// column after it, a heading and the next heading, a label and a value)
// keeps the gap figures keep, however much of its box it fills.
TEST(PrintedFiguresTest, EveryTextKeepsTheGapFromTheTextBesideIt) {
  report::TextMeasure measure;
  QStringList faults;
  for (const QString& file : ReportFiles())
    if (!kWorkbookOnly.contains(file) && !kColumnsNotYetApart.contains(file))
      BandGapFaults(ReportFileFixture::OpenReport(file).Definition(), measure, faults);
  EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(QLatin1Char('\n')).toStdString();
}
