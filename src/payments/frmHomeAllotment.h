#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "controls/ComboBox.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"

// The home allotment screen: batches of payments of part of an employee's pay
// into a named holder's bank account, keyed under a reference. Every Add,
// Update and Delete is stored in Home_Allotment at once, each in one
// transaction, and the list shows what is stored. The search panel finds
// saved batches by payment date; Print offers the three reports of the ticked
// lines, Disk and Disk (Online) write the Maybank files of the ticked lines.
// The screen leads the run: Cancel and the close box end the program.
//
// Implemented in one file per concern: frmHomeAllotment.cpp (design, load,
// keys, header fields, end), HomeAllotmentEntry.cpp (the entry line and the
// list), HomeAllotmentSearch.cpp (search, load, report menu) and
// HomeAllotmentFiles.cpp (the two bank files).
class frmHomeAllotment : public forms::Form {
 public:
  frmHomeAllotment();

  // The columns of ListViewHomeAllotment (0 is the row's text, "No.").
  enum Column : int {
    kEmployeeNo = 1,
    kEmployeeName = 2,
    kAmount = 3,
    kAdvanceRemark = 4,
    kPositionCode = 5,
    kPosition = 6,
    kEmployeeOldIc = 7,
    kEmployeeNewIc = 8,
    kHolder = 9,
    kHolderOldIc = 10,
    kHolderNewIc = 11,
    kAccountNo = 12,
    kBank = 13,
    kAddUser = 14,
    kUpdateTime = 19,
    kId = 20,
  };

  forms::Label lblReferenceNo{this, "lblReferenceNo"};
  forms::TextBox cboReferenceNo{this, "cboReferenceNo"};
  forms::CommandButton cmdSearch{this, "cmdSearch"};
  forms::Label lblPaymentDate{this, "lblPaymentDate"};
  forms::TextBox txtPaymentDate{this, "txtPaymentDate"};
  forms::Label lblRemark{this, "lblRemark"};
  forms::TextBox txtRemark{this, "txtRemark"};
  forms::CheckBox chkConfidential{this, "chkConfidential"};
  forms::Label lblMandatoryReference{this, "lblMandatoryReference"};
  forms::Label lblMandatoryDate{this, "lblMandatoryDate"};

  Report::ComboBox cboEmployeeNo{this, "cboEmployeeNo"};
  forms::Label lblEmployeeName{this, "lblEmployeeName"};
  forms::TextBox txtEmployeeName{this, "txtEmployeeName"};
  forms::Label lblAmount{this, "lblAmount"};
  forms::TextBox txtAmount{this, "txtAmount"};
  forms::Label lblAdvanceRemark{this, "lblAdvanceRemark"};
  forms::TextBox txtAdvanceRemark{this, "txtAdvanceRemark"};
  forms::Label lblAccountHolder{this, "lblAccountHolder"};
  forms::TextBox txtAccountHolder{this, "txtAccountHolder"};
  forms::Label lblAccountHolderOldIC{this, "lblAccountHolderOldIC"};
  forms::TextBox txtAccountHolderOldIC{this, "txtAccountHolderOldIC"};
  forms::Label lblAccountHolderNewIC{this, "lblAccountHolderNewIC"};
  forms::TextBox txtAccountHolderNewIC{this, "txtAccountHolderNewIC"};
  forms::Label lblAccountNo{this, "lblAccountNo"};
  forms::TextBox txtAccountNo{this, "txtAccountNo"};
  forms::CommandButton cmdAdd{this, "cmdAdd"};

  forms::ListView ListViewHomeAllotment{this, "ListViewHomeAllotment"};
  forms::Label lblTotal{this, "lblTotal"};
  forms::Label lblBalance{this, "lblBalance"};
  forms::Label lblTotalSelected{this, "lblTotalSelected"};
  forms::Label txtTotalAmountSelected{this, "txtTotalAmountSelected"};

  forms::CommandButton cmdPrint{this, "cmdPrint"};
  forms::CommandButton cmdDisk{this, "cmdDisk"};
  forms::CommandButton cmdOnline{this, "cmdOnline"};
  forms::CommandButton cmdNew{this, "cmdNew"};
  forms::CommandButton cmdDelete{this, "cmdDelete"};
  forms::CommandButton cmdCancel{this, "cmdCancel"};

