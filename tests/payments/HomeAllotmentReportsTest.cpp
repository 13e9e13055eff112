/*
 * Renders the three home allotment report files against one stored batch and checks what they
 * print. SetUp fixes the clock and stores the batch through the fixture; Open then loads a report
 * with its five header values and swaps in the data step's query, so every render reads the same
 * rows with amounts in whole sen. The first test compares each report's text with an expected
 * file. Two tests check the tracking report's bank grouping on batches of their own, and the last
 * renders each report to a one-page PDF and saves an image of that page.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "PageImage.h"
#include "PdfText.h"
#include "ReportFileFixture.h"
#include "platform/report/engine/PageRenderer.h"
#include "platform/winenv/Clock.h"

namespace {

// One batch, HA/2025/06, and a line of another batch. E001 pays into his own
// Maybank account; E003 banks with Maybank and sends two payments to his
// wife, whose name runs past a column; E002 banks with Public Bank, and his
// negative line takes back an amount paid twice. E004 is not ticked.
constexpr const char* kBatch = R"(
  INSERT INTO Bank (Bank_Code, Description, Online_Bank_Code) VALUES
    ('MBB', 'MALAYAN BANKING BERHAD', 'MBBEMYKL'), ('PBB', 'PUBLIC BANK BERHAD', 'PBBEMYKL');
  INSERT INTO Employee (Employee_No, Employee_Name, Bank) VALUES
    ('E001', 'AHMAD BIN ALI', 'MBB'), ('E002', 'TAN MEI LING', 'PBB'),
    ('E003', 'MUHAMMAD HAFIZ BIN ABDULLAH', 'MBB'), ('E004', 'RAJESH A/L KUMAR', 'MBB');
  INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Employee_No, Amount, Ac_Holder, Ac_Holder_Old_IC,
                              Ac_Holder_New_IC, Ac_No) VALUES
    (1, 'HA/2025/06', '10-06-2025', 'E001', 500, 'AHMAD BIN ALI', '', '800101-14-5678', '1122-3344-5566'),
    (2, 'HA/2025/06', '10-06-2025', 'E003', 1234.56, 'SITI NURHALIZA BINTI TARUDDIN AL-HAJJAH ZAINAL', 'A1234567',
     '850505-13-5050', '5566778899'),
    (3, 'HA/2025/06', '10-06-2025', 'E002', 300, 'TAN AH KOW', '', '600606-06-6060', '3012345678'),
    (4, 'HA/2025/06', '10-06-2025', 'E003', 200, 'SITI NURHALIZA BINTI TARUDDIN AL-HAJJAH ZAINAL', 'A1234567',
     '850505-13-5050', '5566778899'),
    (5, 'HA/2025/06', '10-06-2025', 'E002', -150, 'TAN AH KOW', '', '600606-06-6060', '3012345678'),
    (6, 'HA/2025/06', '10-06-2025', 'E004', 999, 'RAJESH A/L KUMAR', '', '', '7788990011'),
    (1, 'HA/2025/05', '10-05-2025', 'E001', 777, 'AHMAD BIN ALI', '', '', '1122-3344-5566');
)";

// The query the home allotment data step sets for the batch and its ticked
// lines, those of E001, E002 and E003 (stored first, their keys 1 to 5),
// with the closing piece of each report: the amounts in whole sen.
QString StepQuery(const char* closing) {
  return QStringLiteral(
             "SELECT Employee.Employee_Name AS Employee_Name, Home_Allotment.Ac_No AS Bank_Account_No, "
             "Home_Allotment.Ac_Holder AS Bank_Account_Name_Holder, amount_sen(Home_Allotment.Amount, "
             "Home_Allotment.Employee_No, Null, 'Home_Allotment.Amount') AS Amount, "
             "Home_Allotment.Reference_No AS Reference_No, Home_Allotment.Employee_No AS Employee_No, "
             "Home_Allotment.Ac_Holder_Old_IC AS Ac_Holder_Old_IC, Home_Allotment.Ac_Holder_New_IC AS "
             "Ac_Holder_New_IC, Bank.Description AS Description "
             "FROM (Home_Allotment LEFT JOIN Employee ON Employee.Employee_No = Home_Allotment.Employee_No) "
             "LEFT JOIN Bank ON Employee.Bank = Bank.Bank_Code "
             "WHERE Home_Allotment.Reference_No = 'HA/2025/06' AND Home_Allotment.rowid IN (1,2,3,4,5") +
         QString::fromLatin1(closing);
}

// Holds one report under test: its file, the text appended after the rowid list, its expected text
// file, and a pattern for the total line in its PDF.
struct ReportCase {
  const char* file;
  const char* closing;
  const char* expected;
  const char* totalLine;
};

// The totals follow from the ticked lines. Maybank is E001's 500 plus E003's 1,234.56 and 200,
// which is 1,934.56. The others are E002's 300 and -150, which is 150.00, and the filter there
// also keeps lines with no bank through IS NULL. The tracking report takes all five lines,
// 2,084.56. Each totalLine is a regular expression, so " +" matches one or more spaces.
const ReportCase kReports[] = {
    {"Home Allotment.rpt",
     " ) AND (Bank.Description IN ('MALAYAN BANKING BERHAD'))",
     "Home Allotment.txt",
     "Total +1,934.56"},
    {"Home Allotment Report(All).rpt",
     " ) AND (Bank.Description IS NULL OR NOT (Bank.Description IN ('MALAYAN BANKING BERHAD')))",
     "Home Allotment Report(All).txt", "Total +150.00"},
    {"Home Allotment Activities Tracking Report.rpt", " )", "Home Allotment Activities Tracking Report.txt",
     "Batch total +2,084.56"},
};

class HomeAllotmentReportsTest : public testing::Test {
 protected:
  void SetUp() override {
    // Fixes the clock so any date or time a report prints matches the expected text on every run.
    winenv::Clock::Fix(QDateTime(QDate(2025, 6, 12), QTime(16, 45, 0)));
    fixture.Insert(QString::fromLatin1(kBatch));
  }
  void TearDown() override { winenv::Clock::Release(); }

  static report::ReportDocument Open(const ReportCase& c) {
    // The same five values are given to every report, so the header text is the same in each
    // expected file.
    report::ReportDocument document = ReportFileFixture::OpenReport(
        QString::fromLatin1(c.file), {QStringLiteral("SYARIKAT CONTOH SDN BHD"), QStringLiteral("FINANCE MANAGER"),
                                      QStringLiteral("LIM AH KOW"), QStringLiteral("10-06-2025"),
                                      QStringLiteral("HA/2025/06")});
    // Replaces the query stored in the report file, so the rows come from the batch inserted in
    // SetUp.
    document.SetSQLQueryString(StepQuery(c.closing));
    return document;
  }

  ReportFileFixture fixture;
  TempFolder folder;
};

TEST_F(HomeAllotmentReportsTest, ListsTheTickedEmployeesLinesOfTheBatchByBankWithTotalAndSignOff) {
  for (const ReportCase& c : kReports) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(fixture.RenderText(Open(c)).toStdString(),
              ReportFileFixture::ExpectedText(QString::fromLatin1(c.expected)).toStdString());
  }
}

// A line whose employee has no bank, and one whose bank code names no bank,
// stand under "(no bank)" in the tracking report, not under an empty name.
TEST_F(HomeAllotmentReportsTest, TheTrackingReportNamesLinesWithoutABank) {
  // E005 has no bank and E006's code 'XYZ' matches no Bank row, so the join leaves Description
  // NULL for both. E001's line is a control that must still group under Maybank.
  fixture.Insert(R"(
    INSERT INTO Employee (Employee_No, Employee_Name, Bank) VALUES ('E005', 'SITI AMINAH', NULL),
                                                                  ('E006', 'WONG KAH LOK', 'XYZ');
    INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Employee_No, Amount, Ac_Holder, Ac_No) VALUES
      (1, 'HA/2025/07', '10-07-2025', 'E005', 100, 'SITI AMINAH', '123'),
      (2, 'HA/2025/07', '10-07-2025', 'E006', 50, 'WONG KAH LOK', '456'),
      (3, 'HA/2025/07', '10-07-2025', 'E001', 25, 'AHMAD BIN ALI', '789');
  )");
  report::ReportDocument document = Open(kReports[2]);
  // Reads the view with no rowid filter, so all three lines of HA/2025/07 are printed.
  document.SetSQLQueryString(
      "SELECT Employee_Name, Bank_Account_No, Bank_Account_Name_Holder, amount_sen(Amount, Employee_No, Null, "
      "'Home_Allotment.Amount') AS Amount, Reference_No, Employee_No, Ac_Holder_Old_IC, Ac_Holder_New_IC, "
      "Description FROM View_Home_Allotment WHERE Reference_No = 'HA/2025/07'");
  const QString text = fixture.RenderText(document);
  EXPECT_TRUE(text.contains(R"x("Bank: (no bank)" bold)x")) << text.toStdString();
  EXPECT_TRUE(text.contains(R"x("Total for (no bank)" bold right)x")) << text.toStdString();
  EXPECT_TRUE(text.contains(R"x("Bank: MALAYAN BANKING BERHAD" bold)x")) << text.toStdString();
  // "Bank: " followed directly by the closing quote only matches an empty bank name. A named
  // heading such as "Bank: MALAYAN..." does not match it.
  EXPECT_FALSE(text.contains(R"x("Bank: " bold)x")) << text.toStdString();
  EXPECT_FALSE(text.contains(R"x("Total for " bold right)x")) << text.toStdString();
}

// A bank whose lines run on to another page is named again at the top of
// it: a batch of 60 Maybank lines fills more than a page.
TEST_F(HomeAllotmentReportsTest, TheTrackingReportNamesTheBankAgainOnEveryPageItsLinesRunOnTo) {
  QString lines;
  // Builds one VALUES list of 60 rows of 10.00 each. The first .arg fills %1 with the separator,
  // empty before the first row, and the second fills %2 with the ID.
  for (int id = 1; id <= 60; ++id)
    lines += QStringLiteral("%1(%2, 'HA/2025/08', '10-08-2025', 'E001', 10, 'AHMAD BIN ALI', '1122')")
                 .arg(id == 1 ? "" : ", ")
                 .arg(id);
  fixture.Insert("INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Employee_No, Amount, Ac_Holder, Ac_No) "
                 "VALUES " + lines);
  report::ReportDocument document = Open(kReports[2]);
  document.SetSQLQueryString(
      "SELECT Employee_Name, Bank_Account_No, Bank_Account_Name_Holder, amount_sen(Amount, Employee_No, Null, "
      "'Home_Allotment.Amount') AS Amount, Reference_No, Employee_No, Ac_Holder_Old_IC, Ac_Holder_New_IC, "
      "Description FROM View_Home_Allotment WHERE Reference_No = 'HA/2025/08'");
  const QString path = folder.File(QStringLiteral("tracking.pdf"));
  report::RenderPdf(fixture.Compute(document), path);
  const QStringList pages = PdfPages(path);
  // With at least two pages, the check below must cross a page break to pass.
  ASSERT_GE(pages.size(), 2);
  // PdfPages gives the text of each page, so every page, not just the first, must carry the bank
  // heading.
  for (const QString& page : pages) EXPECT_TRUE(page.contains("Bank: MALAYAN BANKING BERHAD")) << page.toStdString();
}

// Each batch is small enough for one page, so the total and the reference must both show on that
// page.
TEST_F(HomeAllotmentReportsTest, PdfShowsTheTotalAndTheFirstPageIsDrawn) {
  for (const ReportCase& c : kReports) {
    SCOPED_TRACE(c.file);
    const report::ReportContent content = fixture.Compute(Open(c));
    // The same file is overwritten for each report, since it is only read back before the next
    // iteration.
    const QString path = folder.File(QStringLiteral("allotment.pdf"));
    report::RenderPdf(content, path);
    const QStringList pages = PdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages.first().contains(QRegularExpression(QString::fromLatin1(c.totalLine))))
        << pages.first().toStdString();
    EXPECT_TRUE(pages.first().contains(QStringLiteral("HA/2025/06")));
    // Dropping ".rpt" names the image after the report, for example "Home Allotment-page1.png".
    SaveRender(PageImage(content), QStringLiteral(PAYMENT_RENDER_DIR),
               QString::fromLatin1(c.file).chopped(4) + QStringLiteral("-page1.png"));
  }
}

}  // namespace
