#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportError.h"
#include "platform/report/engine/TextRenderer.h"

using report::ReportDocument;

class ReportDocumentTest : public testing::Test {
 protected:
  ReportDocument OpenAdvance(const char* modesA, const char* modesB) {
    ReportDocument document = ReportDocument::Open(EngineFixture::FixtureFile(QStringLiteral("Advance.rpt")));
    document.Tables()[0].AddConnectionProperty(QStringLiteral("DSN"), QStringLiteral("CO1"));
    document.OpenSubreport(QStringLiteral("Vouchers")).Tables()[0].SetLogOnInfo(QStringLiteral("CO1"), QStringLiteral("CO1.mdb"), {}, {});
    document.ParameterFields(1).AddValue(QStringLiteral("03-2025"));
    document.ParameterFields(2).AddValue(QString::fromLatin1(modesA));
    document.ParameterFields(2).AddValue(QString::fromLatin1(modesB));
    return document;
  }

  EngineFixture fixture;
};

TEST_F(ReportDocumentTest, RendersGroupsTotalsAndSubreportAsExpected) {
  const ReportDocument document = OpenAdvance("D", "M");
  EXPECT_EQ(report::RenderText(document.Compute()).toStdString(),
            EngineFixture::ExpectedText(QStringLiteral("Advance.txt")).toStdString());
}

TEST_F(ReportDocumentTest, SelectionInSqlAndRowByRowGiveTheSameRows) {
  ReportDocument pushed = OpenAdvance("D", "M");
  ReportDocument rowByRow = OpenAdvance("D", "M");
  // A like pattern holding % has no SQL form, so this one filters in C++.
  rowByRow.SetRecordSelectionFormula(QStringLiteral("{Payslip.Pay_Mode} in {?Modes} and not ({Payslip.BU_Code} like \"%x\")"));
  rowByRow.SetSQLQueryString(QString(rowByRow.SQLQueryString()).replace(QStringLiteral("Payslip.Advance"),
                                                               QStringLiteral("Payslip.Advance, Payslip.Pay_Mode")));
  EXPECT_EQ(report::RenderText(pushed.Compute()), report::RenderText(rowByRow.Compute()));
}

TEST_F(ReportDocumentTest, HandedRecordSetAndQueryTextReplaceTheFileQuery) {
  const QString query = QStringLiteral("SELECT PaySlip_No, BU_Code, Employee_No, Pay_Date, Advance, Pay_Mode FROM Payslip "
                                       "WHERE BU_Code = 'KL' ORDER BY PaySlip_No");
  ReportDocument byQuery = OpenAdvance("D", "M");
  byQuery.SetSQLQueryString(query);
  ReportDocument byRows = OpenAdvance("D", "M");
  byRows.SetDataSource(fixture.Database().OpenRecordset(query));
  const report::ReportContent content = byQuery.Compute();
  ASSERT_EQ(content.body.groups.size(), 1u);
  EXPECT_EQ(content.body.groups[0].header, QStringLiteral("Unit KL"));
  EXPECT_EQ(content.body.totals[3].text, QStringLiteral("20.00"));
  EXPECT_EQ(report::RenderText(byRows.Compute()), report::RenderText(content));
}

TEST_F(ReportDocumentTest, UnresolvableFieldIsNamed) {
  ReportDocument document = OpenAdvance("D", "M");
  document.SetSQLQueryString(QStringLiteral("SELECT PaySlip_No, Employee_No, Pay_Date, Advance FROM Payslip"));
  try {
    document.Compute();
    FAIL();
  } catch (const report::ReportError& error) {
    EXPECT_EQ(error.Text(), QStringLiteral("Advance.rpt: the field {Payslip.BU_Code} is not in the report's data"));
  }
}

TEST_F(ReportDocumentTest, ParametersAreTakenByPositionAndType) {
  const QString path = fixture.WriteReport(QStringLiteral("P.rpt"),
                                           QStringLiteral("table: Payslip\nparameter: From, date\nparameter: Least, number\n"
                                                          "query: SELECT * FROM Payslip ORDER BY PaySlip_No\n"
                                                          "selection: {Payslip.Pay_Date} >= {?From} and {Payslip.Advance} > {?Least}\n"
                                                          "column: Slip | {Payslip.PaySlip_No} | 4 | | | count\n"));
  ReportDocument document = ReportDocument::Open(path);
  document.Tables()[0].SetLogOnInfo(QStringLiteral("CO1"), {}, {}, {});
  document.ParameterFields(1).AddValue(QStringLiteral("10-03-2025"));
  document.ParameterFields(2).AddValue(QStringLiteral("16"));
  EXPECT_EQ(document.Compute().body.totals[0].text, QStringLiteral("2"));  // P2, P4
  EXPECT_THROW(document.ParameterFields(3), report::ReportError);
  EXPECT_THROW(document.ParameterFields(2).SetValue(QStringLiteral("many")), report::ReportError);
}
