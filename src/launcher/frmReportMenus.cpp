// The launcher's pop-up menu items, the business-unit list's Select All /
// Clear All menu, and the handlers of the controls the launcher never shows.
#include <stdexcept>
#include <utility>

#include "foundation/DateText.h"
#include "foundation/Lookup.h"
#include "foundation/SystemGlobals.h"
#include "launcher/LauncherHandlers.h"
#include "launcher/ReportStep.h"
#include "launcher/frmReport.h"
#include "payments/BankRoute.h"
#include "payments/PaymentToDiskLoad.h"
#include "payments/PaymentToDiskReportRequest.h"
#include "payments/frmPaymentToDisk.h"
#include "platform/db/SqlText.h"
#include "platform/forms/Forms.h"

namespace {

using Launcher::RunReportStep;
using Launcher::RunReportWithTag;
using SystemFunction::ReportName;

const QString kContribution = QStringLiteral("Pembangunan Sumber Manusia - Contribution");

// The older layout is chosen only while its report runs; the catalogue
// always returns, so the flag is always put back.
void RunOldLayout(frmReport& launcher, const QString& tag) {
  SystemFunction::OldLayoutFlag = QStringLiteral("OLD");
  RunReportWithTag(launcher, tag);
  SystemFunction::OldLayoutFlag.clear();
}

void TickEveryBusinessUnit(frmReport& launcher, bool ticked) {
  forms::ListItemCollection& rows = launcher.ListViewBusinessUnit.ListItems();
  const int count = rows.Count();
  for (int row = 1; row <= count; ++row) rows(row).SetChecked(ticked);
}

// Where the two bank listings keep what the payment-to-disk screen loads
// (0 for a field the listing does not have), and whether "To Disk" also
// loads the second tab.
struct BankListingFields {
  const char* reportName;
  const char* payMode;
  int batch;
  int bank;
  int employeeFrom;
  int employeeTo;
  bool secondTab;
};

const BankListingFields kBankListings[] = {
    {"Bank Listing (Daily)", "D", 2, 3, 4, 5, false},
    {"Bank Listing (Monthly)", "M", 0, 2, 3, 4, true},
};

// A pay date field as "yyyy-MM-dd"; a text that is no date gives "", which
// no payslip matches.
QString PayDate(const frmReport& launcher, int field) {
  try {
    return SystemFunction::DateText::ReadDayMonthYear(launcher.TextField(field).Text()).toString("yyyy-MM-dd");
  } catch (const std::invalid_argument&) {
    return {};
  }
}

// A Maybank payment names no bank; any other bank is passed by its code.
struct PayingBank {
  bool maybankOnly = true;
  QString bankCode;
};

PayingBank BankOf(const frmReport& launcher, const BankListingFields& listing) {
  QString code = launcher.ComboBoxField(listing.bank).Text();
  if (code.isEmpty()) return {};
  const QString description =
      SystemFunction::LookupValue("Description", "Bank", "Bank_Code = " + db::SqlLiteral(code));
  if (payments::IsOwnBank(description, payments::OwnBank::Maybank)) return {};
  return {false, code};
}

// Loads one tab of the payment-to-disk screen from the listing's fields,
// read afresh for every load.
bool LoadTab(const frmReport& launcher, const BankListingFields& listing, const PayingBank& bank, const QString& tab,
             const QString& flag) {
  QString payMode = listing.payMode;
  QString dateFrom = PayDate(launcher, 1);
  QString dateTo = PayDate(launcher, 2);
  QString batch = listing.batch ? launcher.ComboBoxField(listing.batch).Text() : QString();
  QString employeeFrom = launcher.ComboBoxField(listing.employeeFrom).Text();
  QString employeeTo = launcher.ComboBoxField(listing.employeeTo).Text();
  QString tabName = tab;
  bool maybankOnly = bank.maybankOnly;
  QString bankCode = bank.bankCode;
  QString loadFlag = flag;
  return OutputEPFSOCSOTAXToDisk::LoadPaymentToDisk(payMode, dateFrom, dateTo, batch, employeeFrom, employeeTo,
                                                    tabName, maybankOnly, bankCode, loadFlag);
}

// Opens the payment-to-disk screen for the bank listing on screen: the
// first tab, then the second one where the listing (or bothTabs) asks for
// it, and shows the first tab. Nothing more happens when the first tab
// finds nothing.
void PaymentToDisk(const frmReport& launcher, const QString& flag, bool bothTabs) {
  for (const BankListingFields& listing : kBankListings) {
    if (ReportName != QLatin1String(listing.reportName)) continue;
    // The screen's Print asks the catalogue through the launcher.
    PaymentToDiskReportRequest::Install(
        [](const QString& tag) { RunReportWithTag(forms::Forms::get<frmReport>(), tag); });
    const PayingBank bank = BankOf(launcher, listing);
    if (!LoadTab(launcher, listing, bank, "", flag)) return;
    if (listing.secondTab || bothTabs) LoadTab(launcher, listing, bank, "Tab2", flag);
    frmPaymentToDisk& screen = forms::Forms::get<frmPaymentToDisk>();
    screen.SSTab1.SetSelectedItem(screen.SSTab1.Tabs()(1));
    return;
  }
}

const std::pair<forms::MenuItem frmReport::*, void (frmReport::*)()> kMenuHandlers[] = {
    {&frmReport::mnDailyPayslipSummaryByBUOld, &frmReport::mnDailyPayslipSummaryByBUOld_Click},
    {&frmReport::mnDailyPayslipSummaryByBU, &frmReport::mnDailyPayslipSummaryByBU_Click},
    {&frmReport::mnDailyPayslipSummaryByBU_NoDetail, &frmReport::mnDailyPayslipSummaryByBU_NoDetail_Click},
    {&frmReport::mnDailyPayslipSummaryByProjectOld, &frmReport::mnDailyPayslipSummaryByProjectOld_Click},
    {&frmReport::mnDailyPaySlipSummaryByProjectA, &frmReport::mnDailyPaySlipSummaryByProjectA_Click},
    {&frmReport::mnDailyPaySlipSummaryByProjectB, &frmReport::mnDailyPaySlipSummaryByProjectB_Click},
    {&frmReport::mnSelectAll, &frmReport::mnSelectAll_Click},
    {&frmReport::mnClearAll, &frmReport::mnClearAll_Click},
    {&frmReport::MnBorangE, &frmReport::MnBorangE_Click},
    {&frmReport::mnEADetailsReport, &frmReport::mnEADetailsReport_Click},
    {&frmReport::mnPrintIncentivePay, &frmReport::mnPrintIncentivePay_Click},
    {&frmReport::mnPrintIncentivePayByProject, &frmReport::mnPrintIncentivePayByProject_Click},
    {&frmReport::mnMonthlyPayrollSummaryReportByProject, &frmReport::mnMonthlyPayrollSummaryReportByProject_Click},
    {&frmReport::mnMonthlyPayrollSummaryReportByBU, &frmReport::mnMonthlyPayrollSummaryReportByBU_Click},
    {&frmReport::mnMontlyStatutorySummaryReportByBU, &frmReport::mnMontlyStatutorySummaryReportByBU_Click},
    {&frmReport::mnMaybankOld, &frmReport::mnMaybankOld_Click},
    {&frmReport::mnPembangunanSumberManusiaBySite, &frmReport::mnPembangunanSumberManusiaBySite_Click},
    {&frmReport::mnPembangunanSumberManusiaContributionByState,
     &frmReport::mnPembangunanSumberManusiaContributionByState_Click},
    {&frmReport::mnPembangunanSumberManusiaContributionByLevel,
     &frmReport::mnPembangunanSumberManusiaContributionByLevel_Click},
    {&frmReport::mnPembangunanSumberManusiaListing, &frmReport::mnPembangunanSumberManusiaListing_Click},
};

}  // namespace

