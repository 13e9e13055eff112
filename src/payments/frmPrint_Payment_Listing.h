#pragma once

#include <QString>
#include <array>
#include <vector>

#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Menu.h"

namespace sheet {
class Worksheet;
}
namespace diskfiles {
class StatutoryFileOutput;
template <class Rows>
class RowsWhenWritten;
}
namespace payments {
struct SavedLine;
struct FileLines;
}
namespace RhbBulkPayFile {
struct Totals;
}
namespace RhbBulkPayListing {
struct Values;
}

// The print screen of the saved payment listing whose reference the listing
// screen shows: its lines narrowed by the ticked business units, pay type,
// bank, foreigner flag and amount, sorted by employee number or name, each
// ticked line counted in the total. It prints the bank listing in layout A
// or B through the report catalogue, which reads ReportSelectionFormula,
// the sort and bank texts and the ticked lines, and its Disk button opens
// the bank menu: the bank files and five user-defined exports, stored
// script slots "User Define 1" to "User Define 5", each opened in the script
// runner and captioned with its stored title.
class frmPrint_Payment_Listing : public forms::Form {
 public:
  frmPrint_Payment_Listing();

  forms::ListView ListViewBusiness_Unit{this, "ListViewBusiness_Unit"};
  forms::Label lblPay_Type{this, "lblPay_Type"};
  forms::ComboBox cboPay_Type{this, "cboPay_Type"};
  forms::Label lblSortBy{this, "lblSortBy"};
  forms::ComboBox cboSortBy{this, "cboSortBy"};
  forms::Label lblBank{this, "lblBank"};
  forms::ComboBox cboBank{this, "cboBank"};
  forms::Label lblIsForeigner{this, "lblIsForeigner"};
  forms::ComboBox cboIsForeigner{this, "cboIsForeigner"};
  forms::Label lblAmount{this, "lblAmount"};
  forms::ComboBox cboAmount{this, "cboAmount"};
  forms::ListView ListViewPaymentToDisk{this, "ListViewPaymentToDisk"};
  forms::Label lblTotal{this, "lblTotal"};
  forms::Label lblTotalPayslipAmt{this, "lblTotalPayslipAmt"};
  forms::CommandButton cmdPrint{this, "cmdPrint"};
  forms::CommandButton cmdDisk{this, "cmdDisk"};
  forms::CommandButton cmdCancel{this, "cmdCancel"};

  forms::Menu mnBank_List{this, "mnBank_List", "Bank"};
  // Bank payment files (frmPrint_Payment_ListingBanks.cpp and the writers' files).
  forms::MenuItem mnPublic_Bank{mnBank_List, "mnPublic_Bank", "Public Bank"};
  forms::MenuItem mnMaybank{mnBank_List, "mnMaybank", "Maybank"};
  forms::MenuItem mnRHB_BulkPay{mnBank_List, "mnRHB_BulkPay", "RHB BulkPay"};
  forms::MenuItem mnCIMB_Bulkpay{mnBank_List, "mnCIMB_Bulkpay", "CIMB BulkPay"};
  forms::MenuItem mnHSBC{mnBank_List, "mnHSBC", "HSBC Bank"};
  forms::MenuItem mnODBC_Bank{mnBank_List, "mnODBC_Bank", "ODBC Bank"};
  // The Maybank payroll file of the ticked lines; only IsMaybank is read.
  void ConfirmPaymentToDiskNewFormat(const QString& PayMode, const QString& DateFrom, const QString& DateTo,
                                     const QString& Batch, const QString& EmpFrom, const QString& EmpTo,
                                     const QString& IsMaybank);
  // The Public Bank workbook of the list's bank lines, written once the
  // clerk agrees to what it pays; the full path saved, or "" when nothing
  // was saved (the user has been told why, or declined). paid, when given,
  // receives what it pays (payments::PaysEveryTransfer) and the naming of
  // the ticked lines it does not hold.
  QString Generate_Pbb_Excel(QString* paid = nullptr);
  // Frames the cell RangeName (an address such as "C2") of the sheet: a
  // thin line on each of its four edges.
  void SetOutLine(const QString& RangeName, sheet::Worksheet& oSheet);
  // The CIMB file of the list's bank lines at StrFileName, with the CIMB
  // dialog's payment date and description.
  void Generate_CIMB_TEXT(const QString& StrFileName);
  void mnPublic_Bank_Click();
  void mnMaybank_Click();
  void mnRHB_BulkPay_Click();
  void mnCIMB_Bulkpay_Click();
  void mnHSBC_Click();
  void mnODBC_Bank_Click();
  void ConnectBankMenu();
  forms::MenuItem mnUserDefine1{mnBank_List, "mnUserDefine1", "User Define 1"};
  forms::MenuItem mnUserDefine2{mnBank_List, "mnUserDefine2", "User Define 2"};
  forms::MenuItem mnUserDefine3{mnBank_List, "mnUserDefine3", "User Define 3"};
  forms::MenuItem mnUserDefine4{mnBank_List, "mnUserDefine4", "User Define 4"};
  forms::MenuItem mnUserDefine5{mnBank_List, "mnUserDefine5", "User Define 5"};
  forms::Menu mnPrintBankListingPopup{this, "mnPrintBankListingPopup", "PopUp"};
  forms::MenuItem mnBankListingA{mnPrintBankListingPopup, "mnBankListingA", "Bank Listing (A)"};
  forms::MenuItem mnBankListingB{mnPrintBankListingPopup, "mnBankListingB", "Bank Listing (B)"};
  forms::Menu mnPopSelect{this, "mnPopSelect", "Select"};
  forms::MenuItem mnSelect_All{mnPopSelect, "mnSelect_All", "Select All"};
  forms::MenuItem mnClear_All{mnPopSelect, "mnClear_All", "Clear All"};
  forms::Menu mnDetailPop{this, "mnDetailPop", "Select"};
  forms::MenuItem mnDetail_Select_All{mnDetailPop, "mnDetail_Select_All", "Select All"};
  forms::MenuItem mnDetail_Clear_All{mnDetailPop, "mnDetail_Clear_All", "Clear All"};

