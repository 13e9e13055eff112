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
  EXPECT_EQ(content.body.totals[3].Text(), QStringLiteral("20.00"));
  EXPECT_EQ(report::RenderText(byRows.Compute()), report::RenderText(content));
}

// A subreport per group is computed from a copy of its document: the rows
// handed to it are shared by the copies, not copied for every group.
TEST_F(ReportDocumentTest, SubreportHandedItsRowsPrintsEachGroupsOwnFromRowsItsCopiesShare) {
  const ReportDocument byQuery = OpenAdvance("D", "M");
  ReportDocument byRows = OpenAdvance("D", "M");
  ReportDocument& vouchers = byRows.OpenSubreport(QStringLiteral("Vouchers"));
  vouchers.SetDataSource(fixture.Database().OpenRecordset(vouchers.SQLQueryString()));
  EXPECT_EQ(report::RenderText(byRows.Compute()), report::RenderText(byQuery.Compute()));
  const ReportDocument copy = byRows;
  EXPECT_EQ(&copy.Subreport(QStringLiteral("Vouchers")).HandedRows()->Rows(), &vouchers.HandedRows()->Rows());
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
  EXPECT_EQ(document.Compute().body.totals[0].Text(), QStringLiteral("2"));  // P2, P4
  EXPECT_THROW(document.ParameterFields(3), report::ReportError);
  EXPECT_THROW(document.ParameterFields(2).SetValue(QStringLiteral("many")), report::ReportError);
}

// The slip numbers of the detail lines, a group's in brackets.
std::string DetailSlips(const report::GroupContent& group) {
  std::string slips;
  for (const report::CellLine& line : group.details) slips += (slips.empty() ? "" : ",") + line[0].Text().toStdString();
  for (const report::GroupContent& child : group.groups) slips += "[" + DetailSlips(child) + "]";
  return slips;
}

// The query reads the slips backwards, so that rows tying on the sort show
// they keep the query's order. P6 has no pay mode; P7's "m" ties with P2's "M".
TEST_F(ReportDocumentTest, SortOrdersTheRowsWithinTheInnermostGroupNullFirstAndTiesInQueryOrder) {
  fixture.Database().ExecuteNative(QStringLiteral(
      "INSERT INTO Payslip VALUES ('P6', 'E6', '2025-03-06 00:00:00', 5, NULL, 'HQ');"
      "INSERT INTO Payslip VALUES ('P7', 'E7', '2025-03-07 00:00:00', 5, 'm', 'KL');"));
  const QString layout = QStringLiteral(
      "table: Payslip\n"
      "query: SELECT PaySlip_No, Pay_Mode, BU_Code FROM Payslip ORDER BY PaySlip_No DESC\n"
      "sort: {Payslip.Pay_Mode}\n"
      "column: Slip | {Payslip.PaySlip_No} | 4\n");
  struct SortCase {
    const char* what;
    QString text;
    const char* slips;
  };
  const SortCase cases[] = {
      {"within groups", layout + "group: {Payslip.BU_Code}\n", "[P6,P4,P1][P3,P7,P2][P5]"},
      {"without groups", layout, "P6,P4,P3,P1,P7,P2,P5"},
  };
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.what);
    ReportDocument document = ReportDocument::Open(fixture.WriteReport(QStringLiteral("Sorted.rpt"), c.text));
    document.Tables()[0].SetLogOnInfo(QStringLiteral("CO1"), {}, {}, {});
    EXPECT_EQ(DetailSlips(document.Compute().body), c.slips);
  }
}

