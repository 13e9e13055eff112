#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QStandardPaths>
#include <atomic>
#include <chrono>
#include <latch>
#include <mutex>
#include <thread>

#include "BankFileFixture.h"
#include "FailingCommit.h"
#include "PageImage.h"
#include "PdfText.h"
#include "TwoAtOnce.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/FixedWidthRecord.h"
#include "diskfiles/StatutoryFileOutput.h"
#include "payments/RhbBulkPayListing.h"
#include "payments/RhbRunningNumber.h"
#include "payments/SavedLines.h"
#include "payments/frmRHB_Pay_Date.h"
#include "diskfiles/RowsWhenWritten.h"
#include "platform/db/Connection.h"
#include "platform/forms/Ui.h"
#include "platform/report/engine/TextRenderer.h"

namespace {

constexpr const char* kName = "Payroll_ORG123_31122022_PAY4.csv";

// The scripted clerk, while whose save dialog stands open something else
// happens: another writer on the same company.
class SaveDialogMeanwhile : public forms::ScriptedUi {
 public:
  explicit SaveDialogMeanwhile(std::function<void()> meanwhile) : meanwhile_(std::move(meanwhile)) {}
  QString SaveFileName(const forms::SaveDialogRequest& request) override {
    const QString path = ScriptedUi::SaveFileName(request);
    if (meanwhile_) meanwhile_();
    return path;
  }

 private:
  std::function<void()> meanwhile_;
};

// The RHB lines of the listing (rows 4 and 5) and the day's running number
// at 3; the listing's report in a program folder of the test's own.
class RhbBulkPayFileTest : public BankFileTest {
 protected:
  void SetUp() override {
    BankFileTest::SetUp();
    Exec("INSERT INTO W_Payslip_Code (Payslip_Code, Last_Date, Last_No) VALUES ('PAY', '20221205', '3')");
    const QString reports = folder.Path() + "/program/Report";
    ASSERT_TRUE(QDir().mkpath(reports));
    ASSERT_TRUE(QFile::copy(REPORTS_DIR "/RHB_BulkPay_Listing.rpt", reports + "/RHB_BulkPay_Listing.rpt"));
    previousProgram = qgetenv("BRELTPAY_PROGRAM_FOLDER");
    qputenv("BRELTPAY_PROGRAM_FOLDER", (folder.Path() + "/program").toUtf8());
  }
  void TearDown() override {
    qputenv("BRELTPAY_PROGRAM_FOLDER", previousProgram);
    // A test's own clerk (SaveDialogMeanwhile) goes with the test.
    forms::Ui::Install(std::make_unique<forms::ScriptedUi>());
    BankFileTest::TearDown();
  }

  QString Chosen(const QString& name = kName) const { return folder.Path() + "/" + name; }

  // The pay date as the clerk confirms it, saving where the test says.
  void Export(const QString& path) {
    Ui().AnswerSave(path);
    screen->RHB_BulkPay_Process("31122022");
  }

  QString RunningNumbers() const {
    const db::Recordset row =
        DBConnection::CompanyConnection().OpenNative("SELECT Last_Date || ':' || Last_No FROM W_Payslip_Code");
    return row.RecordCount() ? row.Fields(0).toString() : QString();
  }

  QByteArray previousProgram;
};

// Both hash examples: the two lines in name order give 74332557; each line
// with its own account and holder, a holder with a comma between quotes.
TEST_F(RhbBulkPayFileTest, WritesTheTickedRhbLinesWithTheirHashTotalAndListing) {
  Export(Chosen());

  EXPECT_EQ(ReadBytes(Chosen()), ExpectedBankFile(kName));
  const auto dialogs = Ui().Prompts(forms::PromptKind::SaveDialog);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].text, kName);
  EXPECT_EQ(dialogs[0].folder, folder.Path() + "/Desktop");
  EXPECT_EQ(dialogs[0].details, QStringList{"Excel Files (*.csv)|*.csv"});
  EXPECT_EQ(RunningNumbers(), "20221205:4");
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  // The four ticked lines of other banks or none are left out, each named
  // with why, in the order of the screen.
  EXPECT_EQ(messages[0].text,
            "Process completed.\n\n4 of the 6 ticked lines are not in the file:\nIts bank is not RHB, and this file "
            "pays only accounts at RHB: pay it by another bank file of the Print screen, or untick it:\nline No. 1 of "
            "employee E001 (Ahmad bin Abu), RM 1,234.56;\nline No. 2 of employee E002 (Siti Aminah), RM 500.00.\nIt "
            "is a cash or cheque payment, which no bank's file pays: untick it:\nline No. 3 of employee E002 (Siti "
            "Aminah), RM 300.00;\nline No. 6 of employee E005 (Kumar a/l Raju), RM 0.05.\n\nThe files were written "
            "to:\n" +
                Chosen() + "\n" + Chosen("Payroll_ORG123_31122022_PAY4.pdf"));
  EXPECT_EQ(messages[0].title, "RHB BulkPay");

  const QStringList pages = PdfPages(Chosen("Payroll_ORG123_31122022_PAY4.pdf"));
  ASSERT_EQ(pages.size(), 1);
  for (const char* printed : {"RHB BulkPay Payment Listing", "Payroll_ORG123_31122022_PAY4", "31-12-2022",
                              "514012345678", "DECEMBER SALARY", "Lim, Mei Ling", "9999-123456", "1,500.75",
                              "1,750.75", "74332557", "Prepared by", "Approved by"})
    EXPECT_TRUE(pages[0].contains(printed)) << printed;
}

