/*
 * Walks the online banking export from launched monthly return screens to the file on the desktop,
 * with HOME moved into the test's folder for each test and put back afterwards. Each test fills a
 * pay period, views and ticks rows, shows the hidden button and registers a callback that answers
 * the bank screen when the button's click opens it; a nested callback answers the layout editor
 * the same way. SaveWindow writes PNG captures of the windows for a reviewer, and the checks on
 * messages and files run once the modal has returned.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "LauncherFixture.h"
#include "diskfiles/FileProcedures.h"
#include "diskfiles/ReturnList.h"
#include "exports/frmOnline_Banking.h"
#include "exports/frmOnline_Banking_File_Format.h"
#include "returns/frmMonthly_EPF_Return.h"
#include "returns/frmMonthly_Tax_Return.h"

namespace {

using forms::Forms;

// A window as the user sees it, for a reviewer.
void SaveWindow(QWidget& window, const QString& name) {
  // Showing the window and then processing events lets it be laid out and painted, so the grab
  // holds what a user would see.
  window.show();
  QCoreApplication::processEvents();
  const QString folder = QString(BRELTPAY_EXPORT_RENDERS);
  // The renders folder may not exist yet, and saving the image into a missing folder fails.
  QDir().mkpath(folder);
  EXPECT_TRUE(window.grab().save(folder + "/" + name + ".png"));
}

QByteArray Read(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads as empty, so the line-count check below fails instead of
  // reading a missing file.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The demo company's Maybank layouts walked from a return screen whose
// hidden "Online Banking" button the test shows; the desktop is the test's
// own.
class OnlineBankingWalkTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    // The old HOME is kept so that TearDown can restore it for any later test.
    previousHome_ = qgetenv("HOME");
    qputenv("HOME", folder.File("home").toUtf8());
  }
  void TearDown() override {
    qputenv("HOME", previousHome_);
    LauncherTest::TearDown();
  }

  template <class Screen>
  Screen& Display(const QString& reportName, const QString& period) {
    Launch(reportName);
    auto& screen = Forms::get<Screen>();
    screen.txtPay_Period.SetText(period);
    return screen;
  }

  // Sets the list index as a pick would, for each entry equal to the text; an entry that is not in
  // the list leaves the choice unchanged.
  static void PickBank(frmOnline_Banking& screen, const QString& entry) {
    for (int i = 0; i < screen.cboBank.ListCount(); ++i)
      if (screen.cboBank.List(i) == entry) screen.cboBank.SetListIndex(i);
  }

  static QString Desktop() { return OutputEPFSOCSOTAXToDisk::GetDesktopPath(); }

 private:
  QByteArray previousHome_;
};

// The EPF return's three first employees ticked, the button shown, the
// Maybank account picked: the details shown, the layout opened in the
// editor and closed, the file exported with a line per employee between
// its header and its footer.
TEST_F(OnlineBankingWalkTest, FromTheEpfReturnToTheMaybankUploadFile) {
  auto& epf = Display<frmMonthly_EPF_Return>("Monthly EPF Return", "06-2025");
  epf.cmdView.Click();
  forms::ListView& list = epf.ListViewAdvance;
  ASSERT_GE(list.ListItems().Count(), 3);
  QStringList epfNumbers;
  // List items are counted from 1, so these are the first three employees.
  for (int row : {1, 2, 3}) {
    list.ListItems()(row).SetChecked(true);
    epfNumbers << list.ListItems()(row).SubItems(ReturnList::kAgencyNo);
  }
  epf.cmdOnline.SetVisible(true);
  SaveWindow(epf, "online-banking-1-epf-return-button-shown");
  ui->Clear();

  QStringList editorRows;
  // A modal answer is registered before the click that opens its form, because that click only
  // returns once the form is closed.
  ui->AnswerModal([&](forms::Form& form) {
    auto& screen = dynamic_cast<frmOnline_Banking&>(form);
    EXPECT_EQ(screen.lblSOCSO_Code.Caption(), "Employer's EPF No.");
    PickBank(screen, "MALAYAN BANKING BERHAD (MBB)");
    EXPECT_EQ(screen.tblFile_Format.Caption(), "MAYBANK");
    EXPECT_EQ(screen.txtSystem_Reference_ID.Text(), "EPF PAY032025");
    SaveWindow(screen, "online-banking-2-bank-details");

    // The editor's answer is registered likewise, before the Export Format click that opens it.
    ui->AnswerModal([&](forms::Form& editorForm) {
      auto& editor = dynamic_cast<frmOnline_Banking_File_Format&>(editorForm);
      const forms::ListItemCollection& rows = editor.ListViewFile_Format.ListItems();
      for (int i = 1; i <= rows.Count(); ++i) editorRows << rows(i).Text() + " " + rows(i).SubItems(1);
      // The item is selected and then clicked, as a mouse click does both.
      editor.ListViewFile_Format.SetSelectedItem(&rows(8));
      editor.ListViewFile_Format.ItemClick(rows(8));
      SaveWindow(editor, "online-banking-3-file-format-editor");
      editor.cmdExit.Click();
    });
    screen.cmdExport_Format.Click();

    screen.txtPayment_Date.SetText("10-07-2025");
    screen.cmdExport.Click();
    screen.cmdExit.Click();
  });
  epf.cmdOnline.Click();

  ASSERT_EQ(editorRows.size(), 16);
  EXPECT_EQ(editorRows.first(), "101 HEADER");
  EXPECT_EQ(editorRows.last(), "304 FOOTER - STOP");
  const auto messages = ui->Prompts(forms::PromptKind::MsgBox);
  ASSERT_FALSE(messages.empty());
  EXPECT_TRUE(messages.back().text.startsWith("Operation completed.\n\nThe file was written to:\n/"));

  // Lines end in CR LF, so splitting on LF leaves a CR at the end of each line, which the header
  // check below includes.
  const QList<QByteArray> lines = Read(Desktop() + "/MBB_EPF_UPLOAD.TXT").split('\n');
  ASSERT_EQ(lines.size(), 6);  // header, three employees, footer, and the end after the last CR LF
  EXPECT_TRUE(lines[0].startsWith("00|")) << lines[0].toStdString();
  // The pay period 06-2025 becomes 062025, and the payment date 10-07-2025 loses its dashes and
  // becomes 10072025.
  EXPECT_TRUE(lines[0].contains("|062025|10072025|MY")) << lines[0].toStdString();
  EXPECT_TRUE(lines[0].endsWith("|EPF PAY032025\r")) << lines[0].toStdString();
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(lines[i + 1].startsWith("01|" + epfNumbers[i].toUtf8() + "|")) << lines[i + 1].toStdString();
  // The footer's 99 is followed by the count of ticked employees, three here.
  EXPECT_TRUE(lines[4].startsWith("99|3|")) << lines[4].toStdString();
  EXPECT_EQ(lines[5], "");
}

// The tax return's workbook: a row per record.
TEST_F(OnlineBankingWalkTest, FromTheTaxReturnToTheMaybankWorkbook) {
  auto& tax = Display<frmMonthly_Tax_Return>("Monthly Tax Return", "05-2025");
  // The tax area is filled before View so that the list has rows to tick.
  tax.cboTax_Area.SetText("KL");
  tax.cmdView.Click();
  ASSERT_GE(tax.ListViewAdvance.ListItems().Count(), 1);
  tax.ListViewAdvance.ListItems()(1).SetChecked(true);
  tax.cmdOnline.SetVisible(true);
  ui->Clear();
  ui->AnswerModal([&](forms::Form& form) {
    auto& screen = dynamic_cast<frmOnline_Banking&>(form);
    EXPECT_EQ(screen.lblSOCSO_Code.Caption(), "Employer's SOCSO No.");
    PickBank(screen, "MALAYAN BANKING BERHAD (MBB)");
    SaveWindow(screen, "online-banking-4-tax-bank-details");
    screen.cmdExport.Click();
  });
  tax.cmdOnline.Click();

  EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).back().text.startsWith("Operation completed.\n\nThe file was written to:\n/"));
  EXPECT_TRUE(QFile::exists(Desktop() + "/MBB_TAX_UPLOAD.XLS"));
}

}  // namespace
