#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>

#include "LayoutTexts.h"
#include "PageImage.h"
#include "PdfText.h"
#include "QtPrint.h"
#include "ReportFileFixture.h"
#include "StatementYearsAndAreas.h"
#include "annual/DeclaredYear.h"
#include "platform/report/engine/PageRenderer.h"

namespace {

// The year 2025 in the tax area KUC: E001 is paid twice in it (and once in
// 2024) and has a full statement, designated ESTATE MANAGER on it (the
// position of the year reads otherwise, as Generate EA of another area
// leaves it); E002 is paid once, has a statement of a few amounts and no
// designation; E003 is of the tax area KL; E004 has a statement that holds
// nothing and no payslip of the year.
constexpr const char* kStatements = R"(
  INSERT INTO Employee (Employee_No, Employee_Name, Tax_Code, New_IC_No, IC_No, Passport_No, EPF_Code, SOCSO_Code,
      Tax_Area) VALUES
    ('E001', 'AHMAD BIN ALI', 'SG 10234567080', '800101-14-5678', '800101-14-5678', NULL, 'EPF001', 'SOC001', 'KUC'),
    ('E002', 'TAN MEI LING', 'OG 20345678090', '850505-13-5050', '850505-13-5050', NULL, 'EPF002', NULL, 'KUC'),
    ('E003', 'SITI AMINAH', 'SG 1', '900202-13-1234', '900202-13-1234', NULL, 'EPF003', 'SOC003', 'KL'),
    ('E004', 'ZAINAB BINTI OMAR', 'SG 2', '910101-01-0101', '910101-01-0101', NULL, 'EPF004', 'SOC004', 'KUC');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date) VALUES
    ('P1', 'E001', '2025-01-31 00:00:00'), ('P2', 'E001', '2025-12-31 00:00:00'), ('P3', 'E001', '2024-12-31 00:00:00'),
    ('P4', 'E002', '2025-06-30 00:00:00'), ('P5', 'E003', '2025-06-30 00:00:00'), ('P6', 'E004', '2024-06-30 00:00:00');
  INSERT INTO tblEA_Position (Employee_No, Position_Description, EA_Year) VALUES ('E001', 'FIELD OFFICER', '2025');
  INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, IC_No, Passport_No, EA_Date, Job_Designation,
      Number_Of_Children, Date_Of_Commencement, Date_Of_Cessation, Gross_Salary_Amt, Bonus_Amt, Details_Of_Payment,
      Gross_Tip_Amt, Income_Tax_Amt, Employee_Share_Amt, Gratuity_Amt, Gratuity_Period_From, Gratuity_Period_To,
      Type_Of_Income_A, Type_Of_Income_B, Type_Of_Income_Amt, Benefits, Benefits_Amt, Living_Address,
      Values_Of_Living_Amt, Refund_From_Amt, Compensation_Amt, Pension_Amt, Annuities_Amt, Total_Pension,
      Monthly_Tax_Amt, CP_38_Amt, Zakat_Amt, Approved_Donations, Relief_Amt, Zakat_Other_Amt,
      Qualifying_Child_Relief_Amt, Name_Provident_Fund, Amount_Compulsory_EPF, SOCSO_Amt, Tax_Exempt_Amt,
      Category_Of_Employee, Tax_Borne_By_Employee, Department, Benefit_Of_Leave_Passage_For_Travel,
      Tax_Exempted_Type_1, Tax_Exempted_Amout_1, Tax_Exempted_Type_2, Tax_Exempted_Amout_2) VALUES
    ('E001', '2025', 'KUC', 'AHMAD BIN ALI', '800101-14-5678', NULL, '31-12-2025', 'ESTATE MANAGER', 2, '', '', 60000, 5000.5,
     'FIELD ALLOWANCE', 1200, 0, 0, 0, '', '', 'SALARY ARREARS 2024', '', 850, 'COMPANY CAR', 3600,
     'LOT 7, JALAN ESTATE, SERIAN', 4800, 0, 0, 0, 0, 0, 6543.21, 1200, 240, 0, 2500, 0, 4000,
     'KWSP', 6600, 356.75, 1500, '1', '2', 'ESTATE', 0, 'TRAVEL ALLOWANCE', 1200, 'PARKING', 300),
    ('E002', '2025', 'KUC', 'TAN MEI LING', '850505-13-5050', NULL, '31-12-2025', NULL, 0, '01-06-2025', '', 18000, NULL,
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
     350, NULL, NULL, NULL, NULL, NULL, NULL, 'KWSP', 1980, 59.5, NULL, '1', '2', 'OFFICE', NULL, NULL, NULL, NULL,
     NULL),
    ('E003', '2025', 'KL', 'SITI AMINAH', '900202-13-1234', NULL, '31-12-2025', NULL, 0, '', '', 30000, 0, NULL, NULL,
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1500, NULL,
     NULL, NULL, NULL, NULL, NULL, 'KWSP', 3300, NULL, NULL, '1', '2', NULL, NULL, NULL, NULL, NULL, NULL),
    ('E004', '2025', 'KUC', 'ZAINAB BINTI OMAR', '910101-01-0101', NULL, '31-12-2025', NULL, 0, '', '', 0, 0, NULL,
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '1', '2', NULL, NULL, NULL, NULL, NULL, NULL);
)";

