// The user's pay modes, the drop-down handlers (the bank cascade, the
// toggles) and the Change events that the build itself raises.
#include <QApplication>
#include <QLocale>

#include "LauncherFixture.h"
#include "platform/db/Recordset.h"

namespace {

// The rows a field's list query gives on the company database.
QStringList ListRows(const Report::ComboBox& field) {
  // Runs the field's own list query on the company database, so a malformed query throws, which
  // the tests check with EXPECT_NO_THROW.
  db::Recordset rows = DBConnection::CompanyConnection().OpenRecordset(field.SQL());
  QStringList values;
  for (; !rows.Eof(); rows.MoveNext()) values << rows.Fields(0).toString();
  return values;
}

TEST_F(LauncherTest, PayModeFieldsFollowTheUsersPayModes) {
  struct Case {
    const char* user;
    const char* userPayMode;
    const char* shown;
    QStringList listed;
  };
  // admin's pay mode "%" shows "ALL" and lists both codes; clerk1's "Monthly" shows itself and
  // lists M only.
  const Case cases[] = {
      {"admin", "%", "ALL", {"D", "M"}},
      {"clerk1", "Monthly", "Monthly", {"M"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    for (const char* report : {"Monthly Payroll Summary", "Yearly Payroll Summary", "Monthly Advance Summary",
                               "Employment Structure and Payroll Cost", "Position And Sex Statistics"}) {
      SCOPED_TRACE(report);
      frmReport& launcher = Launch(report, c.user);
      // Launch sets the global pay mode from the given user's row.
      EXPECT_EQ(SystemFunction::UserPayMode, c.userPayMode);
      EXPECT_EQ(launcher.ComboBoxField(1).Text(), c.shown);
      EXPECT_EQ(ListRows(launcher.ComboBoxField(1)), c.listed);
      Restart();
    }
    // On Print Incentive Pay the pay mode is field 4, not field 1.
    frmReport& incentive = Launch("Print Incentive Pay", c.user);
    EXPECT_EQ(incentive.ComboBoxField(4).Text(), c.shown);
    EXPECT_EQ(ListRows(incentive.ComboBoxField(4)), c.listed);
    Restart();
    // Starts empty, and lists the pay modes the user may see.
    frmReport& listing = Launch("Employee Detail Listing", c.user);
    EXPECT_EQ(listing.ComboBoxField(1).Text(), "");
    EXPECT_EQ(ListRows(listing.ComboBoxField(1)), c.listed);
    Restart();
  }
}

// The pay-mode default ("ALL", "Monthly" or "Daily") is not a row of its
// list of codes, yet the clerk passes through the field without a message.
TEST_F(LauncherTest, ThePayModeDefaultPassesItsOwnLimitToListCheck) {
  {
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    // A user with pay mode D is added so the "Daily" default is covered as well.
    connection.ExecuteNative("INSERT INTO SA_Users (cid, User_Id, Pay_Mode) VALUES ('DEMO', 'daily1', 'D')");
  }
  const struct {
    const char* user;
    const char* shown;
  } users[] = {{"admin", "ALL"}, {"clerk1", "Monthly"}, {"daily1", "Daily"}};
  for (const auto& u : users) {
    SCOPED_TRACE(u.user);
    for (const char* report : {"Monthly Payroll Summary", "Yearly Payroll Summary", "Monthly Advance Summary"}) {
      SCOPED_TRACE(report);
      frmReport& launcher = Launch(report, u.user);
      Report::ComboBox& payMode = launcher.ComboBoxField(1);
      ASSERT_EQ(payMode.Text(), u.shown);
      QApplication::setActiveWindow(&launcher);
      payMode.SetFocus();
      QApplication::processEvents();
      QWidget* entry = payMode.Entry.Widget();
      // Focus may land on the entry widget itself or on a child of it.
      ASSERT_TRUE(QApplication::focusWidget() == entry || entry->isAncestorOf(QApplication::focusWidget()));
      // Leaving the field runs its checks. The test expects the default to stay as shown, with no
      // message box and no end of the run.
      launcher.TextField(1).SetFocus();
      QApplication::processEvents();
      EXPECT_EQ(payMode.Text(), u.shown);
      EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
      EXPECT_FALSE(endStatus.has_value());
      Restart();
    }
  }
}

TEST_F(LauncherTest, RestrictedUserListsOnlyPermittedEmployeesAndPayModes) {
  // Employees with a blank number are left out of the count, matching what the full list shows.
  const int everyone = CompanyValue("SELECT COUNT(*) FROM Employee WHERE Employee_No <> ''").toInt();
  frmReport& admin = Launch("Return Of Persons Employed");
  EXPECT_EQ(ListRows(admin.ComboBoxField(1)).size(), everyone);
  EXPECT_EQ(ListRows(admin.ComboBoxField(3)), QStringList({"D", "M"}));
  Restart();

  frmReport& clerk = Launch("Return Of Persons Employed", "clerk1");
  const QStringList permitted = ListRows(clerk.ComboBoxField(1));
  EXPECT_GT(permitted.size(), 0);
  EXPECT_LT(permitted.size(), everyone);
  // For the restricted user, field 2 lists exactly the same employees as field 1.
  EXPECT_EQ(ListRows(clerk.ComboBoxField(2)), permitted);
  EXPECT_EQ(ListRows(clerk.ComboBoxField(3)), QStringList({"M"}));
}

// Every date field shows dd-mm-yyyy, also where the machine's short date
// reads otherwise, and the end of the month is the month's last day.
TEST_F(LauncherTest, DefaultDatesAreDayMonthYear) {
  // The current default locale is kept and restored at the end; the US locale would put the month
  // first in a short date.
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  // The clock is fixed at 10 February 2024, a leap year, so month-end fields must read 29-02-2024,
  // and Daily PaySlip shows today in both fields.
  winenv::Clock::Fix(QDateTime(QDate(2024, 2, 10), QTime(8, 0)));
  const struct {
    const char* reportName;
    const char* from;
    const char* to;
  } cases[] = {
      {"Monthly Payroll Summary", "01-02-2024", "29-02-2024"}, {"Manpower Position Report", "01-02-2024", "29-02-2024"},
      {"Months Worked Report", "01-02-2024", "29-02-2024"},    {"Bank Listing (Monthly)", "01-02-2024", "29-02-2024"},
      {"Daily PaySlip", "10-02-2024", "10-02-2024"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reportName);
    frmReport& launcher = Launch(c.reportName);
    EXPECT_EQ(launcher.TextField(1).Text(), c.from);
    EXPECT_EQ(launcher.TextField(2).Text(), c.to);
    Restart();
  }
  QLocale::setDefault(previous);
}

// Reads the name stored for one screen type in tblPerson_In_Charge_Screen.
QString PersonInCharge(LauncherTest& test, const char* screenType) {
  return test
      .CompanyValue(QString("SELECT Name FROM tblPerson_In_Charge_Screen WHERE Screen_Type = '%1'").arg(screenType))
      .toString();
}

// The build's defaults raise Change before Person In Charge holds a name:
// the remembered name stays. A change made afterwards remembers the field.
TEST_F(LauncherTest, BuildKeepsTheRememberedPersonInCharge) {
  // The names stored before launch must survive the Change events raised while the launcher is
  // built.
  const QString monthly = PersonInCharge(*this, "BANK MONTHLY");
  const QString daily = PersonInCharge(*this, "BANK DAILY");
  ASSERT_FALSE(monthly.isEmpty());
  frmReport& launcher = Launch("Bank Listing (Monthly)");
  EXPECT_EQ(PersonInCharge(*this, "BANK MONTHLY"), monthly);
  // The name is expected to be stored only once field 6 reads "Yes" as well.
  launcher.ComboBoxField(5).SetText("ZORV KELU ANIX");
  launcher.ComboBoxField(6).SetText("Yes");
  EXPECT_EQ(PersonInCharge(*this, "BANK MONTHLY"), "ZORV KELU ANIX");
  Restart();

  Launch("Bank Listing (Daily)");
  EXPECT_EQ(PersonInCharge(*this, "BANK DAILY"), daily);
}

// Only the exact text "BANK" enables the other button; "Bank" disables it.
TEST_F(LauncherTest, OtherButtonOfTheBankListingsTakesOnlyTheCapitalBank) {
  frmReport& launcher = Launch("Bank Listing (Monthly)");
  launcher.ComboBoxField(1).SetText("BANK");
  EXPECT_TRUE(launcher.cmdOther.Enabled());
  launcher.ComboBoxField(1).SetText("Bank");
  EXPECT_FALSE(launcher.cmdOther.Enabled());
}

// Choosing Cash clears and disables the bank field. Choosing Bank and entering the bank field
// enables it and rebuilds its query for bank pay types over the launcher's date range.
TEST_F(LauncherTest, MonthlyBankCascade) {
  frmReport& launcher = Launch("Bank Listing (Monthly)");
  Report::ComboBox& bank = launcher.ComboBoxField(2);
  bank.SetText("MBB");
  launcher.ComboBoxField(1).SetText("Cash");
  launcher.ComboBoxField_LostFocus(1);
  EXPECT_EQ(bank.Text(), "");
  EXPECT_FALSE(bank.Enabled());

  launcher.ComboBoxField(1).SetText("Bank");
  launcher.ComboBoxField_GotFocus(2);
  EXPECT_TRUE(bank.Enabled());
  EXPECT_TRUE(bank.SQL().contains("PAY_TYPE.DESCRIPTION = 'BANK'"));
  EXPECT_TRUE(bank.SQL().contains("BETWEEN '2025-03-01' AND '2025-03-31'"));
  EXPECT_NO_THROW(ListRows(bank));

  // Without both dates the list keeps its query.
  const QString before = bank.SQL();
  // With date field 2 blank, leaving field 1 keeps the bank query as it was, and the field stays
  // enabled.
  launcher.TextField(2).SetText("");
  launcher.ComboBoxField(1).SetText("Bank");
  launcher.ComboBoxField_LostFocus(1);
  EXPECT_EQ(bank.SQL(), before);
  EXPECT_TRUE(bank.Enabled());
}

// Entering the batch field gives a query over the launcher's date in #..# form ending in a
// semicolon; leaving it rewrites the query to end at the date. With no batch chosen, the bank
// query has no batch filter.
TEST_F(LauncherTest, DailyBankCascade) {
  frmReport& launcher = Launch("Bank Listing (Daily)");
  Report::ComboBox& batch = launcher.ComboBoxField(2);
  Report::ComboBox& bank = launcher.ComboBoxField(3);

  launcher.ComboBoxField_GotFocus(2);
  EXPECT_TRUE(batch.SQL().contains("BETWEEN  #03/14/2025# AND  #03/14/2025#;"));
  EXPECT_NO_THROW(ListRows(batch));
  launcher.ComboBoxField_LostFocus(2);
  EXPECT_TRUE(batch.SQL().endsWith("#03/14/2025#"));
  EXPECT_FALSE(bank.SQL().contains("PAYSLIP.BATCH"));
  EXPECT_TRUE(bank.SQL().contains("BETWEEN '2025-03-14' AND '2025-03-14';"));

  // The apostrophe in the batch is doubled in the bank query, and that query still runs.
  batch.SetText("B'1");
  launcher.ComboBoxField_LostFocus(2);
  EXPECT_TRUE(bank.SQL().contains("LIKE '%BANK%' AND PAYSLIP.BATCH = 'B''1' AND"));
  EXPECT_NO_THROW(ListRows(bank));

  // Unlike the monthly listing, Cash clears the daily bank field but leaves it enabled.
  bank.SetText("MBB");
  launcher.ComboBoxField(1).SetText("Cash");
  launcher.ComboBoxField_LostFocus(1);
  EXPECT_EQ(bank.Text(), "");
  EXPECT_TRUE(bank.Enabled());
}

// The default query lists batches added on today's date. A blank date leaves it unchanged, while a
// typed start date switches it to daily-pay payslips between that date and today.
TEST_F(LauncherTest, DailyPayslipBatchListsTheBatchesBetweenTheDates) {
  frmReport& launcher = Launch("Daily PaySlip Batch");
  Report::ComboBox& batch = launcher.ComboBoxField(1);
  EXPECT_EQ(batch.SQL(), "SELECT BATCH FROM BATCH WHERE ADD_DATE BETWEEN #03-14-2025# AND #03-14-2025# ORDER BY BATCH");
  EXPECT_NO_THROW(ListRows(batch));
  const QString addedToday = batch.SQL();
  launcher.TextField(1).SetText("");
  launcher.ComboBoxField_GotFocus(1);
  EXPECT_EQ(batch.SQL(), addedToday);

  launcher.TextField(1).SetText("01-03-2025");
  launcher.ComboBoxField_GotFocus(1);
  EXPECT_TRUE(batch.SQL().contains("EMPLOYEE.PAY_MODE = 'D'"));
  EXPECT_TRUE(batch.SQL().endsWith("BETWEEN '2025-03-01' AND '2025-03-14';"));
  EXPECT_NO_THROW(ListRows(batch));
}

// Choosing the joined/ceased report shows the month field and hides the resign box and other
// button, and the plain listing reverses all three.
TEST_F(LauncherTest, EmployeeDetailListingTogglesTheMonthField) {
  frmReport& launcher = Launch("Employee Detail Listing");
  launcher.ComboBoxField(2).SetText("Date Joined/Ceased Report");
  EXPECT_TRUE(launcher.TextField(1).Visible());
  EXPECT_FALSE(launcher.chkEmployee_Resign.Visible());
  EXPECT_FALSE(launcher.cmdOther.Visible());
  launcher.ComboBoxField(2).SetText("Employee Listing");
  EXPECT_FALSE(launcher.TextField(1).Visible());
  EXPECT_TRUE(launcher.chkEmployee_Resign.Visible());
  EXPECT_TRUE(launcher.cmdOther.Visible());
}

// Set up by the Change that the Branch field's default raises in the build.
TEST_F(LauncherTest, EASummaryReturnShowsTheDecemberCheckBox) {
  // The box's caption and place are expected to come from the branch field's Change raised during
  // the build.
  frmReport& launcher = Launch("EA Summary Return");
  const forms::CheckBox& december = launcher.chkEmployee_Resign;
  EXPECT_EQ(december.Caption(), "For the value of (A1). get the employees work in December only.");
  EXPECT_TRUE(december.Visible());
  EXPECT_EQ(december.Left(), 300);
  EXPECT_EQ(december.Top(), 1500);
  EXPECT_EQ(december.Width(), 4500);
  EXPECT_EQ(december.Height(), 200);
}

// Validating field 1 leaves the report at its Active default; only validating the status field
// relists the reports for that status, and cancel stays false throughout.
TEST_F(LauncherTest, LeavingStatusListsTheReportsOfTheStatus) {
  frmReport& launcher = Launch("Active And Inactive Employees Report");
  Report::ComboBox& report = launcher.ComboBoxField(3);
  bool cancel = false;
  launcher.ComboBoxField(2).SetText("Inactive");
  launcher.ComboBoxField_Validate(1, cancel);
  EXPECT_EQ(report.Text(), "Active Employees Report 1");
  launcher.ComboBoxField_Validate(2, cancel);
  EXPECT_EQ(report.Text(), "Inactive Employees Report 1");
  EXPECT_EQ(report.SQL(),
            "SELECT [REPORT] FROM ACTIVE_INACTIVE_TYPE WHERE ACTIVE_INACTIVE = 'INACTIVE' ORDER BY [REPORT]");
  EXPECT_NO_THROW(ListRows(report));
  launcher.ComboBoxField(2).SetText("Active");
  launcher.ComboBoxField_Validate(2, cancel);
  EXPECT_EQ(report.Text(), "Active Employees Report 1");
  EXPECT_FALSE(cancel);
}

}  // namespace