// A bank whose name holds RHB's but runs on past it is another bank: its
// line is left out and named, not written as an RHB account without a bank
// code; the footer counts, totals and hashes the RHB line alone.
TEST_F(RhbBulkPayFileTest, ABankWhoseNameOnlyHoldsRhbsIsAnotherBank) {
  Exec("INSERT INTO Bank (Bank_Code, Description, Online_Bank_Code, ACH_Code, Rounting_ID) VALUES "
       "('PRH', 'PRHBANK', 'PRHBMYKL', 'IBG', '22')");
  Exec("UPDATE tblPayment_Listing_Details SET Bank = 'PRH' WHERE IDD = '00000005'");
  ShowListing();
  Export(Chosen());

  EXPECT_EQ(ReadBytes(Chosen()), ExpectedBankFile("Payroll_ORG123_31122022_PAY4-one-rhb.csv"));
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.startsWith(
      "Process completed.\n\n5 of the 6 ticked lines are not in the file:\nIts bank is not RHB, and this file pays "
      "only accounts at RHB: pay it by another bank file of the Print screen, or untick it:\nline No. 1 of employee "
      "E001 (Ahmad bin Abu), RM 1,234.56;\nline No. 2 of employee E002 (Siti Aminah), RM 500.00;\nline No. 5 of "
      "employee E004 (Lim Ah Kow), RM 250.00.\n"))
      << messages[0].text.toStdString();
}

