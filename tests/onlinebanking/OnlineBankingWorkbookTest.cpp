#include <QFile>
#include <QFileInfo>

#include "platform/forms/ListRows.h"

#include "OnlineBankingFixture.h"
#include "WorkbookReader.h"

namespace {

// The tax upload file as a workbook: a sheet row per record from the first
// row, a column per field from the first column, texts only; a filler
// leaves its cell empty, and a field marked "- STOP" keeps its value.
TEST_F(OnlineBankingTest, TheWorkbookHoldsARowPerRecordAndAColumnPerField) {
  if (!WorkbookReaderAvailable()) GTEST_SKIP() << "perl with Spreadsheet::ParseExcel is not installed";
  AddLayout("MAYBANK", "TAX", "Tax_Upload.xls",
            {
                {"HEADER", "Company Name", "", 0, "", ""},
                {"HEADER", "", "", 0, "", ""},
                {"HEADER - STOP", "", "Parameter - Contribution Month and Year", 0, "", ""},
                {"DETAIL", "Employee EPF Code", "", 0, "", ""},
                {"DETAIL", "Employee Name", "", 5, "LS", ""},
                {"DETAIL - STOP", "Employee Contribution", "", 8, "X100", ";"},
                {"FOOTER - STOP", "", "Parameter - Total Amount", 0, "", ""},
            });
  ReturnScreen("TAX", "12-2023",
               {{"ONG", "E020", true, "1,234.50", "1,234.50", "SG1234"},
                {"NOT TICKED", "E021", false, "9.00", "9.00", "SG9"},
                {"KUMARASAMY", "E022", true, "0.00", "0.00", "OG99"}});
  {
    // An earlier file of the same name, of more rows: none of them remain.
    QFile earlier(Desktop() + "/Tax_Upload.xls");
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("not a workbook");
  }
  frmOnline_Banking& screen = OpenExport("TAX", "MALAYAN BANKING BERHAD (MBB)");

  screen.cmdExport.Click();
  ASSERT_TRUE(MessageTexts().last().startsWith("Operation completed.\n\nThe file was written to:\n/"));

  QString error;
  const std::optional<ReadWorkbook> book = ReadWithIndependentReader(Desktop() + "/Tax_Upload.xls", &error);
  ASSERT_TRUE(book) << error.toStdString();
  EXPECT_EQ(book->sheets, QStringList{"QORExport"});
  const std::map<std::pair<int, int>, QString> expected{
      {{0, 0}, "ACME TRADING"}, {{0, 2}, "122023"},
      {{1, 0}, "SG1234"},       {{1, 1}, "ONG  "},     {{1, 2}, "00123450;"},
      {{2, 0}, "OG99"},         {{2, 1}, "KUMAR"},     {{2, 2}, "00000000;"},
      {{3, 0}, "2469.00"},
  };
  for (const auto& [place, text] : expected) {
    const ReadCell* cell = book->Cell("QORExport", place.first, place.second);
    ASSERT_TRUE(cell) << place.first << "," << place.second;
    EXPECT_EQ(cell->type, "Text") << place.first << "," << place.second;
    EXPECT_EQ(cell->value, text) << place.first << "," << place.second;
  }
  EXPECT_EQ(book->cells.size(), expected.size());
}

// The bank reads the workbook's one sheet: a header record and 65,536
// ticked employees are one row more than it holds, and the file is refused
// with the reason before it is begun.
TEST_F(OnlineBankingTest, AWorkbookPastOneSheetIsRefusedBeforeItIsBegun) {
  AddLayout("MAYBANK", "TAX", "Tax_Upload.xls",
            {
                {"HEADER - STOP", "Company Name", "", 0, "", ""},
                {"DETAIL - STOP", "Employee Name", "", 5, "LS", ""},
            });
  MonthlyReturnScreen& tax = ReturnScreen("TAX", "12-2023", {});
  forms::ListRows rows(tax.ListViewAdvance);
  rows.Reserve(65536);
  for (int i = 0; i < 65536; ++i) rows.Add(QStringLiteral("EMPLOYEE %1").arg(i)).SetChecked(true);
  rows.AppendToList();
  frmOnline_Banking& screen = OpenExport("TAX", "MALAYAN BANKING BERHAD (MBB)");

  screen.cmdExport.Click();
  EXPECT_EQ(MessageTexts().last().toStdString(),
            "The online banking workbook needs 65,537 rows, more than the 65,536 rows of an Excel 97-2003 worksheet, "
            "and it must stay on one worksheet. Nothing was written.");
  EXPECT_FALSE(QFileInfo::exists(Desktop() + "/Tax_Upload.xls"));
}

}  // namespace
