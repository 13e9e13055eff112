/*
 * Checks the recorded dialogs the forms layer shows through the fixture's ui. Each test queues
 * answers on ui before the call that prompts, and each prompt takes the next answer from the queue
 * for its kind. ui->Prompts then returns what each prompt showed, by kind and in order. With
 * nothing queued, a prompt falls back: a popup menu is dismissed, a save dialog cancels, a message
 * box gives its first button and an input box gives its default.
 */
#include "FormsTestSupport.h"
#include "platform/forms/Controls.h"

namespace {

using namespace forms;

// A form with one menu of three items, one of them hidden, and a save dialog; chosen collects a
// mark per Click run, so a test sees which item a popup ran.
class frmMenus : public Form {
 public:
  frmMenus() : Form("frmMenus") {
    mnBankListingA.Click = [this] { chosen << "A"; };
    mnBankListingB.Click = [this] { chosen << "B"; };
    mnHidden.SetVisible(false);
    mnHidden.Click = [this] { chosen << "hidden"; };
  }
  Menu mnBank{this, "mnBank", "Bank"};
  // Members are built in declaration order, so mnBank must stay above the items that take it as
  // their parent.
  MenuItem mnBankListingA{mnBank, "mnBankListingA", "Bank Listing (A)"};
  MenuItem mnBankListingB{mnBank, "mnBankListingB", "Bank Listing (B)"};
  MenuItem mnHidden{mnBank, "mnHidden", "Payment To Disk"};
  CommonDialog ExportFileDialog{this, "ExportFileDialog"};
  QStringList chosen;
};

using FormsUiService = FormsTest;

TEST_F(FormsUiService, APopupMenuRunsTheChosenItemsClickBeforeItReturns) {
  frmMenus& form = Forms::get<frmMenus>();
  ui->AnswerMenu("mnBankListingB");
  ui->AnswerMenu("mnHidden");
  // The first queued answer names a visible item, so its Click appends "B" before PopupMenu
  // returns.
  form.PopupMenu(form.mnBank);
  EXPECT_EQ(form.chosen, QStringList{"B"});
  // The second answer names the hidden item, which runs nothing; the third popup finds the queue
  // empty and is dismissed.
  form.PopupMenu(form.mnBank);
  form.PopupMenu(form.mnBank);
  EXPECT_EQ(form.chosen, QStringList{"B"}) << "a hidden item and a dismissed menu choose nothing";
  const auto menus = ui->Prompts(PromptKind::PopupMenu);
  ASSERT_EQ(menus.size(), 3u);
  EXPECT_EQ(menus[0].text, "mnBank");
  // A popup records the menu's name as text and only the captions of its visible items as details.
  EXPECT_EQ(menus[0].details, (QStringList{"Bank Listing (A)", "Bank Listing (B)"}));
}

TEST_F(FormsUiService, TheSaveDialogIsRecordedAndAnsweredFromTheQueue) {
  frmMenus& form = Forms::get<frmMenus>();
  CommonDialog& dialog = form.ExportFileDialog;
  dialog.SetFilter("Text Files (*.txt)|*.txt");
  dialog.SetInitDir("/home/clerk/Desktop");
  dialog.SetFileName("/home/clerk/Desktop/EPFORMA_050320240910");
  dialog.SetCancelError(true);
  ui->AnswerSave("/tmp/chosen.txt");
  // Takes the queued path and writes it into FileName; the prompt keeps the earlier name, filter
  // and folder.
  dialog.ShowSave();
  EXPECT_EQ(dialog.FileName(), "/tmp/chosen.txt");
  const auto saves = ui->Prompts(PromptKind::SaveDialog);
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0].text, "/home/clerk/Desktop/EPFORMA_050320240910");
  EXPECT_EQ(saves[0].details, QStringList{"Text Files (*.txt)|*.txt"});
  EXPECT_EQ(saves[0].folder, "/home/clerk/Desktop");
  EXPECT_EQ(saves[0].style, 1);

  try {
    // No answer is left, so this is a cancel; with CancelError set it throws errCancelSelected and
    // still empties FileName.
    dialog.ShowSave();
    ADD_FAILURE() << "a cancel did not throw";
  } catch (const ControlError& error) {
    EXPECT_EQ(error.Number(), errCancelSelected);
  }
  EXPECT_EQ(dialog.FileName(), "");
  dialog.SetCancelError(false);
  dialog.ShowSave();
  EXPECT_EQ(dialog.FileName(), "") << "without CancelError a cancel only empties the name";
}

TEST_F(FormsUiService, OpeningAFileAndStartingAProgramAreRecorded) {
  EXPECT_EQ(Ui::Current().OpenFile("/tmp/MAYBANK.txt"), "");
  ui->AnswerStart(false);
  // AnswerStart(false) makes only this start fail; the next, with no answer queued, succeeds.
  EXPECT_FALSE(Ui::Current().StartProgram("Search.exe", {"12", "a b; rm -rf /"}, "/opt/breltpay"));
  EXPECT_TRUE(Ui::Current().StartProgram("notepad", {"/tmp/MAYBANK.txt"}));
  const auto opened = ui->Prompts(PromptKind::OpenFile);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].text, "/tmp/MAYBANK.txt");
  const auto started = ui->Prompts(PromptKind::StartProgram);
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0].text, "Search.exe");
  EXPECT_EQ(started[0].details, (QStringList{"12", "a b; rm -rf /"})) << "arguments stay whole";
  EXPECT_EQ(started[0].folder, "/opt/breltpay");
}

TEST_F(FormsUiService, MessageAndInputBoxesAnswerFromTheirQueues) {
  ui->Answer(vbNo);
  // The queued answer is returned as given, even though vbNo is not one of the OK/Cancel buttons.
  EXPECT_EQ(Ui::Current().MsgBox("Are you sure to run the code ?", vbOKCancel, "Run Code"), vbNo);
  EXPECT_EQ(Ui::Current().MsgBox("Again?", vbYesNo), vbYes) << "without an answer, the first button";
  ui->AnswerInput("typed");
  EXPECT_EQ(Ui::Current().InputBox("Name?", "", "default"), "typed");
  EXPECT_EQ(Ui::Current().InputBox("Name?", "", "default"), "default");
  EXPECT_EQ(ui->Prompts(PromptKind::MsgBox).size(), 2u);
  EXPECT_EQ(ui->Prompts(PromptKind::InputBox)[0].details, QStringList{"default"});
}

}  // namespace