// The file's records and its hash total by name, worked out by hand: the
// header of the company, a detail of an RHB account (no bank code, digits of
// the account only) and of another bank's with a quoted holder, a foreign
// worker of unknown flag and a passport, and the footer; the hash of no
// line, of one, of two, and of an account whose leading zeros change nothing.
TEST(RhbBulkPayRecordsTest, GenerateHeaderTransactionFooterAndRhbHashTotal) {
  const auto line = [](const char* account, qint64 sen, const char* holder = "Chong Wei",
                       const char* onlineBankCode = "RHBBMYKL", QVariant foreign = false,
                       const char* icNo = "800101145678") {
    payments::SavedLine saved;
    saved.employeeNo = "E001";
    saved.accountNo = account;
    saved.sen = sen;
    saved.accountHolder = holder;
    saved.onlineBankCode = onlineBankCode;
    saved.foreignWorkers = foreign;
    saved.icNo = icNo;
    saved.newIcNo = "800101145678";
    saved.passportNo = "K7654321";
    return saved;
  };
  RhbBulkPayFile::Batch batch;
  batch.payDate = "31122022";
  batch.batchStamp = "051220221430";
  const QString commas20(20, ',');
  struct Case {
    const char* record;
    diskfiles::FixedWidthRecord written;
    QByteArray expected;
  };
  const Case cases[] = {
      {"header",
       RhbBulkPayFile::Generate_Header({"ORG123", "Syarikat, Contoh", "514012345678", "123456-A"}, batch),
       "00,02,ORG123,,\"Syarikat, Contoh\",514012345678,31122022,051220221430,123456-A,A,N,Y,N,,,,,,"},
      {"RHB detail", RhbBulkPayFile::Generate_Transaction("PAY", 1, line("12-345 678", 150075), "DECEMBER SALARY"),
       ("10,10,PAY0001,1500.75,,1,Chong Wei,12345678,01,800101145678,,,,DECEMBER SALARY" + commas20).toLatin1()},
      {"other bank's detail",
       RhbBulkPayFile::Generate_Transaction("", 12, line("0000123456", 25000, "Lim, Mei Ling", "MBBEMYKL", QVariant(), "-"),
                                            "REF"),
       ("10,10,0012,250.00,MBBEMYKL,2,\"Lim, Mei Ling\",0000123456,03,K7654321,,,,REF" + commas20).toLatin1()},
      {"footer", RhbBulkPayFile::Generate_Footer("051220221430", {2, 175075, 74332557}),
       "99,051220221430,2,1750.75,74332557,,,,,,"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.written.Bytes(), c.expected) << c.record;

  struct Hash {
    std::vector<payments::SavedLine> lines;
    qint64 expected;
  };
  const Hash hashes[] = {
      {{}, 10},
      {{line("1234567890", 150075)}, 71733484},
      {{line("1234567890", 150075), line("9999-123456", 25000)}, 74332557},
      {{line("0001234567890", 150075)}, 71733484},
  };
  for (const Hash& h : hashes) EXPECT_EQ(RhbBulkPayFile::RhbHashTotal(h.lines), h.expected) << h.lines.size();
}

// The writer's steps by name. SaveAsPath proposes the name of the pay date
// and the running number given, in the desktop folder, and gives back the
// path chosen, "" when cancelled, taking no number either way;
// Generate_RHB_CSV writes the lines it is given (as read when it writes) at
// the path chosen, with its listing, and names in its completion what it is
// told was left out;
// ExportBulkPayListing puts the listing in its file, or says the file was
// written but not its listing and leaves no listing.
TEST_F(RhbBulkPayFileTest, SaveAsPathGenerateRhbCsvAndExportBulkPayListingByName) {
  Ui().AnswerSave(Chosen("chosen.csv"));
  EXPECT_EQ(screen->SaveAsPath("31122022", "7"), Chosen("chosen.csv"));
  EXPECT_EQ(screen->SaveAsPath("01012023", ""), QString());
  const auto dialogs = Ui().Prompts(forms::PromptKind::SaveDialog);
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[0].text, "Payroll_ORG123_31122022_PAY7.csv");
  EXPECT_EQ(dialogs[0].folder, folder.Path() + "/Desktop");
  EXPECT_EQ(dialogs[1].text, "Payroll_ORG123_01012023_PAY.csv");
  EXPECT_EQ(RunningNumbers(), "20221205:3");
  EXPECT_FALSE(QFile::exists(Chosen("chosen.csv")));

  std::vector<payments::SavedLine> lines = payments::ReadSavedLines("2022/12/001", payments::LineOrder::EmployeeName);
  std::erase_if(lines, [](const payments::SavedLine& l) { return !l.bankName.contains("RHB"); });
  ASSERT_EQ(lines.size(), 2u);
  Ui().AnswerSave(Chosen());
  diskfiles::RowsWhenWritten<payments::FileLines> chosen(
      DBConnection::CompanyConnection(), [&lines] { return payments::FileLines{lines, "One line is not in the file."}; });
  screen->Generate_RHB_CSV("31122022", chosen);
  EXPECT_EQ(ReadBytes(Chosen()), ExpectedBankFile(kName));
  EXPECT_EQ(RunningNumbers(), "20221205:4");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "Process completed.\n\nOne line is not in the file.\n\nThe files were written to:\n" +
                                    Chosen() + "\n" + Chosen("Payroll_ORG123_31122022_PAY4.pdf"));

  const RhbBulkPayListing::Values values{"Syarikat Contoh Sdn Bhd", "listed", "31122022", "514012345678",
                                         "DECEMBER SALARY", "2022/12/001"};
  {
    diskfiles::StatutoryFileOutput listing(Chosen("listed.pdf"));
    screen->ExportBulkPayListing(listing, values, RhbBulkPayFile::TotalsOf(lines), lines);
  }
  const QStringList pages = PdfPages(Chosen("listed.pdf"));
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages[0].contains("74332557"));
  ASSERT_TRUE(QFile::remove(folder.Path() + "/program/Report/RHB_BulkPay_Listing.rpt"));
  {
    diskfiles::StatutoryFileOutput listing(Chosen("unlisted.pdf"));
    try {
      screen->ExportBulkPayListing(listing, values, RhbBulkPayFile::TotalsOf(lines), lines);
      ADD_FAILURE() << "a listing without its report definition was exported";
    } catch (const diskfiles::DiskFileError& error) {
      EXPECT_TRUE(error.Text().startsWith("The RHB BulkPay file was written, but not its listing: "))
          << error.Text().toStdString();
    }
  }
  EXPECT_FALSE(QFile::exists(Chosen("unlisted.pdf")));
}

// Midnight passing while the file is written: its header's stamp and the
// day its running number counts on are one reading of the clock, so that a
// file stamped on the 5th is numbered on the 5th's list, not first of the 6th.
TEST_F(RhbBulkPayFileTest, TheFileIsStampedAndNumberedOnOneDayWhenMidnightPasses) {
  winenv::Clock::Fix(QDateTime(QDate(2022, 12, 5), QTime(23, 59, 59, 500)), 1000);
  std::vector<payments::SavedLine> lines = payments::ReadSavedLines("2022/12/001", payments::LineOrder::EmployeeName);
  std::erase_if(lines, [](const payments::SavedLine& l) { return !l.bankName.contains("RHB"); });
  Ui().AnswerSave(Chosen());
  diskfiles::RowsWhenWritten<payments::FileLines> chosen(DBConnection::CompanyConnection(),
                                                         [&lines] { return payments::FileLines{lines, QString()}; });
  screen->Generate_RHB_CSV("31122022", chosen);
  EXPECT_EQ(RunningNumbers(), "20221205:4");
  EXPECT_TRUE(ReadBytes(Chosen()).contains(",31122022,051220222359,")) << ReadBytes(Chosen()).left(120).toStdString();
}

