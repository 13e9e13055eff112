#include <gtest/gtest.h>

#include "PageImage.h"
#include "PdfText.h"
#include "ReportFileFixture.h"
#include "platform/report/engine/DataRows.h"
#include "platform/report/engine/PageRenderer.h"
#include "platform/report/formula/JetCondition.h"
#include "platform/report/formula/Parser.h"

namespace {

// The report table as the zakat screen's Display of March 2024 leaves it:
// a row per payslip with zakat of March (This_Zakat) or of February
// (Previous_Zakat). E001 has two March payslips; E002 started paying in
// March and has only an old IC number; E004 is not ticked; E005 paid in
// February only.
constexpr const char* kZakat = R"(
  INSERT INTO Employee (Employee_No, Employee_Name, New_IC_No, Old_IC_No, Zakat_Account) VALUES
    ('E001', 'AHMAD BIN ALI', '800101-14-5678', NULL, 'ZK10000001'),
    ('E002', 'SITI AMINAH BINTI YUSOF', NULL, 'A1234567', NULL),
    ('E003', 'NUR AISYAH BINTI HASSAN', '950315-13-5566', 'K778899', 'ZK10000003'),
    ('E004', 'ZAINAL BIN OMAR', '700707-13-7777', NULL, 'ZK10000004'),
    ('E005', 'MOHD FAIZ BIN RAHMAN', '850505-13-5555', NULL, 'ZK10000005');
  INSERT INTO tblReport_Zakat (Employee_No, Previous_Zakat, This_Zakat) VALUES
    ('E001', 0, 25), ('E001', 0, 25.5), ('E001', 50.5, 0),
    ('E002', 0, 10.5),
    ('E003', 0, 1200), ('E003', 1100, 0),
    ('E004', 0, 5), ('E004', 5, 0),
    ('E005', 40, 0);
)";

const QString kCompany = QStringLiteral("SYARIKAT CONTOH SDN BHD");
const QString kAddress = QStringLiteral("12 JALAN SATOK, KUCHING");

// A value the program passes and the position it passes it at.
using Passed = std::vector<std::pair<int, QString>>;

struct ReturnCase {
  const char* file;
  int parameterCount;
  Passed parameters;
  const char* expected;
  const char* total;
};

Passed CommonParameters(const QString& sortBy) {
  return {{1, "03-2024"}, {2, "E003"}, {2, "E001"}, {2, "E002"}, {3, kCompany}, {4, kAddress},
          {5, "FINANCE MANAGER"}, {6, sortBy}};
}

Passed SelangorParameters() {
  Passed passed = CommonParameters("Employee No.");
  const Passed payment = {{6, "E 9123456708"},     {7, "BANK ISLAM MALAYSIA BERHAD"}, {8, "CHQ 771204"},
                          {9, "3"},                {10, "1,235.50"},                  {11, "LIM SOON HOCK"},
                          {12, "700415-13-5021"}, {13, "082-333888"},                {14, "lim@contoh.com.my"}};
  passed.insert(passed.end(), payment.begin(), payment.end());
  return passed;
}

// The Sarawak form by number and by name; the Selangor form keeps the last
// value given at its sixth position, the employer's tax number.
const ReturnCase kReturns[] = {
    {"Monthly Zakat Return.rpt", 6, CommonParameters("Employee No."), "Monthly Zakat Return.txt", "1,261.00"},
    {"Monthly Zakat Return.rpt", 6, CommonParameters("Employee Name"), "Monthly Zakat Return by Name.txt",
     "1,261.00"},
    {"Monthly Zakat Return Selangor.rpt", 14, SelangorParameters(), "Monthly Zakat Return Selangor.txt", "1,261.00"},
};

class ZakatReturnReportsTest : public testing::Test {
 protected:
  void SetUp() override { fixture.Insert(QString::fromLatin1(kZakat)); }

  static report::ReportDocument Open(const ReturnCase& c) {
    report::ReportDocument document = ReportFileFixture::OpenReport(QString::fromLatin1(c.file));
    EXPECT_EQ(document.ParameterCount(), c.parameterCount);
    for (const auto& [position, value] : c.parameters) document.ParameterFields(position).AddValue(value);
    return document;
  }

  ReportFileFixture fixture;
  TempFolder folder;
};

TEST_F(ZakatReturnReportsTest, ListsTheTickedEmployeesZakatOfTheMonthWithTotals) {
  for (const ReturnCase& c : kReturns) {
    SCOPED_TRACE(c.expected);
    const report::ReportDocument document = Open(c);
    EXPECT_EQ(fixture.RenderText(document).toStdString(),
              ReportFileFixture::ExpectedText(QString::fromLatin1(c.expected)).toStdString());
  }
}

TEST_F(ZakatReturnReportsTest, PdfShowsTheTotalAndTheFirstPageIsDrawn) {
  for (const ReturnCase& c : kReturns) {
    SCOPED_TRACE(c.expected);
    const report::ReportContent content = fixture.Compute(Open(c));
    const QString path = folder.File(QStringLiteral("return.pdf"));
    report::RenderPdf(content, path);
    const QStringList pages = PdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages.first().contains(QStringLiteral("Total for 3 employees"))) << pages.first().toStdString();
    EXPECT_TRUE(pages.first().contains(QString::fromLatin1(c.total))) << pages.first().toStdString();

    SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR),
               QString::fromLatin1(c.expected).chopped(4) + QStringLiteral("-page1.png"));
  }
}

// The ticked employees are found by the database: the selection becomes an
// IN list of the query.
TEST_F(ZakatReturnReportsTest, TheTickedEmployeesAreSelectedInTheQuery) {
  for (const ReturnCase& c : kReturns) {
    SCOPED_TRACE(c.expected);
    const report::ReportDocument document = Open(c);
    const report::DocumentDefinitions definitions(document);
    const std::optional<QString> condition =
        report::formula::JetCondition(*report::formula::Parse(document.RecordSelectionFormula()), definitions);
    ASSERT_TRUE(condition);
    EXPECT_TRUE(condition->contains("IN")) << condition->toStdString();
  }
}

}  // namespace
