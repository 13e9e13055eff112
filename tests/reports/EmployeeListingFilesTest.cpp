#include <gtest/gtest.h>

#include <QRegularExpression>

#include "PageImage.h"
#include "PdfText.h"
#include "ReportFileFixture.h"
#include "WorkbookReader.h"
#include "platform/report/engine/PageRenderer.h"
#include "platform/report/engine/SheetRenderer.h"
#include "platform/report/engine/TextRenderer.h"
#include "platform/winenv/Clock.h"

namespace {

// Four employees of two business units:
//   E001 AHMAD (monthly, KCH, manager) paid January to March 2025, last basic
//        3,100.00; two history entries; allowances 1,250.00 and 150.00
//   E002 TAN (monthly, KUL, foreign: passport only) paid March 2025, last
//        basic 2,500.00; allowance 130.50
//   E003 RAJU (daily, KCH) paid twice in October 2024, last basic 1,650.00
//        (the later of the two); one history entry; a day-rate allowance
//   E004 SITI (monthly, KUL, ceased 31-01-2025) paid December 2024 and
//        January 2025, last basic 2,800.00; one history entry
// Every pay mode ("*"): monthly 3 employees, 8,400.00; daily 1, 1,650.00;
// in all 4, 10,050.00. Monthly allowances: E001 2 (1,400.00), E002 1
// (130.50), 3 in all, 1,530.50. History of every mode: 4 entries.
// Payslips per employee: E001 3 (last 03-2025), E002 1 (03-2025), E003 2
// (10-2024), E004 2 (01-2025); 8 in all, KCH 5 and KUL 3.
constexpr const char* kCompany = R"(
  INSERT INTO Race (Race_Code, Description, Category_Code) VALUES
    ('MALAY', 'Malay', 'BUMIPURA'), ('CHINESE', 'Chinese', 'NONBUMI'), ('INDIAN', 'Indian', 'NONBUMI');
  INSERT INTO "Position" (Position_Code, Position_Description) VALUES
    ('P01', 'Manager'), ('P05', 'Clerk'), ('P07', 'Supervisor');
  INSERT INTO Project (Project_Code, Description) VALUES ('ADM', 'Administration'), ('WSK', 'Workshop');
  INSERT INTO Allowance_Type (Allowance_Code, Description) VALUES
    ('A03', 'Car Allowance'), ('A17', 'Transportation Allowance');
  INSERT INTO Employee (Employee_No, Employee_Name, Pay_Mode, IC_No, Passport_No, Sex, DOB, Race, Religion,
      Nationality, State, Commencing_Date, Terminate_Date, Transfer_Date, Basic_Rate, OnShore_Rate, Category,
      "Position", Grade, "Group", Project, M_Status, No_Children, Tel_No, Address) VALUES
    ('E001', 'AHMAD BIN ALI', 'M', '800101-14-5678', NULL, 'M', '01-01-1980', 'MALAY', 'ISLAM', 'MAL', '14',
     '01-03-2020', '', '', 3100, 3100, 'KCH', 'P01', 'G3', 'S01', 'ADM', 'M', 2, '082-111222',
     'NO. 1, JALAN SATU, 93000 KUCHING'),
    ('E002', 'TAN MEI LING', 'M', '', 'A1234567', 'F', '15-06-1990', 'CHINESE', 'BUDDHISM', 'CHN', '',
     '01-07-2024', '', '', 2500, 2500, 'KUL', 'P05', 'G5', 'S01', 'ADM', 'S', 0, '03-2223333',
     'NO. 2, JALAN DUA, 50450 KUALA LUMPUR'),
    ('E003', 'RAJU A/L MUTHU', 'D', '850505-10-1234', NULL, 'M', '05-05-1985', 'INDIAN', 'HINDUISM', 'MAL', '10',
     '15-01-2023', '', '', 80, 80, 'KCH', 'P07', 'G4', 'S03', 'WSK', 'M', 3, '082-444555',
     'NO. 3, JALAN TIGA, 93450 KUCHING'),
    ('E004', 'SITI AMINAH BINTI YUSOF', 'M', '880808-13-4321', NULL, 'F', '08-08-1988', 'MALAY', 'ISLAM', 'MAL',
     '13', '01-02-2019', '31-01-2025', '', 2800, 2800, 'KUL', 'P05', 'G5', 'S01', 'ADM', 'M', 1, '03-6667777',
     'NO. 4, JALAN EMPAT, 50450 KUALA LUMPUR');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, Pay_Period, Basic) VALUES
    ('P1', 'E001', 'M', '2025-01-31 00:00:00', '2025-01-01 00:00:00', 3000),
    ('P2', 'E001', 'M', '2025-02-28 00:00:00', '2025-02-01 00:00:00', 3100),
    ('P3', 'E001', 'M', '2025-03-31 00:00:00', '2025-03-01 00:00:00', 3100),
    ('P4', 'E002', 'M', '2025-03-31 00:00:00', '2025-03-01 00:00:00', 2500),
    ('P5', 'E003', 'D', '2024-10-15 00:00:00', '2024-10-01 00:00:00', 1600),
    ('P6', 'E003', 'D', '2024-10-31 00:00:00', '2024-10-01 00:00:00', 1650),
    ('P7', 'E004', 'M', '2024-12-31 00:00:00', '2024-12-01 00:00:00', 2800),
    ('P8', 'E004', 'M', '2025-01-31 00:00:00', '2025-01-01 00:00:00', 2800);
  INSERT INTO Employment_History (Employee_No, IDD, SortID, Commencing_Date, Terminate_Date, OnShore_Rate,
      OffShore_Rate, "Position", Project, Remark, History_Currency, No_Of_Work_Per_Month) VALUES
    ('E001', 1, 1, '01-03-2020', '', 2800, 0, 'P05', 'ADM', 'NEW HIRE', 'MYR', 26),
    ('E001', 2, 2, '01-01-2023', '', 3100, 0, 'P01', 'ADM', 'PROMOTION', 'MYR', 26),
    ('E003', 1, 1, '15-01-2023', '', 80, 120, 'P07', 'WSK', 'NEW HIRE', 'MYR', 26),
    ('E004', 1, 1, '01-02-2019', '31-01-2025', 2800, 0, 'P05', 'ADM', 'RESIGNED', 'MYR', 22);
  INSERT INTO "Allowance" (Employee_No, ID, Allowance_Code, Valid_From, Valid_To, Amount, Vessel_Group_Code,
      Day_Rate, Allowance_Currency) VALUES
    ('E001', 1, 'A03', '01-01-2023', '', 1250, '', 0, 'MYR'),
    ('E001', 2, 'A17', '01-03-2020', '31-12-2025', 150, '', 0, 'MYR'),
    ('E002', 1, 'A17', '01-07-2024', '', 130.5, '', 0, 'MYR'),
    ('E003', 1, 'A17', '15-01-2023', '', 0, 'V1', 12.5, 'MYR');
)";

