/*
 * Drives the launcher's View Report and Other buttons, its pop-up menu items, check boxes and
 * business-unit list through the scripted UI, then checks which pop-up menu was shown, what tag
 * the launcher holds, whether the report viewer was asked for, and what ReportName holds
 * afterwards. Each test opens the launcher through Open, on a program folder with no Report
 * folder, so any request ends in the viewer's missing-file caption. ForgetReports blanks that
 * caption before each request, so that ReportAsked only sees the newest one. A menu answer is
 * queued with ui->AnswerMenu before the click that pops the menu; with none queued, the menu is
 * dismissed.
 */
#include <QApplication>
#include <vector>

#include "LauncherFixture.h"
#include "builders/frmDate_Joined_Ceased_Report.h"
#include "catalogue/frmCrystal_Report.h"
#include "exports/frmBusinessUnitSummaryReport.h"

namespace {

using forms::Forms;
using forms::PromptKind;
using SystemFunction::ReportName;

// Each case puts the tag back to this value first, so a tag still equal to it afterwards shows the
// dispatch did not touch the tag.
constexpr const char* kTagBefore = "tag before";

// The launcher on a screen of its own, with the
// tag set to a known value and no report asked for yet.
class LauncherMenusTest : public LauncherTest {
 public:
  // A program folder of its own with no Report folder: every report asked
  // for ends in the viewer's missing-file line, whichever files a build ships.
  void SetUp() override {
    // The base SetUp makes the temporary folder first; the variable names a path inside it and
    // only has to be set before the Launch that each test body makes.
    LauncherTest::SetUp();
    qputenv("BRELTPAY_PROGRAM_FOLDER", folder.File(QStringLiteral("program")).toUtf8());
  }
  void TearDown() override {
    // Cleared before the base TearDown, so the variable does not outlive this test's folder and
    // reach later tests.
    qunsetenv("BRELTPAY_PROGRAM_FOLDER");
    LauncherTest::TearDown();
  }

  // The tag is set after Launch, and any viewer caption that start-up wrote is blanked, so that
  // neither the start-up tag nor a start-up request can satisfy a test's checks.
  frmReport& Open(const QString& reportName) {
    frmReport& launcher = Launch(reportName);
    launcher.SetTag(kTagBefore);
    ForgetReports();
    return launcher;
  }

  // Asking the catalogue writes the viewer's line; blanking it tells the
  // next request apart.
  void ForgetReports() {
    if (Forms::IsLoaded<frmCrystal_Report>()) Forms::get<frmCrystal_Report>().lblNoReport.SetCaption("");
  }

  // True only when the viewer is loaded, visible and shows a non-empty caption; since
  // ForgetReports blanks that caption, a non-empty one means a request made since the last
  // blanking.
  bool ReportAsked() {
    if (!Forms::IsLoaded<frmCrystal_Report>()) return false;
    frmCrystal_Report& viewer = Forms::get<frmCrystal_Report>();
    return viewer.Visible() && !viewer.lblNoReport.Caption().isEmpty();
  }

  // The pop-up prompts recorded since the last ui->Clear, in the order shown; tests index them by
  // that order.
  std::vector<forms::ScriptedUi::Prompt> Menus() const { return ui->Prompts(PromptKind::PopupMenu); }