// Groups gather keys that differ only in case, Null before every other key
// and one group with the blank text, and numbers by value, each group's rows
// in the query's order (the query reads the slips backwards). P6 is "hq"
// beside "HQ", P7 has no business unit, P8 is "Kl" beside "KL", P9 the
// blank unit and pay mode.
TEST_F(ReportDocumentTest, GroupsGatherKeysEqualButForCaseNullFirstAndNumbersByValue) {
  fixture.Database().ExecuteNative(QStringLiteral(
      "INSERT INTO Payslip VALUES ('P6', 'E6', '2025-03-06 00:00:00', 20, 'd', 'hq');"
      "INSERT INTO Payslip VALUES ('P7', 'E7', '2025-03-07 00:00:00', 5, NULL, NULL);"
      "INSERT INTO Payslip VALUES ('P8', 'E8', '2025-03-08 00:00:00', 0, 'm', 'Kl');"
      "INSERT INTO Payslip VALUES ('P9', 'E9', '2025-03-09 00:00:00', 7, '', '');"));
  const QString layout = QStringLiteral(
      "table: Payslip\n"
      "query: SELECT PaySlip_No, Advance, Pay_Mode, BU_Code FROM Payslip ORDER BY PaySlip_No DESC\n"
      "column: Slip | {Payslip.PaySlip_No} | 4\n");
  struct GroupCase {
    const char* what;
    QString groups;
    const char* slips;
  };
  const GroupCase cases[] = {
      {"by text", "group: {Payslip.BU_Code}\n", "[P9,P7][P6,P4,P1][P8,P3,P2][P5]"},
      {"by number", "group: {Payslip.Advance}\n", "[P8,P3][P7][P9][P5][P6,P2][P4][P1]"},
      {"by text within text", "group: {Payslip.BU_Code}\ngroup: {Payslip.Pay_Mode}\n",
       "[[P9,P7]][[P6,P4,P1]][[P3][P8,P2]][[P5]]"},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.what);
    ReportDocument document = ReportDocument::Open(fixture.WriteReport(QStringLiteral("Grouped.rpt"), layout + c.groups));
    document.Tables()[0].SetLogOnInfo(QStringLiteral("CO1"), {}, {}, {});
    EXPECT_EQ(DetailSlips(document.Compute().body), c.slips);
  }
}

// Nested groups follow the outer key first, then the inner one, whatever
// order the inner keys take across the outer groups: here the daily-paid of
// HQ come before its monthly-paid, which the query reads first.
TEST_F(ReportDocumentTest, NestedGroupsGoByTheOuterKeyFirst) {
  fixture.Database().ExecuteNative(QStringLiteral(
      "INSERT INTO Payslip VALUES ('P6', 'E6', '2025-03-06 00:00:00', 20, 'M', 'HQ');"
      "INSERT INTO Payslip VALUES ('P7', 'E7', '2025-03-07 00:00:00', 5, 'D', 'PG');"));
  ReportDocument document = ReportDocument::Open(fixture.WriteReport(
      QStringLiteral("Nested.rpt"),
      QStringLiteral("table: Payslip\n"
                     "query: SELECT PaySlip_No, Pay_Mode, BU_Code FROM Payslip ORDER BY PaySlip_No DESC\n"
                     "column: Slip | {Payslip.PaySlip_No} | 4\n"
                     "group: {Payslip.BU_Code}\n"
                     "group: {Payslip.Pay_Mode}\n")));
  document.Tables()[0].SetLogOnInfo(QStringLiteral("CO1"), {}, {}, {});
  EXPECT_EQ(DetailSlips(document.Compute().body), "[[P4,P1][P6]][[P3][P2]][[P7][P5]]");
}

