#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include "ReportFileFixture.h"

namespace {

// Two payslips of March 2024, each of 2.75 days and 1.25 overtime hours:
// 5.50 days and 2.50 hours worked. Every report that prints days or hours
// prints them as the payroll stores them, so that each total is both what
// was worked and the figures printed above it added (to a tenth, 1.3 + 1.3
// would print 2.6 for the 2.5 hours worked).
constexpr const char* kPayslips = R"(
  INSERT INTO Nationality (Nationality_Code, Description) VALUES ('MY', 'MALAYSIAN');
  INSERT INTO "Position" (Position_Code, Position_Description) VALUES ('GW', 'GENERAL WORKER');
  INSERT INTO Batch (Batch, Description, Add_Date) VALUES ('D20240309', 'Week Ending 09-03-2024', '2024-03-09 00:00:00');
  INSERT INTO Employee (Employee_No, Employee_Name, Nationality) VALUES
    ('E001', 'AHMAD BIN ALI', 'MY'), ('E002', 'TAN MEI LING', 'MY');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Batch, Pay_Mode, Pay_Date, Position_Code, BU_Code, Basic, Overtime,
                       No_Days, OT_Hours) VALUES
    ('P1', 'E001', 'D20240309', 'D', '2024-03-09 00:00:00', 'GW', 'KCH', 300, 20, 2.75, 1.25),
    ('P2', 'E002', 'D20240309', 'D', '2024-03-09 00:00:00', 'GW', 'KCH', 400, 30, 2.75, 1.25);
  INSERT INTO Payslip_Detail_Basic (PaySlip_No, Employee_No, Total_Unit) VALUES ('P1', 'E001', 2.75), ('P2', 'E002', 2.75);
  INSERT INTO Payslip_Detail_Overtime (PaySlip_No, Employee_No, OT_Hrs) VALUES ('P1', 'E001', 1.25), ('P2', 'E002', 1.25);
)";

const QString kCompany = QStringLiteral("SYARIKAT CONTOH SDN BHD");

struct HoursCase {
  const char* file;
  QVariantList parameters;
  QStringList totals;  // the days and hours totals printed, each at least once
};

// The figures a rendering prints, in its order.
QStringList Figures(const QString& rendering) {
  static const QRegularExpression field(QStringLiteral("^field [-0-9. ]+\"([^\"]*)\""));
  QStringList figures;
  for (const QString& line : rendering.split(QLatin1Char('\n'))) {
    const QRegularExpressionMatch match = field.match(line);
    if (match.hasMatch()) figures << match.captured(1);
  }
  return figures;
}

}  // namespace

TEST(StoredHoursTest, DaysAndHoursPrintAsStoredAndTotalTheTimeWorked) {
  const HoursCase cases[] = {
      {"Return Of Persons Employed.rpt", {"03-2024", "00000000", "ZZZZZZZZ", "*"}, {"2.50"}},
      {"Daily PaySlip Summary By Batch.rpt", {"Empty", kCompany, "01-03-2024", "31-03-2024"}, {"5.50", "2.50"}},
      {"Print Incentive Pay.rpt", {kCompany, "OT", "2024-03-01", "2024-03-31", "00000000", "ZZZZZZZZ", "*", "*"}, {"2.50"}},
      {"Print Incentive Pay By Project.rpt",
       {kCompany, "OT", "2024-03-01", "2024-03-31", "00000000", "ZZZZZZZZ", "*", "*"},
       {"2.50"}},
  };
  for (const HoursCase& c : cases) {
    SCOPED_TRACE(c.file);
    ReportFileFixture fixture;
    fixture.Insert(QString::fromLatin1(kPayslips));
    const QStringList figures = Figures(fixture.RenderText(ReportFileFixture::OpenReport(QString::fromLatin1(c.file), c.parameters)));
    EXPECT_EQ(figures.count(QStringLiteral("1.25")), 2) << figures.join(QLatin1String(" | ")).toStdString();
    for (const QString& total : c.totals)
      EXPECT_TRUE(figures.contains(total)) << total.toStdString() << ": " << figures.join(QLatin1String(" | ")).toStdString();
    for (const QString& tenth : {QStringLiteral("1.3"), QStringLiteral("2.6"), QStringLiteral("2.8"), QStringLiteral("5.6")})
      EXPECT_FALSE(figures.contains(tenth)) << tenth.toStdString();
  }
}

// Days and hours of a payslip that the detail tables hold on several lines,
// or to more decimals than a quarter, print to the decimals stored, up to
// four: 0.125 + 1.5 hours is 1.625.
TEST(StoredHoursTest, HoursOfSeveralLinesPrintTheirSumAsStored) {
  ReportFileFixture fixture;
  fixture.Insert(QString::fromLatin1(kPayslips));
  fixture.Insert(QStringLiteral("UPDATE Payslip_Detail_Overtime SET OT_Hrs = 0.125 WHERE PaySlip_No = 'P1';"
                                "INSERT INTO Payslip_Detail_Overtime (PaySlip_No, Employee_No, OT_Hrs) VALUES ('P1', 'E001', 1.5);"));
  const QStringList figures = Figures(fixture.RenderText(
      ReportFileFixture::OpenReport(QStringLiteral("Return Of Persons Employed.rpt"), {"03-2024", "00000000", "ZZZZZZZZ", "*"})));
  EXPECT_TRUE(figures.contains(QStringLiteral("1.625"))) << figures.join(QLatin1String(" | ")).toStdString();
  EXPECT_TRUE(figures.contains(QStringLiteral("2.875"))) << figures.join(QLatin1String(" | ")).toStdString();
}
