#include <gtest/gtest.h>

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

// May 2024, the units KCH and BKI ticked. S001 is paid twice in it, once in
// the unticked MRI (Q3) and once in April (Q4). S002 has only an old IC
// number and Null EIS shares; S003, a foreign worker, only a passport number
// and the employer's SOCSO share, no EIS. S'4 has an apostrophe in its
// number and a payslip with EIS but no SOCSO (Q8), which the screen's list
// leaves out and so do the returns. S10 is paid in May but not ticked.
// The SOCSO lines, by name (wages, employer, employee, total):
//   AHMAD  3,000 + 1,000 = 4,000.00  51.65 + 16.65 = 68.30  14.75 + 4.75 = 19.50  87.80
//   CHONG  2,000.00  34.15  9.75  43.90
//   RAVI   1,800.00  31.65  0.00  31.65
//   TAN    2,500.50  42.85  12.25  55.10
//   totals 10,300.50  176.95  41.50  218.45; 4 members.
// The EIS lines, only of members with EIS (RAVI has none, TAN Null):
//   AHMAD  4,000.00  5.90 + 1.90 = 7.80  7.80  15.60
//   CHONG  2,000.00  3.90  3.90  7.80
//   totals 6,000.00  11.70  11.70  23.40; 2 members.
// Lampiran A side by side (SOCSO, EIS, both): AHMAD 87.80 15.60 103.40,
// CHONG 43.90 7.80 51.70, RAVI 31.65 0.00 31.65, TAN 55.10 0.00 55.10;
// totals 218.45 23.40 241.85.
// The screen passes 5 employees and RM 260.00, more than the lines listed:
// every form's payment block counts and adds its own lines (the SOCSO forms
// 4 members, RM 218.45 of SOCSO; the EIS forms 2, RM 23.40).
constexpr const char* kPayslips = R"(
  INSERT INTO Employee (Employee_No, Employee_Name, SOCSO_Code, New_IC_No, Old_IC_No, Passport_No) VALUES
    ('S001', 'AHMAD BIN ALI', 'A12345678901', '800101-14-5678', NULL, NULL),
    ('S002', 'TAN MEI LING', '850303135555', NULL, 'A1234567', NULL),
    ('S003', 'RAVI A/L MUTHU', 'P9876543', NULL, NULL, 'P9876543'),
    ('S''4', 'CHONG WEI', '900909090909', '900909-09-0909', NULL, NULL),
    ('S10', 'ZAINAB BINTI OMAR', '910101010101', '910101-01-0101', NULL, NULL);
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, SOCSO_Base, EESSOCSO, EERSOCSO, EESSIP, EERSIP)
  VALUES
    ('Q1', 'S001', '2024-05-31 23:59:59', 'KCH', 3000, 14.75, 51.65, 5.90, 5.90),
    ('Q2', 'S001', '2024-05-15 00:00:00', 'BKI', 1000, 4.75, 16.65, 1.90, 1.90),
    ('Q3', 'S001', '2024-05-20 00:00:00', 'MRI', 5000, 25, 87, 10, 10),
    ('Q4', 'S001', '2024-04-30 23:59:59', 'KCH', 999, 99, 99, 9, 9),
    ('Q5', 'S002', '2024-05-31 00:00:00', 'KCH', 2500.5, 12.25, 42.85, NULL, NULL),
    ('Q6', 'S003', '2024-05-31 00:00:00', 'KCH', 1800, 0, 31.65, 0, 0),
    ('Q7', 'S''4', '2024-05-31 00:00:00', 'KCH', 2000, 9.75, 34.15, 3.90, 3.90),
    ('Q8', 'S''4', '2024-05-10 00:00:00', 'KCH', 500, 0, 0, 1, 1),
    ('Q9', 'S10', '2024-05-31 00:00:00', 'KCH', 1500, 7.25, 25.35, 2.90, 2.90);
)";

const QStringList kEmployees = {"S001", "S002", "S003", "S'4"};
const QStringList kUnits = {"KCH", "BKI"};

// The fourteen values the SOCSO screen passes for May 2024.
QVariantList Parameters(const QStringList& employees, const QString& sortBy) {
  return {"05-2024",       employees,        "SYARIKAT CONTOH SDN BHD", "12 JALAN AMPANG, KUALA LUMPUR",
          "LIM AH KOW",    "700707-07-7070", "FINANCE MANAGER",         "E1300012345P",
          "5",             "260.00",         "CHQ 004512",              "200801012345 (812345-K)",
          sortBy,          kUnits};
}

const char* const kFiles[] = {"Monthly SOCSO Return.rpt", "Monthly SOCSO Return Without Revemue.rpt", "SIP.rpt",
                              "SIP Without Revemue.rpt", "Lampiran A.rpt"};