// The listing laid out as worked out by hand, and its first page for a
// reviewer to look at.
TEST_F(RhbBulkPayFileTest, TheListingAsItIsLaidOut) {
  std::vector<payments::SavedLine> written = payments::ReadSavedLines("2022/12/001");
  written = {written[3], written[4]};
  const report::ReportContent content = RhbBulkPayListing::Listing(
      {"Syarikat Contoh Sdn Bhd", "Payroll_ORG123_31122022_PAY4", "31122022", "514012345678", "DECEMBER SALARY",
       "2022/12/001"},
      {2, 175075, 74332557}, written);
  const QString laidOut = report::RenderText(content);
  EXPECT_EQ(laidOut, QString::fromUtf8(ExpectedBankFile("RHB_BulkPay_Listing.txt")));
  QFile actual(RENDER_DIR "/RHB_BulkPay_Listing.txt");
  if (actual.open(QIODevice::WriteOnly)) actual.write(laidOut.toUtf8());
  SaveRender(PageImage(content), RENDER_DIR, "RHB_BulkPay_Listing.png");
}

// One line of an employee who is also paid into another bank: that line
// alone, 71733484; a line of zero is neither written nor counted.
TEST_F(RhbBulkPayFileTest, TheFooterCountsTotalsAndHashesTheLinesWritten) {
  Exec("INSERT INTO tblPayment_Listing_Details (Payment_Ref_No, Payslip_No, Employee_No, Amount, Relationship, Bank, "
       "Account_No, Account_Holder, IDD, Pay_Type) VALUES "
       "('2022/12/001', 'P003', 'E003', 200, '', 'MBB', '5555666677', 'Chong Wei', '00000007', 'B'), "
       "('2022/12/001', 'P004', 'E004', 0, '', 'RHB', '1111', 'Lim Ah Kow', '00000008', 'B')");
  ShowListing();
  Tick({4, 7, 8});
  Export(Chosen());

  const QList<QByteArray> lines = ReadBytes(Chosen()).split('\n');
  ASSERT_EQ(lines.size(), 4);
  EXPECT_TRUE(lines[1].startsWith("10,10,PAY0001,1500.75,,1,"));
  EXPECT_EQ(lines[2], "99,051220221430,1,1500.75,71733484,,,,,,\r");
}

// The day's files are numbered 1 to 9 and then 1 again; a new day starts
// at 1; without a row there is neither number nor payroll code.
TEST_F(RhbBulkPayFileTest, TheRunningNumberOfTheDay) {
  struct Case {
    const char* rows;
    const char* proposed;
    const char* stored;
  };
  const Case cases[] = {
      {"('PAY', '20221205', '3')", "Payroll_ORG123_31122022_PAY4.csv", "20221205:4"},
      {"('PAY', '20221205', '9')", "Payroll_ORG123_31122022_PAY1.csv", "20221205:1"},
      {"('PAY', '20221204', '5')", "Payroll_ORG123_31122022_PAY1.csv", "20221205:1"},
      {nullptr, "Payroll_ORG123_31122022_.csv", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.proposed);
    Exec("DELETE FROM W_Payslip_Code");
    if (c.rows) Exec(QStringLiteral("INSERT INTO W_Payslip_Code (Payslip_Code, Last_Date, Last_No) VALUES %1").arg(c.rows));
    Ui().Clear();
    Export(Chosen("run.csv"));
    const auto dialogs = Ui().Prompts(forms::PromptKind::SaveDialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].text, c.proposed);
    EXPECT_EQ(RunningNumbers(), c.stored);
  }
}

// A refused value uses no running number and leaves no file; cancelling the
// dialog neither.
TEST_F(RhbBulkPayFileTest, NothingIsWrittenOrNumberedWhenTheRunStops) {
  struct Case {
    const char* name;
    const char* update;
    const char* message;
  };
  const Case cases[] = {
      {"no ticked RHB line", "UPDATE tblPayment_Listing_Details SET Bank = 'MBB' WHERE Bank = 'RHB'",
       "No record to disk."},
      {"an account that is not a number", "UPDATE tblPayment_Listing_Details SET Account_No = '12AB345678' WHERE IDD = '00000005'",
       "employee E004"},
      {"a line break in an account number",
       "UPDATE tblPayment_Listing_Details SET Account_No = '1234' || char(10) || '5678' WHERE IDD = '00000005'",
       "employee E004"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("BEGIN");
    Exec(c.update);
    ShowListing();
    Ui().Clear();
    Export(Chosen());
    EXPECT_FALSE(QFile::exists(Chosen()));
    EXPECT_EQ(RunningNumbers(), "20221205:3");
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(c.message)) << messages[0].text.toStdString();
    Exec("ROLLBACK");
  }
  ShowListing();
  Ui().Clear();
  Export({});
  EXPECT_EQ(RunningNumbers(), "20221205:3");
  EXPECT_TRUE(Messages().empty());
}

