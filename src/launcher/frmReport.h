#pragma once

#include "controls/ComboBox.h"
#include "controls/TextBox.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Menu.h"

// The launcher: the program's start-up screen. Its load step reads the
// command line, opens the company database and dispatches on the report
// name: it becomes the report's parameter screen, or opens the screen that
// serves the report and stays hidden. Its unload ends the program.
//
// The class is implemented across several files, one per concern:
// frmReport.cpp (design, load, keys, end), the dispatch and its steps, the
// parameter fields and their handlers, View Report and the pop-up menus, the
// other button, OpenReport (the request handed to the report catalogue's
// runner), and the report data builders.
class frmReport : public forms::Form {
 public:
  frmReport();

  // Whether the load step left the launcher to be shown; false when another
  // screen leads the user (or the report was asked for at once).
  bool ShowAfterLoad() const { return showAfterLoad_; }

  // Loads the launcher (which runs the whole start-up) and shows it unless
  // the dispatch keeps it hidden. ProgramEnd passes to the caller.
  static frmReport& Start();

  // The schema upgrades of the start-up, in this order; each takes effect
  // once per database.
  void AddTableAndField20190801();
  void AddTableAndField20190918();

  // Opens, fills and shows or exports the report chosen by ReportName, Tag
  // and the asking screen's controls, read as they stand now; always returns
  // to its caller.
  void OpenReport();
  // The same for a report of the statement screen, with its year and tax
  // area in place of the first text and drop-down fields.
  void OpenStatementReport(const QString& year, const QString& taxArea);

  // The statement helpers of the EA/EC hand-over. The branch is the first
  // drop-down field's text, or the one given.
  void PrintBrangEAOrEAPayslipDetail();
  void PrintBrangEAOrEAPayslipDetail(const QString& branch);
  void InsertEmployeePosition();

  // Report data builders that no screen calls.
  // Whether the bank listing of the parameter fields (dates 1 and 2, batch
  // 2, names 4 and 5, business units 6 and 7) and PayMode has a row; View
  // Report is enabled when it has, and disabled when not or on any failure.
  bool BankListingViewReport(const QString& PayMode);
  // Rebuilds the temporary database's bonus, allowance and advance
  // summaries and carries them through the staging table of GetType ("A":
  // Report_Payslip_Summary_TempA, else ..._TempB) into the payroll summary.
  void RunUpdateSQL(const QString& GetType);
  // Copies the payroll of the screen's two dates (TextField 1 and 2), the
  // pay-mode pattern and the business units into the temporary database;
  // a failure is told and leaves the temporary tables as they were. Returns
  // whether the copy was made.
  bool InsertIntoMonthlyPayrollSummaryTemp(QString& GetPayMode, QString& BUNo);
  // The manpower position tables of the company and its sister company for
  // the screen's two dates; a failure is told and leaves them as they were.
  // Returns whether the tables were made.
  bool ManPowerPositionReport();
  // The bonus and allowance lines of the payslips of the screen's two dates,
  // in the sister company's database when ConnectionType is "SPECIAL".
  void InsertIntoTempBonusAllowance(const QString& ConnectionType);
  // Locks or unlocks, or unloads, every loaded parameter field.
  void LockField(bool ObjLock);
  void UnloadField();
  // The monthly tax of the company's schedule for a tax base, a pay date
  // "dd-MM-yyyy" and an employee; failures pass to the caller.
  double GetTAXForReport(double TaxBaseIn, const QString& PayDate, const QString& EmployeeNo);
  // Replaces one side's rows of the temporary Variance_Report with those of
  // the variance screen's choices (loading the screen hidden when it is not
  // loaded): "Present" (exact case) the present period's, any other text the
  // compared period's. TempDbConnection must be open; failures pass to the
  // caller and leave the table as it was.
  void PrintVarianceReport(const QString& Present_Previous);
  // Writes one row of Variance_Report; the three amounts are amounts in
  // text as an amount box takes them, kept in whole sen as the table holds
  // them. The row belongs to no run of the builder.
  void InsertIntoVarianceTemp(const QString& BU_Code, const QString& BU_Description, const QString& Company_Code,
                              const QString& Employee_No, const QString& Employee_Name, const QString& Element_Sort,
                              const QString& Element_Decription, const QString& VarianceType,
                              const QString& Present_Month, const QString& Previous_Month, const QString& Variance);
  // Writes a row per line of the payslip of the kind (overtime: per code)
  // whose code is in the codes text " IN('A1', ...)", sorted SorID-01,
  // -02, ... on the side that Present_Previous names.
  void InsertDetailsIntoVarianceTemp(const QString& GetType, const QString& PayslipNo, const QString& PayDetailsCode,
                                     const QString& BU_Code, const QString& BU_Description,
                                     const QString& Company_Code, const QString& Employee_No,
                                     const QString& Employee_Name, const QString& SorID,
                                     const QString& Present_Previous);
  // Replaces the bonus-month rows of Variance_Report: the month of TextField
  // 1, the employees from ComboBoxField 1 to 2, the ticked business units
  // (none: every unit). TempDbConnection must be open; failures pass to the
  // caller and leave the table as it was.
  void InsertVariancePeriodRecord();