  forms::Frame FrameSearch{this, "FrameSearch"};
  forms::Label lblPaymentDateFrom{FrameSearch, "lblPaymentDateFrom"};
  forms::TextBox txtPaymentDateFrom{FrameSearch, "txtPaymentDateFrom"};
  forms::Label lblPaymentDateTo{FrameSearch, "lblPaymentDateTo"};
  forms::TextBox txtPaymentDateTo{FrameSearch, "txtPaymentDateTo"};
  forms::CommandButton cmdView{FrameSearch, "cmdView"};
  forms::ListView ListViewSearch{FrameSearch, "ListViewSearch"};
  forms::CommandButton cmdClose{FrameSearch, "cmdClose"};

  forms::Menu mnReport{this, "mnReport", "Report"};
  forms::MenuItem mnHomeAllotmentReport{mnReport, "mnHomeAllotmentReport", "Home Allotment Report(Maybank)"};
  forms::MenuItem mnHomeAllotmentAll{mnReport, "mnHomeAllotmentAll", "Home Allotment Report(Others)"};
  forms::MenuItem mnHomeAllotmentActivitiesTrackingReport{mnReport, "mnHomeAllotmentActivitiesTrackingReport",
                                                         "Home Allotment Activities Tracking Report"};
  forms::Menu mnReportSelect{this, "mnReportSelect", "Select"};
  forms::MenuItem mnSelectAll{mnReportSelect, "mnSelectAll", "Select All"};
  forms::MenuItem mnClearAll{mnReportSelect, "mnClearAll", "Clear All"};

  // The ticked lines of the list, in list order.
  std::vector<forms::ListItem*> TickedLines() const;
  // The key of the stored line a list line shows (HomeAllotmentStore::
  // LineKey), kept with it when it was loaded or added; none without one.
  static std::optional<qint64> LineKeyOf(const forms::ListItem& line);
  bool AnyLineTicked() const;

  // The handlers, wired in the constructor; the tests raise them as the
  // user would.
  void cboReferenceNo_GotFocus();
  void cboReferenceNo_LostFocus();
  void cboEmployeeNo_GotFocus();
  void cboEmployeeNo_LostFocus();
  void HeaderField_GotFocus(forms::TextBox& box);
  void HeaderField_LostFocus(forms::TextBox& box, int formatCode);
  void cmdAdd_Click();
  void ListViewHomeAllotment_ItemClick(forms::ListItem& item);
  void ListViewHomeAllotment_KeyUp(int& KeyCode, int Shift);
  void ListViewHomeAllotment_ColumnClick(forms::ColumnHeader& header);
  void cmdDelete_Click();
  void cmdNew_Click();
  void cmdSearch_Click();
  void cmdView_Click();
  void ListViewSearch_ItemClick(forms::ListItem& item);
  void ListViewSearch_ColumnClick(forms::ColumnHeader& header);
  void cmdPrint_Click();
  void cmdDisk_Click();
  void cmdOnline_Click();

  // Colours, totals and the reset (see the list's rules).
  void SetListViewForeColor();
  void ColourLine(forms::ListItem& line);
  void CalculateBalance();
  void TotalAmountSelected();
  void BackToNormal();
  // Loads the batch of the search line chosen.
  void DisplayRecord();

 protected:
  void Form_Load() override;
  void Form_KeyPress(int& KeyAscii) override;
  void Form_Unload(bool& Cancel) override;

 private:
  void DesignHeader();
  void DesignEntry();
  void DesignList();
  void DesignButtons();
  void DesignSearch();
  void ConnectHandlers();
  void ConnectEntryHandlers();
  void ClearEntry();
  void NumberLines();
  void AddLine(qint64 sen);
  void UpdateSelectedLine(qint64 sen);
  void RunReport(const QString& tag);
  // The stamp of the line being stored: user, date, time.
  QStringList Stamp() const;

  bool employeeNameAscending_ = false;
};
