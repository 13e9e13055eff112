/*
 * Tests the print screen's bank-menu items for user-defined exports against the script slots held
 * in tblRun_Code_In_Text, over an empty company database. SetUp builds the schema and adds one
 * system-parameter row. Each test then drives the screen through the scripted UI in a fixed order:
 * it clears the recorded prompts, queues any answers, presses cmdDisk, and then reads back the
 * prompts that were raised. BankMenuCaptions lets the popup menu be recorded so its captions can
 * be read. Choose answers the menu with an item and runs an action inside the runner form that the
 * item opens modally. TearDown unloads every form, so no form loaded by one test is left for the
 * next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CompanyDatabase.h"
#include "Schemas.h"
#include "UnloadAllForms.h"
#include "foundation/frmRunCode.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "platform/forms/Forms.h"
#include "platform/winenv/Clock.h"

namespace {

// Converts the Qt strings to std::string so that EXPECT_EQ can compare them with vector literals
// and print any mismatch readably.
std::vector<std::string> Texts(const QStringList& texts) {
  std::vector<std::string> plain;
  for (const QString& text : texts) plain.push_back(text.toStdString());
  return plain;
}

// The print screen over an empty company database, which holds the script
// slots.
class UserDefinedExportMenuTest : public CompanyDatabaseTest {
 protected:
  void SetUp() override {
    CompanyDatabaseTest::SetUp();
    Exec(demo::schemas::CompanySql());
    // Gives tblSystem_Parameter a row with Allow_Access_Control set to 'NO' before any form is
    // loaded.
    Exec("INSERT INTO tblSystem_Parameter (Allow_Access_Control) VALUES ('NO')");
  }
  void TearDown() override {
    UnloadAllForms();
    CompanyDatabaseTest::TearDown();
  }

  // The reference dynamic_cast throws std::bad_cast when the current UI is not a ScriptedUi, so a
  // test cannot quietly run against another UI.
  static forms::ScriptedUi& Ui() { return dynamic_cast<forms::ScriptedUi&>(forms::Ui::Current()); }
  static frmPrint_Payment_Listing& PrintScreen() { return forms::Forms::get<frmPrint_Payment_Listing>(); }

  // The captions of the bank menu's user-defined exports as the Disk button
  // shows them, after the six banks' items.
  static std::vector<std::string> BankMenuCaptions() {
    // Clearing first means the prompts read below are only those raised by this press of the Disk
    // button.
    Ui().Clear();
    PrintScreen().cmdDisk.Press();
    const auto menus = Ui().Prompts(forms::PromptKind::PopupMenu);
    // With anything but exactly one popup menu, this returns an empty list, and the caller's
    // EXPECT_EQ fails with that list shown.
    if (menus.size() != 1) return {};
    EXPECT_EQ(menus[0].text, "mnBank_List");
    EXPECT_EQ(menus[0].title, "Bank");
    std::vector<std::string> captions = Texts(menus[0].details);
    const std::vector<std::string> banks{"Public Bank", "Maybank",   "RHB BulkPay",
                                         "CIMB BulkPay", "HSBC Bank", "ODBC Bank"};
    // The size check runs first and short-circuits, so std::equal only reads captions when it
    // holds at least the six bank items.
    if (captions.size() < banks.size() || !std::equal(banks.begin(), banks.end(), captions.begin())) {
      ADD_FAILURE() << "the bank items do not come first";
      return {};
    }
    // Drops the six bank items. For example, 11 captions return the last 5.
    return {captions.begin() + static_cast<long>(banks.size()), captions.end()};
  }

  // Chooses an item of the bank menu; action is what the user does in the
  // script runner it opens.
  static void Choose(const QString& item, std::function<void(frmRunCode&)> action) {
    // Both answers must be queued before the press. The menu answer picks the item, and the modal
    // answer runs the action on whatever form is shown modally during the press.
    Ui().AnswerMenu(item);
    // The cast throws std::bad_cast if the modal form is not a frmRunCode.
    Ui().AnswerModal([action](forms::Form& form) { action(dynamic_cast<frmRunCode&>(form)); });
    PrintScreen().cmdDisk.Press();
  }
};

TEST_F(UserDefinedExportMenuTest, TheItemsShowTheStoredTitlesOrTheirSlotNames) {
  // Slot 1 has a title, slot 2 an empty title, slot 3 a NULL title, slot 4 no row, and slot 5 a
  // title. 'User Define 6' is a row but not a slot. The expected captions show that empty, NULL
  // and missing titles fall back to the slot name, and that the sixth row adds no item.
  Exec("INSERT INTO tblRun_Code_In_Text VALUES ('User Define 1', 'Payroll Export', 'x = 1', '01-01-2025');"
       "INSERT INTO tblRun_Code_In_Text VALUES ('User Define 2', '', 'x = 1', '01-01-2025');"
       "INSERT INTO tblRun_Code_In_Text VALUES ('User Define 3', NULL, NULL, NULL);"
       "INSERT INTO tblRun_Code_In_Text VALUES ('User Define 5', 'Bank File', NULL, NULL);"
       "INSERT INTO tblRun_Code_In_Text VALUES ('User Define 6', 'Not a slot', NULL, NULL)");
  EXPECT_EQ(PrintScreen().Caption(), "Print");
  EXPECT_EQ(BankMenuCaptions(),
            (std::vector<std::string>{"Payroll Export", "User Define 2", "User Define 3", "User Define 4", "Bank File"}));
}

// Slots 2, 3 and 5 have no row, so their runner shows the slot name as description with an empty
// title and empty code.
TEST_F(UserDefinedExportMenuTest, EachItemOpensItsOwnSlotWhateverItsCaption) {
  Exec("INSERT INTO tblRun_Code_In_Text VALUES ('User Define 1', 'Payroll Export', 'x = 1', '01-01-2025');"
       "INSERT INTO tblRun_Code_In_Text VALUES ('User Define 4', 'Bank File', 'y = 2', '01-01-2025')");
  struct Case {
    const char *item, *slot, *title, *code;
  };
  const Case cases[] = {
      {"mnUserDefine1", "User Define 1", "Payroll Export", "x = 1"},
      {"mnUserDefine2", "User Define 2", "", ""},
      {"mnUserDefine3", "User Define 3", "", ""},
      {"mnUserDefine4", "User Define 4", "Bank File", "y = 2"},
      {"mnUserDefine5", "User Define 5", "", ""},
  };
  for (const auto& c : cases) {
    QStringList shown;
    Ui().Clear();
    // The action only reads the three boxes. What it collects is compared after the press returns.
    Choose(c.item, [&shown](frmRunCode& runner) {
      shown << runner.txtDescription.Text() << runner.txtTitle.Text() << runner.txtTheCode.Text();
    });
    EXPECT_EQ(Texts(shown), (std::vector<std::string>{c.slot, c.title, c.code})) << c.item;
    const auto modals = Ui().Prompts(forms::PromptKind::Modal);
    // Prompts are cleared each iteration, so exactly one modal per chosen item is expected.
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].text, "frmRunCode");
    EXPECT_EQ(modals[0].title, "Run Code");
    EXPECT_FALSE(forms::Forms::IsLoaded<frmRunCode>()) << "closing the runner unloads it";
  }
}

TEST_F(UserDefinedExportMenuTest, ASaveInTheRunnerRecaptionsTheMenu) {
  // The first save sets a title, and the menu caption follows it. The second save empties the
  // title, and the caption returns to the slot name.
  Choose("mnUserDefine3", [](frmRunCode& runner) {
    runner.txtTitle.SetText("Net Pay File");
    runner.txtTheCode.SetText("x = 1");
    runner.cmdSave.Press();
  });
  EXPECT_EQ(PrintScreen().mnUserDefine3.Caption(), "Net Pay File");

  Choose("mnUserDefine3", [](frmRunCode& runner) {
    runner.txtTitle.SetText("");
    runner.cmdSave.Press();
    runner.cmdExit.Press();
  });
  EXPECT_EQ(PrintScreen().mnUserDefine3.Caption(), "User Define 3");
  // Only slot 3 was ever saved, and its title was then emptied, so every item shows its slot name.
  EXPECT_EQ(BankMenuCaptions(), (std::vector<std::string>{"User Define 1", "User Define 2", "User Define 3",
                                                          "User Define 4", "User Define 5"}));
}

TEST_F(UserDefinedExportMenuTest, ARunnerThatCannotReadItsSlotIsNotShown) {
  // Loads the print screen while the table still exists, so only the runner's read of its slot
  // meets the dropped table.
  PrintScreen();
  Exec("DROP TABLE tblRun_Code_In_Text");
  Ui().Clear();
  // The action must never run, because the failure is reported by a message box instead of the
  // runner.
  Choose("mnUserDefine2", [](frmRunCode&) { ADD_FAILURE() << "the runner was shown"; });
  const auto messages = Ui().Prompts(forms::PromptKind::MsgBox);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Fail to run the code.");
  EXPECT_EQ(messages[0].title, "Fail to Run");
  EXPECT_EQ(messages[0].style, forms::vbInformation);
  EXPECT_TRUE(Ui().Prompts(forms::PromptKind::Modal).empty());
  EXPECT_FALSE(forms::Forms::IsLoaded<frmRunCode>());
}

// The RHB file's running-number columns: added to a table without them and
// started at number 0 today on every row; a table that has them keeps its
// numbers, and a database without the table is left as it is. Nothing is
// told in any case.
TEST_F(UserDefinedExportMenuTest, TheRunningNumberColumnsAreAddedOnceAndStartAtZeroToday) {
  struct Case {
    const char* name;
    const char* table;  // the W_Payslip_Code the database holds, after its own is dropped
    const char* rows;   // code/last date/last number, after the call; "" for no table
  };
  const Case cases[] = {
      {"without the columns",
       "CREATE TABLE W_Payslip_Code (Payslip_Code TEXT); INSERT INTO W_Payslip_Code VALUES ('A'), ('B')",
       "A/20250615/0,B/20250615/0"},
      {"with the columns",
       "CREATE TABLE W_Payslip_Code (Payslip_Code TEXT, Last_Date TEXT, Last_No TEXT); "
       "INSERT INTO W_Payslip_Code VALUES ('A', '20240101', '3')",
       "A/20240101/3"},
      {"without the table", "", ""},
  };
  // Fixing the clock at 2025-06-15 makes "today" in the new columns read 20250615. It is released
  // after the loop.
  winenv::Clock::Fix(QDateTime(QDate(2025, 6, 15), QTime(9, 30)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Dropping first makes each case start from its own table definition, or from no table when
    // table is "".
    Exec("DROP TABLE IF EXISTS W_Payslip_Code");
    if (*c.table) Exec(c.table);
    Ui().Clear();
    PrintScreen().AddTableAndField20190725();
    const QStringList columns = DBConnection::CompanyConnection().ColumnsOf("W_Payslip_Code");
    // The column list is empty exactly in the case without a table, whose rows are "".
    EXPECT_EQ(columns.isEmpty(), !*c.rows);
    // group_concat over the sorted subquery yields, for example, "A/20250615/0,B/20250615/0". The
    // case without a table selects '' to match its empty rows.
    const db::Recordset rows = DBConnection::CompanyConnection().OpenNative(
        *c.rows ? "SELECT group_concat(Payslip_Code || '/' || Last_Date || '/' || Last_No, ',') FROM "
                  "(SELECT * FROM W_Payslip_Code ORDER BY Payslip_Code)"
                : "SELECT ''");
    EXPECT_EQ(rows.Fields(0).toString().toStdString(), c.rows);
    // No prompt of any kind may be raised in any of the three cases.
    EXPECT_TRUE(Ui().Prompts().empty());
  }
  winenv::Clock::Release();
}

}  // namespace