void frmReport::mnDailyPayslipSummaryByBUOld_Click() { RunOldLayout(*this, "DailyPayslipSummaryByBU"); }
void frmReport::mnDailyPayslipSummaryByBU_Click() { RunReportWithTag(*this, "DailyPayslipSummaryByBU"); }
void frmReport::mnDailyPayslipSummaryByBU_NoDetail_Click() {
  RunReportWithTag(*this, "DailyPayslipSummaryByBUWithoutDetail");
}
void frmReport::mnDailyPayslipSummaryByProjectOld_Click() { RunOldLayout(*this, "DailyPayslipSummaryByProject"); }
void frmReport::mnDailyPaySlipSummaryByProjectA_Click() { RunReportWithTag(*this, "DailyPayslipSummaryByProject"); }

void frmReport::mnDailyPaySlipSummaryByProjectB_Click() {
  if (ReportName == QLatin1String("Daily PaySlip Summary By Project"))
    ReportName = QStringLiteral("Daily PaySlip Summary By Project - B");
  RunReportStep(*this);
}

void frmReport::mnSelectAll_Click() { TickEveryBusinessUnit(*this, true); }
void frmReport::mnClearAll_Click() { TickEveryBusinessUnit(*this, false); }

void frmReport::MnBorangE_Click() { RunReportWithTag(*this, "Borang E"); }
void frmReport::mnEADetailsReport_Click() { RunReportWithTag(*this, ""); }