const QString kName = QStringLiteral("SYARIKAT CONTOH SDN BHD");

struct FileCase {
  const char* file;
  QVariantList parameters;  // by position, as the program passes them
  const char* grandTotal;   // the last line's figures, as pdftotext reads them
};

// The listings as the program passes their parameters; the active and
// inactive files for March 2025 and one month back, on their own query.
const FileCase kFiles[] = {
    {"Employee Detail Listing Print.rpt", {kName, "*", "All", "not shown"}, "Total employees listed: 4 +10,050\\.00"},
    {"Employee Allowance Listing.rpt", {kName, "M*", "All"}, "Grand total \\(allowances: 3\\) +1,530\\.50"},
    {"Employment History.rpt", {kName, "*", "All"}, "Total entries listed: 4"},
    {"Active_Employees_Report_1.rpt", {"2025-02", "2025-03", "M*", kName, "1"}, "Payslips listed +8"},
    {"Active_Employees_Report_2.rpt", {"2025-02", "2025-03", "M*", kName, "1"}, "Payslips listed +8"},
    {"Active_Employees_Report_3.rpt", {"2025-02", "2025-03", "M*", kName, "1"}, "Payslips listed: 8"},
    {"Inactive_Employees_Report_1.rpt", {"2025-02", "2025-03", "M*", kName, "1"}, "Payslips listed +8"},
    {"Inactive_Employees_Report_2.rpt", {"2025-02", "2025-03", "M*", kName, "1"}, "Payslips listed +8"},
    {"Inactive_Employees_Report_3.rpt", {"2025-02", "2025-03", "M*", kName, "1"}, "Payslips listed: 8"},
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.file; }

class EmployeeListingFilesTest : public testing::TestWithParam<FileCase> {
 protected:
  EmployeeListingFilesTest() { winenv::Clock::Fix(QDateTime(QDate(2025, 3, 14), QTime(9, 0))); }
  ~EmployeeListingFilesTest() override { winenv::Clock::Release(); }
  void SetUp() override { fixture.Insert(QString::fromLatin1(kCompany)); }

  report::ReportContent Computed() {
    return fixture.Compute(ReportFileFixture::OpenReport(QString::fromLatin1(GetParam().file), GetParam().parameters));
  }

  static QString Expected() {
    return ReportFileFixture::ExpectedText(QString::fromLatin1(GetParam().file).chopped(4) + ".txt");
  }

  ReportFileFixture fixture;
  TempFolder folder;
};

