/*
 * Walks the monthly zakat return on the demo company's June 2025 from start to finish. The
 * fixture's DisplayJune opens the screen from the launcher, fills the period, cheque, bank and
 * person in charge, and lists the month with View. One test ticks two rows, prints the return to a
 * PDF and writes the Disk file, then checks the print and disk marks against the ticked employees.
 * The other test moves the company to Selangor before listing and checks that the printed form
 * carries the payment block and signatory.
 */
#include <QDir>
#include <QFile>

#include "PdfText.h"
#include "ReturnScreenFixture.h"
#include "catalogue/frmCrystal_Report.h"
#include "diskfiles/FileProcedures.h"
#include "diskfiles/ReturnList.h"
#include "returns/frmMonthly_Zakat_Return.h"

namespace {

using forms::Forms;
using forms::PromptKind;
namespace col = ReturnList;

// The demo company pays zakat in June 2025; the desktop is the test's own.
class ZakatReturnWalkTest : public ReturnScreenTest {
 protected:
  void SetUp() override {
    ReturnScreenTest::SetUp();
    MoveHome(folder.File("home"));
  }

  // Returns the sorted employee numbers that hold a June 2025 mark in the given table, in the same
  // order as the sorted ticked list so the two compare directly.
  QStringList Marked(const QString& table) {
    return EmployeeNumbers("SELECT DISTINCT Employee_No FROM " + table +
                           " WHERE Pay_Period = '06-2025' ORDER BY Employee_No");
  }

  // The cheque, bank and person in charge are filled before View, so the Selangor test can find
  // them on the printed form.
  frmMonthly_Zakat_Return& DisplayJune() {
    Launch("Monthly Zakat Return");
    auto& screen = Forms::get<frmMonthly_Zakat_Return>();
    screen.txtPay_Period.SetText("06-2025");
    screen.txtCheque_No.SetText("CHQ 771204");
    screen.txtName_Bank.SetText("BANK ISLAM MALAYSIA BERHAD");
    screen.cboPerson_In_Charge.SetText("LIM SOON HOCK");
    screen.cmdView.Click();
    return screen;
  }
};

// The clerk's month on the demo company, a Sarawak company: Display, tick
// two employees, view and print the return, then write the zakat payment
// file. The print and disk marks name exactly those employees, once each.
TEST_F(ZakatReturnWalkTest, TheMonthlyRoadFromDisplayToTheZakatFile) {
  auto& screen = DisplayJune();
  forms::ListView& list = screen.ListViewAdvance;
  ASSERT_GE(list.ListItems().Count(), 2);
  SaveWindow(screen, "walk-1-zakat-return-listed");

  QStringList ticked, names;
  for (int row : {1, 2}) {
    list.ListItems()(row).SetChecked(true);
    ticked << list.ListItems()(row).SubItems(col::kEmployeeNo);
    names << list.ListItems()(row).Text();
  }
  // Marked returns employee numbers in ascending order, so the ticked list is sorted to match;
  // names stay in list order because they are only searched for.
  ticked.sort();

  screen.cmdViewReport.Click();
  auto& viewer = Forms::get<frmCrystal_Report>();
  ASSERT_TRUE(viewer.Content().has_value()) << viewer.lblNoReport.Caption().toStdString();
  SaveWindow(viewer, "walk-2-viewer-zakat-return-sarawak");

  const QString pdf = folder.File("zakat-return.pdf");
  // Sends the viewer's Print to this PDF file, which PdfPages then reads back as text.
  ui->AnswerPrinter(pdf);
  viewer.cmdPrint.Click();
  const QString printed = PdfPages(pdf).join("\n");
  EXPECT_TRUE(printed.contains("MONTHLY ZAKAT RETURN"));
  EXPECT_TRUE(printed.contains("Zakat month: 06-2025"));
  for (const QString& name : names) EXPECT_TRUE(printed.contains(name)) << name.toStdString();
  EXPECT_TRUE(printed.contains("Total for 2 employees"));
  EXPECT_EQ(Marked("MonthlyZakatReport"), ticked);

  // The prompts are cleared so the last message box afterwards can only come from the Disk button.
  ui->Clear();
  screen.cmdOnline.Click();
  const QDir desktop(OutputEPFSOCSOTAXToDisk::GetDesktopPath());
  const QStringList files = desktop.entryList({"ZAKAT*.TXT"}, QDir::Files);
  ASSERT_EQ(files.size(), 1);
  EXPECT_EQ(files[0], "ZAKAT14032025100000.TXT");
  QFile file(desktop.filePath(files[0]));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Splitting on LF alone leaves the CR at the end of each line, which is why the header check
  // below ends in "\r".
  const QList<QByteArray> lines = file.readAll().split('\n');
  ASSERT_EQ(lines.size(), 5);  // header, two employees, trailer, and the end after the last CR LF
  EXPECT_TRUE(lines[0].startsWith("HZAKAT     ZAKATKL   BRELT     B 20250314DEMO PLANTATION"));
  EXPECT_TRUE(lines[0].endsWith("ZAKAT Jun 2025ZAKAT PAYMENT FOR Jun 2025\r"));
  // The trailer's count, 00002, matches the two ticked employees.
  EXPECT_TRUE(lines[3].startsWith("T00002"));
  EXPECT_EQ(Marked("MonthlyZakatDisk"), ticked);
  EXPECT_TRUE(ui->Prompts(PromptKind::MsgBox).back().text.startsWith("Operation completed.\n\nThe file was written to:\n/"));
}

// A company outside Sarawak files the Selangor form: its payment block and
// signatory.
TEST_F(ZakatReturnWalkTest, AnotherStatesCompanyViewsTheSelangorForm) {
  {
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    // The province is changed before DisplayJune, so the screen reads Selangor when it opens.
    connection.ExecuteNative("UPDATE SA_Company_Profile SET Company_Address_Province = 'SELANGOR'");
  }
  auto& screen = DisplayJune();
  ASSERT_GE(screen.ListViewAdvance.ListItems().Count(), 1);
  screen.lblSelectAll.Click();

  screen.cmdViewReport.Click();
  auto& viewer = Forms::get<frmCrystal_Report>();
  ASSERT_TRUE(viewer.Content().has_value()) << viewer.lblNoReport.Caption().toStdString();
  SaveWindow(viewer, "walk-3-viewer-zakat-return-selangor");

  const QString pdf = folder.File("zakat-return-selangor.pdf");
  ui->AnswerPrinter(pdf);
  viewer.cmdPrint.Click();
  const QString printed = PdfPages(pdf).join("\n");
  EXPECT_TRUE(printed.contains("BANK ISLAM MALAYSIA BERHAD"));
  EXPECT_TRUE(printed.contains("CHQ 771204"));
  EXPECT_TRUE(printed.contains("LIM SOON HOCK"));
  EXPECT_TRUE(printed.contains("E 9123456708"));
}

}  // namespace
