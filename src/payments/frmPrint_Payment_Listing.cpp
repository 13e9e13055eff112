#include "payments/frmPrint_Payment_Listing.h"

#include <exception>

#include "foundation/Lookup.h"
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
}

std::array<forms::MenuItem*, 5> frmPrint_Payment_Listing::UserDefineItems() {
  return {&mnUserDefine1, &mnUserDefine2, &mnUserDefine3, &mnUserDefine4, &mnUserDefine5};
}

void frmPrint_Payment_Listing::Form_Load() { SetTitleName(); }

void frmPrint_Payment_Listing::cmdDisk_Click() { PopupMenu(mnBank_List); }

void frmPrint_Payment_Listing::SetTitleName() {
  const auto items = UserDefineItems();
  for (int number = 1; number <= static_cast<int>(items.size()); ++number) {
    const QString slot = SlotName(number);
    const QString title = SystemFunction::LookupValue("Title", "tblRun_Code_In_Text", "Code_Desc = '" + slot + "' ");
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