TEST_P(EmployeeListingFilesTest, LaysOutTheRowsWithTheirGroupsAndTotals) {
  EXPECT_EQ(report::RenderText(Computed()).toStdString(), Expected().toStdString());
}

TEST_P(EmployeeListingFilesTest, PdfEndsWithTheGrandTotalAndTheFirstPageIsDrawn) {
  const report::ReportContent content = Computed();
  const QString path = folder.File(QStringLiteral("listing.pdf"));
  report::RenderPdf(content, path);
  const QStringList pages = PdfPages(path);
  ASSERT_FALSE(pages.isEmpty());
  EXPECT_TRUE(pages.last().contains(QRegularExpression(QString::fromLatin1(GetParam().grandTotal))))
      << pages.last().toStdString();
  SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR),
             QString::fromLatin1(GetParam().file).chopped(4) + QStringLiteral("-page1.png"));
}

INSTANTIATE_TEST_SUITE_P(Files, EmployeeListingFilesTest, testing::ValuesIn(kFiles));

// "IC / Passport No." prints the passport number of a foreign worker whose
// card number is stored as "-" or left empty, and the card number of one who
// has no passport stored.
TEST(EmployeeDetailListingPrintTest, IdentityColumnPrintsThePassportWhereTheCardNumberIsADash) {
  struct Stored {
    const char* icNo;
    const char* passportNo;
    const char* printed;
  };
  for (const Stored& stored : {Stored{"-", "A1234567", "A1234567"}, Stored{"", "A1234567", "A1234567"},
                               Stored{"-", "", "-"}, Stored{"770707-13-7777", "A1234567", "770707-13-7777"}}) {
    ReportFileFixture fixture;
    fixture.Insert(QString::fromLatin1(kCompany));
    fixture.Insert(QStringLiteral("UPDATE Employee SET IC_No = '%1', Passport_No = '%2' WHERE Employee_No = 'E002';")
                       .arg(QString::fromLatin1(stored.icNo), QString::fromLatin1(stored.passportNo)));
    const QString text = report::RenderText(fixture.Compute(ReportFileFixture::OpenReport(
        QStringLiteral("Employee Detail Listing Print.rpt"), {kName, "*", "All", "not shown"})));
    const QString line = QStringLiteral("text 84 73 27 5 \"%1\" Liberation Sans 8").arg(QString::fromLatin1(stored.printed));
    EXPECT_TRUE(text.contains(line)) << stored.icNo << " / " << stored.passportNo << "\n" << text.toStdString();
  }
}

// The export: one row of headings, then the employees in number order with
// the amounts as numbers, the same employees as the printed listing.
TEST(EmployeeDetailExportTest, WorkbookHoldsOneHeadingRowAndTheListingsRowsWithNumbers) {
  ReportFileFixture fixture;
  fixture.Insert(QString::fromLatin1(kCompany));
  TempFolder folder;
  const QString path = folder.File(QStringLiteral("EmployeeDetails.xls"));
  report::RenderWorkbook(fixture.Compute(ReportFileFixture::OpenReport(QStringLiteral("Employee Detail Listing.rpt"),
                                                                       {kName, "M*"})),
                         report::SheetLayout::DataOnly, path);
  QString error;
  const std::optional<ReadWorkbook> book = ReadWithIndependentReader(path, &error);
  ASSERT_TRUE(book) << error.toStdString();
  QStringList rows;
  for (int row = 0; row < 5; ++row) {
    QStringList cells;
    for (int column = 0; column < 16; ++column) {
      const ReadCell* cell = book->Cell(book->sheets.value(0), row, column);
      cells << (cell ? (cell->type == "Numeric" ? "#" : "") + cell->value : QString());
    }
    rows << cells.join('|');
  }
  EXPECT_EQ(rows.join('\n').toStdString(),
            "Employee No|Employee Name|Pay Mode|IC No|Passport No|Sex|Date Of Birth|Nationality|Race|Religion|"
            "Bumiputra|State|Date Joined|Date Ceased|Onshore Rate|Last Basic\n"
            "E001|AHMAD BIN ALI|M|800101-14-5678||M|01-01-1980|MAL|MALAY|ISLAM|YES|14|01-03-2020||#3100|#3100\n"
            "E002|TAN MEI LING|M||A1234567|F|15-06-1990|CHN|CHINESE|BUDDHISM|NO||01-07-2024||#2500|#2500\n"
            "E004|SITI AMINAH BINTI YUSOF|M|880808-13-4321||F|08-08-1988|MAL|MALAY|ISLAM|YES|13|01-02-2019|"
            "31-01-2025|#2800|#2800\n"
            "|||||||||||||||");
}

}  // namespace
