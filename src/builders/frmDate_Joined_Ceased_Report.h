#pragma once

#include <QStringList>
#include <vector>

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListView.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"

// The date joined/ceased screen: the employees who joined or left the
// company in a month, the launcher's until the clerk changes it. Process rebuilds the month's rows of
// tblTemp_Date_Joined_Ceased_Report from the employee master and lists them;
// Preview shows the report of the month's rows, sorted as chosen; Exit
// closes the screen, back to the launcher, which shows it modally.
class frmDate_Joined_Ceased_Report : public forms::Form {
 public:
  frmDate_Joined_Ceased_Report();

  // Lists the rows stored for the launcher's month.
  void DisplayResult();
  void txtMonth_LostFocus();
  void cmdProcess_Click();
  void cmdPreview_Click();
  void cmdExit_Click();
  void Listview_Disk_ColumnClick(forms::ColumnHeader& column);

  forms::Label lblMonth{this, "lblMonth"};
  forms::TextBox txtMonth{this, "txtMonth"};  // "MM-yyyy", written by the launcher, changed by the clerk
  forms::CommandButton cmdProcess{this, "cmdProcess"};
  forms::ListView Listview_Disk{this, "Listview_Disk"};
  forms::Frame Frame{this, "Frame"};
  forms::OptionButton optEmployee_No{Frame, "optEmployee_No"};
  forms::OptionButton optEmployee_Name{Frame, "optEmployee_Name"};
  forms::CommandButton cmdPreview{Frame, "cmdPreview"};
  forms::CommandButton cmdExit{this, "cmdExit"};

 protected:
  void Form_Load() override;

 private:
  void DesignList();
  void ShowRows(const std::vector<QStringList>& rows);
};