const QVariantList kEmployer = {"2025", "KUC", "SYARIKAT CONTOH SDN BHD (200801012345)", "E 9123456708",
                                "LIM SOON HOCK", "FINANCE MANAGER", "082-333802"};

const QString kYearAndArea = QStringLiteral(R"({EA_Form_New.EA_Year} = "2025" and {EA_Form_New.TAX_Area} = "KUC")");

class StatementFilesTest : public testing::Test {
 protected:
  void SetUp() override { fixture.Insert(QString::fromLatin1(kStatements)); }

  // The statement's first page drawn for the eye, and its text as the PDF
  // carries it.
  QStringList PdfOf(const report::ReportContent& content, const QString& name) {
    const QString path = folder.File(name + ".pdf");
    report::RenderPdf(content, path);
    SaveRender(PageImage(content), QStringLiteral(ANNUAL_RENDER_DIR), name + "-page1.png");
    return PdfPages(path);
  }

  ReportFileFixture fixture;
  TempFolder folder;
};

// One statement a page, for the employees of the area paid in the year.
TEST_F(StatementFilesTest, EaFormPrintsOneStatementPerEmployeePerPage) {
  const report::ReportDocument document = ReportFileFixture::OpenReport(QStringLiteral("EA Form.rpt"), kEmployer);
  EXPECT_EQ(fixture.RenderText(document).toStdString(),
            ReportFileFixture::ExpectedText(QStringLiteral("EA Form.txt")).toStdString());
  const QStringList pages = PdfOf(fixture.Compute(document), QStringLiteral("EA Form"));
  ASSERT_EQ(pages.size(), 2);
  EXPECT_TRUE(pages[0].contains("AHMAD BIN ALI")) << pages[0].toStdString();
  EXPECT_TRUE(pages[0].contains(QRegularExpression("Gross salary, wages or leave pay.*60,000\\.00")))
      << pages[0].toStdString();
  EXPECT_TRUE(pages[0].contains(QRegularExpression("Monthly tax deductions \\(MTD\\).* 6,543\\.21")));
  EXPECT_TRUE(pages[1].contains("TAN MEI LING")) << pages[1].toStdString();
  EXPECT_FALSE(pages.join("").contains("SITI AMINAH"));
  EXPECT_FALSE(pages.join("").contains("ZAINAB"));
}