// The running number is stored in the same step as the file is put in
// place: when that step's commit fails, the file is taken away again, the
// day's number is not used, and the clerk is told so.
TEST_F(RhbBulkPayFileTest, AFailedCommitUsesNoRunningNumberAndLeavesNoFile) {
  {
    const FailingCommit failing(DBConnection::CompanyConnection(), Chosen());
    Export(Chosen());
    EXPECT_EQ(failing.AtCommit(), ExpectedBankFile(kName));
  }

  EXPECT_FALSE(QFile::exists(Chosen()));
  EXPECT_FALSE(QFile::exists(Chosen("Payroll_ORG123_31122022_PAY4.pdf")));
  EXPECT_EQ(RunningNumbers(), "20221205:3");
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "What goes with the file \"" + Chosen() +
                                  "\" could not be stored: constraint failed. The file was taken away again. The "
                                  "running number of the day was not used.");
  EXPECT_EQ(messages[0].title, "RHB BulkPay");
  EXPECT_EQ(messages[0].style, forms::vbOKOnly + forms::vbInformation);
}

// An account of more than fifteen digits is written whole, never as an
// exponent; blanks and dashes go, its leading zeros stay: they are part of
// the account.
TEST_F(RhbBulkPayFileTest, LongAccountsKeepEveryDigit) {
  Exec("UPDATE tblPayment_Listing_Details SET Account_No = '0012 3456-7890 1234 5678' WHERE IDD = '00000004'");
  ShowListing();
  Export(Chosen());
  EXPECT_TRUE(ReadBytes(Chosen()).contains(",00123456789012345678,02,A1234567,"));
}

// The pay-date dialog hands the trimmed date on and closes; a blank one is
// asked for again.
TEST_F(RhbBulkPayFileTest, ThePayDateDialog) {
  Ui().AnswerSave(Chosen());
  frmRHB_Pay_Date& dialog = forms::Forms::get<frmRHB_Pay_Date>();
  dialog.txtPayment_Date.SetText("   ");
  dialog.cmdConfirm_Click();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "Please enter payment date.");
  EXPECT_EQ(Messages()[0].title, "Payment Date");
  EXPECT_FALSE(QFile::exists(Chosen()));

  frmRHB_Pay_Date& again = forms::Forms::get<frmRHB_Pay_Date>();
  again.txtPayment_Date.SetText(" 31122022");
  again.cmdConfirm_Click();
  EXPECT_EQ(ReadBytes(Chosen()), ExpectedBankFile(kName));
}

// Only eight digits of a date of the calendar are handed on: anything else
// is refused with the form it must take, and nothing is written or
// numbered; the dialog stays for the clerk to correct it.
TEST_F(RhbBulkPayFileTest, ThePayDateMustBeARealDayInEightDigits) {
  Ui().AnswerSave(Chosen());
  for (const char* typed : {"31022026", "29022023", "00012026", "01132026", "1-12-23", "0112202", "3112202A"}) {
    SCOPED_TRACE(typed);
    FreshScriptedUi();
    Ui().AnswerSave(Chosen());
    frmRHB_Pay_Date& dialog = forms::Forms::get<frmRHB_Pay_Date>();
    dialog.txtPayment_Date.SetText(typed);
    dialog.cmdConfirm_Click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, QStringLiteral("\"%1\" is not a pay date. Type the day, the month and the year as "
                                                 "eight digits, DDMMYYYY, of a date of the calendar: 05012026 for 5 "
                                                 "January 2026.")
                                      .arg(typed));
    EXPECT_EQ(Messages()[0].title, "Payment Date");
    EXPECT_EQ(Messages()[0].style, forms::vbExclamation);
    EXPECT_TRUE(Ui().Prompts(forms::PromptKind::SaveDialog).empty());
    EXPECT_TRUE(forms::Forms::IsLoaded<frmRHB_Pay_Date>());
  }
  EXPECT_FALSE(QFile::exists(Chosen()));
  EXPECT_EQ(RunningNumbers(), "20221205:3");

  frmRHB_Pay_Date& dialog = forms::Forms::get<frmRHB_Pay_Date>();
  dialog.txtPayment_Date.SetText("29022024");
  dialog.cmdConfirm_Click();
  const auto dialogs = Ui().Prompts(forms::PromptKind::SaveDialog);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].text, "Payroll_ORG123_29022024_PAY4.csv");
  EXPECT_TRUE(QFile::exists(Chosen()));
}