class SocsoReturnReportsTest : public testing::Test {
 protected:
  void SetUp() override { fixture.Insert(QString::fromLatin1(kPayslips)); }

  static report::ReportDocument Open(const QString& file, const QVariantList& parameters) {
    return ReportFileFixture::OpenReport(file, parameters);
  }

  ReportFileFixture fixture;
};

// Each form against its page worked out by hand; "Employee No." orders the
// lines by number (S'4's apostrophe sorts before the digits), any other
// text keeps them by name.
TEST_F(SocsoReturnReportsTest, EachFormListsTheTickedEmployeesOfTheMonth) {
  struct FormCase {
    const char* file;
    const char* sortBy;
    const char* expected;
  };
  const FormCase cases[] = {
      {"Monthly SOCSO Return.rpt", "Employee Name", "Monthly SOCSO Return.txt"},
      {"Monthly SOCSO Return.rpt", "Employee No.", "Monthly SOCSO Return by Employee No.txt"},
      {"Monthly SOCSO Return.rpt", "Employee No", "Monthly SOCSO Return.txt"},
      {"Monthly SOCSO Return Without Revemue.rpt", "Employee Name", "Monthly SOCSO Return Without Revemue.txt"},
      {"SIP.rpt", "Employee Name", "SIP.txt"},
      {"SIP Without Revemue.rpt", "Employee Name", "SIP Without Revemue.txt"},
      {"Lampiran A.rpt", "Employee Name", "Lampiran A.txt"},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " / " + c.sortBy);
    const report::ReportDocument document =
        Open(QString::fromLatin1(c.file), Parameters(kEmployees, QString::fromLatin1(c.sortBy)));
    EXPECT_EQ(fixture.RenderText(document).toStdString(),
              ReportFileFixture::ExpectedText(QString::fromLatin1(c.expected)).toStdString());
  }
}

// The PDF as filed: the employer with its SOCSO code and registration, the
// month, a member line, the totals, the payment and the signatory on one
// page; the first page of each form is drawn for the eye.
TEST_F(SocsoReturnReportsTest, ThePdfCarriesTheEmployerTheLinesTheTotalsAndTheSignatory) {
  struct PdfCase {
    const char* file;
    const char* line;     // AHMAD's line
    const char* totals;   // the totals lines, read a line at a time: every second total stands a line lower
    const char* payment;  // the payment block's amount
  };
  const PdfCase cases[] = {
      {"Monthly SOCSO Return.rpt", R"(1\s+A12345678901\s+800101-14-5678\s+AHMAD BIN ALI\s+4,000\.00\s+68\.30\s+19\.50\s+87\.80)",
       R"(Total \(members: 4\)\s+10,300\.50\s+41\.50\s+176\.95\s+218\.45)", R"(Total contribution\s+: RM\s+218\.45)"},
      {"Monthly SOCSO Return Without Revemue.rpt", R"(1\s+A12345678901\s+800101-14-5678\s+AHMAD BIN ALI\s+68\.30\s+19\.50\s+87\.80)",
       R"(Total \(members: 4\)\s+176\.95\s+218\.45\s+41\.50)", R"(Total contribution\s+: RM\s+218\.45)"},
      {"SIP.rpt", R"(1\s+A12345678901\s+800101-14-5678\s+AHMAD BIN ALI\s+4,000\.00\s+7\.80\s+7\.80\s+15\.60)",
       R"(Total \(members: 2\)\s+6,000\.00\s+11\.70\s+11\.70\s+23\.40)", R"(Total contribution\s+: RM\s+23\.40)"},
      {"SIP Without Revemue.rpt", R"(1\s+A12345678901\s+800101-14-5678\s+AHMAD BIN ALI\s+7\.80\s+7\.80\s+15\.60)",
       R"(Total \(members: 2\)\s+11\.70\s+23\.40\s+11\.70)", R"(Total contribution\s+: RM\s+23\.40)"},
      {"Lampiran A.rpt", R"(1\s+A12345678901\s+800101-14-5678\s+AHMAD BIN ALI\s+87\.80\s+15\.60\s+103\.40)",
       R"(Total \(members: 4\)\s+218\.45\s+241\.85\s+23\.40)", R"(SOCSO contribution\s+: RM\s+218\.45)"},
  };
  TempFolder folder;
  for (const PdfCase& c : cases) {
    SCOPED_TRACE(c.file);
    const report::ReportContent content =
        fixture.Compute(Open(QString::fromLatin1(c.file), Parameters(kEmployees, "Employee Name")));
    const QString path = folder.File(QStringLiteral("return.pdf"));
    report::RenderPdf(content, path);
    const QStringList pages = PdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages.first();
    for (const char* pattern :
         {R"(Employer\s+SYARIKAT CONTOH SDN BHD)", R"(Employer SOCSO code\s+E1300012345P)",
          R"(Registration No\.\s+200801012345 \(812345-K\))", R"(Month\s+05-2024)", c.line, c.totals, c.payment,
          R"(Cheque No\.\s+: CHQ 004512)", R"(Name\s+: LIM AH KOW)", R"(Company stamp)"}) {
      EXPECT_TRUE(page.contains(QRegularExpression(QString::fromLatin1(pattern)))) << pattern << "\n"
                                                                                   << page.toStdString();
    }
    SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR),
               QString::fromLatin1(c.file).chopped(4) + QStringLiteral("-page1.png"));
  }
}