// The public-sector statement: the employer's address, the department and
// the tax-exempt allowances by type.
TEST_F(StatementFilesTest, EcFormPrintsTheAllowancesByTypeAndTheEmployersAddress) {
  QVariantList parameters = kEmployer;
  parameters << "LOT 1234, JALAN DATUK ABANG ABDUL RAHIM, KUCHING";
  report::ReportDocument document = ReportFileFixture::OpenReport(QStringLiteral("EC Form.rpt"), parameters);
  document.SetRecordSelectionFormula(kYearAndArea);
  EXPECT_EQ(fixture.RenderText(document).toStdString(),
            ReportFileFixture::ExpectedText(QStringLiteral("EC Form.txt")).toStdString());
  const QStringList pages = PdfOf(fixture.Compute(document), QStringLiteral("EC Form"));
  ASSERT_EQ(pages.size(), 2);
  EXPECT_TRUE(pages[0].contains(QRegularExpression("TRAVEL ALLOWANCE +1,200\\.00"))) << pages[0].toStdString();
  EXPECT_TRUE(pages[0].contains("LOT 1234, JALAN DATUK ABANG ABDUL RAHIM, KUCHING")) << pages[0].toStdString();
}

// C.P. 8D: a line per statement with gross remuneration as salary and bonus,
// and the totals of the lines.
TEST_F(StatementFilesTest, BorangEListsAStatementALineWithTheTotals) {
  report::ReportDocument document = ReportFileFixture::OpenReport(
      QStringLiteral("Borang E.rpt"), {"2025", "KUC", "SYARIKAT CONTOH SDN BHD", "E 9123456708", "KUC"});
  document.SetRecordSelectionFormula(kYearAndArea);
  EXPECT_EQ(fixture.RenderText(document).toStdString(),
            ReportFileFixture::ExpectedText(QStringLiteral("Borang E.txt")).toStdString());
  const QStringList pages = PdfOf(fixture.Compute(document), QStringLiteral("Borang E"));
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages[0].contains(QRegularExpression("AHMAD BIN ALI .* 65,000\\.50"))) << pages[0].toStdString();
  // Every second total stands on a line of its own under the others.
  EXPECT_TRUE(pages[0].contains(QRegularExpression("Total +4,000\\.00 .*\n +83,000\\.50 "))) << pages[0].toStdString();
}

// A statement stored with zero amounts prints them blank, as a statement
// without them does: no line of C.P. 8D shows 0.00 where another shows
// nothing.
TEST_F(StatementFilesTest, BorangELinesPrintNoAmountBlankWhetherZeroOrEmpty) {
  report::ReportDocument document = ReportFileFixture::OpenReport(
      QStringLiteral("Borang E.rpt"), {"2025", "KUC", "SYARIKAT CONTOH SDN BHD", "E 9123456708", "KUC"});
  document.SetRecordSelectionFormula(kYearAndArea);
  const std::vector<QStringList> lines = BandTexts(fixture.Compute(document), report::BandKind::Detail);
  ASSERT_GE(lines.size(), 2u);
  for (const QStringList& line : lines) EXPECT_FALSE(line.contains("0.00")) << line.join(" | ").toStdString();
}

// A foreign worker's card number is stored as "-" or left empty: his line
// shows the passport number, and the card number of one who has none.
TEST_F(StatementFilesTest, BorangEShowsThePassportWhereTheCardNumberIsADash) {
  struct Stored {
    const char* icNo;
    const char* passportNo;
    const char* printed;
  };
  for (const Stored& stored : {Stored{"-", "A1234567", "A1234567"}, Stored{"", "A1234567", "A1234567"},
                               Stored{"-", "", "-"}, Stored{"850505-13-5050", "A1234567", "850505-13-5050"}}) {
    fixture.Insert(QStringLiteral("UPDATE Employee SET IC_No = '%1', Passport_No = '%2' WHERE Employee_No = 'E002';")
                       .arg(QString::fromLatin1(stored.icNo), QString::fromLatin1(stored.passportNo)));
    report::ReportDocument document = ReportFileFixture::OpenReport(
        QStringLiteral("Borang E.rpt"), {"2025", "KUC", "SYARIKAT CONTOH SDN BHD", "E 9123456708", "KUC"});
    document.SetRecordSelectionFormula(kYearAndArea);
    const std::vector<QStringList> lines = BandTexts(fixture.Compute(document), report::BandKind::Detail);
    const auto line = std::find_if(lines.begin(), lines.end(),
                                   [](const QStringList& texts) { return texts.contains("TAN MEI LING"); });
    ASSERT_NE(line, lines.end());
    EXPECT_TRUE(line->contains(QString::fromLatin1(stored.printed)))
        << stored.icNo << " / " << stored.passportNo << ": " << line->join(" | ").toStdString();
  }
}

