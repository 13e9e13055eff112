#include <gtest/gtest.h>

#include <QRegularExpression>

#include "PageImage.h"
#include "PrintedSums.h"
#include "QtPrint.h"
#include "ReportFileFixture.h"
#include "platform/report/engine/TextRenderer.h"
#include "platform/winenv/Clock.h"

namespace {

const QString kCompany = QStringLiteral("SYARIKAT CONTOH SDN BHD");

// February 2024's cost rows as the manpower cost step leaves them, the
// amounts in whole sen: KCH holds two payslips of E00001, one of E00002 and
// one of the sister company's E00001 (EE00001); MRI one of E00003.
// E00002's total cost holds 3.00 of employer's EIS besides gross pay, EPF
// and SOCSO.
constexpr const char* kCostRows = R"(
  INSERT INTO Monthly_Manpower_Cost_Report VALUES
    ('KCH', 'KUCHING', NULL, 'CLK', 1, '01-02-2024', 'M', 'E00001', 'ALI BIN AHMAD', 'CLERK', 100000, 13000, 1750, 114750),
    ('KCH', 'KUCHING', NULL, 'DRV', 1, '01-02-2024', 'M', 'E00002', 'TAN AH KOW', 'DRIVER', 150000, 19500, 2625, 172425),
    ('KCH', 'KUCHING', '', 'CLK', 1, '15-02-2024', 'M', 'EE00001', 'WONG MEI LI', 'CLERK', 200000, 26000, 3500, 229500),
    ('MRI', 'MIRI', NULL, 'CLK', 2, '29-02-2024', 'D', 'E00003', 'KUMAR A/L RAJU', 'CLERK', 60000, 7800, 1040, 68840),
    ('KCH', 'KUCHING', NULL, 'CLK', 1, '15-02-2024', 'M', 'E00001', 'ALI BIN AHMAD', 'CLERK', 50000, 6500, 875, 57375);
)";

// The temporary work table and its totals per level, as the template holds
// them (in place of the company's view of the same name), the amounts in
// whole sen: L1 one Bumiputra payslip; L2 a Chinese, a foreign and an other
// one, each of his own employee.
constexpr const char* kStructureRows = R"(
  DROP VIEW View_Employment_Structure_Payroll_Cost;
  CREATE TABLE Employment_Structure_Payroll_Cost (Employee_No TEXT, Employment_Level TEXT,
    Employment_Level_Description TEXT, Bumiputra REAL, Chinese REAL, Indian REAL, Others REAL, Foreigner REAL,
    Basic_Salary REAL, EPF_Employer REAL, Socso_Employer REAL);
  CREATE VIEW View_Employment_Structure_Payroll_Cost AS
  SELECT Employment_Level, Employment_Level_Description, Bumiputra, Chinese, Indian, Others, Foreigner,
    Bumiputra + Chinese + Indian + Others + Foreigner AS Total, Basic_Salary, EPF_Employer, Socso_Employer
  FROM (SELECT Employment_Level AS Employment_Level, Employment_Level_Description AS Employment_Level_Description,
      COUNT(DISTINCT CASE WHEN Bumiputra = 1 THEN Employee_No END) AS Bumiputra,
      COUNT(DISTINCT CASE WHEN Chinese = 1 THEN Employee_No END) AS Chinese,
      COUNT(DISTINCT CASE WHEN Indian = 1 THEN Employee_No END) AS Indian,
      COUNT(DISTINCT CASE WHEN Others = 1 THEN Employee_No END) AS Others,
      COUNT(DISTINCT CASE WHEN Foreigner = 1 THEN Employee_No END) AS Foreigner,
      SUM(Basic_Salary) AS Basic_Salary, SUM(EPF_Employer) AS EPF_Employer, SUM(Socso_Employer) AS Socso_Employer
    FROM Employment_Structure_Payroll_Cost GROUP BY Employment_Level, Employment_Level_Description);
  INSERT INTO Employment_Structure_Payroll_Cost VALUES
    ('E4', 'L2', 'WORKER', 0, 1, 0, 0, 0, 100000, 13000, 1750),
    ('E1', 'L1', 'MANAGER''S GRADE', 1, 0, 0, 0, 0, 300000, 39000, 4000),
    ('E7', 'L2', 'WORKER', 0, 0, 0, 0, 1, 70000, 9100, 1200),
    ('E6', 'L2', 'WORKER', 0, 0, 0, 1, 0, 50000, 6500, 800);
)";

