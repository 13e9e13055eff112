/*
 * Launches the report launcher by report name through the LauncherTest fixture and checks what
 * each name brings. It covers which screen leads and whether the launcher stays shown, the caption
 * and buttons and their layout, the preset periods of the return screens, the business unit list
 * per user, and rows added to the company database. Table cases each launch, check and call
 * Restart before the next. Screen checks are held as std::function so that a form template and a
 * plain form count share one table.
 */
#include <QApplication>
#include <QTreeWidget>
#include <functional>

#include "LauncherFixture.h"
#include "LayoutFaults.h"
#include "launcher/GenericReport.h"
#include "launcher/ParameterScreenTable.h"
#include "builders/frmVariance_Report.h"
#include "exports/frmBusinessUnitSummaryReport.h"
#include "payments/frmHomeAllotment.h"
#include "payments/frmPayment_Listing.h"
#include "returns/frmMonthly_BF_Return.h"
#include "returns/frmMonthly_EPF_Return.h"
#include "returns/frmMonthly_SOCSO_Return.h"
#include "returns/frmMonthly_Tax_Return.h"
#include "returns/frmMonthly_Zakat_Return.h"

namespace {

using forms::Forms;

// Forms::get is reached only once IsLoaded holds, so the check brings up no screen the launch did
// not open.
template <class Screen>
bool Leads() {
  return Forms::IsLoaded<Screen>() && Forms::get<Screen>().Visible();
}

// Holds when the launcher is the one loaded form, so the name opened no screen of its own.
bool NoOtherScreen() { return Forms::All().size() == 1; }

struct DispatchCase {
  const char* reportName;
  bool launcherShown;
  std::function<bool()> leadingScreen;
};

TEST_F(LauncherTest, EachReportNameOpensItsScreenAndShowsOrHidesTheLauncher) {
  // Names match exactly: a lower-case name, a trailing space and an empty name open no screen and
  // leave the launcher shown, as the names whose parameters the launcher takes itself do.
  const DispatchCase cases[] = {
      {"Business Unit Summary - Export", false, Leads<frmBusinessUnitSummaryReport>},
      {"Monthly Variance Report", false, Leads<frmVariance_Report>},
      {"Home Allotment", false, Leads<frmHomeAllotment>},
      {"Bank Listing (Monthly)", false, Leads<frmPayment_Listing>},
      {"Bank Listing (Daily)", false, Leads<frmPayment_Listing>},
      {"Monthly TAX Return", false, Leads<frmMonthly_Tax_Return>},
      {"Monthly EPF Return", false, Leads<frmMonthly_EPF_Return>},
      {"Monthly SOCSO Return", false, Leads<frmMonthly_SOCSO_Return>},
      {"Monthly BF Return", false, Leads<frmMonthly_BF_Return>},
      {"Monthly Zakat Return", false, Leads<frmMonthly_Zakat_Return>},
      {"Employee Detail Listing", true, NoOtherScreen},
      {"EA/EC Form", true, NoOtherScreen},
      {"Monthly Manpower Cost Report", true, NoOtherScreen},
      {"Daily PaySlip Batch", true, NoOtherScreen},
      {"Monthly Payroll Summary", true, NoOtherScreen},
      {"Pembangunan Sumber Manusia - Contribution", true, NoOtherScreen},
      {"Payslip", true, NoOtherScreen},
      {"monthly epf return", true, NoOtherScreen},
      {"Monthly EPF Return ", true, NoOtherScreen},
      {"", true, NoOtherScreen},
  };
  for (const DispatchCase& c : cases) {
    SCOPED_TRACE(c.reportName);
    frmReport& launcher = Launch(c.reportName);
    EXPECT_EQ(launcher.Visible(), c.launcherShown);
    EXPECT_TRUE(c.leadingScreen());
    // No name, known or not, may set endStatus.
    EXPECT_FALSE(endStatus.has_value());
    Restart();
  }
}

// The caption is the report name followed by the company name in brackets. For this report only
// View Report and Close show, and the unit list stays hidden.
TEST_F(LauncherTest, ParameterScreenIsCaptionedWithReportAndCompanyName) {
  frmReport& launcher = Launch("Monthly Manpower Cost Report");
  EXPECT_EQ(launcher.Caption(), "Monthly Manpower Cost Report (DEMO PLANTATION & ENGINEERING SDN BHD)");
  EXPECT_TRUE(launcher.cmdViewReport.Visible());
  EXPECT_TRUE(launcher.cmdClose.Visible());
  EXPECT_FALSE(launcher.cmdOther.Visible());
  EXPECT_FALSE(launcher.ListViewBusinessUnit.Visible());
}

// The manpower cost report's list of layouts shows every name whole, the
// group's "- Merge" layout too.
TEST_F(LauncherTest, TheManpowerCostLayoutsListShowsEveryNameWhole) {
  frmReport& launcher = Launch("Monthly Manpower Cost Report");
  launcher.Show();
  Report::ComboBox& layouts = launcher.ComboBoxField(3);
  layouts.cmdDropDownList.Press();
  // Posted events from the press are handled before the list's tree is read.
  QApplication::processEvents();
  QTreeWidget* tree = layouts.ListViewComboDropList.Tree();
  ASSERT_EQ(tree->topLevelItemCount(), 4);
  EXPECT_EQ(tree->topLevelItem(3)->text(0), "Monthly Manpower Cost Summary By Business Unit Codes - Merge");
  // resizeColumnToContents gives the width the longest name needs. If that is not above the given
  // width, no name is cut, and the given width must itself fit the viewport.
  const int given = tree->columnWidth(0);
  tree->resizeColumnToContents(0);
  EXPECT_LE(tree->columnWidth(0), given);
  EXPECT_LE(given, tree->viewport()->width());
  QWidget* list = layouts.ListViewComboDropList.Widget();
  // The opened list, mapped into the launcher's coordinates, must lie wholly inside the launcher.
  EXPECT_TRUE(launcher.rect().contains(QRect(list->mapTo(&launcher, QPoint(0, 0)), list->size())));

  layouts.SetText("Monthly Manpower Cost Summary By Business Unit Codes - Merge");
  const QWidget* entry = layouts.Entry.Widget();
  // The long layout name must fit the entry with 8 pixels to spare.
  EXPECT_LT(entry->fontMetrics().horizontalAdvance(layouts.Text()), entry->width() - 8);
}

struct ButtonCase {
  const char* reportName;
  bool viewReportShown;
  const char* otherCaption;  // nullptr: the other button stays hidden
  double closeTop;
  double frameHeight;
};

TEST_F(LauncherTest, ReportsWithASecondActionRearrangeTheButtons) {
  // With no second action Close sits at 720. A second action beside View Report pushes it to 1440,
  // and EA/EC Form, which hides View Report, puts it at 880.
  const ButtonCase cases[] = {
      {"Employee Detail Listing", true, "Export", 1440, 2090},
      {"EA/EC Form", false, "EA/EC Form", 880, 2035},
      {"Daily PaySlip Batch", true, "Summary", 1440, 2090},
      // The frame takes the height of its buttons, not its taller design
      // height, which ran past the window's edge.
      {"Monthly Manpower Cost Report", true, nullptr, 720, 2090},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.reportName);
    frmReport& launcher = Launch(c.reportName);
    EXPECT_EQ(launcher.cmdViewReport.Visible(), c.viewReportShown);
    EXPECT_EQ(launcher.cmdOther.Visible(), c.otherCaption != nullptr);
    if (c.otherCaption) {
      EXPECT_EQ(launcher.cmdOther.Caption(), c.otherCaption);
    }
    // Positions and heights are compared within 15 of the expected form units.
    EXPECT_NEAR(launcher.cmdClose.Top(), c.closeTop, 15);
    EXPECT_NEAR(launcher.FrameButton.Height(), c.frameHeight, 15);
    Restart();
  }
}