void frmReport::mnPrintIncentivePay_Click() { RunReportWithTag(*this, "Print Incentive Pay"); }
void frmReport::mnPrintIncentivePayByProject_Click() { RunReportWithTag(*this, "Print Incentive Pay By Project"); }

void frmReport::mnMonthlyPayrollSummaryReportByProject_Click() { RunReportWithTag(*this, "Monthly Payroll Summary"); }
void frmReport::mnMonthlyPayrollSummaryReportByBU_Click() { RunReportWithTag(*this, "Monthly Payroll Summary By BU"); }
void frmReport::mnMontlyStatutorySummaryReportByBU_Click() { RunReportWithTag(*this, "Monthly Statutory Summary"); }

void frmReport::mnMaybankOld_Click() { PaymentToDisk(*this, "NO", false); }

// The "To Disk" item's twin: loads both tabs for either listing.
void frmReport::PaymentToDiskBothTabs() { PaymentToDisk(*this, "YES", true); }

void frmReport::mnPembangunanSumberManusiaBySite_Click() { RunReportWithTag(*this, "PembangunanSumberManusiaBySite"); }
void frmReport::mnPembangunanSumberManusiaContributionByState_Click() {
  RunReportWithTag(*this, "PembangunanSumberManusiaContributionByState");
}
void frmReport::mnPembangunanSumberManusiaContributionByLevel_Click() {
  RunReportWithTag(*this, "PembangunanSumberManusiaContributionByLevel");
}
void frmReport::mnPembangunanSumberManusiaListing_Click() { RunReportWithTag(*this, "PembangunanSumberManusiaListing"); }

void frmReport::TextField_LostFocus(int) {}

// Any header offers the menu; the list is not sorted.
void frmReport::ListViewBusinessUnit_ColumnClick(forms::ColumnHeader&) { PopupMenu(mnPopUp1); }

void frmReport::chkBasicOnly_Click() {
  if (ReportName != kContribution) return;
  if (chkBasicOnly.Value() == forms::vbChecked) {
    chkEmployee_Resign.SetValue(forms::vbUnchecked);
    chkEmployee_Resign.SetEnabled(false);
  } else {
    chkEmployee_Resign.SetEnabled(true);
  }
}

// Drops the report's parameter fields (the templates stay) and runs the
// whole load step again.
void frmReport::cmdRefresh_Click() {
  const int lastText = TextField.UBound();
  for (int i = 1; i <= lastText; ++i)
    if (TextField.Exists(i)) TextField.Unload(i);
  const int lastCombo = ComboBoxField.UBound();
  for (int i = 1; i <= lastCombo; ++i)
    if (ComboBoxField.Exists(i)) ComboBoxField.Unload(i);
  Form_Load();
}

namespace Launcher {

void ConnectReportMenus(frmReport& launcher) {
  launcher.cmdViewReport.Click = [&launcher] { launcher.cmdViewReport_Click(); };
  for (const auto& [item, handler] : kMenuHandlers) (launcher.*item).Click = [&launcher, handler] {
      (launcher.*handler)();
    };
  launcher.ListViewBusinessUnit.ColumnClick = [&launcher](forms::ColumnHeader& header) {
    launcher.ListViewBusinessUnit_ColumnClick(header);
  };
  launcher.TextField.On(&Report::TextBox::LostFocus, [&launcher](int Index) { launcher.TextField_LostFocus(Index); });
  launcher.chkBasicOnly.Click = [&launcher] { launcher.chkBasicOnly_Click(); };
  launcher.cmdRefresh.Click = [&launcher] { launcher.cmdRefresh_Click(); };
}

}  // namespace Launcher
