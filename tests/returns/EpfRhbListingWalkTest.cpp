/*
 * Writes the RHB EPF Excel listing from the disk chooser for rows 2 and 4 of the demo company's
 * displayed 06-2025 list, then reads the workbook with a reader separate from the writer. Each
 * sheet row, in tick order, is compared with the screen columns it comes from: texts after
 * RhbFields::ReplaceSpecialChar, amounts as doubles. The listing must leave MonthlyEPFDisk empty
 * and every Disk column at No.
 */
#include "ReturnScreenFixture.h"
#include "WorkbookReader.h"
#include "diskfiles/ReturnList.h"
#include "diskfiles/RhbFields.h"
#include "returns/frmEPF_Socso_Disk.h"

namespace {

using forms::Forms;
namespace col = ReturnList;

// The RHB EPF listing from the chooser on the demo company's displayed
// month: one row per ticked employee, in list order, from the screen's
// columns; no employee is marked as sent.
TEST_F(EpfReturnTest, TheRhbEpfListingOfTheTickedEmployees) {
  // The workbook is read through a perl module; without it the file cannot be checked.
  if (!WorkbookReaderAvailable()) GTEST_SKIP() << "perl with Spreadsheet::ParseExcel is not installed";
  Launch("Monthly EPF Return");
  auto& screen = Forms::get<frmMonthly_EPF_Return>();
  screen.txtPay_Period.SetText("06-2025");
  screen.cmdView.Click();
  forms::ListView& list = screen.ListViewAdvance;
  ASSERT_GT(list.ListItems().Count(), 4);
  Tick(list, {2, 4});

  screen.cmdDisk.Click();
  auto& chooser = Forms::get<frmEPF_Socso_Disk>();
  chooser.Listview_Disk.SetSelectedItem(&chooser.Listview_Disk.ListItems()(2));
  ASSERT_EQ(chooser.Listview_Disk.SelectedItem()->SubItems(1), "RHB EPF Excel Listing");
  const QString path = folder.File("EPF_July_2025_1.xls");
  // Clears earlier prompts so only this output's two are counted.
  ui->Clear();
  ui->AnswerSave(path);
  chooser.cmdPrint.Click();

  ASSERT_EQ(ui->Prompts().size(), 2u);
  EXPECT_TRUE(ui->Prompts()[0].text.endsWith("/EPF_July_2025_1.xls")) << ui->Prompts()[0].text.toStdString();
  EXPECT_TRUE(Messages().back().text.startsWith("Process completed.\n\nThe file was written to:\n/"));
  QString error;
  const std::optional<ReadWorkbook> book = ReadWithIndependentReader(path, &error);
  ASSERT_TRUE(book) << error.toStdString();
  // Sheet rows 1 and 2 take list rows 2 and 4; row 0 is not checked.
  int written = 0;
  for (int row : {2, 4}) {
    ++written;
    const forms::ListItem& item = list.ListItems()(row);
    const auto text = [&](int column) {
      const ReadCell* cell = book->Cell("Sheet1", written, column);
      // A missing cell reads as empty text.
      return cell ? cell->value : QString();
    };
    EXPECT_EQ(text(0), RhbFields::ReplaceSpecialChar(item.Text()));
    EXPECT_EQ(text(3), RhbFields::ReplaceSpecialChar(item.SubItems(col::kNewIcNo)));
    EXPECT_EQ(text(4), RhbFields::ReplaceSpecialChar(item.SubItems(col::kAgencyNo)));
    EXPECT_DOUBLE_EQ(text(5).toDouble(), item.SubItems(col::kEmployeeAmount).toDouble());
    EXPECT_DOUBLE_EQ(text(6).toDouble(), item.SubItems(col::kEmployerAmount).toDouble());
    EXPECT_DOUBLE_EQ(text(8).toDouble(), item.SubItems(col::kBase).toDouble());
    EXPECT_FALSE(text(4).isEmpty()) << "a demo employee has an EPF number";
  }
  // No third data row: the unticked rows are not written.
  EXPECT_EQ(book->Cell("Sheet1", 3, 0), nullptr);
  EXPECT_EQ(CompanyValue("SELECT COUNT(*) FROM MonthlyEPFDisk").toInt(), 0);
  EXPECT_EQ(Column(list, col::kDisk).mid(0, 4), (QStringList{"No", "No", "No", "No"}));
}

}  // namespace
