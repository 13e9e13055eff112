#pragma once

#include <QString>

#include "platform/forms/CommandButton.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/ListView.h"

class QShowEvent;

// The "Disk" chooser of the EPF and SOCSO return screens: the output formats
// of that return, each run by a double-click or Print, and the save dialog
// that the statutory file writers ask for their file through.
class frmEPF_Socso_Disk : public forms::Form {
 public:
  frmEPF_Socso_Disk();

  // "EPF" or "SOCSO", written by the screen that opens the chooser.
  QString EPF_OR_SOCSO;

  forms::Frame Frame{this, "Frame"};
  forms::ListView Listview_Disk{Frame, "Listview_Disk"};
  forms::CommandButton cmdPrint{Frame, "cmdPrint"};
  forms::CommandButton cmdCancel{Frame, "cmdCancel"};
  forms::CommonDialog ExportFileDialog{this, "ExportFileDialog"};

  void Listview_Disk_DblClick();
  void cmdPrint_Click();
  void cmdCancel_Click();

 protected:
  void Form_Load() override;
  void showEvent(QShowEvent* event) override;

 private:
  // The formats of the return named by EPF_OR_SOCSO, numbered from 1.
  void BuildList();

  // Loading the chooser comes before its opener writes EPF_OR_SOCSO, so the
  // list is built when the chooser is first shown after a load.
  bool listPending_ = false;
};