  // View Report: asks the catalogue for the report of the parameter screen.
  void cmdViewReport_Click();

  // Handlers of the parameter fields, of View Report's pop-up menus and of
  // the other button; each is wired in the constructor by the file that
  // defines it.
  void ComboBoxField_Change(int Index);
  void ComboBoxField_GotFocus(int Index);
  void ComboBoxField_LostFocus(int Index);
  void ComboBoxField_Validate(int Index, bool& Cancel);
  void TextField_LostFocus(int Index);
  void ListViewBusinessUnit_ColumnClick(forms::ColumnHeader& ColumnHeader);
  void chkBasicOnly_Click();
  void cmdRefresh_Click();
  void cmdOther_Click();
  void PaymentToDiskBothTabs();
  void mnDailyPayslipSummaryByBUOld_Click();
  void mnDailyPayslipSummaryByBU_Click();
  void mnDailyPayslipSummaryByBU_NoDetail_Click();
  void mnDailyPayslipSummaryByProjectOld_Click();
  void mnDailyPaySlipSummaryByProjectA_Click();
  void mnDailyPaySlipSummaryByProjectB_Click();
  void mnSelectAll_Click();
  void mnClearAll_Click();
  void MnBorangE_Click();
  void mnEADetailsReport_Click();
  void mnPrintIncentivePay_Click();
  void mnPrintIncentivePayByProject_Click();
  void mnMonthlyPayrollSummaryReportByProject_Click();
  void mnMonthlyPayrollSummaryReportByBU_Click();
  void mnMontlyStatutorySummaryReportByBU_Click();
  void mnMaybankOld_Click();
  void mnPembangunanSumberManusiaBySite_Click();
  void mnPembangunanSumberManusiaContributionByState_Click();
  void mnPembangunanSumberManusiaContributionByLevel_Click();
  void mnPembangunanSumberManusiaListing_Click();

  // Controls, in container order. Element 0 of each field array is the
  // hidden template that the parameter-screen builder copies.
  forms::ControlArray<Report::TextBox> TextField{this, "TextField"};
  forms::ControlArray<Report::ComboBox> ComboBoxField{this, "ComboBoxField"};
  forms::ListView ListViewBusinessUnit{this, "ListViewBusinessUnit"};
  forms::CheckBox chkEmployee_Resign{this, "chkEmployee_Resign"};
  forms::CheckBox chkBasicOnly{this, "chkBasicOnly"};
  forms::Frame FrameButton{this, "FrameButton"};
  forms::CommandButton cmdViewReport{FrameButton, "cmdViewReport"};
  forms::CommandButton cmdClose{FrameButton, "cmdClose"};
  forms::CommandButton cmdOther{FrameButton, "cmdOther"};
  forms::CommandButton cmdRefresh{this, "cmdRefresh"};