// The clerk's keys alone: a refused date is emptied from the box, as every
// date field empties a refused date, the date typed next stands alone, and
// Enter confirms.
TEST_F(RhbBulkPayFileTest, ARefusedPayDateIsEmptiedForTheNextOneAndEnterConfirms) {
  Ui().AnswerSave(Chosen());
  frmRHB_Pay_Date& dialog = forms::Forms::get<frmRHB_Pay_Date>();
  dialog.Show();
  QApplication::setActiveWindow(&dialog);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QWidget* box = dialog.txtPayment_Date.Widget()->focusProxy();
  ASSERT_EQ(QApplication::focusWidget(), box);
  QTest::keyClicks(box, "31022026");
  QTest::keyClick(box, Qt::Key_Return);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(Messages()[0].text.startsWith("\"31022026\" is not a pay date."));
  EXPECT_EQ(dialog.txtPayment_Date.Text(), "") << "the refused date is emptied";
  EXPECT_EQ(QApplication::focusWidget(), box) << "the box keeps the focus";

  QTest::keyClicks(box, "31122022");
  EXPECT_EQ(dialog.txtPayment_Date.Text(), "31122022");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_FALSE(Messages().back().text.contains("is not a pay date")) << Messages().back().text.toStdString();
  EXPECT_EQ(ReadBytes(Chosen()), ExpectedBankFile(kName));
  EXPECT_FALSE(forms::Forms::IsLoaded<frmRHB_Pay_Date>());
}

// Cancel, and Esc in the box, leave the prompt as its close box does: no
// file, no running number used, nothing said.
TEST_F(RhbBulkPayFileTest, ThePayDatePromptCanBeLeft) {
  frmRHB_Pay_Date& dialog = forms::Forms::get<frmRHB_Pay_Date>();
  EXPECT_EQ(dialog.cmdCancel.Caption(), "Cancel");
  dialog.txtPayment_Date.SetText("31122022");
  dialog.cmdCancel.Press();
  EXPECT_FALSE(forms::Forms::IsLoaded<frmRHB_Pay_Date>());

  frmRHB_Pay_Date& again = forms::Forms::get<frmRHB_Pay_Date>();
  again.Show();
  again.txtPayment_Date.SetText("31122022");
  again.txtPayment_Date.SetFocus();
  QWidget* box = again.txtPayment_Date.Widget();
  QTest::keyClick(box->focusProxy() ? box->focusProxy() : box, Qt::Key_Escape);
  EXPECT_FALSE(forms::Forms::IsLoaded<frmRHB_Pay_Date>());

  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(Ui().Prompts(forms::PromptKind::SaveDialog).empty());
  EXPECT_TRUE(DesktopFiles().isEmpty());
  EXPECT_EQ(RunningNumbers(), "20221205:3");
}

// A listing that cannot be made is told once; the file stays written.
TEST_F(RhbBulkPayFileTest, AListingThatCannotBeMadeIsToldOnce) {
  ASSERT_TRUE(QFile::remove(folder.Path() + "/program/Report/RHB_BulkPay_Listing.rpt"));
  Export(Chosen());
  EXPECT_EQ(ReadBytes(Chosen()), ExpectedBankFile(kName));
  EXPECT_FALSE(QFile::exists(Chosen("Payroll_ORG123_31122022_PAY4.pdf")));
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.startsWith("The RHB BulkPay file was written, but not its listing")) << messages[0].text.toStdString();
  EXPECT_EQ(messages[0].title, "RHB BulkPay");
}

// A name chosen without ".csv" keeps the file's own path for the file.
TEST_F(RhbBulkPayFileTest, ANameWithoutItsEndingGetsItsListingBeside) {
  Export(Chosen("payroll"));
  EXPECT_EQ(ReadBytes(Chosen("payroll")), ExpectedBankFile(kName));
  EXPECT_FALSE(PdfPages(Chosen("payroll.pdf")).isEmpty());
}

// A file of many thousand payments has its whole listing: every line once,
// and the count of the file's footer.
TEST_F(RhbBulkPayFileTest, AFileOfThousandsOfPaymentsHasItsWholeListing) {
  constexpr int kMany = 2500;
  Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + QString::number(kMany) +
       ") INSERT INTO tblPayment_Listing_Details (Payment_Ref_No, Payslip_No, Employee_No, Amount, Relationship, "
       "Bank, Account_No, Account_Holder, IDD, Pay_Type) "
       "SELECT '2022/12/001', 'P003', 'E003', 10, '', 'RHB', printf('77%06d', i), 'Chong Wei', printf('1%07d', i), "
       "'B' FROM n");
  ShowListing();
  Export(Chosen());

  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.startsWith("Process completed.")) << messages[0].text.toStdString();
  const QString listing = PdfPages(Chosen("Payroll_ORG123_31122022_PAY4.pdf")).join('\n');
  QSet<QString> accounts;
  for (const QRegularExpressionMatch& match : QRegularExpression("\\b77\\d{6}\\b").globalMatch(listing)) {
    EXPECT_FALSE(accounts.contains(match.captured())) << "listed twice: " << match.captured().toStdString();
    accounts.insert(match.captured());
  }
  EXPECT_EQ(accounts.size(), kMany);
  EXPECT_TRUE(listing.contains(QStringLiteral(": %1").arg(kMany + 2)));
  EXPECT_TRUE(ReadBytes(Chosen()).contains(QStringLiteral("\r\n99,051220221430,%1,").arg(kMany + 2).toUtf8()));
}

