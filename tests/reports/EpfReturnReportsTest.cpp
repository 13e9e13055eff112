#include <gtest/gtest.h>

#include <QRectF>
#include <QRegularExpression>
#include <vector>

#include "PageImage.h"
#include "PdfText.h"
#include "ReportFileFixture.h"
#include "platform/report/engine/DataRows.h"
#include "platform/report/engine/PageRenderer.h"
#include "platform/report/formula/JetCondition.h"
#include "platform/report/formula/Parser.h"

namespace {

// May 2024, the units KCH and BKI ticked. E001 is paid twice in it with EPF
// and once without (P3, which adds no wages), and once in the unticked MRI
// (PA); P0 and P8 lie in other months, P7 in June. E10 is not ticked, though
// its number begins E107's; E003 is ticked but has no EPF in May. E002 has
// only an old IC number, and E'5 an apostrophe in its number.
// The lines, by name, and their totals:
//   AHMAD   wages 3,000 + 1,000 = 4,000.00  employer 390 + 130 = 520.00
//           employee 330 + 110 = 440.00      total 960.00
//   CHONG   2,000.00  260.00  220.00  480.00
//   RAVI    1,800.00  234.00  198.00  432.00
//   TAN     2,500.50  325.00  275.00  600.00
//   totals  4,000 + 2,000 + 1,800 + 2,500.50 = 10,300.50; 520 + 260 + 234 + 325 = 1,339.00;
//           440 + 220 + 198 + 275 = 1,133.00; 960 + 480 + 432 + 600 = 2,472.00; 4 members.
// The screen passes 5 employees and RM 2,760.00 (E003, ticked, has no line):
// the payment block counts and adds the lines listed (4, RM 2,472.00), as
// Borang BBCD does.
constexpr const char* kPayslips = R"(
  INSERT INTO Employee (Employee_No, Employee_Name, EPF_Code, New_IC_No, IC_No) VALUES
    ('E001', 'AHMAD BIN ALI', '12345678', '800101-14-5678', '800101145678'),
    ('E002', 'TAN MEI LING', '23456789', NULL, 'A1234567'),
    ('E107', 'RAVI A/L MUTHU', '87654321', '850505-10-1234', NULL),
    ('E''5', 'CHONG WEI', '34567890', '900909-09-0909', NULL),
    ('E10', 'ZAINAB BINTI OMAR', '45678901', '910101-01-0101', NULL),
    ('E003', 'DEVI A/P RAJU', '56789012', '920202-02-0202', NULL);
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, EPF_Base, EESEPF, EEREPF) VALUES
    ('P0', 'E001', '2024-04-30 23:59:59', 'KCH', 999, 999, 999),
    ('P1', 'E001', '2024-05-31 23:59:59', 'KCH', 3000, 330, 390),
    ('P2', 'E001', '2024-05-15 00:00:00', 'BKI', 1000, 110, 130),
    ('P3', 'E001', '2024-05-20 00:00:00', 'KCH', 500, 0, 0),
    ('PA', 'E001', '2024-05-20 00:00:00', 'MRI', 5000, 550, 650),
    ('P4', 'E002', '2024-05-31 00:00:00', 'KCH', 2500.5, 275, 325),
    ('P5', 'E107', '2024-05-01 00:00:00', 'KCH', 1800, 198, 234),
    ('P6', 'E10', '2024-05-31 00:00:00', 'KCH', 1500, 165, 195),
    ('P7', 'E003', '2024-06-01 00:00:00', 'KCH', 1200, 132, 156),
    ('P8', 'E002', '2023-05-31 00:00:00', 'KCH', 999, 999, 999),
    ('P9', 'E''5', '2024-05-31 00:00:00', 'KCH', 2000, 220, 260);
)";

const QStringList kEmployees = {"E001", "E002", "E107", "E'5", "E003"};
const QStringList kUnits = {"KCH", "BKI"};

// The return's fourteen values for May 2024, with the employees and the sort.
QVariantList ReturnParameters(const QStringList& employees, const QString& sortBy) {
  return {"05-2024",    employees,         "SYARIKAT CONTOH SDN BHD", "12 JALAN AMPANG, KUALA LUMPUR",
          "LIM AH KOW", "700707-07-7070",  "FINANCE MANAGER",         "5",
          "2,760.00",   "CHQ 004512",      "E-9988776",               "03-2161 0000",
          sortBy,       kUnits};
}

class EpfReturnReportsTest : public testing::Test {
 protected:
  void SetUp() override { fixture.Insert(QString::fromLatin1(kPayslips)); }

  // Texts, and lists for the list parameters.
  static report::ReportDocument Open(const QString& file, const QVariantList& parameters) {
    return ReportFileFixture::OpenReport(file, parameters);
  }

  ReportFileFixture fixture;
};

TEST_F(EpfReturnReportsTest, TheReturnListsTheTickedEmployeesContributionsOfTheMonth) {
  const report::ReportDocument document =
      Open(QStringLiteral("Monthly EPF Return.rpt"), ReturnParameters(kEmployees, "Employee Name"));
  EXPECT_EQ(fixture.RenderText(document).toStdString(),
            ReportFileFixture::ExpectedText(QStringLiteral("Monthly EPF Return.txt")).toStdString());
}

