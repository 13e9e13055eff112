#pragma once

#include "controls/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"
#include "returns/MonthlyReturnScreen.h"

// The monthly SOCSO return, which also serves the employment insurance
// (EIS, "SIP" on the screen and its reports): per month the employees with
// SOCSO on a payslip, their SOCSO, EIS and contribution-base amounts. View
// Report offers five returns; Disk opens the chooser of the SOCSO outputs,
// whose SOCSO and EIS files call back mnSOCSO_Click and mnSIP_Click. Both
// files keep their marks in MonthlySOCSODisk.
class frmMonthly_SOCSO_Return : public MonthlyReturnScreen {
 public:
  frmMonthly_SOCSO_Return();

  // The SOCSO file of the ticked rows for the period as typed: the combined
  // SOCSO and EIS layout when the chooser's selected entry is "Socso & EIS
  // Disk File", else Borang 8A.
  void mnSOCSO_Click();
  // The EIS file of the ticked rows for the period as typed.
  void mnSIP_Click();
  // The SOCSO file of the ticked rows in the Borang 8A layout, whatever the
  // chooser's selected entry; nothing calls it.
  void ExportBorang8ADisk();

  Report::ComboBox cboForeigner{this, "cboForeigner"};
  forms::Label lblCheque_No{this, "lblCheque_No"};
  forms::TextBox txtCheque_No{this, "txtCheque_No"};
  forms::CommandButton cmdDisk{this, "cmdDisk"};
  // Hidden: nothing makes it visible.
  forms::CommandButton cmdOnline{this, "cmdOnline"};

  // View Report's pop-up: each item names its return in SOCSOReturnForm.
  forms::Menu mnPopUp{this, "mnPopUp", "Pop Up"};
  forms::MenuItem mnBorang8A{mnPopUp, "mnBorang8A", "Borang 8A"};
  forms::MenuItem mnLampiran_A{mnPopUp, "mnLampiran_A", "Lampiran A"};
  forms::MenuItem mnSIP_Report{mnPopUp, "mnSIP_Report", "SIP"};
  forms::MenuItem mnBorang8A_Without_Revemue{mnPopUp, "mnBorang8A_Without_Revemue", "Borang 8A (Without Revemue)"};
  forms::MenuItem mnSIP_Without_Revemue{mnPopUp, "mnSIP_Without_Revemue", "SIP (Without Revemue)"};

 protected:
  void cmdViewReport_Click() override;
  QString ListQuery(const ListClauses& clauses) const override;
  QString ListCondition(const ListClauses& clauses) const override;
  std::vector<ListChoice> ListChoices() const override;
  QStringList ListRow(const db::Recordset& record, RowContext& context) const override;

 private:
  void DesignCommonControls();
  void DesignOwnControls();
  void ConnectOwnHandlers();
  QString ForeignerClause() const;
  // The ticked employee numbers as the writers take them. False when there
  // is nothing to write: silently for an empty list, with a message when
  // rows are listed but none is ticked.
  bool TickedEmployeeList(QString& employeeList) const;
  // The SOCSO file of the employees listed, in the layout the flag names.
  void WriteSocsoFile(QString& employeeList, QString socsoAndEis);
  // Prints the chosen return of the ticked rows.
  void PrintReturn(const QString& socsoReturnForm);

  void cmdDisk_Click();
  void cmdOnline_Click();
  void txtCheque_No_KeyPress(int& KeyAscii);
};
