#include "foundation/frmRunCode.h"

#include <exception>

#include "foundation/Clocks.h"
#include "foundation/DBConnection.h"
#include "foundation/Lookup.h"
#include "foundation/Quoting.h"
#include "foundation/ScriptRunWatch.h"
#include "foundation/ShownErrors.h"
#include "foundation/SystemGlobals.h"
#include "foundation/TrimBlanks.h"
#include "foundation/ValueText.h"
#include "platform/forms/Ui.h"
#include "platform/script/ScriptError.h"

namespace {

constexpr long kLockedBackColor = 0xE0E0E0;
constexpr int kTitleMaxLength = 100;

const QString kFailToRun = QStringLiteral("Fail to run the code.");

int Inform(const QString& prompt, const QString& title) {
  return forms::Ui::Current().MsgBox(prompt, forms::vbInformation, title);
}

// The failure message with what went wrong and where, so that the user can
// mend the script.
QString FailureText(const QString& detail) { return kFailToRun + "\n\n" + detail; }

// A stop at the user's word has no line to mend.
QString ScriptErrorDetail(const script::ScriptError& error) {
  if (error.Number() == 0 || error.Line() <= 0) return error.Description();
  return QStringLiteral("Line %1: %2").arg(error.Line()).arg(error.Description());
}

}  // namespace

frmRunCode::frmRunCode() : Form("frmRunCode") {
  SetCaption("Run Code");
  SetStartUpPosition(forms::vbStartUpScreen);
  SetBorderStyle(forms::vbFixedSingle);
  SetMaxButton(false);
  Move(0, 0, 10470, 7590);

  txtDescription.Move(120, 120, 2415, 315);
  txtDescription.SetLocked(true);
  txtDescription.SetBackColor(kLockedBackColor);
  lblTitle.Move(2700, 150, 1035, 255);
  lblTitle.SetCaption("Description");
  txtTitle.Move(3780, 120, 6390, 315);
  txtTitle.SetMaxLength(kTitleMaxLength);
  lblTitle.Names(txtTitle);
  txtTheCode.Move(120, 555, 10050, 5880);

  cmdNew.Move(5130, 6555, 1170, 495);
  cmdNew.SetCaption("New");
  cmdSave.Move(6420, 6555, 1170, 495);
  cmdSave.SetCaption("Save");
  cmdRunCode.Move(7710, 6555, 1170, 495);
  cmdRunCode.SetCaption("Export");
  cmdExit.Move(9000, 6555, 1170, 495);
  cmdExit.SetCaption("Exit");

  cmdNew.Click = [this] { cmdNew_Click(); };
  cmdSave.Click = [this] { cmdSave_Click(); };
  cmdRunCode.Click = [this] { cmdRunCode_Click(); };
  cmdExit.Click = [this] { cmdExit_Click(); };
}

void frmRunCode::DisplayResult(const QString&) {
  txtTitle.SetText({});
  txtTheCode.SetText({});
  QString slot = txtDescription.Text();
  const db::Recordset row = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT * FROM tblRun_Code_In_Text WHERE Code_Desc = '" + SystemFunction::DoubleApostrophe2(slot) + "' ");
  if (row.Eof()) return;
  txtTitle.SetText(SystemFunction::DatabaseValueText(row.Fields("Title")));
  txtTheCode.SetText(SystemFunction::DatabaseValueText(row.Fields("TheCode")));
}

void frmRunCode::cmdNew_Click() { txtTheCode.SetText({}); }

bool frmRunCode::SlotNameMissing() {
  if (!SystemFunction::TrimBlanks(txtDescription.Text()).isEmpty()) return false;
  Inform("Code description is required", "Required");
  txtDescription.SetFocus();
  return true;
}

// A save that fails is shown with the database's reason: the user's edit is
// still in the window and can be saved again once the cause is mended.
void frmRunCode::cmdSave_Click() {
  if (SlotNameMissing()) return;
  SystemFunction::RunShowingErrors([this] { SaveSlot(); });
}

// The quoting also drops the leading and trailing blanks of what is stored;
// the boxes keep their text as typed.
void frmRunCode::SaveSlot() {
  QString slot = txtDescription.Text();
  QString title = txtTitle.Text();
  QString code = txtTheCode.Text();
  const QString slotSql = SystemFunction::DoubleApostrophe(slot);
  const QString titleSql = SystemFunction::DoubleApostrophe(title);
  const QString codeSql = SystemFunction::DoubleApostrophe(code);
  db::Connection& connection = DBConnection::CompanyConnection();

  if (!SystemFunction::LookupValue("Code_Desc", "tblRun_Code_In_Text", "Code_Desc = '" + slotSql + "' ").isEmpty()) {
    connection.Execute("UPDATE tblRun_Code_In_Text SET TheCode = '" + codeSql + "', Title = '" + titleSql +
                       "' WHERE Code_Desc = '" + slotSql + "' ");
    Inform("Record has been successfully update.", "Update");
  } else {
    SystemFunction::GetLocalDateTime();
    QString today = SystemFunction::TodayDate;
    connection.Execute("INSERT INTO tblRun_Code_In_Text (Code_Desc, Title, TheCode, Add_Date) VALUES ('" + slotSql +
                       "', '" + titleSql + "', '" + codeSql + "', '" + SystemFunction::DoubleApostrophe(today) +
                       "')");
    Inform("Record has been successfully save.", "Save");
  }
  Saved();
}

// The script runs on this thread to its end, or until the user stops it when
// asked whether a long run should go on. Running saves nothing.
void frmRunCode::cmdRunCode_Click() {
  if (SlotNameMissing()) return;
  const QString code = txtTheCode.Text();
  if (SystemFunction::TrimBlanks(code).isEmpty()) {
    Inform("Script is required", "Required");
    txtTheCode.SetFocus();
    return;
  }
  if (forms::Ui::Current().MsgBox("Are you sure to run the code ?", forms::vbOKCancel, "Run Code") != forms::vbOK)
    return;
  try {
    RunWatchedScript(ScriptControl1, code);
  } catch (const script::ScriptError& error) {
    Inform(FailureText(ScriptErrorDetail(error)), "Fail to Run");
  } catch (const std::exception& error) {
    Inform(FailureText(QString::fromStdString(error.what())), "Fail to Run");
  }
}

void frmRunCode::cmdExit_Click() { Unload(); }
