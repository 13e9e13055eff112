/*
 * Checks the launcher's To Disk route, reached through the mnMaybankOld item or
 * PaymentToDiskBothTabs, from a bank listing to frmPaymentToDisk: which payslips it lists and
 * stores in Payment_To_Disk, which tab it selects, what it says when nothing matches, and that
 * other report names do nothing. Expected counts come from SQL run on the company database through
 * CompanyValue, so they follow whatever data the demo generator writes. OpenListing sets a date
 * range wide enough for every payslip and clears prompts from start-up, and OnSecondTab preselects
 * tab 2 so that a switch to tab 1 can be seen.
 */
#include "LauncherFixture.h"
#include "payments/frmPaymentToDisk.h"

namespace {

using forms::Forms;
using forms::PromptKind;

// A bank listing's parameter screen whose dates cover every payslip of the
// demo company.
class LauncherPaymentToDiskTest : public LauncherTest {
 public:
  frmReport& OpenListing(const QString& reportName) {
    frmReport& launcher = Launch(reportName);
    launcher.TextField(1).SetText("01-01-2000");
    launcher.TextField(2).SetText("31-12-2099");
    ui->Clear();
    return launcher;
  }

  // Payslips of employees paid through a known bank.
  int BankPayslips(const QString& condition = "1 = 1") {
    // The caller's condition is appended after AND; the default "1 = 1" leaves only the joins and
    // the Pay_Type filter in force.
    return CompanyValue("SELECT COUNT(*) FROM Payslip p JOIN Employee e ON e.Employee_No = p.Employee_No "
                        "JOIN Bank b ON b.Bank_Code = e.Bank WHERE e.Pay_Type = '2' AND " +
                        condition)
        .toInt();
  }
  // Those of them that have a stored payment.
  int StoredPayments(const QString& condition = "1 = 1") {
    // Nests its own condition inside BankPayslips' condition, so both must hold for a payslip to
    // count.
    return BankPayslips("p.PaySlip_No IN (SELECT Payslip_No FROM Payment_To_Disk) AND " + condition);
  }

  static frmPaymentToDisk& Screen() { return Forms::get<frmPaymentToDisk>(); }
  static int Rows(const forms::ListView& list) { return list.ListItems().Count(); }
  // The tab index is 1-based: 1 is the payment tab, 2 the held-back tab.
  static int SelectedTab() { return Screen().SSTab1.SelectedItem()->Index(); }

