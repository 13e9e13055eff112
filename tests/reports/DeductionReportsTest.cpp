#include <gtest/gtest.h>

#include <QRegularExpression>

#include "PageImage.h"
#include "PdfText.h"
#include "ReportFileFixture.h"
#include "platform/report/engine/DataRows.h"
#include "platform/report/engine/PageRenderer.h"
#include "platform/report/formula/JetCondition.h"
#include "platform/report/formula/Parser.h"

namespace {

// March 2024. E001 has two PTPTN deductions in it on two payslips (they add
// up to one line), a salary advance that is no PTPTN, and a Tabung Haji
// deduction; E002 has only an old IC number and works in BKI; E003 pays both
// funds. February 2024 (P5) and March 2023 (P6) lie outside the month.
constexpr const char* kDeductions = R"(
  INSERT INTO Employee (Employee_No, Employee_Name, New_IC_No, IC_No) VALUES
    ('E001', 'AHMAD BIN ALI', '800101-14-5678', '800101145678'),
    ('E002', 'TAN MEI LING', NULL, 'A1234567'),
    ('E003', 'NUR AISYAH BINTI HASSAN', '950315-13-5566', NULL),
    ('E004', 'SITI AMINAH BINTI YUSOF', '880808-13-1234', NULL);
  INSERT INTO Advance_Type (Advance_Code, Description) VALUES
    ('PT', 'PTPTN'), ('TH', 'Tabung Haji'), ('SA', 'Salary Advance');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code) VALUES
    ('P1', 'E001', '2024-03-15 00:00:00', 'KCH'),
    ('P2', 'E001', '2024-03-31 23:59:59', 'KCH'),
    ('P3', 'E002', '2024-03-31 00:00:00', 'BKI'),
    ('P4', 'E003', '2024-03-01 00:00:00', 'KCH'),
    ('P5', 'E001', '2024-02-29 00:00:00', 'KCH'),
    ('P6', 'E003', '2023-03-31 00:00:00', 'KCH'),
    ('P7', 'E004', '2024-03-31 00:00:00', 'KCH');
  INSERT INTO Payslip_Detail_Advance (ID, PaySlip_No, Employee_No, Advance_Code, Amount, Voucher) VALUES
    (1, 'P1', 'E001', 'PT', -100, 'V101'),
    (2, 'P1', 'E001', 'SA', -500, 'V102'),
    (3, 'P2', 'E001', 'PT', -150.5, 'V103'),
    (4, 'P3', 'E002', 'PT', -1200, 'V104'),
    (5, 'P4', 'E003', 'TH', -250, 'V105'),
    (6, 'P4', 'E003', 'PT', -80.25, 'V106'),
    (7, 'P5', 'E001', 'PT', -999, 'V107'),
    (8, 'P6', 'E003', 'PT', -999, 'V108'),
    (9, 'P7', 'E004', 'TH', -1000, 'V109'),
    (10, 'P2', 'E001', 'TH', -50, 'V110');
)";

const QString kCompany = QStringLiteral("SYARIKAT CONTOH SDN BHD");
const QString kAddress = QStringLiteral("12 JALAN AMPANG, KUALA LUMPUR");

// A value the program passes and the position it passes it at.
using Passed = std::vector<std::pair<int, QString>>;

struct ListCase {
  const char* file;
  int parameterCount;
  Passed parameters;
  const char* expected;
  const char* grandTotal;
};

class DeductionReportsTest : public testing::Test {
 protected:
  void SetUp() override { fixture.Insert(QString::fromLatin1(kDeductions)); }

  static report::ReportDocument Open(const ListCase& list) {
    report::ReportDocument document = ReportFileFixture::OpenReport(QString::fromLatin1(list.file));
    EXPECT_EQ(document.ParameterCount(), list.parameterCount);
    for (const auto& [position, value] : list.parameters) document.ParameterFields(position).AddValue(value);
    return document;
  }

  ReportFileFixture fixture;
  TempFolder folder;
};

// Position 6 of PTPTN receives the contact number and then the date; the
// list signs with the date.
const ListCase kLists[] = {
    {"PTPTN.rpt",
     8,
     {{1, kCompany},
      {2, kAddress},
      {3, "LIM AH KOW"},
      {4, "700707-07-7070"},
      {5, "FINANCE MANAGER"},
      {6, "082-333801"},
      {6, "14-03-2025"},
      {7, "03"},
      {8, "2024"}},
     "PTPTN.txt",
     "1,530.75"},
    {"Tabung Haji.rpt", 4, {{1, kCompany}, {2, kAddress}, {3, "03"}, {4, "2024"}}, "Tabung Haji.txt", "1,300.00"},
};

TEST_F(DeductionReportsTest, ListsTheMonthsDeductionsOfTheFundPerEmployeeWithTotals) {
  for (const ListCase& c : kLists) {
    SCOPED_TRACE(c.file);
    const report::ReportDocument document = Open(c);
    EXPECT_EQ(fixture.RenderText(document).toStdString(),
              ReportFileFixture::ExpectedText(QString::fromLatin1(c.expected)).toStdString());
  }
}

TEST_F(DeductionReportsTest, PdfShowsTheGrandTotalAndTheFirstPageIsDrawn) {
  for (const ListCase& c : kLists) {
    SCOPED_TRACE(c.file);
    const report::ReportContent content = fixture.Compute(Open(c));
    const QString path = folder.File(QStringLiteral("list.pdf"));
    report::RenderPdf(content, path);
    const QStringList pages = PdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages.first().contains(QRegularExpression(QStringLiteral("Grand total +") + c.grandTotal)))
        << pages.first().toStdString();

    SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR),
               QString::fromLatin1(c.file).chopped(4) + QStringLiteral("-page1.png"));
  }
}

// The month is tested by the database, not row by row over every deduction
// ever made: the year as a range of pay dates, the month within it.
TEST_F(DeductionReportsTest, TheMonthIsSelectedInTheQuery) {
  for (const ListCase& c : kLists) {
    SCOPED_TRACE(c.file);
    const report::ReportDocument document = Open(c);
    const report::DocumentDefinitions definitions(document);
    const std::optional<QString> condition =
        report::formula::JetCondition(*report::formula::Parse(document.RecordSelectionFormula()), definitions);
    ASSERT_TRUE(condition);
    const QString translated = fixture.Company().Translate("SELECT * FROM Payslip WHERE " + *condition);
    EXPECT_TRUE(translated.contains("'2024-01-01'")) << translated.toStdString();
    EXPECT_TRUE(translated.contains("'2025-01-01'")) << translated.toStdString();
  }
}

}  // namespace