// On every report's screen the buttons stand apart and whole in the window.
TEST_F(LauncherTest, EveryParameterScreensButtonsStandApartAndWhole) {
  // Runs over every entry GenericReport lists, so a report added there is checked too.
  // LayoutFaults yields one text per fault, and an empty join means none.
  for (const GenericReport::ScreenEntry& entry : GenericReport::ScreenEntries()) {
    SCOPED_TRACE(entry.reportName.toStdString());
    frmReport& launcher = Launch(entry.reportName);
    EXPECT_EQ(LayoutFaults(launcher, {"cmdViewReport", "cmdOther", "cmdClose"}).join("; ").toStdString(), "");
    Restart();
  }
}

struct PresetCase {
  const char* reportName;
  std::function<QStringList()> fields;
  QStringList expected;
};

TEST_F(LauncherTest, ReturnScreensOpenOnThisMonthOrTheFirstHalfOfTheYear) {
  // The expected periods follow the date the fixture runs under: each monthly return opens on
  // 03-2025, and the BF return on 01-2025 to 06-2025.
  const PresetCase cases[] = {
      {"Monthly TAX Return",
       [] {
         auto& s = Forms::get<frmMonthly_Tax_Return>();
         return QStringList{s.txtPay_Period.Text(), s.cboTax_Area.Text()};
       },
       {"03-2025", "KUC"}},
      {"Monthly EPF Return",
       [] {
         auto& s = Forms::get<frmMonthly_EPF_Return>();
         return QStringList{s.txtPay_Period.Text(), s.cboReport_Type.Text()};
       },
       {"03-2025", "EPF RETURN"}},
      {"Monthly SOCSO Return",
       [] { return QStringList{Forms::get<frmMonthly_SOCSO_Return>().txtPay_Period.Text()}; },
       {"03-2025"}},
      {"Monthly BF Return",
       [] {
         auto& s = Forms::get<frmMonthly_BF_Return>();
         return QStringList{s.txtPay_Period.Text(), s.txtPay_Period_To.Text()};
       },
       {"01-2025", "06-2025"}},
      {"Monthly Zakat Return",
       [] { return QStringList{Forms::get<frmMonthly_Zakat_Return>().txtPay_Period.Text()}; },
       {"03-2025"}},
  };
  for (const PresetCase& c : cases) {
    SCOPED_TRACE(c.reportName);
    Launch(c.reportName);
    EXPECT_EQ(c.fields(), c.expected);
    Restart();
  }
}