  // The second tab chosen beforehand, so that choosing the first shows.
  static void OnSecondTab() { Screen().SSTab1.SetSelectedItem(Screen().SSTab1.Tabs()(2)); }
};

struct ToDiskCase {
  const char* reportName;
  bool bothTabs;  // PaymentToDiskBothTabs rather than the "To Disk" item
  // False only for the daily listing's To Disk item, which leaves the second list empty.
  bool secondTabLoaded;
  const char* payMode;
};

TEST_F(LauncherPaymentToDiskTest, ToDiskLoadsTheListingsPayslipsAndShowsThePaymentTab) {
  const ToDiskCase cases[] = {
      {"Bank Listing (Monthly)", false, true, "M"},
      {"Bank Listing (Daily)", false, false, "D"},
      {"Bank Listing (Monthly)", true, true, "M"},
      {"Bank Listing (Daily)", true, true, "D"},
  };
  for (const ToDiskCase& c : cases) {
    SCOPED_TRACE(std::string(c.reportName) + (c.bothTabs ? " both tabs" : " To Disk"));
    frmReport& launcher = OpenListing(c.reportName);
    // Tab 2 is chosen first, so the check for tab 1 shows the route chose it.
    OnSecondTab();
    const QString payMode = QString("e.Pay_Mode = '%1'").arg(c.payMode);
    const int payslips = BankPayslips(payMode);
    // Without payslips the row checks below would have no first row to read.
    ASSERT_GT(payslips, 0);
    if (c.bothTabs) launcher.PaymentToDiskBothTabs();
    else launcher.mnMaybankOld.Click();

    frmPaymentToDisk& screen = Screen();
    EXPECT_TRUE(screen.Visible());
    EXPECT_EQ(SelectedTab(), 1);
    EXPECT_EQ(Rows(screen.ListViewPaymentToDisk), payslips);
    // The second tab lists the payments held back: nothing to pay.
    const int held = BankPayslips(payMode + " AND p.PaySlip_No IN (SELECT Payslip_No FROM Payment_To_Disk WHERE "
                                            "Amount <= 0)");
    EXPECT_EQ(Rows(screen.ListViewPaymentToDisk2), c.secondTabLoaded ? held : 0);
    // Every listed payslip now has a stored payment row.
    EXPECT_EQ(StoredPayments(payMode), payslips);
    EXPECT_TRUE(screen.ListViewPaymentToDisk.ListItems()(1).Checked());
    EXPECT_EQ(screen.ListViewPaymentToDisk.ListItems()(1).SubItems(1), "N");
    EXPECT_TRUE(ui->Prompts(PromptKind::MsgBox).empty());
    // Restart only closes forms and connections; the company database is kept, so the later cases
    // run over payments stored by the earlier ones and must list the same count.
    Restart();
  }
}

TEST_F(LauncherPaymentToDiskTest, NothingFoundIsSaidAndNoTabIsChosen) {
  frmReport& launcher = OpenListing("Bank Listing (Monthly)");
  // A start date after every payslip leaves nothing to list.
  launcher.TextField(1).SetText("01-01-2090");
  OnSecondTab();
  // Hidden first, so that "not visible" proves the route did not show the screen again.
  Screen().Hide();
  launcher.mnMaybankOld.Click();
  const auto messages = ui->Prompts(PromptKind::MsgBox);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "No record to proceed with.  Operation cancelled.");
  EXPECT_EQ(messages[0].title, " ");
  EXPECT_FALSE(Screen().Visible());
  // The tab chosen beforehand stays, so nothing was selected.
  EXPECT_EQ(SelectedTab(), 2);
  EXPECT_EQ(Rows(Screen().ListViewPaymentToDisk2), 0);
  // The fixture fixes the clock, so any row stored by this run would carry its date.
  EXPECT_EQ(CompanyValue("SELECT COUNT(*) FROM Payment_To_Disk WHERE Add_Date = '14-03-2025'").toInt(), 0);
}

TEST_F(LauncherPaymentToDiskTest, ToDiskDoesNothingOffTheBankListings) {
  frmReport& launcher = OpenListing("Bank Listing (Monthly)");
  // The match is exact: a lower-case name and an empty name do nothing, and no prompt is recorded.
  for (const char* name : {"Payslip", "bank listing (monthly)", ""}) {
    SystemFunction::ReportName = name;
    launcher.mnMaybankOld.Click();
    launcher.PaymentToDiskBothTabs();
  }
  EXPECT_FALSE(Forms::IsLoaded<frmPaymentToDisk>());
  EXPECT_TRUE(ui->Prompts().empty());
}

// The codes are bound as values: one with an apostrophe is a code like any
// other, not a broken statement.
TEST_F(LauncherPaymentToDiskTest, OnlyTheTickedBusinessUnitsArePaid) {
  frmReport& launcher = OpenListing("Bank Listing (Monthly)");
  forms::ListItemCollection& units = launcher.ListViewBusinessUnit.ListItems();
  units.Clear();
  // The lowest and highest unit codes in use, so two distinct codes that both have payslips.
  for (const char* order : {"MIN", "MAX"})
    units.Add(CompanyValue(QString("SELECT %1(BU_Code) FROM Payslip").arg(order)).toString());
  units.Add("O'BRIEN ESTATE");
  ASSERT_NE(units(1).Text(), units(2).Text());
  units(1).SetChecked(true);
  // Unit 2 stays unticked; its payslips must be left out.
  units(3).SetChecked(true);
  const int payslips = BankPayslips("e.Pay_Mode = 'M' AND p.BU_Code = '" + units(1).Text() + "'");
  ASSERT_GT(payslips, 0);
  // Fewer than all monthly payslips, so the unticked unit really had payslips to leave out.
  ASSERT_LT(payslips, BankPayslips("e.Pay_Mode = 'M'"));
  launcher.mnMaybankOld.Click();
  // No message shows the apostrophe code raised no error.
  EXPECT_TRUE(ui->Prompts(PromptKind::MsgBox).empty());
  EXPECT_EQ(Rows(Screen().ListViewPaymentToDisk), payslips);
}