  // Pop-up menus; never on a menu bar.
  forms::Menu mnPopUp{this, "mnPopUp"};
  forms::MenuItem mnDailyPayslipSummaryByBUOld{mnPopUp, "mnDailyPayslipSummaryByBUOld",
                                               "Daily Payslip Summary By BU - A"};
  forms::MenuItem mnDailyPayslipSummaryByBU{mnPopUp, "mnDailyPayslipSummaryByBU", "Daily PaySlip Summary By BU"};
  forms::MenuItem mnDailyPayslipSummaryByBU_NoDetail{mnPopUp, "mnDailyPayslipSummaryByBU_NoDetail",
                                                     "Daily PaySlip Summary By BU - Without Detail"};
  forms::MenuItem mnDailyPayslipSummaryByProjectOld{mnPopUp, "mnDailyPayslipSummaryByProjectOld",
                                                    "Daily PaySlip Summary By Project - A"};
  forms::MenuItem mnDailyPaySlipSummaryByProjectA{mnPopUp, "mnDailyPaySlipSummaryByProjectA",
                                                  "Daily PaySlip Summary By Project"};
  forms::MenuItem mnDailyPaySlipSummaryByProjectB{mnPopUp, "mnDailyPaySlipSummaryByProjectB",
                                                  "Daily PaySlip Summary By Project - B"};
  forms::Menu mnPopUp1{this, "mnPopUp1"};
  forms::MenuItem mnSelectAll{mnPopUp1, "mnSelectAll", "Select All"};
  forms::MenuItem mnClearAll{mnPopUp1, "mnClearAll", "Clear All"};
  forms::Menu mnPopUp2{this, "mnPopUp2"};
  forms::MenuItem MnBorangE{mnPopUp2, "MnBorangE", "Borang E"};
  forms::MenuItem mnEADetailsReport{mnPopUp2, "mnEADetailsReport", "EA Details Listing (Export)"};
  forms::Menu mnPopUp3{this, "mnPopUp3"};
  forms::MenuItem mnPrintIncentivePay{mnPopUp3, "mnPrintIncentivePay", "Print Incentive Pay"};
  forms::MenuItem mnPrintIncentivePayByProject{mnPopUp3, "mnPrintIncentivePayByProject",
                                               "Print Incentive Pay By Project"};
  forms::Menu mnPopUp4{this, "mnPopUp4"};
  forms::MenuItem mnMonthlyPayrollSummaryReportByProject{mnPopUp4, "mnMonthlyPayrollSummaryReportByProject",
                                                         "Monthly Payroll Summary Report By Project"};
  forms::MenuItem mnMonthlyPayrollSummaryReportByBU{mnPopUp4, "mnMonthlyPayrollSummaryReportByBU",
                                                    "Monthly Payroll Summary Report By BU"};
  forms::MenuItem mnMontlyStatutorySummaryReportByBU{mnPopUp4, "mnMontlyStatutorySummaryReportByBU",
                                                     "Montly Statutory Summary Report By BU"};
  forms::Menu mnPopUp5{this, "mnPopUp5"};
  forms::MenuItem mnMaybankOld{mnPopUp5, "mnMaybankOld", "To Disk"};
  forms::Menu mnPopUp6{this, "mnPopUp6"};
  forms::MenuItem mnPembangunanSumberManusiaBySite{mnPopUp6, "mnPembangunanSumberManusiaBySite",
                                                   "Pembangunan Sumber Manusia"};
  forms::MenuItem mnPembangunanSumberManusiaContributionByState{
      mnPopUp6, "mnPembangunanSumberManusiaContributionByState", "Pembangunan Sumber Manusia By Nationality"};
  forms::MenuItem mnPembangunanSumberManusiaContributionByLevel{
      mnPopUp6, "mnPembangunanSumberManusiaContributionByLevel", "Pembangunan Sumber Manusia By Grade"};
  forms::MenuItem mnPembangunanSumberManusiaListing{mnPopUp6, "mnPembangunanSumberManusiaListing",
                                                    "Pembangunan Sumber Manusia Listing"};
  forms::Menu mnSOCSOPOPUP{this, "mnSOCSOPOPUP"};
  forms::MenuItem mnSOCSODisk{mnSOCSOPOPUP, "mnSOCSODisk", "SOCSO Disk"};
  forms::MenuItem mnSOCSOOnlineFile{mnSOCSOPOPUP, "mnSOCSOOnlineFile", "SOCSO Online File"};
  forms::MenuItem mnSIP{mnSOCSOPOPUP, "mnSIP", "SIP"};

  // Used by the dispatch steps.
  void KeepHidden() { showAfterLoad_ = false; }
  // Ends the run when the report viewer closes; the launcher itself stays
  // hidden meanwhile.
  void EndWhenViewerCloses();

 protected:
  void Form_Load() override;
  void Form_KeyPress(int& KeyAscii) override;
  void Form_Unload(bool& Cancel) override;

 private:
  void DesignFields();
  void DesignBusinessUnitList();
  void DesignButtons();
  void cmdClose_Click();

  bool showAfterLoad_ = true;
};