// Another writer on the company takes the day's number while the clerk's
// save dialog stands open, and completes its file under the name proposed to
// both: this file is not put over it, the number stays the other's, and the
// clerk is told to run again.
TEST_F(RhbBulkPayFileTest, AFileWhoseNumberAnotherWriterTookIsNotPutOverItsFile) {
  const QString today = "20221205";
  forms::Ui::Install(std::make_unique<SaveDialogMeanwhile>([&] {
    db::Connection other;
    other.OpenFile(DBConnection::CompanyConnection().DatabasePath());
    const RhbRunningNumber::Proposal proposal = RhbRunningNumber::Propose(other, today);
    db::Transaction transaction(other);
    RhbRunningNumber::Take(other, proposal, today);
    QFile file(Chosen());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("the other writer's file\r\n");
    file.close();
    transaction.Commit();
  }));
  Export(Chosen());

  EXPECT_EQ(ReadBytes(Chosen()), "the other writer's file\r\n");
  EXPECT_FALSE(QFile::exists(Chosen("Payroll_ORG123_31122022_PAY4.pdf")));
  EXPECT_EQ(RunningNumbers(), "20221205:4");
  // The clerk is asked about the file that stands at the name once the
  // dialog is confirmed, and agrees: the number still refuses it.
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text, "The file " + Chosen() + " already exists. Replace it?");
  EXPECT_EQ(messages[1].text,
            "While this file was being saved, another RHB BulkPay file took the running number 4. This file was not "
            "written and no number was used: run RHB BulkPay again to write it under the next number.");
  EXPECT_EQ(messages[1].title, "RHB BulkPay");

  // Run again, the clerk is offered the next number and the file is written.
  FreshScriptedUi();
  Export(Chosen("Payroll_ORG123_31122022_PAY5.csv"));
  EXPECT_EQ(Ui().Prompts(forms::PromptKind::SaveDialog).at(0).text, "Payroll_ORG123_31122022_PAY5.csv");
  EXPECT_EQ(RunningNumbers(), "20221205:5");
  EXPECT_EQ(ReadBytes(Chosen()), "the other writer's file\r\n");
}

// Two writers on two connections propose the same number at once and take
// it each in its write transaction, holding it as long as writing a file
// takes: the second waits for the first and finds the number taken, so one
// number is stored once.
TEST_F(RhbBulkPayFileTest, TwoWritersStartedTogetherNeverShareANumber) {
  const QString database = DBConnection::CompanyConnection().DatabasePath();
  const QString today = "20221205";
  std::latch proposed(2);
  std::atomic<int> taken = 0;
  std::atomic<int> refused = 0;
  QStringList failures;
  std::mutex failuresLock;
  const auto writer = [&] {
    try {
      db::Connection connection;
      connection.OpenFile(database);
      const RhbRunningNumber::Proposal proposal = RhbRunningNumber::Propose(connection, today);
      proposed.arrive_and_wait();
      db::Transaction transaction(connection);
      RhbRunningNumber::Take(connection, proposal, today);
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      transaction.Commit();
      ++taken;
    } catch (const RhbRunningNumber::NumberTaken&) {
      ++refused;
    } catch (const std::exception& error) {
      const std::lock_guard lock(failuresLock);
      failures << QString::fromUtf8(error.what());
    }
  };
  std::thread first(writer);
  std::thread second(writer);
  first.join();
  second.join();

  EXPECT_TRUE(failures.isEmpty()) << failures.join("; ").toStdString();
  EXPECT_EQ(taken.load(), 1);
  EXPECT_EQ(refused.load(), 1);
  EXPECT_EQ(RunningNumbers(), "20221205:4");
}

