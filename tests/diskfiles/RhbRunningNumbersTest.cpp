#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <thread>

#include "RhbCompany.h"
#include "TwoAtOnce.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/FixedWidthRecord.h"
#include "diskfiles/StatutoryFileOutput.h"
#include "platform/db/Connection.h"
#include "returns/RhbFormatNumber.h"
#include "returns/frmMonthly_EPF_Return.h"

namespace {

using forms::PromptKind;

class RhbRunningNumbersTest : public RhbCompanyTest {
 protected:
  // The EPF screen lists one ticked row, so that its listing has a line to
  // write, as the SOCSO screen's do.
  void SetUp() override {
    RhbCompanyTest::SetUp();
    for (const char* payDate : {"2024-03-20 00:00:00", "2024-11-20 00:00:00", "2024-12-20 00:00:00"})
      AddEpfEmployee("P1", "Ahmad bin Abu", "850101145678", "12345678", payDate, "1", "1", "10");
    forms::ListItem& row = EpfList("03-2024").ListItems().Add("Ahmad bin Abu");
    row.SetSubItems(1, "P1");
    row.SetSubItems(7, "850101145678");
    row.SetSubItems(9, "1.00");
    row.SetSubItems(10, "1.00");
    row.SetSubItems(14, "10.00");
    row.SetSubItems(15, "12345678");
    row.SetChecked(true);
  }