// The listing: a line per statement of the year and area, in name order,
// with the totals.
TEST_F(StatementFilesTest, TheDetailsListingListsTheStatementsOfTheYearAndArea) {
  const report::ReportDocument document = ReportFileFixture::OpenReport(
      QStringLiteral("EA Datails Report Listing.rpt"), {"2025", "KUC", "SYARIKAT CONTOH SDN BHD", "E 9123456708", "KUC"});
  EXPECT_EQ(fixture.RenderText(document).toStdString(),
            ReportFileFixture::ExpectedText(QStringLiteral("EA Datails Report Listing.txt")).toStdString());
}

// Every name the employee record holds, up to 80 characters, prints whole
// in its box on the EA and EC statements, on one line where it fits at the
// smallest size a clerk reads and on two within the box beyond it, and each
// statement stays one page: a realistic long name, and 80 of the widest
// letter, with and without blanks.
TEST_F(StatementFilesTest, EveryNameFitsItsBoxAndEachStatementIsOnePage) {
  const QString names[] = {
      QStringLiteral("SHARIFAH NUR AINA BINTI SYED MUHAMMAD HAFIZUDDIN AL-HAJ ABDUL RAHMAN KAMAL PASHA"),
      QString(80, QLatin1Char('W')),
      QStringLiteral("WWWWWWW ").repeated(10).left(80),
  };
  QVariantList ecParameters = kEmployer;
  ecParameters << "LOT 1234, JALAN DATUK ABANG ABDUL RAHIM, KUCHING";
  for (const QString& name : names) {
    ASSERT_EQ(name.size(), 80);
    fixture.Insert(QStringLiteral("UPDATE Employee SET Employee_Name = '%1' WHERE Employee_No = 'E001';").arg(name));
    for (const char* file : {"EA Form", "EC Form"}) {
      SCOPED_TRACE(std::string(file) + ": " + name.toStdString());
      report::ReportDocument document = ReportFileFixture::OpenReport(QString::fromLatin1(file) + ".rpt",
                                                                      *file == 'E' && file[1] == 'A' ? kEmployer
                                                                                                     : ecParameters);
      document.SetRecordSelectionFormula(kYearAndArea);
      const report::ReportContent content = fixture.Compute(document);
      ASSERT_TRUE(content.layout);
      EXPECT_EQ(content.layout->pages.size(), 2u) << "one page for each of the two statements";
      const QString render = QStringLiteral("%1 long name %2.png")
                                 .arg(QLatin1String(file))
                                 .arg(name.contains(' ') ? (name.front() == 'W' ? 3 : 1) : 2);
      // The page of the long name's statement (the statements print in name order).
      const auto page = std::find_if(content.layout->pages.begin(), content.layout->pages.end(),
                                     [&](const report::LayoutPage& p) {
                                       return std::any_of(p.items.begin(), p.items.end(), [&](const report::LayoutItem& item) {
                                         return item.text.startsWith(name.left(7));
                                       });
                                     });
      ASSERT_NE(page, content.layout->pages.end());
      SaveRender(PageImage(content, static_cast<int>(page - content.layout->pages.begin()) + 1),
                 QStringLiteral(ANNUAL_RENDER_DIR), render);
      const std::vector<report::LayoutItem>& items = page->items;
      const auto printed = std::find_if(items.begin(), items.end(), [&](const report::LayoutItem& item) {
        return QString(item.text).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')) == QString(name).remove(' ');
      });
      ASSERT_NE(printed, items.end());
      EXPECT_GE(printed->style->font.size, 6.0);
      EXPECT_LE(printed->text.count(QLatin1Char('\n')), 1) << printed->text.toStdString();
      // The box drawn round the name holds the name's lines.
      const auto box = std::find_if(items.begin(), items.end(), [&](const report::LayoutItem& item) {
        return item.kind == report::ElementKind::Box && item.rect.contains(printed->rect.topLeft());
      });
      ASSERT_NE(box, items.end());
      const double lines = printed->text.count(QLatin1Char('\n')) + 1;
      const double pitch = 1.2 * (printed->style->lineSize > 0 ? printed->style->lineSize : printed->style->font.size) *
                           25.4 / 72;
      EXPECT_LE(printed->rect.top() + lines * pitch, box->rect.bottom() + 1e-6)
          << "lines end at " << printed->rect.top() + lines * pitch << ", the box at " << box->rect.bottom();
      EXPECT_LE(printed->rect.right(), box->rect.right() + 1e-6);
    }
  }
}

