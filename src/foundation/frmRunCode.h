#pragma once

#include <QString>

#include "platform/forms/CommandButton.h"
#include "platform/forms/Event.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/TextBox.h"
#include "platform/script/Engine.h"

// The script runner: one stored script slot of tblRun_Code_In_Text, its
// title and text to edit, save and run. The opener writes the slot name into
// txtDescription, calls DisplayResult and shows the window modally. Scripts
// see only what the script language offers; nothing of the program is put
// into their name space.
class frmRunCode : public forms::Form {
 public:
  frmRunCode();

  forms::TextBox txtDescription{this, "txtDescription"};
  forms::Label lblTitle{this, "lblTitle"};
  forms::TextBox txtTitle{this, "txtTitle"};
  forms::RichTextBox txtTheCode{this, "txtTheCode"};
  forms::CommandButton cmdNew{this, "cmdNew"};
  forms::CommandButton cmdSave{this, "cmdSave"};
  forms::CommandButton cmdRunCode{this, "cmdRunCode"};
  forms::CommandButton cmdExit{this, "cmdExit"};
  script::Engine ScriptControl1;

  // Raised after Save has written the slot, so that the screen that opened
  // the runner can show the slot's new title.
  forms::Event<> Saved;

  // Shows the stored title and script of the slot named in txtDescription,
  // both empty when the slot has no row. The argument is not read. Database
  // errors pass to the caller.
  void DisplayResult(const QString& GetCode);

  void cmdNew_Click();
  void cmdSave_Click();
  void cmdRunCode_Click();
  void cmdExit_Click();

 private:
  // True, after telling the user, when the window shows no slot name.
  bool SlotNameMissing();
  void SaveSlot();
};