// Returns the codes in list order and leaves *allTicked true only if every item is checked, which
// includes an empty list. ListItems counts from 1.
QStringList ListedUnits(const frmReport& launcher, bool* allTicked) {
  QStringList codes;
  *allTicked = true;
  const auto& items = launcher.ListViewBusinessUnit.ListItems();
  for (int i = 1; i <= items.Count(); ++i) {
    codes << items(i).Text();
    *allTicked = *allTicked && items(i).Checked();
  }
  return codes;
}

TEST_F(LauncherTest, BusinessUnitListIsLimitedToTheUserOnlyForTheEmployeeListing) {
  // Every Category code in code order, joined by commas: the list that reports not limited by user
  // must show.
  const QString everyUnit =
      CompanyValue(
          "SELECT group_concat(Category_Code, ',') FROM (SELECT Category_Code FROM Category ORDER BY "
          "Category_Code)")
          .toString();
  const struct {
    const char* reportName;
    const char* user;
    QString expected;
  } cases[] = {
      {"Employee Detail Listing", "clerk1", "KCH,MRI"}, {"Employee Detail Listing", "admin", everyUnit},
      {"Monthly Payroll Summary", "clerk1", everyUnit}, {"Daily PaySlip Summary By Project", "clerk1", everyUnit},
      {"Monthly PaySlip Summary", "clerk1", everyUnit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.reportName) + " / " + c.user);
    frmReport& launcher = Launch(c.reportName, c.user);
    bool allTicked = false;
    // Only the employee listing limits clerk1, to KCH and MRI. Every case shows all items ticked
    // and the list at top 300.
    EXPECT_EQ(ListedUnits(launcher, &allTicked).join(','), c.expected);
    EXPECT_TRUE(allTicked);
    EXPECT_TRUE(launcher.ListViewBusinessUnit.Visible());
    EXPECT_NEAR(launcher.ListViewBusinessUnit.Top(), 300, 15);
    Restart();
  }
}

// A second launch must not add the Date Joined/Ceased Report type again, so the count stays 1.
TEST_F(LauncherTest, EmployeeListingAddsTheDateJoinedCeasedTypeOnce) {
  Launch("Employee Detail Listing");
  Restart();
  const frmReport& launcher = Launch("Employee Detail Listing");
  EXPECT_TRUE(launcher.chkEmployee_Resign.Visible());
  EXPECT_EQ(CompanyValue("SELECT COUNT(*) FROM Employee_Listing_Type WHERE Employee_Listing = 'Date "
                         "Joined/Ceased Report'")
                .toInt(),
            1);
}

// For this report the resigned box is moved to 300 by 1300 but left hidden.
TEST_F(LauncherTest, ContributionReportMovesTheResignedBoxWithoutShowingIt) {
  frmReport& launcher = Launch("Pembangunan Sumber Manusia - Contribution");
  EXPECT_NEAR(launcher.chkEmployee_Resign.Left(), 300, 15);
  EXPECT_NEAR(launcher.chkEmployee_Resign.Top(), 1300, 15);
  EXPECT_FALSE(launcher.chkEmployee_Resign.Visible());
}

}  // namespace