// Employees with their race, sex, state, grade and levy payslips of
// February 2024: E1 pays the levy twice, E2 once, E3 not; E5 has left.
constexpr const char* kPeople = R"(
  INSERT INTO Race (Race_Code, Description, Category_Code) VALUES
    ('RB', 'MELAYU', 'BUMIPURA'), ('RI', 'IBAN', 'BUMIPURA'), ('RC', 'CHINESE', 'CHINESE');
  INSERT INTO Grade (Grade_Code, Description) VALUES ('G1', 'STAFF'), ('G2', 'WORKER');
  INSERT INTO Employee (Employee_No, Employee_Name, New_IC_No, Sex, Race, State, Grade, Terminate_Date) VALUES
    ('E1', 'ALI BIN AHMAD', '800101-13-5001', 'M', 'RB', '13', 'G1', NULL),
    ('E2', 'SITI BINTI OMAR', '850202-13-5002', 'F', 'RB', '12', 'G2', ''),
    ('E3', 'JAMES ANAK UNDI', '900303-13-5003', 'M', 'RI', '13', 'G2', '-'),
    ('E4', 'LIM MEI LING', '920404-13-5004', 'F', 'RC', '13', 'G2', NULL),
    ('E5', 'TAN AH KOW', '700505-13-5005', 'M', 'RC', '13', 'G2', '2023-01-01'),
    ('E6', 'MARY JOHN', '880606-13-5006', 'F', NULL, '13', 'G2', NULL);
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, BU_Code, Project, Basic, Overtime, OT_Hours,
                       HRDF, HRDF_Base) VALUES
    ('H1', 'E1', 'M', '2024-02-29 00:00:00', 'KCH', 'PJ1', 1000, 150, 10, 10, 1000),
    ('H2', 'E2', 'D', '2024-02-10 00:00:00', 'MRI', 'PJ2', 600, 0, 0, 6, 600),
    ('H3', 'E3', 'M', '2024-02-12 00:00:00', 'KCH', 'PJ1', 800, 80, 5, 0, 800),
    ('H4', 'E1', 'M', '2024-02-05 00:00:00', 'KCH', 'PJ1', 500, NULL, NULL, 5, 500),
    ('H5', 'E1', 'M', '2024-03-01 00:00:00', 'KCH', 'PJ1', 1000, 300, 20, 10, 1000);
  INSERT INTO Bonus_Type (Bonus_Code, Description) VALUES ('B01', '13th Month Bonus'), ('B03', 'CROP Incentive'),
    ('B06', 'Gawai Incentive');
  INSERT INTO Payslip_Detail_Bonus_Pay (ID, PaySlip_No, Employee_No, Bonus_Code, Amount) VALUES
    (1, 'H1', 'E1', 'B03', 200), (2, 'H2', 'E2', 'B06', 100), (3, 'H3', 'E3', 'B01', 500), (4, 'H5', 'E1', 'B03', 50);
)";

const QVariantList kCostParameters{kCompany, "2024-02-01", "2024-02-29", "00000000", "ZZZZZZZZ", "This company only"};
const QVariantList kHrdfParameters{kCompany, "200801012345 (812345-K)", "02-2024", "29 February 2024"};
const QVariantList kStatisticsParameters{kCompany};

struct FileCase {
  const char* file;
  const QVariantList* parameters;
};

const FileCase kFiles[] = {
    {"Monthly Manpower Cost Summary By Business Unit Codes", &kCostParameters},
    {"Monthly Manpower Cost Summary By Position", &kCostParameters},
    {"Monthly Manpower Cost Summary By Employee", &kCostParameters},
    {"Race And Sex Statistics", &kStatisticsParameters},
    {"Pembangunan Sumber Manusia - Contribution", &kHrdfParameters},
    {"Pembangunan Sumber Manusia By State", &kHrdfParameters},
    {"Pembangunan Sumber Manusia By Level", &kHrdfParameters},
    {"Penbangunan_Sumber_Listing", &kHrdfParameters},
};

class CostAndStatisticsFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    winenv::Clock::Fix(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    fixture.Insert(QString::fromLatin1(kCostRows));
    fixture.Insert(QString::fromLatin1(kStructureRows));
    fixture.Insert(QString::fromLatin1(kPeople));
  }

  void TearDown() override { winenv::Clock::Release(); }

  void Check(const QString& file, const report::ReportDocument& document) {
    SCOPED_TRACE(file.toStdString());
    const QString text = fixture.RenderText(document);
    EXPECT_EQ(text.toStdString(), ReportFileFixture::ExpectedText(file + ".txt").toStdString());
    SaveRender(PageImage(fixture.Compute(document)), QStringLiteral(REPORT_RENDER_DIR), file + "-page1.png");
  }

  ReportFileFixture fixture;
};

// The HRDF files print the rows their data step hands: February's payslips
// with a levy (H5 lies in March), the levy and its wages in whole sen.
const QString kHrdfRows = QStringLiteral(
    "SELECT * FROM (SELECT Payslip_No, Employee_No, Employee_Name, New_IC_No, State, Grade, Grade_Description, "
    "BU_Code, amount_sen(HRDF, Employee_No, Payslip_No, 'HRDF') AS HRDF, "
    "amount_sen(HRDF_Base, Employee_No, Payslip_No, 'HRDF_Base') AS HRDF_Base "
    "FROM View_Daily_Payslip_Summary_By_Batch WHERE State<>'03' AND format(Pay_Date,'mm-yyyy') = '02-2024') "
    "AS Levied WHERE HRDF > 0");

TEST_F(CostAndStatisticsFilesTest, EachFileShowsItsGroupsSubtotalsAndGrandTotal) {
  for (const FileCase& c : kFiles) {
    const QString file = QString::fromLatin1(c.file);
    report::ReportDocument document = ReportFileFixture::OpenReport(file + ".rpt", *c.parameters);
    if (c.parameters == &kHrdfParameters) document.SetDataSource(fixture.Company().OpenRecordset(kHrdfRows));
    Check(file, document);
  }
}

// A sen more on every amount of the cost rows and two of employer's EIS
// (the step stages whole sen: half a sen of a payslip is read where it is
// stored): a line's cost is the gross pay, EPF, SOCSO and EIS printed
// beside it, added, on every line and total of each layout; the employer's
// EIS is what the cost holds beyond the others.
TEST_F(CostAndStatisticsFilesTest, EveryCostIsTheFiguresPrintedBesideItAdded) {
  fixture.Insert(QStringLiteral(
      "UPDATE Monthly_Manpower_Cost_Report SET Gross = Gross + 1, EEREPF = EEREPF + 1, "
      "EERSOCSO = EERSOCSO + 1, TotalCost = TotalCost + 5"));
  for (const char* file : {"Monthly Manpower Cost Summary By Business Unit Codes",
                           "Monthly Manpower Cost Summary By Position", "Monthly Manpower Cost Summary By Employee"}) {
    SCOPED_TRACE(file);
    const report::ReportContent content =
        fixture.Compute(ReportFileFixture::OpenReport(QString::fromLatin1(file) + ".rpt", kCostParameters));
    const QStringList faults = printedsums::AcrossFaults(content, 5, {{4, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}}});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
  }
}

// The employment structure prints the temporary totals handed to it, under
// both pay dates asked for.
TEST_F(CostAndStatisticsFilesTest, EmploymentStructurePrintsTheHandedTotalsPerLevel) {
  report::ReportDocument document = ReportFileFixture::OpenReport(
      QStringLiteral("Employment Structure and Payroll Cost.rpt"), {kCompany, "29-Feb-2024", "01-Feb-2024", "Monthly"});
  document.SetDataSource(fixture.Company().OpenNative("SELECT * FROM View_Employment_Structure_Payroll_Cost"));
  Check(QStringLiteral("Employment Structure and Payroll Cost"), document);
}

// The heading names the pay dates asked for; a single day as the day the
// figures stand at.
TEST_F(CostAndStatisticsFilesTest, EmploymentStructureHeadingNamesThePayDatesAsked) {
  const std::pair<const char*, const char*> cases[] = {{"01-Feb-2024", "Pay date 01-Feb-2024 to 29-Feb-2024"},
                                                       {"29-Feb-2024", "As at 29-Feb-2024"}};
  for (const auto& [from, heading] : cases) {
    SCOPED_TRACE(from);
    report::ReportDocument document = ReportFileFixture::OpenReport(
        QStringLiteral("Employment Structure and Payroll Cost.rpt"), {kCompany, "29-Feb-2024", from, "ALL"});
    EXPECT_TRUE(fixture.RenderText(document).contains(QStringLiteral("\"%1\"").arg(QString::fromLatin1(heading))));
  }
}