// A payment already sent keeps its row: listed unticked with its stored
// amount, and not added again; a second load lists the range once more in
// place of the first.
TEST_F(LauncherPaymentToDiskTest, StoredPaymentsAreListedAsTheyStandAndNeverAddedTwice) {
  frmReport& launcher = OpenListing("Bank Listing (Daily)");
  const int payslips = BankPayslips("e.Pay_Mode = 'D'");
  // The lowest payslip number among the daily bank payslips is the one given a stored payment.
  const QString sent = CompanyValue("SELECT MIN(p.PaySlip_No) FROM Payslip p JOIN Employee e ON e.Employee_No = "
                                    "p.Employee_No JOIN Bank b ON b.Bank_Code = e.Bank WHERE e.Pay_Type = '2' AND "
                                    "e.Pay_Mode = 'D'")
                           .toString();
  // Stored with status Y, amount 1234.5 and user clerk, so the checks below can tell this row from
  // a newly stored one.
  DBConnection::CompanyConnection().ExecuteNative("INSERT INTO Payment_To_Disk VALUES('" + sent +
                                                  "', 'Y', 1234.5, 'paid', 'clerk', '01-02-2025', '09:00:00', "
                                                  "'clerk', '01-02-2025', '09:00:00')");
  launcher.mnMaybankOld.Click();
  // A second load of the same range replaces the first list rather than adding to it.
  launcher.mnMaybankOld.Click();
  const forms::ListView& list = Screen().ListViewPaymentToDisk;
  ASSERT_EQ(Rows(list), payslips);
  // The last row's number equals the row count, so numbering restarted on the second load.
  EXPECT_EQ(list.ListItems()(payslips).Text(), QString::number(payslips));
  EXPECT_EQ(StoredPayments("e.Pay_Mode = 'D'"), payslips);
  int sentRows = 0;
  for (int i = 1; i <= Rows(list); ++i) {
    const forms::ListItem& row = list.ListItems()(i);
    // Sub-item 17 holds the payslip number, which tells the pre-stored payment apart.
    if (row.SubItems(17) != sent) {
      // The net pay the payslip prints, its EIS share deducted and the
      // advance paid out with it; the new row stores it.
      const QString payslip = "FROM Payslip WHERE PaySlip_No = '" + row.SubItems(17) + "'";
      const QString netPay = CompanyValue("SELECT printf('%.2f', Basic + Overtime + Allowance + LeavePay + Bonus + "
                                          "AdjPay + Advance - EESEPF - EESSOCSO - EESSIP - TaxAfterZakat - BF - "
                                          "Deduction - CP38 - ThisZakat) " + payslip).toString();
      // The listed amount carries thousands separators, removed here to compare with the printf
      // value.
      EXPECT_EQ(row.SubItems(5).remove(','), netPay);
      EXPECT_EQ(row.SubItems(4), row.SubItems(5));
      EXPECT_EQ(CompanyValue("SELECT printf('%.2f', Amount) FROM Payment_To_Disk WHERE Payslip_No = '" +
                             row.SubItems(17) + "'").toString(), netPay);
      continue;
    }
    ++sentRows;
    EXPECT_FALSE(row.Checked());
    EXPECT_EQ(row.SubItems(1), "Y");
    // The stored amount is shown as it stands, not worked out again from the payslip.
    EXPECT_EQ(row.SubItems(4), "1,234.50");
    EXPECT_EQ(row.SubItems(11), "clerk");
  }
  EXPECT_EQ(sentRows, 1);
}

}  // namespace