// Read by the files' own queries, a statement of someone not paid in the
// year is printed by every file when it holds an amount typed on it, and by
// none when it holds nothing: an amount that prints as 0.00 (a remainder of
// a computation) is nothing, one that prints as 0.01 counts.
TEST_F(StatementFilesTest, EveryFilePrintsAStatementOfSomeoneNotPaidWhenItHoldsAnAmount) {
  const QVariantList lists = {"2025", "KUC", "SYARIKAT CONTOH SDN BHD", "E 9123456708", "KUC"};
  struct File {
    const char* name;
    QVariantList parameters;
    bool narrowed;  // to the year and area by the caller, as the program does
  };
  const File files[] = {
      {"EA Form.rpt", kEmployer, false},
      {"EC Form.rpt", kEmployer + QVariantList{"KUCHING"}, true},
      {"Borang E.rpt", lists, true},
      {"EA Datails Report Listing.rpt", lists, false},
      {"EA Summary Return.rpt", {"2025", "NO"}, false},
  };
  struct Case {
    const char* typed;
    bool printed;
  };
  for (const Case& c : {Case{"Benefits_Amt = 1400", true}, Case{"Benefits_Amt = 0", false},
                        Case{"Tax_Exempted_Amout_4 = -5", true}, Case{"Benefits_Amt = NULL", false},
                        Case{"Benefits_Amt = 0.0000001", false}, Case{"Tax_Exempted_Amout_4 = -0.0049", false},
                        Case{"Benefits_Amt = 0.005", true}}) {
    fixture.Insert(QStringLiteral("UPDATE EA_Form_New SET %1 WHERE Employee_No = 'E004';").arg(c.typed));
    for (const File& file : files) {
      report::ReportDocument document = ReportFileFixture::OpenReport(QString::fromLatin1(file.name), file.parameters);
      if (file.narrowed) document.SetRecordSelectionFormula(kYearAndArea);
      EXPECT_EQ(fixture.RenderText(document).contains("ZAINAB BINTI OMAR"), c.printed) << file.name << ", " << c.typed;
    }
    fixture.Insert(QStringLiteral("UPDATE EA_Form_New SET Benefits_Amt = NULL, Tax_Exempted_Amout_4 = NULL "
                                  "WHERE Employee_No = 'E004';"));
  }
}

// Statements of two years and of an employee in two tax areas in one year.
class StatementYearsFilesTest : public testing::Test {
 protected:
  void SetUp() override { fixture.Insert(QString::fromLatin1(kStatementYearsAndAreas)); }

  // Each page's statement: name, designation and gross salary.
  QStringList Statements(const report::ReportDocument& document) {
    const report::ReportContent content = fixture.Compute(document);
    QStringList statements;
    if (!content.layout) return {"(no pages)"};
    for (const report::LayoutPage& page : content.layout->pages) {
      // The first income line: the EA's salary, or the EC's, which holds
      // the bonus and the rest the EC has no line of its own for.
      QString salary = TextBeside(page, "1. (a) Gross salary, wages or leave pay (including overtime pay)");
      if (salary.startsWith("(no "))
        salary = TextBeside(page, "1. (a) Salary, including leave pay, bonus, taxable allowances and others");
      statements << TextBeside(page, "1. Full name of employee / pensioner") + " | " +
                        TextBeside(page, "2. Job designation") + " | " + salary;
    }
    return statements;
  }

