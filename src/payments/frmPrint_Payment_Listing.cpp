#include "payments/frmPrint_Payment_Listing.h"

#include <QHash>
#include <exception>

#include "foundation/DBConnection.h"
#include "foundation/frmRunCode.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"

namespace {

QString SlotName(int number) { return QStringLiteral("User Define %1").arg(number); }

}  // namespace

frmPrint_Payment_Listing::frmPrint_Payment_Listing() : Form("frmPrint_Payment_Listing") {
  SetCaption("Print");
  SetBorderStyle(forms::vbFixedToolWindow);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(forms::vbStartUpScreen);
  Move(0, 0, 11880, 8400);
  cmdDisk.Move(10320, 1320, 1335, 495);
  cmdDisk.SetCaption("&Disk");

  cmdDisk.Click = [this] { cmdDisk_Click(); };
  const auto items = UserDefineItems();
  for (int number = 1; number <= static_cast<int>(items.size()); ++number)
    items[number - 1]->Click = [this, number] { RunCodeInText(SlotName(number)); };
  ConnectBankMenu();
}

std::array<forms::MenuItem*, 5> frmPrint_Payment_Listing::UserDefineItems() {
  return {&mnUserDefine1, &mnUserDefine2, &mnUserDefine3, &mnUserDefine4, &mnUserDefine5};
}

void frmPrint_Payment_Listing::Form_Load() { SetTitleName(); }

void frmPrint_Payment_Listing::cmdDisk_Click() { PopupMenu(mnBank_List); }

// The five slots' titles in one reading; a slot without a row or a title
// shows its own name.
void frmPrint_Payment_Listing::SetTitleName() {
  db::Recordset rows =
      DBConnection::CompanyConnection().OpenRecordset("SELECT Code_Desc, Title FROM tblRun_Code_In_Text");
  QHash<QString, QString> titles;
  for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
    const QVariant title = rows.Fields("Title");
    if (!db::Recordset::IsNull(title)) titles.insert(rows.Fields("Code_Desc").toString().toLower(), title.toString());
  }
  const auto items = UserDefineItems();
  for (int number = 1; number <= static_cast<int>(items.size()); ++number) {
    const QString slot = SlotName(number);
    const QString title = titles.value(slot.toLower());
    items[number - 1]->SetCaption(title.isEmpty() ? slot : title);
  }
}

// A runner that cannot be prepared is not shown; the next opening loads a
// fresh one.
void frmPrint_Payment_Listing::RunCodeInText(const QString& UserDefine) {
  try {
    frmRunCode& runner = forms::Forms::get<frmRunCode>();
    runner.txtDescription.SetText(UserDefine);
    runner.Saved = [this] { SetTitleName(); };
    runner.DisplayResult(UserDefine);
    runner.ShowModal();
  } catch (const std::exception&) {
    forms::Forms::Unload<frmRunCode>();
    forms::Ui::Current().MsgBox("Fail to run the code.", forms::vbInformation, "Fail to Run");
  }
}