  // The user's desktop folder, read when the screen loads.
  QString DesktopFolder;

  // Rebuilds ReportSelectionFormula and the list of the listing's lines
  // from the filters, every line ticked, and the total.
  void DisplayRecord();
  // The total of the ticked lines.
  void CalculateTotalPayslipAmount();
  // Opens the stored script of the slot in the script runner, modally.
  void RunCodeInText(const QString& UserDefine);
  // Captions the five items with their slots' stored titles, or with the
  // slot name where the title is empty or the slot has no row. Database
  // errors pass to the caller.
  void SetTitleName();
  // The RHB BulkPay file and its PDF listing of the ticked RHB lines.
  void RHB_BulkPay_Process(const QString& PayDate);
  // The RHB BulkPay file of the lines chosen, every one checked, at the path
  // the clerk chooses, and its listing beside it, of the lines as the
  // payroll holds them when the file is written; the completion names the
  // ticked lines the file does not hold.
  void Generate_RHB_CSV(const QString& Pay_Date, diskfiles::RowsWhenWritten<payments::FileLines>& chosen);
  // The path the clerk chose for the RHB BulkPay file, "" when cancelled:
  // the name proposed carries the pay date and the day's RunningNumber, and
  // the clerk is asked once about the file and its listing beside it.
  QString SaveAsPath(const QString& Pay_Date, const QString& RunningNumber);
  // Writes the PDF listing of the Lines written into ThePath, opened before
  // the file was, and puts it in place; a failure is a DiskFileError saying
  // the file was written but not its listing.
  void ExportBulkPayListing(diskfiles::StatutoryFileOutput& ThePath, const RhbBulkPayListing::Values& values,
                            const RhbBulkPayFile::Totals& totals, const std::vector<payments::SavedLine>& Lines);
  // Adds the RHB file's running-number columns Last_Date and Last_No to
  // W_Payslip_Code and starts every row at number 0 today, all or nothing;
  // silent, so that on a database that has them nothing changes. Nothing in
  // the program calls it: the company database is set up with them.
  void AddTableAndField20190725();

  void cmdPrint_Click();
  void cmdDisk_Click();

 protected:
  void Form_Load() override;

 private:
  void Design();
  void DesignLists();
  void ConnectFilters();
  void ConnectLists();
  void FillBusinessUnits();
  void Refresh();
  void FillCodeList(forms::ComboBox& box, const QString& sql);
  // Prints layout A ("Bank Listing.rpt") or B ("Bank Listing B.rpt").
  void PrintLayout(const QString& reportFile);
  // The items of the slots "User Define 1" to "User Define 5", in order.
  std::array<forms::MenuItem*, 5> UserDefineItems();
};