// Sixty members fill more than a page: the next page carries the employer
// and the headings again, the lines go on numbered, and the totals and the
// signatory follow the last line.
TEST_F(SocsoReturnReportsTest, ALongReturnRepeatsTheEmployerAndHeadingsOnEachPage) {
  fixture.Insert(QStringLiteral(R"(
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60)
    INSERT INTO Employee (Employee_No, Employee_Name, SOCSO_Code, New_IC_No)
      SELECT printf('M%02d', i), printf('MEMBER %02d', i), printf('9001011300%02d', i), printf('900101-13-%04d', i)
      FROM n;
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60)
    INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, SOCSO_Base, EESSOCSO, EERSOCSO, EESSIP, EERSIP)
      SELECT printf('R%02d', i), printf('M%02d', i), '2024-05-31 00:00:00', 'KCH', 1000, 4.75, 16.65, 1.9, 1.9 FROM n;
  )"));
  QStringList members;
  for (int i = 1; i <= 60; ++i) members << QString("M%1").arg(i, 2, 10, QLatin1Char('0'));
  TempFolder folder;
  const QString path = folder.File(QStringLiteral("return.pdf"));
  report::RenderPdf(
      fixture.Compute(Open(QStringLiteral("Monthly SOCSO Return.rpt"), Parameters(members, "Employee No."))), path);
  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), 2);
  // 60 lines of 1,000.00 wages, 16.65 + 4.75 = 21.40 each.
  for (const char* pattern : {R"(Employer SOCSO code\s+E1300012345P)", R"(IC / Passport No\.)", R"(Page\s+2 of 2)",
                              R"(Total \(members: 60\)\s+60,000\.00\s+285\.00\s+999\.00\s+1,284\.00)",
                              R"(Name\s+: LIM AH KOW)"}) {
    EXPECT_TRUE(pages[1].contains(QRegularExpression(QString::fromLatin1(pattern)))) << pattern << "\n"
                                                                                     << pages[1].toStdString();
  }
  EXPECT_TRUE(pages[0].contains(QRegularExpression(QStringLiteral(R"(\b1\s+900101130001\s)"))));
}

// The month, the employees and the units are tested by the database: the
// month as a range of pay dates and the two lists as IN lists, whatever the
// numbers hold (apostrophes, backslashes, quotes).
TEST_F(SocsoReturnReportsTest, TheSelectionRunsInTheQueryWithTheNumbersAsValues) {
  QStringList many = kEmployees;
  for (int i = 0; i < 300; ++i) many << QString("X%1 \\ \" ' ) OR 1=1 --").arg(i);
  for (const char* file : kFiles) {
    SCOPED_TRACE(file);
    report::ReportDocument document = ReportFileFixture::OpenReport(QString::fromLatin1(file));
    document.ParameterFields(1).SetValue(QStringLiteral("05-2024"));
    ReportFileFixture::SetParameter(document.ParameterFields(2), many);
    ReportFileFixture::SetParameter(document.ParameterFields(document.ParameterCount()), kUnits);
    const report::DocumentDefinitions definitions(document);
    const std::optional<QString> condition =
        report::formula::JetCondition(*report::formula::Parse(document.RecordSelectionFormula()), definitions);
    ASSERT_TRUE(condition);
    const QString translated = fixture.Company().Translate("SELECT * FROM Payslip WHERE " + *condition);
    EXPECT_TRUE(translated.contains("'2024-05-01'")) << translated.toStdString();
    EXPECT_EQ(translated.count(" IN ("), 2) << translated.toStdString();
  }
  const report::ReportDocument document =
      Open(QStringLiteral("Monthly SOCSO Return.rpt"), Parameters(many, "Employee Name"));
  EXPECT_EQ(fixture.RenderText(document).toStdString(),
            ReportFileFixture::ExpectedText(QStringLiteral("Monthly SOCSO Return.txt")).toStdString());
}

}  // namespace
