#pragma once

#include <QString>
#include <array>

#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Menu.h"

// The print screen of a saved payment listing; so far it holds the Disk
// button and the user-defined exports of its bank menu: five stored script
// slots, "User Define 1" to "User Define 5", each opened in the script runner
// and captioned with its stored title.
class frmPrint_Payment_Listing : public forms::Form {
 public:
  frmPrint_Payment_Listing();

  // What the bank listing reports read: the sort and bank choices and the
  // listing's lines with their ticks.
  forms::ComboBox cboSortBy{this, "cboSortBy"};
  forms::ComboBox cboBank{this, "cboBank"};
  forms::ListView ListViewPaymentToDisk{this, "ListViewPaymentToDisk"};

  forms::CommandButton cmdDisk{this, "cmdDisk"};
  forms::Menu mnBank_List{this, "mnBank_List", "Bank"};
  forms::MenuItem mnUserDefine1{mnBank_List, "mnUserDefine1", "User Define 1"};
  forms::MenuItem mnUserDefine2{mnBank_List, "mnUserDefine2", "User Define 2"};
  forms::MenuItem mnUserDefine3{mnBank_List, "mnUserDefine3", "User Define 3"};
  forms::MenuItem mnUserDefine4{mnBank_List, "mnUserDefine4", "User Define 4"};
  forms::MenuItem mnUserDefine5{mnBank_List, "mnUserDefine5", "User Define 5"};

  // Opens the stored script of the slot in the script runner, modally.
  void RunCodeInText(const QString& UserDefine);
  // Captions the five items with their slots' stored titles, or with the
  // slot name where the title is empty or the slot has no row. Database
  // errors pass to the caller.
  void SetTitleName();

  void cmdDisk_Click();

 protected:
  void Form_Load() override;

 private:
  // The items of the slots "User Define 1" to "User Define 5", in order.
  std::array<forms::MenuItem*, 5> UserDefineItems();
};