// Without a payroll-code row the name carries no number: two clerks who
// write RHB BulkPay at once, each on a connection of its own, are proposed
// one name and neither is asked about a file (there is none). The first
// file is put in place whole; the second is not put over it, the clerk is
// told so, and nothing is stored.
TEST_F(RhbBulkPayFileTest, TwoWritersWithoutANumberNeverReplaceEachOthersFile) {
  Exec("DELETE FROM W_Payslip_Code");
  const QString database = DBConnection::CompanyConnection().DatabasePath();
  const QString path = Chosen("Payroll_ORG123_31122022_.csv");
  const QString today = "20221205";
  std::latch opened(2);
  std::atomic<int> written = 0;
  const QStringList told = TwoAtOnce(
      [&](const char* line) {
        db::Connection connection;
        connection.OpenFile(database);
        const RhbRunningNumber::Proposal proposal = RhbRunningNumber::Propose(connection, today);
        diskfiles::StatutoryFileOutput output(path);
        for (int i = 0; i < 1000; ++i) output.Write(diskfiles::FixedWidthRecord().Literal(line));
        opened.arrive_and_wait();
        output.CommitWith(
            connection,
            [&] {
              RhbRunningNumber::Take(connection, proposal, today);
              std::this_thread::sleep_for(std::chrono::milliseconds(300));
            },
            "The running number of the day was not used.");
        ++written;
      },
      "10,FIRST", "10,SECOND");

  EXPECT_EQ(written.load(), 1);
  EXPECT_EQ(told, QStringList{"The file \"" + path +
                              "\" was not written: a file of that name was saved there after the name was chosen, and "
                              "it is not replaced. The running number of the day was not used."});
  const QByteArray file = ReadBytes(path);
  EXPECT_TRUE(file == QByteArray("10,FIRST\r\n").repeated(1000) || file == QByteArray("10,SECOND\r\n").repeated(1000));
  EXPECT_EQ(QDir(folder.Path()).entryList({"Payroll_*"}, QDir::Files | QDir::Hidden),
            QStringList{"Payroll_ORG123_31122022_.csv"});
  EXPECT_EQ(RunningNumbers(), "");
}

// Saved under the name of an earlier file, the file and its listing beside
// it are asked about in one question, whichever of them exists (the
// listing's name may hold the clerk's own file). No goes back to the dialog
// on that name and replaces neither; Yes replaces both.
TEST_F(RhbBulkPayFileTest, OneQuestionAsksAboutTheFileAndItsListingBeforeEitherIsReplaced) {
  const QString csv = Chosen();
  const QString pdf = Chosen("Payroll_ORG123_31122022_PAY4.pdf");
  const auto WriteBytes = [](const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  };
  struct Case {
    const char* what;
    bool csvThere;
    bool pdfThere;
    QString question;
  };
  const Case cases[] = {
      {"both", true, true, "These files already exist:\n" + csv + "\n" + pdf + "\nReplace them?"},
      {"the file", true, false, "The file " + csv + " already exists. Replace it?"},
      {"the clerk's own file at the listing's name", false, true, "The file " + pdf + " already exists. Replace it?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(csv);
    QFile::remove(pdf);
    if (c.csvThere) WriteBytes(csv, "EARLIER FILE\r\n");
    if (c.pdfThere) WriteBytes(pdf, "THE CLERK'S OWN\r\n");

    Ui().Clear();
    Ui().AnswerSave(csv);
    Ui().Answer(forms::vbNo);  // then the dialog shown again is cancelled
    screen->RHB_BulkPay_Process("31122022");
    const auto& refused = Ui().Prompts();
    ASSERT_EQ(refused.size(), 3u);
    EXPECT_EQ(refused[1].text, c.question);
    EXPECT_EQ(refused[1].style, forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2);
    EXPECT_EQ(refused[1].title, "RHB BulkPay");
    EXPECT_EQ(refused[2].kind, forms::PromptKind::SaveDialog);
    EXPECT_EQ(refused[2].text, kName);
    EXPECT_EQ(refused[2].folder, folder.Path());
    if (c.csvThere) { EXPECT_EQ(ReadBytes(csv), QByteArray("EARLIER FILE\r\n")); }
    EXPECT_EQ(QFile::exists(csv), c.csvThere);
    if (c.pdfThere) { EXPECT_EQ(ReadBytes(pdf), QByteArray("THE CLERK'S OWN\r\n")); }
    EXPECT_EQ(QFile::exists(pdf), c.pdfThere);
    EXPECT_EQ(RunningNumbers(), "20221205:3");

    Ui().Clear();
    Ui().AnswerSave(csv);
    Ui().Answer(forms::vbYes);
    screen->RHB_BulkPay_Process("31122022");
    const auto& agreed = Ui().Prompts();
    ASSERT_EQ(agreed.size(), 3u);
    EXPECT_EQ(agreed[1].text, c.question);
    EXPECT_TRUE(agreed[2].text.startsWith("Process completed.")) << agreed[2].text.toStdString();
    EXPECT_EQ(ReadBytes(csv), ExpectedBankFile(kName));
    EXPECT_TRUE(ReadBytes(pdf).startsWith("%PDF"));
    EXPECT_EQ(RunningNumbers(), "20221205:4");
    Exec("UPDATE W_Payslip_Code SET Last_No = '3'");
  }
}

}  // namespace