  // Runs the chooser's entry with the save dialog answered (or cancelled
  // when answer is empty) and returns the name it proposed.
  QString Propose(const char* description, const char* idd, const QString& answer) {
    Ui().Clear();
    if (!answer.isEmpty()) Ui().AnswerSave(Out(answer));
    Choose(description == QLatin1String("RHB EPF Excel Listing") ? "EPF" : "SOCSO", description, idd);
    for (const auto& prompt : Ui().Prompts())
      if (prompt.kind == PromptKind::SaveDialog) return prompt.text.mid(Desktop().size() + 1);
    return "<no dialog>";
  }
};

// The names the outputs propose, one step after another on the fixed day
// and the next: each format row keeps its own sequence for the day, whatever
// the period; a cancelled SOCSO text dialog uses up its number, a cancelled
// EIS one or a cancelled listing does not, and a refused file never does.
TEST_F(RhbRunningNumbersTest, ProposesTheDaysNextNumberOfEachFormat) {
  forms::Forms::get<frmMonthly_EPF_Return>().txtPay_Period.SetText("03-2024");
  struct Step {
    QDate day;
    const char* period;
    const char* description;
    const char* idd;
    const char* answer;  // "" cancels the dialog
    const char* proposed;
  };
  // The SOCSO list's employees are paid alike in December.
  Exec("INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, EESSOCSO, EERSOCSO, EESSIP, EERSIP, "
       "SOCSO_Base) SELECT PaySlip_No, Employee_No, '2024-12-25 00:00:00', BU_Code, EESSOCSO, EERSOCSO, EESSIP, "
       "EERSIP, SOCSO_Base FROM Payslip WHERE Pay_Date = '2024-03-25 00:00:00'");
  const QDate today(2024, 4, 10);
  const QDate tomorrow(2024, 4, 11);
  const Step steps[] = {
      {today, "03-2024", "RHB Socso Excel Listing", "4", "a.xls", "SOCSO_March_2024_1.xls"},
      {today, "03-2024", "RHB Socso Excel Listing", "4", "b.xls", "SOCSO_March_2024_2.xls"},
      {today, "12-2024", "RHB Socso Excel Listing", "4", "c.xls", "SOCSO_December_2024_3.xls"},
      {today, "03-2024", "RHB Socso Excel Listing", "4", "", "SOCSO_March_2024_4.xls"},
      {today, "03-2024", "RHB Socso Excel Listing", "4", "d.xls", "SOCSO_March_2024_4.xls"},
      {today, "03-2024", "RHB Socso Excel Listing (Foreign Worker)", "5", "e.xls",
       "SOCSO_March_2024_1(Foreign_Workers).xls"},
      {today, "03-2024", "RHB Socso Text Format", "6", "", "SOCSO_March_2024_1.txt"},
      {today, "03-2024", "RHB Socso Text Format", "6", "f.txt", "SOCSO_March_2024_2.txt"},
      {today, "03-2024", "RHB Socso Text Format (Foreign Worker)", "7", "g.txt",
       "SOCSO_March_2024_1(Foreign_Workers).txt"},
      {today, "03-2024", "RHB EIS Text Format", "10", "", "SIP_March_2024_1.txt"},
      {today, "03-2024", "RHB EIS Text Format", "10", "h.txt", "SIP_March_2024_1.txt"},
      {today, "03-2024", "RHB EIS Excel Listing", "9", "i.xls", "SIP_March_2024_1.xls"},
      {today, "03-2024", "RHB EPF Excel Listing", "2", "j.xls", "EPF_April_2024_1.xls"},
      {tomorrow, "03-2024", "RHB Socso Excel Listing", "4", "k.xls", "SOCSO_March_2024_1.xls"},
      {tomorrow, "03-2024", "RHB Socso Text Format", "6", "l.txt", "SOCSO_March_2024_1.txt"},
  };
  for (const Step& step : steps) {
    winenv::Clock::Fix(QDateTime(step.day, QTime(9, 0, 0)));
    screen->txtPay_Period.SetText(step.period);
    EXPECT_EQ(Propose(step.description, step.idd, step.answer), step.proposed)
        << step.description << " " << step.answer;
  }
  EXPECT_EQ(RunningNumbers(),
            "2:20240410:1 4:20240411:1 5:20240410:1 6:20240411:1 7:20240410:1 9:20240410:1 10:20240410:1");
}

// The EPF listing names the month contributed for: the one after the
// period, January of the next year for a December period.
TEST_F(RhbRunningNumbersTest, TheEpfListingNamesTheMonthAfterThePeriod) {
  struct Case {
    const char* period;
    const char* proposed;
  };
  const Case cases[] = {
      {"03-2024", "EPF_April_2024_1.xls"},
      {"11-2024", "EPF_December_2024_1.xls"},
      {"12-2024", "EPF_January_2025_1.xls"},
  };
  auto& epf = forms::Forms::get<frmMonthly_EPF_Return>();
  for (const Case& c : cases) {
    epf.txtPay_Period.SetText(c.period);
    EXPECT_EQ(Propose("RHB EPF Excel Listing", "2", ""), c.proposed) << c.period;
  }
}

// What the stored pair gives for the next number.
TEST_F(RhbRunningNumbersTest, TheNextNumberFollowsTheStoredPairOfToday) {
  struct Case {
    const char* lastDate;
    const char* lastNumber;
    const char* next;
  };
  const Case cases[] = {
      {"", "", "1"},
      {"20240410", "7", "8"},
      {"20240409", "7", "1"},
      {"20240410", "abc", "1"},
      {"20240410", "", "1"},
      {nullptr, nullptr, "1"},
  };
  for (const Case& c : cases) {
    auto& connection = DBConnection::CompanyConnection();
    const auto statement = connection.Prepare("UPDATE tblEPF_SOCSO_Disk SET Last_Print_Date = ?, Last_Number = ? "
                                              "WHERE IDD = 4");
    statement->Bind(1, c.lastDate ? QVariant(c.lastDate) : QVariant());
    statement->Bind(2, c.lastNumber ? QVariant(c.lastNumber) : QVariant());
    statement->Run();
    EXPECT_EQ(chooser->GLast_Number("4"), c.next) << (c.lastDate ? c.lastDate : "Null");
  }
}

// A format row that is gone, or a key that is not a number, names no row:
// nothing is proposed after the last "_" and no row is changed. A key is
// never read as part of a statement.
TEST_F(RhbRunningNumbersTest, AKeyThatNamesNoRowGivesNoNumber) {
  for (const char* idd : {"99", "", "4 OR 1 = 1", "4; DELETE FROM tblEPF_SOCSO_Disk"}) {
    EXPECT_EQ(chooser->GLast_Number(idd), "") << idd;
    chooser->Update_Last_Number(idd);
    EXPECT_EQ(Propose("RHB Socso Text Format", idd, ""), "SOCSO_March_2024_.txt") << idd;
  }
  EXPECT_EQ(RunningNumbers(), "");
  const db::Recordset rows = DBConnection::CompanyConnection().OpenNative("SELECT COUNT(*) FROM tblEPF_SOCSO_Disk");
  EXPECT_EQ(rows.Rows().front()[0].toInt(), 10);
}

// Two clerks make the day's first SOCSO text file of June at once, each on
// a connection of its own: both are proposed "SOCSO_June_2026_1.txt" and
// take the number in their write transactions, holding it as long as
// writing a file takes. The second waits for the first and finds the number
// taken: it writes nothing and stores nothing, the first file stays whole.
TEST_F(RhbRunningNumbersTest, TwoOutputsStartedTogetherNeverReplaceEachOther) {
  const QString database = DBConnection::CompanyConnection().DatabasePath();
  const QString path = Out("SOCSO_June_2026_1.txt");
  std::latch proposed(2);
  std::atomic<int> written = 0;
  const QStringList told = TwoAtOnce(
      [&](const char* line) {
        db::Connection connection;
        connection.OpenFile(database);
        const RhbFormatNumber::Proposal number = RhbFormatNumber::Propose(connection, 6, "20240410");
        diskfiles::StatutoryFileOutput output(path);
        for (int i = 0; i < 19260; ++i) output.Write(diskfiles::FixedWidthRecord().Literal(line));
        proposed.arrive_and_wait();
        output.CommitWith(
            connection,
            [&] {
              RhbFormatNumber::Take(connection, 6, number);
              std::this_thread::sleep_for(std::chrono::milliseconds(300));
            },
            "The running number of the day was not used.");
        ++written;
      },
      "FIRST", "SECOND");

  EXPECT_EQ(written.load(), 1);
  EXPECT_EQ(told, QStringList{"While this file was being saved, another file of this format took the running number "
                              "1. This file was not written and no number was used: make it again to write it under "
                              "the next number."});
  EXPECT_EQ(RunningNumbers(), "6:20240410:1");
  const QByteArray file = ReadFile(path);
  EXPECT_TRUE(file == QByteArray("FIRST\r\n").repeated(19260) || file == QByteArray("SECOND\r\n").repeated(19260));
  EXPECT_EQ(OutFiles(), QStringList{"SOCSO_June_2026_1.txt"});
}

}  // namespace
