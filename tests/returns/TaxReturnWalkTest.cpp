#include <QDir>
#include <QFile>

#include "PageImage.h"
#include "PdfText.h"
#include "ReturnScreenFixture.h"
#include "catalogue/frmCrystal_Report.h"
#include "diskfiles/ReturnList.h"
#include "returns/frmMonthly_Tax_Return.h"

namespace {

using forms::Forms;
namespace col = ReturnList;

class TaxReturnWalkTest : public ReturnScreenTest {
 protected:
  void SetUp() override {
    ReturnScreenTest::SetUp();
    MoveHome(folder.Path());
  }

  QStringList Marked(const QString& table) {
    return EmployeeNumbers("SELECT Employee_No FROM " + table +
                           " WHERE Pay_Period = '05-2025' AND Tax_Area = 'KL' ORDER BY Employee_No");
  }
};

// The clerk's month on the demo company, whose tax area KL has three
// employees with tax deducted in May 2025, one of them with CP38: Display,
// tick them, view and print the return, then write the CP39 file. The print
// and disk marks name exactly those employees, under the period and the tax
// area, and the next Display shows them.
TEST_F(TaxReturnWalkTest, TheMonthlyRoadFromDisplayToTheCp39File) {
  Launch("Monthly TAX Return");
  auto& screen = Forms::get<frmMonthly_Tax_Return>();
  ASSERT_EQ(screen.txtPay_Period.Text(), "03-2025");
  ASSERT_EQ(screen.cboTax_Area.Text(), "KUC");
  screen.txtPay_Period.SetText("05-2025");
  screen.cboTax_Area.SetText("KL");
  screen.txtNo_Cek.SetText("CHQ 100234");
  screen.txtCawangan.SetText("MAYBANK JALAN TUNKU ABDUL RAHMAN");
  screen.txtTarikh.SetText("14-03-2025");
  screen.cmdView.Click();
  forms::ListView& list = screen.ListViewAdvance;
  ASSERT_EQ(list.ListItems().Count(), 3);
  SaveWindow(screen, "tax-walk-1-listed");

  QStringList ticked, names;
  for (int row : {1, 2, 3}) {
    list.ListItems()(row).SetChecked(true);
    ticked << list.ListItems()(row).SubItems(col::kEmployeeNo);
    names << list.ListItems()(row).Text();
  }
  ticked.sort();

  screen.cmdViewReport.Click();
  auto& viewer = Forms::get<frmCrystal_Report>();
  ASSERT_TRUE(viewer.Content().has_value()) << viewer.lblNoReport.Caption().toStdString();
  EXPECT_EQ(viewer.Content()->body.rowCount, 3);
  SaveWindow(viewer, "tax-walk-2-viewer");
  SaveRender(PageImage(*viewer.Content()), QString(BRELTPAY_RETURN_RENDERS), "tax-walk-3-return-page1.png");

  const QString pdf = folder.File("tax-return.pdf");
  ui->AnswerPrinter(pdf);
  viewer.cmdPrint.Click();
  const QString printed = PdfPages(pdf).join("\n");
  for (const QString& name : names) EXPECT_TRUE(printed.contains(name)) << name.toStdString();
  EXPECT_TRUE(printed.contains("May 2025 (05-2025)")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("CHQ 100234"));
  EXPECT_EQ(Marked("MonthlyTaxReport"), ticked);

  ui->Clear();
  screen.cmdDisk.Click();
  const QDir desktop(QDir(folder.Path()).filePath("Desktop"));
  ASSERT_EQ(desktop.entryList(QDir::Files), QStringList{"CP39_14032025100000.TXT"});
  QFile file(desktop.filePath("CP39_14032025100000.TXT"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  ASSERT_EQ(lines.size(), 5);  // header, three employees, and the end after the last CR LF
  EXPECT_EQ(lines[0].left(27), "H" "9123456716" "9123456716" "2025" "05");
  EXPECT_EQ(lines[0].mid(52, 5), "00001");  // one employee with CP38
  EXPECT_EQ(Marked("MonthlyTaxDisk"), ticked);
  EXPECT_TRUE(ui->Prompts().back().text.startsWith("Operation completed.\n\nThe file was written to:\n/"));

  screen.cmdView.Click();
  for (int row = 1; row <= list.ListItems().Count(); ++row) {
    const bool sent = ticked.contains(list.ListItems()(row).SubItems(col::kEmployeeNo));
    EXPECT_EQ(list.ListItems()(row).SubItems(col::kPrinted), sent ? "Yes" : "No");
    EXPECT_EQ(list.ListItems()(row).SubItems(col::kDisk), sent ? "Yes" : "No");
  }
}

}  // namespace