  // Loads TextField(1) and ComboBoxField(1) and (2) when they are absent, so tests can set their
  // text whichever fields the opening report name loaded.
  static void EnsureFields(frmReport& launcher) {
    if (!launcher.TextField.Exists(1)) launcher.TextField.Load(1);
    for (int i : {1, 2})
      if (!launcher.ComboBoxField.Exists(i)) launcher.ComboBoxField.Load(i);
  }
};

// One row per ReportName; reportNameAfter shows whether the dispatch rewrote the global, e.g.
// "Daily PaySlip Summary By Batch" ends as "Daily PaySlip Batch".
struct DispatchCase {
  const char* reportName;
  const char* menu;  // the pop-up menu shown (and dismissed), or nullptr
  bool reportAsked;
  const char* tag;
  const char* reportNameAfter;
};

TEST_F(LauncherMenusTest, ViewReportDispatchesOnTheExactReportName) {
  frmReport& launcher = Open("Payslip");
  EnsureFields(launcher);
  // The last four rows show the match is exact: a lower-case name, a trailing space and an empty
  // name all fall to the plain request, with no menu and no tag change.
  const DispatchCase cases[] = {
      {"Daily PaySlip Summary By Batch", nullptr, true, kTagBefore, "Daily PaySlip Batch"},
      {"Daily PaySlip Batch", nullptr, true, kTagBefore, "Daily PaySlip Batch"},
      {"Monthly PaySlip Summary", "mnPopUp", false, kTagBefore, "Monthly PaySlip Summary"},
      {"Daily PaySlip Summary By Project", "mnPopUp", false, kTagBefore, "Daily PaySlip Summary By Project"},
      {"EA/EC Form", nullptr, true, "Borang E", "EA/EC Form"},
      {"Print Incentive Pay", "mnPopUp3", false, kTagBefore, "Print Incentive Pay"},
      {"Monthly Payroll Summary", "mnPopUp4", false, kTagBefore, "Monthly Payroll Summary"},
      {"Employee Detail Listing", nullptr, true, "Print", "Employee Detail Listing"},
      {"Pembangunan Sumber Manusia - Contribution", "mnPopUp6", false, kTagBefore,
       "Pembangunan Sumber Manusia - Contribution"},
      {"Payslip", nullptr, true, kTagBefore, "Payslip"},
      {"monthly payslip summary", nullptr, true, kTagBefore, "monthly payslip summary"},
      {"EA/EC Form ", nullptr, true, kTagBefore, "EA/EC Form "},
      {"", nullptr, true, kTagBefore, ""},
  };
  for (const DispatchCase& c : cases) {
    SCOPED_TRACE(c.reportName);
    ui->Clear();
    launcher.SetTag(kTagBefore);
    // Only "Employee Detail Listing" reads this combo; with "Employee Listing" chosen, its row
    // expects the tag "Print".
    launcher.ComboBoxField(2).SetText("Employee Listing");
    ForgetReports();
    // ReportName is read when the button is clicked, so setting it here switches the dispatch
    // without starting the launcher again.
    ReportName = c.reportName;
    launcher.cmdViewReport.Click();
    // Asserted rather than expected, so Menus()[0] is only read when a menu was really shown.
    ASSERT_EQ(Menus().size(), c.menu ? 1u : 0u);
    if (c.menu) {
      EXPECT_EQ(Menus()[0].text, c.menu);
    }
    EXPECT_EQ(ReportAsked(), c.reportAsked);
    EXPECT_EQ(launcher.Tag(), c.tag);
    EXPECT_EQ(ReportName, c.reportNameAfter);
  }
}

struct MenuItemCase {
  const char* reportName;
  const char* item;
  const char* tag;
};

// The summaries' data steps read a period from the first two text fields, and
// show no report when they cannot: the fields hold one.
TEST_F(LauncherMenusTest, EachMenuItemWritesItsTagAndAsksForTheReport) {
  frmReport& launcher = Open("Payslip");
  // Two period fields are needed here, where EnsureFields would load only the first.
  for (int i : {1, 2})
    if (!launcher.TextField.Exists(i)) launcher.TextField.Load(i);
  launcher.TextField(1).SetText(QStringLiteral("01-03-2025"));
  launcher.TextField(2).SetText(QStringLiteral("31-03-2025"));
  const MenuItemCase cases[] = {
      {"Monthly PaySlip Summary", "mnDailyPayslipSummaryByBUOld", "DailyPayslipSummaryByBU"},
      {"Monthly PaySlip Summary", "mnDailyPayslipSummaryByBU", "DailyPayslipSummaryByBU"},
      {"Daily PaySlip Summary By Project", "mnDailyPayslipSummaryByBU_NoDetail", "DailyPayslipSummaryByBUWithoutDetail"},
      {"Daily PaySlip Summary By Project", "mnDailyPayslipSummaryByProjectOld", "DailyPayslipSummaryByProject"},
      {"Daily PaySlip Summary By Project", "mnDailyPaySlipSummaryByProjectA", "DailyPayslipSummaryByProject"},
      {"Print Incentive Pay", "mnPrintIncentivePay", "Print Incentive Pay"},
      {"Print Incentive Pay", "mnPrintIncentivePayByProject", "Print Incentive Pay By Project"},
      {"Monthly Payroll Summary", "mnMonthlyPayrollSummaryReportByProject", "Monthly Payroll Summary"},
      {"Monthly Payroll Summary", "mnMonthlyPayrollSummaryReportByBU", "Monthly Payroll Summary By BU"},
      {"Monthly Payroll Summary", "mnMontlyStatutorySummaryReportByBU", "Monthly Statutory Summary"},
      {"Pembangunan Sumber Manusia - Contribution", "mnPembangunanSumberManusiaBySite",
       "PembangunanSumberManusiaBySite"},
      {"Pembangunan Sumber Manusia - Contribution", "mnPembangunanSumberManusiaContributionByState",
       "PembangunanSumberManusiaContributionByState"},
      {"Pembangunan Sumber Manusia - Contribution", "mnPembangunanSumberManusiaContributionByLevel",
       "PembangunanSumberManusiaContributionByLevel"},
      {"Pembangunan Sumber Manusia - Contribution", "mnPembangunanSumberManusiaListing",
       "PembangunanSumberManusiaListing"},
  };
  for (const MenuItemCase& c : cases) {
    SCOPED_TRACE(c.item);
    launcher.SetTag(kTagBefore);
    ForgetReports();
    ReportName = c.reportName;
    // Queued before the click, so the pop-up that the click shows picks this item at once.
    ui->AnswerMenu(c.item);
    launcher.cmdViewReport.Click();
    EXPECT_EQ(launcher.Tag(), c.tag);
    EXPECT_TRUE(ReportAsked());
    // Even the items whose names end in Old leave OldLayoutFlag empty.
    EXPECT_EQ(SystemFunction::OldLayoutFlag, "");
    EXPECT_EQ(ReportName, c.reportName);
  }
}

// Opened on the daily name, so the first menu carries daily captions; no answer is queued for it,
// so it is dismissed.
TEST_F(LauncherMenusTest, PayslipSummaryMenuIsCaptionedMonthlyOnlyOnTheMonthlyScreen) {
  frmReport& launcher = Open("Daily PaySlip Summary By Project");
  launcher.cmdViewReport.Click();
  const QStringList daily = {"Daily Payslip Summary By BU - A", "Daily PaySlip Summary By BU",
                             "Daily PaySlip Summary By BU - Without Detail", "Daily PaySlip Summary By Project - A",
                             "Daily PaySlip Summary By Project"};
  ASSERT_EQ(Menus().size(), 1u);
  EXPECT_EQ(Menus()[0].details, daily);

  // Only ReportName changes, so the monthly captions below show that the captions are rewritten
  // from ReportName on each click.
  ReportName = "Monthly PaySlip Summary";
  ui->AnswerMenu("mnDailyPayslipSummaryByBU");
  launcher.cmdViewReport.Click();
  const QStringList monthly = {"Monthly Payslip Summary By BU - A", "Monthly PaySlip Summary By BU",
                               "Monthly PaySlip Summary By BU - Without Detail",
                               "Monthly PaySlip Summary By Project - A", "Monthly PaySlip Summary By Project"};
  // Two prompts, because nothing clears the recorded prompts between the two clicks.
  ASSERT_EQ(Menus().size(), 2u);
  EXPECT_EQ(Menus()[1].details, monthly);
  EXPECT_EQ(launcher.Tag(), "DailyPayslipSummaryByBU");
  // The hidden B item keeps its daily caption even on the monthly screen.
  EXPECT_EQ(launcher.mnDailyPaySlipSummaryByProjectB.Caption(), "Daily PaySlip Summary By Project - B");
}

TEST_F(LauncherMenusTest, HiddenItemsDoWhatTheyWouldWhenInvoked) {
  frmReport& launcher = Open("Payslip");
  ReportName = "Daily PaySlip Summary By Project";
  // Clicked directly, as a hidden item would be invoked: it appends " - B" to ReportName and
  // leaves the tag as it was.
  launcher.mnDailyPaySlipSummaryByProjectB.Click();
  EXPECT_EQ(ReportName, "Daily PaySlip Summary By Project - B");
  EXPECT_EQ(launcher.Tag(), kTagBefore);
  EXPECT_TRUE(ReportAsked());

  ForgetReports();
  launcher.MnBorangE.Click();
  EXPECT_EQ(launcher.Tag(), "Borang E");
  EXPECT_TRUE(ReportAsked());
  ForgetReports();
  launcher.mnEADetailsReport.Click();
  // This item sets the tag to empty rather than leaving the one before.
  EXPECT_EQ(launcher.Tag(), "");
  EXPECT_TRUE(ReportAsked());
}

// Ticking Basic only unticks and disables the resigned box, and unticking it enables the box
// again.
TEST_F(LauncherMenusTest, BasicOnlyLocksOutResignedEmployeesOnlyOnTheContributionScreen) {
  frmReport& launcher = Open("Pembangunan Sumber Manusia - Contribution");
  launcher.chkEmployee_Resign.SetValue(forms::vbChecked);
  launcher.chkBasicOnly.SetValue(forms::vbChecked);
  EXPECT_EQ(launcher.chkEmployee_Resign.Value(), forms::vbUnchecked);
  EXPECT_FALSE(launcher.chkEmployee_Resign.Enabled());
  launcher.chkBasicOnly.SetValue(forms::vbUnchecked);
  EXPECT_TRUE(launcher.chkEmployee_Resign.Enabled());

  // Changing ReportName alone, without reopening, is enough to stop the lockout, so the rule is
  // checked against the name at the time of the tick.
  ReportName = "Payslip";
  launcher.chkEmployee_Resign.SetValue(forms::vbChecked);
  launcher.chkBasicOnly.SetValue(forms::vbChecked);
  EXPECT_EQ(launcher.chkEmployee_Resign.Value(), forms::vbChecked);
  EXPECT_TRUE(launcher.chkEmployee_Resign.Enabled());
}

QStringList Units(const forms::ListView& list) {
  QStringList units;
  // ListItems is indexed from 1 to Count inclusive.
  for (int i = 1; i <= list.ListItems().Count(); ++i) units << list.ListItems()(i).Text();
  return units;
}

int Ticked(const forms::ListView& list) {
  int ticked = 0;
  for (int i = 1; i <= list.ListItems().Count(); ++i) ticked += list.ListItems()(i).Checked() ? 1 : 0;
  return ticked;
}

TEST_F(LauncherMenusTest, ColumnHeadersOfferSelectAllAndClearAllWithoutSorting) {
  frmReport& launcher = Open("Monthly Payroll Summary");
  forms::ListView& units = launcher.ListViewBusinessUnit;
  const int count = units.ListItems().Count();
  ASSERT_GT(count, 1);
  const QStringList order = Units(units);
  // One item is unticked so the list starts mixed, and Select All below must tick more than was
  // already ticked.
  units.ListItems()(1).SetChecked(false);

  ui->AnswerMenu("mnClearAll");
  // Clicking either column header pops the same menu; which header is clicked does not change the
  // action.
  launcher.ListViewBusinessUnit_ColumnClick(units.ColumnHeaders()(2));
  EXPECT_EQ(Ticked(units), 0);
  ui->AnswerMenu("mnSelectAll");
  launcher.ListViewBusinessUnit_ColumnClick(units.ColumnHeaders()(1));
  EXPECT_EQ(Ticked(units), count);
  // An empty answer dismisses the menu, and the ticks stay as they were.
  ui->AnswerMenu("");
  launcher.ListViewBusinessUnit_ColumnClick(units.ColumnHeaders()(2));
  EXPECT_EQ(Ticked(units), count);
  // The order is unchanged after three header clicks: a header click does not sort.
  EXPECT_EQ(Units(units), order);
  ASSERT_EQ(Menus().size(), 3u);
  EXPECT_EQ(Menus()[0].text, "mnPopUp1");
  EXPECT_EQ(Menus()[0].details, QStringList({"Select All", "Clear All"}));
  EXPECT_FALSE(ReportAsked());

  // With the list emptied, the items clicked directly find nothing to tick or untick, and the
  // count stays 0.
  units.ListItems().Clear();
  launcher.mnSelectAll.Click();
  launcher.mnClearAll.Click();
  EXPECT_EQ(units.ListItems().Count(), 0);
}

TEST_F(LauncherMenusTest, DateJoinedCeasedListingHandsTheMonthToItsOwnScreen) {
  frmReport& launcher = Open("Payslip");
  EnsureFields(launcher);
  ReportName = "Employee Detail Listing";
  // The empty month checks that a blank field is still handed over as it is.
  for (const char* month : {"03-2025", ""}) {
    SCOPED_TRACE(month);
    ui->Clear();
    launcher.TextField(1).SetText(month);
    launcher.ComboBoxField(2).SetText("Date Joined/Ceased Report");
    // Stays "not shown" if the modal screen never opens; the callback runs while the screen is
    // shown and reads its month field.
    QString monthShown = "not shown";
    ui->AnswerModal([&monthShown](forms::Form& screen) {
      monthShown = static_cast<frmDate_Joined_Ceased_Report&>(screen).txtMonth.Text();
    });
    launcher.cmdViewReport.Click();
    const auto modal = ui->Prompts(PromptKind::Modal);
    ASSERT_EQ(modal.size(), 1u);
    EXPECT_EQ(modal[0].text, "frmDate_Joined_Ceased_Report");
    EXPECT_EQ(monthShown, month);
    EXPECT_EQ(launcher.Tag(), kTagBefore);
    // This route opens only its own screen and never loads the viewer.
    EXPECT_FALSE(Forms::IsLoaded<frmCrystal_Report>());
  }
}

TEST_F(LauncherMenusTest, SummaryAndViewReportTakeTurnsOnTheBatchScreen) {
  frmReport& launcher = Open("Daily PaySlip Batch");
  // Pressed twice each way, to show each button sets its own name every time rather than toggling.
  for (int press = 0; press < 2; ++press) {
    ForgetReports();
    launcher.cmdOther.Click();
    EXPECT_EQ(ReportName, "Daily PaySlip Summary By Batch");
    EXPECT_TRUE(ReportAsked());
  }
  for (int press = 0; press < 2; ++press) {
    ForgetReports();
    launcher.cmdViewReport.Click();
    EXPECT_EQ(ReportName, "Daily PaySlip Batch");
    EXPECT_TRUE(ReportAsked());
  }
  EXPECT_EQ(launcher.Tag(), kTagBefore);
}

TEST_F(LauncherMenusTest, OtherButtonActsByReportName) {
  frmReport& launcher = Open("Payslip");
  ReportName = "Employee Detail Listing";
  launcher.cmdOther.Click();
  // The export route sets the tag to "Export"; with no Report folder it ends in a missing-file
  // message.
  EXPECT_EQ(launcher.Tag(), "Export");
  // An export hides the viewer and says why there is nothing to export.
  const auto messages = ui->Prompts(PromptKind::MsgBox);
  ASSERT_FALSE(messages.empty());
  EXPECT_TRUE(messages.back().text.endsWith(".rpt\" is missing.")) << messages.back().text.toStdString();

  // The export hid the viewer, so its caption is blanked to keep it from counting in the final
  // check.
  ForgetReports();
  ReportName = "Bank Listing (Daily)";
  launcher.cmdOther.Click();
  ASSERT_EQ(Menus().size(), 1u);
  EXPECT_EQ(Menus()[0].text, "mnPopUp5");

  ReportName = "Monthly Manpower Cost Report";
  launcher.cmdOther.Click();
  EXPECT_TRUE(Forms::IsLoaded<frmBusinessUnitSummaryReport>() && Forms::get<frmBusinessUnitSummaryReport>().Visible());

  // Other names, a different case among them, leave the tag alone and show nothing.
  for (const char* name : {"Payslip", "", "employee detail listing"}) {
    ReportName = name;
    launcher.SetTag(kTagBefore);
    launcher.cmdOther.Click();
    EXPECT_EQ(launcher.Tag(), kTagBefore);
  }
  // No request and only the one bank menu since the blanking at the start of the loop show that
  // the names in the loop took no action.
  EXPECT_FALSE(ReportAsked());
  EXPECT_EQ(Menus().size(), 1u);
}

}  // namespace