// "Employee No." orders the lines by number (E'5's apostrophe sorts before the
// digits); any other text, like no value, keeps them by name.
TEST_F(EpfReturnReportsTest, TheReturnGoesByNumberOnlyWhenSortByAsksForIt) {
  struct SortCase {
    const char* sortBy;
    const char* expected;
  };
  const SortCase cases[] = {
      {"Employee No.", "Monthly EPF Return by Employee No.txt"},
      {"EMPLOYEE NO.", "Monthly EPF Return by Employee No.txt"},
      {"Employee No", "Monthly EPF Return.txt"},
  };
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.sortBy);
    const report::ReportDocument document =
        Open(QStringLiteral("Monthly EPF Return.rpt"), ReturnParameters(kEmployees, QString::fromLatin1(c.sortBy)));
    EXPECT_EQ(fixture.RenderText(document).toStdString(),
              ReportFileFixture::ExpectedText(QString::fromLatin1(c.expected)).toStdString());
  }
}

// Borang BBCD's twelve values for May 2024.
QVariantList BbcdParameters(const QStringList& employees) {
  return {"05-2024",        employees,         "SYARIKAT CONTOH SDN BHD", "12 JALAN AMPANG, KUALA LUMPUR", "LIM AH KOW",
          "700707-07-7070", "FINANCE MANAGER", "E-9988776",               "CHQ 004512",                    "03-2161 0000",
          "E-9988776",      kUnits};
}

TEST_F(EpfReturnReportsTest, BorangBbcdListsTheSameEmployeesAndCountsThemItself) {
  const report::ReportDocument document = Open(QStringLiteral("Borang BBCD.rpt"), BbcdParameters(kEmployees));
  EXPECT_EQ(fixture.RenderText(document).toStdString(),
            ReportFileFixture::ExpectedText(QStringLiteral("Borang BBCD.txt")).toStdString());
}

// The PDF as filed: the employer and the month, the member lines and their
// totals, the payment and the signatory, all on one page; the first page is
// drawn for the eye.
TEST_F(EpfReturnReportsTest, ThePdfCarriesTheEmployerTheLinesTheTotalsAndTheSignatory) {
  struct PdfCase {
    const char* file;
    QVariantList parameters;
    const char* payment;  // a pattern of the payment block
  };
  const PdfCase cases[] = {
      {"Monthly EPF Return.rpt", ReturnParameters(kEmployees, "Employee Name"), R"(Total contribution\s+: RM\s+2,472\.00)"},
      {"Borang BBCD.rpt", BbcdParameters(kEmployees), R"(Total contribution\s+: RM\s+2,472\.00)"},
  };
  TempFolder folder;
  for (const PdfCase& c : cases) {
    SCOPED_TRACE(c.file);
    const report::ReportContent content = fixture.Compute(Open(QString::fromLatin1(c.file), c.parameters));
    const QString path = folder.File(QStringLiteral("return.pdf"));
    report::RenderPdf(content, path);
    const QStringList pages = PdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages.first();
    for (const char* pattern :
         {R"(Employer\s+SYARIKAT CONTOH SDN BHD)", R"(Employer EPF No\.\s+E-9988776)", R"(Month\s+05-2024)",
          R"(1\s+12345678\s+800101-14-5678\s+AHMAD BIN ALI\s+4,000\.00\s+520\.00\s+440\.00\s+960\.00)",
          // The totals read a line at a time: the employer's share and the
          // contribution stand a line lower than the wages and the employee's.
          R"(Total \(members: 4\)\s+10,300\.50\s+1,133\.00\s+1,339\.00\s+2,472\.00)", c.payment,
          R"(Name\s+: LIM AH KOW)"}) {
      EXPECT_TRUE(page.contains(QRegularExpression(QString::fromLatin1(pattern)))) << pattern << "\n" << page.toStdString();
    }
    SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR),
               QString::fromLatin1(c.file).chopped(4) + QStringLiteral("-page1.png"));
  }
}

// A name longer than its column wraps within it, and the member's line grows
// so that the next line starts below the name's last line instead of over it.
TEST_F(EpfReturnReportsTest, ALongNameWrapsAndPushesTheNextLineDown) {
  fixture.Insert(QStringLiteral(
      "UPDATE Employee SET Employee_Name = 'AHMAD BIN ALI BIN ABDULLAH BIN MOHAMAD ZAINAL ABIDIN BIN HAJI "
      "ABDUL RAHMAN' WHERE Employee_No = 'E001'"));
  const report::ReportContent content =
      fixture.Compute(Open(QStringLiteral("Monthly EPF Return.rpt"), ReturnParameters(kEmployees, "Employee Name")));
  ASSERT_TRUE(content.layout);
  std::vector<QRectF> names;  // the name of each member line, in print order
  double nextTop = 0;         // where the line after the long name starts
  for (const report::LayoutItem& item : content.layout->pages.front().items) {
    if (item.band != report::BandKind::Detail) continue;
    if (item.text.startsWith(QStringLiteral("AHMAD")) || item.text == QStringLiteral("CHONG WEI")) names.push_back(item.rect);
    if (item.text == QStringLiteral("2") && nextTop == 0) nextTop = item.rect.top();
  }
  ASSERT_EQ(names.size(), 2);
  EXPECT_GT(names[0].height(), 5) << "the long name takes more than one line";
  EXPECT_GE(nextTop, names[0].bottom());
  EXPECT_DOUBLE_EQ(names[1].top(), nextTop);
}