// A set of values chosen by the caller keeps the rows whose field holds one
// of them, whether the query reads them (the file's query, one with a UNION
// that takes no condition) or they are handed over, beside a selection
// formula with or without a SQL form; a set far longer than any formula may
// be is read as well.
TEST_F(ReportDocumentTest, RowsAreKeptByASetOfValuesOfAnyLength) {
  QStringList many;
  for (int i = 0; i < 100000; ++i) many << QStringLiteral("Q%1").arg(i);
  many << QStringLiteral("P1") << QStringLiteral("P3");
  const QString layout = QStringLiteral("table: Payslip\ncolumn: Slip | {Payslip.PaySlip_No} | 4\n");
  const QString ordered = QStringLiteral("SELECT PaySlip_No, Advance, BU_Code FROM Payslip ORDER BY PaySlip_No");
  struct Case {
    const char* what;
    QString query;
    bool handed;
    const char* formula;
    QStringList values;
    const char* slips;
  };
  const Case cases[] = {
      {"in the query", ordered, false, "", {"P2", "P4", "P9"}, "P2,P4"},
      {"in the query, with a formula", ordered, false, "{Payslip.Advance} > 25", {"P2", "P4"}, "P4"},
      // A like pattern holding % has no SQL form: the formula goes row by row.
      {"in the query, with a formula it cannot take", ordered, false,
       "{Payslip.Advance} > 16 and not ({Payslip.BU_Code} like \"%x\")", {"P2", "P4", "P5"}, "P2,P4"},
      {"row by row, the query a union",
       "SELECT PaySlip_No, Advance, BU_Code FROM Payslip WHERE BU_Code = 'HQ' UNION ALL "
       "SELECT PaySlip_No, Advance, BU_Code FROM Payslip WHERE BU_Code <> 'HQ'",
       false, "{Payslip.Advance} > 10", {"P1", "P2", "P3"}, "P1,P2"},
      {"handed rows", ordered, true, "{Payslip.Advance} < 1000", {"P1", "P3", "P5"}, "P3,P5"},
      {"a hundred thousand values", ordered, false, "", many, "P1,P3"},
      {"a hundred thousand values, handed rows", ordered, true, "", many, "P1,P3"},
      {"no value", ordered, false, "", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReportDocument document =
        ReportDocument::Open(fixture.WriteReport(QStringLiteral("Chosen.rpt"), layout + "query: " + c.query + "\n"));
    document.Tables()[0].SetLogOnInfo(QStringLiteral("CO1"), {}, {}, {});
    if (c.handed) document.SetDataSource(fixture.Database().OpenRecordset(c.query));
    document.SetRecordSelectionFormula(QString::fromUtf8(c.formula));
    document.SelectOnly({QStringLiteral("Payslip"), QStringLiteral("PaySlip_No"), c.values});
    EXPECT_EQ(DetailSlips(document.Compute().body), c.slips);
  }
}

TEST_F(ReportDocumentTest, ASetOfValuesOfAFieldTheDataLacksIsNamed) {
  const QString query = QStringLiteral("SELECT PaySlip_No FROM Payslip UNION SELECT Voucher FROM Payslip_Detail_Advance");
  ReportDocument document = ReportDocument::Open(fixture.WriteReport(
      QStringLiteral("Chosen.rpt"), "table: Payslip\ncolumn: Slip | {Payslip.PaySlip_No} | 4\nquery: " + query + "\n"));
  document.Tables()[0].SetLogOnInfo(QStringLiteral("CO1"), {}, {}, {});
  document.SelectOnly({QStringLiteral("Payslip"), QStringLiteral("IDD"), {QStringLiteral("P1")}});
  try {
    document.Compute();
    FAIL();
  } catch (const report::ReportError& error) {
    EXPECT_EQ(error.Text(), QStringLiteral("Chosen.rpt has no field {Payslip.IDD} to select its rows by"));
  }
}

// The row keys a caller names come back for each row the report holds, in
// print order (grouped, selected), so that the caller knows which records
// its pages print; a key whose field the data lacks fails the report.
TEST_F(ReportDocumentTest, RowKeysNameTheRecordsThePagesHoldInPrintOrder) {
  ReportDocument document = ReportDocument::Open(fixture.WriteReport(
      QStringLiteral("Keyed.rpt"),
      QStringLiteral("table: Payslip\n"
                     "query: SELECT PaySlip_No, Employee_No, Pay_Date, BU_Code FROM Payslip ORDER BY PaySlip_No\n"
                     "selection: {Payslip.PaySlip_No} <> \"P3\"\n"
                     "column: Slip | {Payslip.PaySlip_No} | 4\n"
                     "group: {Payslip.BU_Code}\n")));
  document.Tables()[0].SetLogOnInfo(QStringLiteral("CO1"), {}, {}, {});
  EXPECT_FALSE(document.Compute().rowKeys) << "none asked for";

  document.SetRowKeys({QStringLiteral("{Payslip.Employee_No}"), QStringLiteral("Totext({Payslip.Pay_Date}, \"yyyy-MM\")")});
  const report::ReportContent content = document.Compute();
  ASSERT_EQ(content.body.rowCount, 4);
  std::vector<QStringList> keys;
  for (int position = 0; position < content.body.rowCount; ++position) keys.push_back(content.rowKeys(position));
  const std::vector<QStringList> expected{
      {"E1", "2025-03"}, {"E4", "2025-04"}, {"E2", "2025-03"}, {"E5", "2025-03"}};
  EXPECT_EQ(keys, expected);

  document.SetRowKeys({QStringLiteral("{Payslip.Nothing}")});
  try {
    document.Compute();
    FAIL();
  } catch (const report::ReportError& error) {
    EXPECT_EQ(error.Text(), QStringLiteral("Keyed.rpt: the field {Payslip.Nothing} is not in the report's data"));
  }

  // A key is worked out when asked for: one that cannot be fails then,
  // naming the report.
  document.SetRowKeys({QStringLiteral("{Payslip.Employee_No} + 1")});
  const report::ReportContent failing = document.Compute();
  try {
    failing.rowKeys(0);
    FAIL();
  } catch (const report::ReportError& error) {
    EXPECT_EQ(error.Text(), QStringLiteral("Keyed.rpt: Formula error at 23: '+' joins two texts or adds two numbers."));
  }
}
