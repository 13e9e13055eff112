#include <QDir>

#include "PageImage.h"
#include "PdfText.h"
#include "ReturnScreenFixture.h"
#include "catalogue/frmCrystal_Report.h"
#include "diskfiles/ReturnList.h"
#include "returns/frmMonthly_BF_Return.h"

namespace {

using forms::Forms;
namespace col = ReturnList;

// The clerk's half year on the demo company: the screen opens on the first
// half of the year, Display lists each employee's months with a deduction,
// every row is ticked, the return is viewed and printed, and Exit ends the
// run. Each printed row is marked under its own month, once.
TEST_F(EpfReturnTest, TheBaitumalFundHalfYearFromDisplayToExit) {
  Launch("Monthly BF Return");
  auto& screen = Forms::get<frmMonthly_BF_Return>();
  ASSERT_EQ(screen.txtPay_Period.Text() + " " + screen.txtPay_Period_To.Text(), "01-2025 06-2025");
  screen.cmdView.Click();
  forms::ListView& list = screen.ListViewAdvance;
  ASSERT_GE(list.ListItems().Count(), 2);
  SaveWindow(screen, "walk-1-bf-return-listed");

  screen.lblSelectAll.Click();
  QStringList rows, names;
  for (int i = 1; i <= list.ListItems().Count(); ++i) {
    rows << list.ListItems()(i).SubItems(col::kEmployeeNo) + "/" + list.ListItems()(i).SubItems(col::kAmount);
    names << list.ListItems()(i).Text();
  }
  rows.sort();

  screen.cmdViewReport.Click();
  auto& viewer = Forms::get<frmCrystal_Report>();
  ASSERT_TRUE(viewer.Content().has_value()) << viewer.lblNoReport.Caption().toStdString();
  SaveWindow(viewer, "walk-2-viewer-bf-return");
  SaveRender(PageImage(*viewer.Content()), QString(BRELTPAY_RETURN_RENDERS), "walk-3-bf-return-page1.png");

  const QString pdf = folder.File("bf-return.pdf");
  ui->AnswerPrinter(pdf);
  viewer.cmdPrint.Click();
  const QString printed = PdfPages(pdf).join("\n");
  for (const QString& name : names) EXPECT_TRUE(printed.contains(name)) << name.toStdString();
  EXPECT_TRUE(printed.contains("Baitumal Fund Deductions Return"));
  const auto marks = [this] {
    return CompanyValue(
               "SELECT group_concat(Employee_No || '/' || Pay_Period, ',') FROM "
               "(SELECT * FROM MonthlyBFReport ORDER BY Employee_No, Pay_Period)")
        .toString()
        .split(',', Qt::SkipEmptyParts);
  };
  EXPECT_EQ(marks(), rows);
  EXPECT_EQ(Column(list, col::kPrinted), QStringList(rows.size(), "Yes"));

  // Printed again after a Display, the rows add no second mark.
  screen.cmdView.Click();
  screen.lblSelectAll.Click();
  ui->AnswerPrinter(pdf);
  viewer.cmdPrint.Click();
  EXPECT_EQ(marks(), rows);

  screen.cmdClose.Click();
  EXPECT_EQ(endStatus, 0);
}

}  // namespace
