/*
 * Drives the Run Code window through its buttons, backed by tblRun_Code_In_Text and a scripted
 * user interface. Each test opens the runner as its opener does: slot name in the description box,
 * then DisplayResult. It then types a title and script, presses buttons, and compares the stored
 * rows and the message boxes. Shown encodes each box as "<style> <title> | <text>". The clock is
 * pinned to 15 June 2025 09:30 so stored dates are predictable. Answers to questions are queued on
 * the ScriptedUi before the press that asks them.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <string>
#include <vector>

#include "CompanyDatabase.h"
#include "UnloadAllForms.h"
#include "foundation/frmRunCode.h"
#include "platform/forms/Forms.h"
#include "platform/winenv/Clock.h"

namespace {

// Every stored-row expectation uses this slot.
constexpr const char* kSlot = "User Define 1";

// A message box as the user saw it: "<style> <title> | <text>".
std::string Shown(int style, const QString& title, const QString& text) {
  // The style is the numeric sum of the forms flags, e.g. vbYesNo + vbQuestion.
  return (QString::number(style) + " " + title + " | " + text).toStdString();
}

std::string Required(const QString& text) { return Shown(forms::vbInformation, "Required", text); }
std::string Confirmation() { return Shown(forms::vbOKCancel, "Run Code", "Are you sure to run the code ?"); }
std::string Failure(const QString& detail) {
  return Shown(forms::vbInformation, "Fail to Run", "Fail to run the code.\n\n" + detail);
}

class RunCodeTest : public CompanyDatabaseTest {
 protected:
  void SetUp() override {
    CompanyDatabaseTest::SetUp();
    Exec("CREATE TABLE tblRun_Code_In_Text (Code_Desc TEXT COLLATE NOCASE PRIMARY KEY, "
         "Title TEXT COLLATE NOCASE, TheCode TEXT COLLATE NOCASE, Add_Date TEXT COLLATE NOCASE)");
    // With the clock pinned, a first save dates its row "15-06-2025", day-month-year.
    winenv::Clock::Fix(QDateTime(QDate(2025, 6, 15), QTime(9, 30)));
  }
  void TearDown() override {
    // Forms are unloaded before the clock and database go, so no window carries into the next
    // test.
    UnloadAllForms();
    winenv::Clock::Release();
    CompanyDatabaseTest::TearDown();
  }

  // The runner as its opener leaves it: the slot named, its row shown.
  static frmRunCode& Open(const QString& slot = kSlot) {
    frmRunCode& runner = forms::Forms::get<frmRunCode>();
    runner.txtDescription.SetText(slot);
    runner.DisplayResult(slot);
    return runner;
  }

  static frmRunCode& OpenWith(const QString& title, const QString& code) {
    frmRunCode& runner = Open();
    runner.txtTitle.SetText(title);
    runner.txtTheCode.SetText(code);
    return runner;
  }

  static std::vector<std::string> Messages() {
    // Only message boxes are kept; other prompt kinds are dropped, so comparisons see just what
    // the user was told.
    std::vector<std::string> shown;
    for (const auto& prompt : Prompts())
      if (prompt.kind == forms::PromptKind::MsgBox) shown.push_back(Shown(prompt.style, prompt.title, prompt.text));
    return shown;
  }

  // The reference cast throws std::bad_cast if the current interface is not the scripted one.
  static forms::ScriptedUi& Ui() { return dynamic_cast<forms::ScriptedUi&>(forms::Ui::Current()); }

  // Title, script and date of the stored slots, in slot order.
  static std::vector<std::vector<std::string>> StoredRows() {
    std::vector<std::vector<std::string>> rows;
    // Ordering by Code_Desc keeps the comparison independent of insertion order.
    db::Recordset stored = DBConnection::CompanyConnection().OpenNative(
        "SELECT Code_Desc, Title, TheCode, Add_Date FROM tblRun_Code_In_Text ORDER BY Code_Desc");
    for (; !stored.Eof(); stored.MoveNext()) {
      std::vector<std::string> row;
      for (int column = 0; column < 4; ++column) row.push_back(stored.Fields(column).toString().toStdString());
      rows.push_back(row);
    }
    return rows;
  }

  // The runner's text run from Export with OK at the confirmation.
  static void Run(frmRunCode& runner) {
    // The answer must be queued first because Export asks its confirmation during the press.
    Ui().Answer(forms::vbOK);
    runner.cmdRunCode.Press();
  }

  TempFolder files;
};

TEST_F(RunCodeTest, ShowsTheStoredSlotOrNothingForASlotWithoutRow) {
  // Slot 2 has a full row, slot 3 only NULLs, and slot 4 no row.
  Exec("INSERT INTO tblRun_Code_In_Text VALUES ('User Define 2', 'Payroll Export', 'x = 1', '01-01-2025');"
       "INSERT INTO tblRun_Code_In_Text VALUES ('User Define 3', NULL, NULL, NULL)");
  struct Case {
    const char *slot, *title, *code;
  };
  const Case cases[] = {
      {"User Define 2", "Payroll Export", "x = 1"},
      {"user define 2", "Payroll Export", "x = 1"},
      {"User Define 3", "", ""},
      {"User Define 4", "", ""},
  };
  for (const auto& c : cases) {
    // Filling the boxes with "left over" shows that DisplayResult replaces them, with "" for NULL
    // columns and for a missing row. The lower-case slot finds slot 2 through NOCASE.
    frmRunCode& runner = forms::Forms::get<frmRunCode>();
    runner.txtTitle.SetText("left over");
    runner.txtTheCode.SetText("left over");
    runner.txtDescription.SetText(c.slot);
    // The slot comes from txtDescription, not this argument: "not read" still finds the row.
    runner.DisplayResult("not read");
    EXPECT_EQ(runner.txtTitle.Text(), c.title) << c.slot;
    EXPECT_EQ(runner.txtTheCode.Text(), c.code) << c.slot;
  }
  EXPECT_TRUE(Prompts().empty());
}

TEST_F(RunCodeTest, TheWindowIsTheNamedRunnerWithItsControls) {
  frmRunCode& runner = Open();
  EXPECT_EQ(runner.Caption(), "Run Code");
  EXPECT_TRUE(runner.txtDescription.Locked());
  EXPECT_EQ(runner.txtDescription.BackColor(), 0xE0E0E0);
  EXPECT_EQ(runner.lblTitle.Caption(), "Description");
  EXPECT_EQ(runner.txtTitle.MaxLength(), 100);
  const std::vector<std::pair<forms::CommandButton*, const char*>> buttons = {
      {&runner.cmdNew, "New"}, {&runner.cmdSave, "Save"}, {&runner.cmdRunCode, "Export"}, {&runner.cmdExit, "Exit"}};
  for (const auto& [button, caption] : buttons) EXPECT_EQ(button->Caption(), caption);

  // Exit unloads the runner.
  runner.cmdExit.Press();
  EXPECT_FALSE(forms::Forms::IsLoaded<frmRunCode>());
}

TEST_F(RunCodeTest, TheFirstSaveInsertsWithTodayAndLaterSavesUpdateAndKeepTheDate) {
  frmRunCode& runner = OpenWith("Payroll Export", "x = 1");
  int saved = 0;
  // Saved fires once per successful save, whether it inserts or updates.
  runner.Saved = [&saved] { ++saved; };
  runner.cmdSave.Press();
  EXPECT_EQ(StoredRows(), (std::vector<std::vector<std::string>>{{kSlot, "Payroll Export", "x = 1", "15-06-2025"}}));
  EXPECT_EQ(saved, 1);

  // Moving the clock to 2 July shows that an update keeps the first save's date.
  winenv::Clock::Fix(QDateTime(QDate(2025, 7, 2), QTime(8, 0)));
  runner.txtTitle.SetText("Net Pay File");
  runner.txtTheCode.SetText("x = 2");
  runner.cmdSave.Press();
  EXPECT_EQ(StoredRows(), (std::vector<std::vector<std::string>>{{kSlot, "Net Pay File", "x = 2", "15-06-2025"}}));
  EXPECT_EQ(saved, 2);
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            Shown(forms::vbInformation, "Save", "Record has been successfully save."),
                            Shown(forms::vbInformation, "Update", "Record has been successfully update."),
                        }));
}

TEST_F(RunCodeTest, TextIsStoredAsTypedWithoutItsOuterBlanksAndShownBack) {
  // 7000 lines of 12 characters give 84000, past a 16-bit length, each line carrying an apostrophe
  // and CR/LF.
  const QString longScript = QString("s = \"It's\"\r\n").repeated(7000);
  struct Case {
    QString title, code, storedTitle, storedCode;
  };
  const std::vector<Case> cases = {
      {"It's", "MsgBox \"It's \" & [x] & #1/2/2025#", "It's", "MsgBox \"It's \" & [x] & #1/2/2025#"},
      {"  Net Pay  ", "  x = 1\r\n  y = 2  ", "Net Pay", "x = 1\r\n  y = 2"},
      {"''", "\tx = 1\r\n", "''", "\tx = 1\r\n"},
      {"Long", longScript, "Long", longScript},
  };
  for (const auto& c : cases) {
    frmRunCode& runner = OpenWith(c.title, c.code);
    runner.cmdSave.Press();
    // Only the stored copy loses its outer spaces. A leading tab and a trailing CR/LF are kept,
    // and "''" is stored as typed, not doubled.
    EXPECT_EQ(runner.txtTitle.Text(), c.title) << "the box keeps what was typed";
    EXPECT_EQ(runner.txtTheCode.Text(), c.code);
    runner.DisplayResult(kSlot);
    EXPECT_EQ(runner.txtTitle.Text(), c.storedTitle);
    EXPECT_EQ(runner.txtTheCode.Text(), c.storedCode) << c.code.left(40).toStdString();
  }
}

TEST_F(RunCodeTest, NewEmptiesOnlyTheScriptWhichSavesEmptyAndThenCannotRun) {
  frmRunCode& runner = OpenWith("Payroll Export", "x = 1");
  runner.cmdSave.Press();
  // New empties only the script box. Saving afterwards writes an empty script and keeps the first
  // date.
  runner.cmdNew.Press();
  EXPECT_EQ(runner.txtTitle.Text(), "Payroll Export");
  EXPECT_EQ(runner.txtTheCode.Text(), "");
  runner.cmdSave.Press();
  EXPECT_EQ(StoredRows(), (std::vector<std::vector<std::string>>{{kSlot, "Payroll Export", "", "15-06-2025"}}));

  // Clearing drops earlier prompts, showing that an empty script is refused before any
  // confirmation.
  Ui().Clear();
  runner.cmdRunCode.Press();
  EXPECT_EQ(Messages(), std::vector<std::string>{Required("Script is required")});
}

TEST_F(RunCodeTest, AnEmptySlotNameIsRefusedBySaveAndRunAndNothingIsWritten) {
  // An empty name and one of blanks are refused alike by both buttons: same message, no Saved
  // call, no row.
  for (const QString slot : {"", "   "}) {
    frmRunCode& runner = Open(slot);
    runner.txtTitle.SetText("Title");
    runner.txtTheCode.SetText("x = 1");
    int saved = 0;
    runner.Saved = [&saved] { ++saved; };
    Ui().Clear();
    runner.cmdSave.Press();
    runner.cmdRunCode.Press();
    EXPECT_EQ(Messages(), (std::vector<std::string>{Required("Code description is required"),
                                                    Required("Code description is required")}));
    EXPECT_EQ(saved, 0);
  }
  EXPECT_TRUE(StoredRows().empty());
}

TEST_F(RunCodeTest, ASaveTheDatabaseRefusesIsShownAndTheEditStays) {
  frmRunCode& runner = OpenWith("Payroll Export", "x = 1");
  int saved = 0;
  runner.Saved = [&saved] { ++saved; };
  // With the table dropped, one critical OK-only box must name the table. Saved must not fire, and
  // the window and script must stay.
  Exec("DROP TABLE tblRun_Code_In_Text");
  runner.cmdSave.Press();
  ASSERT_EQ(Prompts().size(), 1u);
  EXPECT_EQ(Prompts()[0].style, forms::vbOKOnly + forms::vbCritical);
  EXPECT_TRUE(Prompts()[0].text.contains("tblRun_Code_In_Text")) << Prompts()[0].text.toStdString();
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(runner.txtTheCode.Text(), "x = 1");
  EXPECT_TRUE(runner.IsLoaded());
}

TEST_F(RunCodeTest, BlanksAreNoScriptButALineBreakOrTabIsHandedToTheEngine) {
  struct Case {
    const char* code;
    std::vector<std::string> messages;
  };
  // Only spaces count as blank. CR/LF or a tab alone still reaches the confirmation.
  const Case cases[] = {
      {"     ", {Required("Script is required")}},
      {"\r\n", {Confirmation()}},
      {"\t", {Confirmation()}},
      {" \r\n x = 1 ", {Confirmation()}},
  };
  for (const auto& c : cases) {
    frmRunCode& runner = OpenWith("", c.code);
    Ui().Clear();
    Run(runner);
    EXPECT_EQ(Messages(), c.messages) << c.code;
  }
}

TEST_F(RunCodeTest, CancelAtTheConfirmationRunsNothing) {
  const QString marker = files.File("ran.txt");
  frmRunCode& runner = OpenWith("", "Set fso = CreateObject(\"Scripting.FileSystemObject\")\r\n"
                                    "Set f = fso.CreateTextFile(\"" + marker + "\", True)\r\n"
                                    "f.Close\r\n");
  // Cancel must leave no marker file. The same script then creates it after OK, proving the script
  // itself runs.
  Ui().Answer(forms::vbCancel);
  runner.cmdRunCode.Press();
  EXPECT_EQ(Messages(), std::vector<std::string>{Confirmation()});
  EXPECT_FALSE(QFile::exists(marker));

  Run(runner);
  EXPECT_TRUE(QFile::exists(marker)) << "the same script runs after OK";
}

TEST_F(RunCodeTest, SyntaxAndRunTimeErrorsFailWithTheirLineAndTheWindowStaysOpen) {
  struct Case {
    const char* code;
    const char* detailStart;
  };
  const Case cases[] = {
      {"x = 1\r\ny = (2 +\r\n", "Line 2: "},
      {"x = 1\r\ny = 2\r\nz = x / 0\r\n", "Line 3: Division by zero"},
      {"x = 1\r\ny = \"a\" * 2\r\n", "Line 2: Type mismatch"},
      {"Set o = CreateObject(\"No.Such.Thing\")", "Line 1: "},
  };
  for (const auto& c : cases) {
    frmRunCode& runner = OpenWith("Title", c.code);
    Ui().Clear();
    Run(runner);
    const std::vector<std::string> shown = Messages();
    ASSERT_EQ(shown.size(), 2u) << c.code;
    EXPECT_EQ(shown[0], Confirmation());
    // rfind at position 0 returning 0 is a starts-with test.
    EXPECT_EQ(shown[1].rfind(Failure(c.detailStart), 0), 0u) << shown[1];
    EXPECT_GT(shown[1].size(), Failure("Line 1: ").size()) << "the detail names the error";
    EXPECT_TRUE(runner.IsLoaded());
    EXPECT_EQ(runner.txtTheCode.Text(), c.code);
  }
  EXPECT_TRUE(StoredRows().empty()) << "running saves nothing";
}

// The question comes after ten seconds of running by the clock: here every
// reading of it takes a millisecond.
TEST_F(RunCodeTest, ALongRunIsStoppedWhenTheUserSaysNo) {
  frmRunCode& runner = OpenWith("", "n = 0\r\nDo\r\n  n = n + 1\r\nLoop\r\n");
  // With each clock reading advancing 1 ms, the ten-second question comes after 10000 readings,
  // not real time.
  winenv::Clock::Fix(QDateTime(QDate(2025, 6, 15), QTime(9, 30)), 1);
  // Answers are used in order: OK for the confirmation, No for the question about going on.
  Ui().Answer(forms::vbOK);
  Ui().Answer(forms::vbNo);
  runner.cmdRunCode.Press();
  const std::vector<std::string> shown = Messages();
  // The three boxes are the confirmation, the question, then the failure reporting the stop.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1], Shown(forms::vbYesNo + forms::vbQuestion, "Run Code",
                            "The script has been running for 10 seconds. Do you want to go on?"));
  EXPECT_EQ(shown[2], Failure("The script was stopped."));
  EXPECT_TRUE(runner.IsLoaded());
}

}  // namespace