// Sixty members fill more than a page: the next page carries the employer,
// the month and the column headings again, the lines go on numbered, and the
// totals and the signatory follow the last line.
TEST_F(EpfReturnReportsTest, ALongReturnRepeatsTheEmployerAndHeadingsOnEachPage) {
  fixture.Insert(QStringLiteral(R"(
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60)
    INSERT INTO Employee (Employee_No, Employee_Name, EPF_Code, New_IC_No)
      SELECT printf('M%02d', i), printf('MEMBER %02d', i), printf('9%07d', i), printf('900101-13-%04d', i) FROM n;
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60)
    INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, EPF_Base, EESEPF, EEREPF)
      SELECT printf('Q%02d', i), printf('M%02d', i), '2024-05-31 00:00:00', 'KCH', 1000, 110, 130 FROM n;
  )"));
  QStringList members;
  for (int i = 1; i <= 60; ++i) members << QString("M%1").arg(i, 2, 10, QLatin1Char('0'));
  TempFolder folder;
  const QString path = folder.File(QStringLiteral("return.pdf"));
  report::RenderPdf(fixture.Compute(Open(QStringLiteral("Monthly EPF Return.rpt"), ReturnParameters(members, "Employee No."))),
                    path);
  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), 2);
  // 60 lines of 1,000.00 wages and 130.00 + 110.00 = 240.00 each.
  for (const char* pattern : {R"(Employer\s+SYARIKAT CONTOH SDN BHD)", R"(Member No\.)", R"(Page\s+2 of 2)",
                              R"(\b47\s+90000047\s+900101-13-0047\s+MEMBER 47\s+1,000\.00)",
                              R"(Total \(members: 60\)\s+60,000\.00\s+6,600\.00\s+7,800\.00\s+14,400\.00)",
                              R"(Name\s+: LIM AH KOW)"}) {
    EXPECT_TRUE(pages[1].contains(QRegularExpression(QString::fromLatin1(pattern)))) << pattern << "\n" << pages[1].toStdString();
  }
  EXPECT_TRUE(pages[0].contains(QRegularExpression(QStringLiteral(R"(\b46\s+90000046\s)"))));
  EXPECT_FALSE(pages[0].contains(QStringLiteral("MEMBER 47")));
}

// Thousands of ticked employees go to the database as one text it reads as
// a table: the lines are the same, whatever the numbers hold. A ticked
// number holding a NUL character (no employee's) prints nobody, few or
// many ticked: not E10, unticked, whose number is the part before it.
TEST_F(EpfReturnReportsTest, AReturnOfManyTickedEmployeesListsTheSameLines) {
  for (const int others : {0, 500}) {
    SCOPED_TRACE(others);
    QStringList many = kEmployees;
    many << QString("E10") + QChar(0) + "X";
    for (int i = 0; i < others; ++i) many << QString("X%1 \\ \" ' \u00e9").arg(i);
    const report::ReportDocument document =
        Open(QStringLiteral("Monthly EPF Return.rpt"), ReturnParameters(many, "Employee Name"));
    EXPECT_EQ(fixture.RenderText(document).toStdString(),
              ReportFileFixture::ExpectedText(QStringLiteral("Monthly EPF Return.txt")).toStdString());
  }
}

// The month, the employees and the units are tested by the database, not
// row by row over every month of every employee: the month as a range of pay
// dates and the lists as IN lists.
TEST_F(EpfReturnReportsTest, BothSelectionsRunInTheQuery) {
  for (const char* file : {"Monthly EPF Return.rpt", "Borang BBCD.rpt"}) {
    report::ReportDocument document = ReportFileFixture::OpenReport(QString::fromLatin1(file));
    document.ParameterFields(1).SetValue(QStringLiteral("05-2024"));
    ReportFileFixture::SetParameter(document.ParameterFields(2), kEmployees);
    ReportFileFixture::SetParameter(document.ParameterFields(document.ParameterCount()), kUnits);
    const report::DocumentDefinitions definitions(document);
    const std::optional<QString> condition =
        report::formula::JetCondition(*report::formula::Parse(document.RecordSelectionFormula()), definitions);
    ASSERT_TRUE(condition) << file;
    const QString translated = fixture.Company().Translate("SELECT * FROM Payslip WHERE " + *condition);
    EXPECT_TRUE(translated.contains("'2024-05-01'")) << translated.toStdString();
    EXPECT_FALSE(translated.contains("InStr", Qt::CaseInsensitive)) << translated.toStdString();
    EXPECT_EQ(translated.count(" IN ("), 2) << translated.toStdString();
  }
}

}  // namespace
