/*
 * Walks the Monthly SOCSO Return through the demo company's own payroll, in a month taken from its
 * data: Display, ticking rows, a Borang 8A print to PDF, and every entry of the Disk chooser. It
 * then checks the RHB SOCSO text file field by field against the list and the payslips. SaveWindow
 * grabs each window the walk reaches as a PNG in the folder BRELTPAY_RETURN_RENDERS names, beside
 * a rendered page of the return. The two tests share only the launcher fixture and the static
 * chosen return form, which TearDown clears.
 */
#include <QDir>

#include "LauncherFixture.h"
#include "PageImage.h"
#include "PdfText.h"
#include "TempFolder.h"
#include "WrittenName.h"
#include "catalogue/frmCrystal_Report.h"
#include "diskfiles/ReturnList.h"
#include "platform/db/SqlText.h"
#include "returns/frmEPF_Socso_Disk.h"
#include "returns/frmMonthly_SOCSO_Return.h"

namespace {

using forms::Forms;
using forms::PromptKind;
namespace col = ReturnList;

// The window is shown and events are processed so it has painted before the grab. The folder is
// made if missing, and a failed save fails the test without stopping it.
void SaveWindow(QWidget& window, const QString& name) {
  window.show();
  QCoreApplication::processEvents();
  const QString folder = QString(BRELTPAY_RETURN_RENDERS);
  QDir().mkpath(folder);
  EXPECT_TRUE(window.grab().save(folder + "/" + name + ".png"));
}

class SocsoReturnWalkTest : public LauncherTest {
 protected:
  void TearDown() override {
    SystemFunction::SOCSOReturnForm.clear();
    LauncherTest::TearDown();
  }
};

// The clerk's month on the demo company: Display the last month with SOCSO,
// which lists every employee with SOCSO on a payslip of it, foreign workers
// among them; tick three, choose a return from View Report, then open the
// chooser and run each of its SOCSO entries on the ticked rows. Printing the
// return marks the three, once each.
TEST_F(SocsoReturnWalkTest, TheMonthlyRoadFromDisplayThroughEveryChooserEntry) {
  Launch("Monthly SOCSO Return");
  auto& screen = Forms::get<frmMonthly_SOCSO_Return>();
  // On the demo company, the screen opens on 03-2025.
  ASSERT_EQ(screen.txtPay_Period.Text(), "03-2025");
  // The last month with SOCSO on any payslip, in the screen's month-year form such as 03-2025; the
  // walk uses it rather than the opening period.
  const QString period = CompanyValue(
                             "SELECT strftime('%m-%Y', max(Pay_Date)) FROM Payslip "
                             "WHERE EESSOCSO + EERSOCSO > 0")
                             .toString();
  // Employees with SOCSO in that month, each counted once however many payslips they have: the
  // number of rows Display must list.
  const int employees = CompanyValue(
                            "SELECT count(DISTINCT Employee_No) FROM Payslip WHERE EESSOCSO + EERSOCSO > 0 "
                            "AND strftime('%m-%Y', Pay_Date) = '" + period + "'")
                            .toInt();
  screen.txtPay_Period.SetText(period);
  screen.txtCheque_No.SetText("CHQ 200117");
  screen.cmdView.Click();
  forms::ListView& list = screen.ListViewAdvance;
  ASSERT_EQ(list.ListItems().Count(), employees);
  // More than three, so ticking rows 1 to 3 leaves others unticked.
  ASSERT_GT(employees, 3);
  int foreignWorkers = 0;
  // N in the Malaysian column marks a foreign worker; the month must hold at least one.
  for (int row = 1; row <= list.ListItems().Count(); ++row)
    if (list.ListItems()(row).SubItems(col::kMalaysian) == "N") ++foreignWorkers;
  EXPECT_GT(foreignWorkers, 0);
  SaveWindow(screen, "socso-walk-1-listed");

  for (int row : {1, 2, 3}) list.ListItems()(row).SetChecked(true);
  ui->AnswerMenu("mnBorang8A");
  screen.cmdViewReport.Click();
  EXPECT_EQ(SystemFunction::SOCSOReturnForm, "Borang 8A");
  auto& viewer = Forms::get<frmCrystal_Report>();
  EXPECT_TRUE(viewer.Visible());
  SaveWindow(viewer, "socso-walk-2-viewer");
  SaveRender(PageImage(*viewer.Content()), QString(BRELTPAY_RETURN_RENDERS), "socso-walk-3-borang8a-page1.png");

  const TempFolder folder;
  const QString pdf = folder.File("socso-return.pdf");
  // The printer is answered with a PDF path, so printing writes a file whose text can be read
  // back.
  ui->AnswerPrinter(pdf);
  viewer.cmdPrint.Click();
  const QString printed = PdfPages(pdf).join("\n");
  QStringList ticked;
  for (int row : {1, 2, 3}) {
    EXPECT_TRUE(PrintsWhole(printed, list.ListItems()(row).Text()))
        << list.ListItems()(row).Text().toStdString() << "\n" << printed.toStdString();
    ticked << list.ListItems()(row).SubItems(col::kEmployeeNo);
  }
  EXPECT_TRUE(printed.contains("CHQ 200117"));
  // The three ticked employee numbers are quoted into one IN list; their report marks must number
  // three.
  EXPECT_EQ(CompanyValue("SELECT count(*) FROM MonthlySOCSOReport WHERE Employee_No IN ('" + ticked.join("', '") +
                         "')")
                .toInt(),
            3);

  ui->Clear();
  screen.cmdDisk.Click();
  auto& chooser = Forms::get<frmEPF_Socso_Disk>();
  ASSERT_TRUE(chooser.Visible());
  SaveWindow(chooser, "socso-walk-3-chooser");
  const forms::ListItemCollection& entries = chooser.Listview_Disk.ListItems();
  // Nine entries. Each must give exactly one prompt, not the empty-list message, and must leave
  // the chooser open.
  ASSERT_EQ(entries.Count(), 9);
  for (int row = 1; row <= entries.Count(); ++row) {
    SCOPED_TRACE(entries(row).SubItems(1).toStdString());
    chooser.Listview_Disk.SetSelectedItem(&entries.Item(row));
    ui->Clear();
    chooser.cmdPrint_Click();
    ASSERT_EQ(ui->Prompts().size(), 1u);
    EXPECT_NE(ui->Prompts()[0].text, "No record to export to disk");
    EXPECT_TRUE(chooser.Visible());
  }
  EXPECT_FALSE(endStatus.has_value());
}

// A full month of the demo company, every employee ticked: the RHB SOCSO
// text file holds a record for each, in list order, with the month's SOCSO
// of both shares in sen at the end. Those of RM 100 or more are longer by
// their extra digits; in every record the fields before the amount stand at
// positions 1 to 79, as in a record of four digits.
TEST_F(SocsoReturnWalkTest, TheRhbSocsoTextFileOfAFullMonth) {
  Launch("Monthly SOCSO Return");
  auto& screen = Forms::get<frmMonthly_SOCSO_Return>();
  const QString period =
      CompanyValue("SELECT strftime('%m-%Y', max(Pay_Date)) FROM Payslip WHERE EESSOCSO + EERSOCSO > 0").toString();
  screen.txtPay_Period.SetText(period);
  screen.cmdView.Click();
  forms::ListView& list = screen.ListViewAdvance;
  ASSERT_GT(list.ListItems().Count(), 3);
  // Select All ticks every row, so the file must hold one record per listed employee.
  screen.lblSelectAll.Click();

  screen.cmdDisk.Click();
  auto& chooser = Forms::get<frmEPF_Socso_Disk>();
  const forms::ListItemCollection& entries = chooser.Listview_Disk.ListItems();
  for (int row = 1; row <= entries.Count(); ++row)
    if (entries(row).SubItems(1) == "RHB Socso Text Format") chooser.Listview_Disk.SetSelectedItem(&entries.Item(row));
  ASSERT_EQ(chooser.Listview_Disk.SelectedItem()->SubItems(1), "RHB Socso Text Format");
  const TempFolder folder;
  const QString path = folder.File("socso.txt");
  ui->Clear();
  // The save dialog is answered with a path in the temporary folder.
  ui->AnswerSave(path);
  chooser.cmdPrint_Click();
  const auto messages = ui->Prompts(PromptKind::MsgBox);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Process completed.\n\nThe file was written to:\n" + path);

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Records end in CR LF: splitting at LF leaves an empty last part and a CR on each record.
  QList<QByteArray> records = file.readAll().split('\n');
  ASSERT_EQ(records.takeLast(), QByteArray());
  ASSERT_EQ(records.size(), list.ListItems().Count());
  int longer = 0;
  for (int row = 1; row <= list.ListItems().Count(); ++row) {
    const forms::ListItem& item = list.ListItems()(row);
    const QString employeeNo = item.SubItems(col::kEmployeeNo);
    SCOPED_TRACE(employeeNo.toStdString());
    const QByteArray record = records[row - 1];
    ASSERT_TRUE(record.endsWith('\r'));
    // Strips dashes and spaces, then keeps the number only if it is exactly the width, else gives
    // that many blanks; 800101-13-5001 becomes 800101135001 for a width of 12.
    const auto exactly = [](QString number, int width) {
      number.remove('-').remove(' ');
      return number.size() == width ? number.toLatin1() : QByteArray(width, ' ');
    };
    const QString socsoNo =
        CompanyValue("SELECT Socso_Code FROM Employee WHERE Employee_No = " + db::SqlLiteral(employeeNo)).toString();
    const QByteArray name = WrittenName(item.Text()).toLatin1().left(45).leftJustified(45, ' ');
    // 9 blanks, 12 bytes of IC, 9 of SOCSO number, 4 blanks and 45 of name: 79 bytes before the
    // amount.
    const QByteArray fields =
        QByteArray(9, ' ') + exactly(item.SubItems(col::kIcNo), 12) + exactly(socsoNo, 9) + QByteArray(4, ' ') + name;
    EXPECT_EQ(record.left(79), fields);
    const double ringgit = CompanyValue("SELECT sum(EESSOCSO + EERSOCSO) FROM Payslip WHERE Employee_No = " +
                                        db::SqlLiteral(employeeNo) + " AND strftime('%m-%Y', Pay_Date) = " +
                                        db::SqlLiteral(period))
                               .toDouble();
    // Both shares of the month in sen, rounded: RM 56.25 is 5625. Right-justifying to 4 pads but
    // never cuts, so RM 8.50 is " 850" and RM 123.40 is 12340, one byte longer.
    const QByteArray sen = QByteArray::number(qRound64(ringgit * 100));
    EXPECT_EQ(record.mid(79).chopped(1), sen.rightJustified(4, ' '));
    if (sen.size() > 4) ++longer;
  }
  // At least one record must be longer, so the wider case is always exercised.
  EXPECT_GT(longer, 0) << "the month has no SOCSO of RM 100 or more";
}

}  // namespace