  ReportFileFixture fixture;
};

// The files' own queries: EA for the year and area of its parameters, each
// statement that declares its employee's year with its own designation: the
// employee moved from KL to KUC prints her 2023 under KUC only, and her 2022,
// on a KL statement only, under KL; EC reads every statement that declares
// a year, each on its own page.
TEST_F(StatementYearsFilesTest, EachYearPrintsOnceOnTheStatementThatDeclaresItWithItsOwnDesignation) {
  struct Case {
    const char* year;
    const char* area;
    QStringList statements;
  };
  const Case cases[] = {
      {"2023", "KUC", {"AINA BINTI MOHD | SUPERVISOR | 10,000.00", "BUDIMAN | HARVESTER | 1,600.00"}},
      {"2023", "KL", {"CHONG WEI | CLERK | 6,000.00"}},
      {"2022", "KUC", {"BUDIMAN | GENERAL WORKER | 560.00"}},
      {"2022", "KL", {"AINA BINTI MOHD | TECHNICIAN | 4,000.00"}},
  };
  for (const Case& c : cases) {
    const report::ReportDocument document = ReportFileFixture::OpenReport(
        QStringLiteral("EA Form.rpt"),
        {c.year, c.area, "SYARIKAT CONTOH SDN BHD (200801012345)", "E 9123456708", "LIM SOON HOCK", "FINANCE MANAGER",
         "082-333802"});
    EXPECT_EQ(Statements(document), c.statements) << c.year << " " << c.area;
  }
  const report::ReportDocument every = ReportFileFixture::OpenReport(
      QStringLiteral("EC Form.rpt"), {"2023", "KL", "SYARIKAT CONTOH SDN BHD (200801012345)", "E 9123456708",
                                      "LIM SOON HOCK", "FINANCE MANAGER", "082-333802", "KUCHING"});
  EXPECT_EQ(Statements(every),
            (QStringList{"AINA BINTI MOHD | TECHNICIAN | 4,000.00", "AINA BINTI MOHD | SUPERVISOR | 10,000.00", "BUDIMAN | GENERAL WORKER | 560.00",
                         "BUDIMAN | HARVESTER | 1,600.00", "CHONG WEI | CLERK | 6,000.00"}));
}

// Every file that reads the statements reads, when nothing is handed to
// it, those the program prints and writes: its own query holds the
// program's one condition of a statement that holds an amount and declares
// its employee's year.
TEST(StatementFilesConditionTest, EveryStatementFileReadsTheStatementsThatDeclareTheYear) {
  const QString condition = annual::DeclaresTheYear().simplified();
  for (const char* file :
       {"EA Form.rpt", "EC Form.rpt", "Borang E.rpt", "EA Summary Return.rpt", "EA Datails Report Listing.rpt"}) {
    const report::ReportDocument document = ReportFileFixture::OpenReport(QString::fromLatin1(file));
    EXPECT_TRUE(document.SQLQueryString().simplified().contains(condition))
        << file << ": " << document.SQLQueryString().toStdString();
  }
  // The files that read payslips with the statements read those of the
  // statement's year, as the program does, keeping a statement of someone
  // not paid in it.
  for (const char* file : {"EA Form.rpt", "EC Form.rpt", "EA Summary Return.rpt"}) {
    const report::ReportDocument document = ReportFileFixture::OpenReport(QString::fromLatin1(file));
    EXPECT_TRUE(document.SQLQueryString().simplified().contains(annual::PayslipsOfTheYear().simplified()))
        << file << ": " << document.SQLQueryString().toStdString();
  }
}

}  // namespace