const QVariantList kAllIncentives{kCompany, "OVERTIME/INCENTIVE REPORT", "2024-02-01", "2024-02-29",
                                  "00000000", "ZZZZZZZZ", "*", "*"};

TEST_F(CostAndStatisticsFilesTest, IncentivePayShowsEachPayslipsOvertimeAndIncentivePerUnitOrProject) {
  for (const char* file : {"Print Incentive Pay", "Print Incentive Pay By Project"}) {
    Check(QString::fromLatin1(file),
          ReportFileFixture::OpenReport(QString::fromLatin1(file) + ".rpt", kAllIncentives));
  }
}

// The heading says what the screen said: the dates as typed there and ALL,
// Daily or Monthly for what the program passes as "*", "D" or "M".
TEST_F(CostAndStatisticsFilesTest, IncentivePayHeadsItsPagesWithWhatTheScreenShowed) {
  struct Heading {
    const char* kind;
    const char* payMode;
    QStringList shown;
  };
  const Heading headings[] = {
      {"*", "*", {"\"01-02-2024\"", "\"29-02-2024\"", "\"ALL\"", "\"ALL\""}},
      {"OT", "M", {"\"OT\"", "\"Monthly\""}},
      {"INC", "D", {"\"INC\"", "\"Daily\""}},
  };
  for (const char* file : {"Print Incentive Pay", "Print Incentive Pay By Project"}) {
    for (const Heading& h : headings) {
      SCOPED_TRACE(std::string(file) + " " + h.kind + " " + h.payMode);
      QVariantList parameters = kAllIncentives;
      parameters[6] = h.kind;
      parameters[7] = h.payMode;
      const QString text =
          report::RenderText(fixture.Compute(ReportFileFixture::OpenReport(QString::fromLatin1(file) + ".rpt", parameters)));
      // The heading's line: 14 mm below the top margin of 12.
      const QString header =
          text.split('\n').filter(QRegularExpression(QStringLiteral("^(text|field) [0-9.]+ 26 "))).join('\n');
      for (const QString& shown : h.shown) EXPECT_TRUE(header.contains(shown)) << header.toStdString();
      EXPECT_FALSE(header.contains(QRegularExpression(QStringLiteral("\"\\*\"|2024-02")))) << header.toStdString();
    }
  }
}

struct IncentiveCase {
  QVariantList parameters;
  QStringList payslips;
};

// One case per screen field that selects. H4 pays neither overtime nor an
// incentive and is never listed; H5 lies in March.
TEST_F(CostAndStatisticsFilesTest, IncentivePaySelectsByDatesEmployeesKindAndPayMode) {
  const auto with = [](int position, const QVariant& value) {
    QVariantList parameters = kAllIncentives;
    parameters[position - 1] = value;
    return parameters;
  };
  const IncentiveCase cases[] = {
      {kAllIncentives, {"H1", "H2", "H3"}},
      {with(3, "2024-02-11"), {"H1", "H3"}},
      {with(4, "2024-02-10"), {"H2"}},
      {with(5, "E2"), {"H2", "H3"}},
      {with(6, "E1"), {"H1"}},
      {with(7, "OT"), {"H1", "H3"}},
      {with(7, "INC"), {"H1", "H2"}},
      {with(8, "D"), {"H2"}},
      {with(8, "M"), {"H1", "H3"}},
  };
  for (const IncentiveCase& c : cases) {
    QStringList values;
    for (const QVariant& value : c.parameters) values << value.toString();
    SCOPED_TRACE(values.join(' ').toStdString());
    const report::ReportContent content =
        fixture.Compute(ReportFileFixture::OpenReport(QStringLiteral("Print Incentive Pay.rpt"), c.parameters));
    QStringList payslips;
    for (const QString& line : report::RenderText(content).split('\n'))
      if (line.contains(QRegularExpression(QStringLiteral("\"H[0-9]\""))))
        payslips << QRegularExpression(QStringLiteral("\"(H[0-9])\"")).match(line).captured(1);
    payslips.sort();
    EXPECT_EQ(payslips, c.payslips);
  }
}

}  // namespace
