#include "LauncherFixture.h"
#include "QtPrint.h"
#include "foundation/DBConnection.h"

namespace {

// One employee of a bank of its own, "O'Brien" of unit U1, monthly, paid
// into the bank (pay type 1), with a payslip of batch BT1 on 15-01-2030; and
// "Cash Only" (pay type 2) with a payslip of the same batch and day.
const char* const kListing[] = {
    "INSERT INTO Bank (Bank_Code, Description) VALUES ('TB', 'Test Bank')",
    "INSERT INTO Employee (Employee_No, Employee_Name, Category, Pay_Mode, Pay_Type, Bank) VALUES "
    "('K1', 'O''Brien', 'U1', 'M', '1', 'TB'), ('K2', 'Cash Only', 'U1', 'M', '2', 'TB')",
    "INSERT INTO Payslip (PaySlip_No, Employee_No, Batch, Pay_Date) VALUES "
    "('KP1', 'K1', 'BT1', '2030-01-15 00:00:00'), ('KP2', 'K2', 'BT1', '2030-01-15 00:00:00')",
};

class LauncherFieldBuildersTest : public LauncherTest {
 protected:
  frmReport& Fields(int textFields, int comboFields) {
    frmReport& launcher = Launch("Monthly PaySlip");
    for (int index = 1; index <= textFields; ++index)
      if (!launcher.TextField.Exists(index)) launcher.TextField.Load(index);
    for (int index = 1; index <= comboFields; ++index)
      if (!launcher.ComboBoxField.Exists(index)) launcher.ComboBoxField.Load(index);
    return launcher;
  }
};

TEST_F(LauncherFieldBuildersTest, ViewReportIsEnabledOnlyWhenTheBankListingHasARow) {
  frmReport& launcher = Fields(2, 7);
  for (const char* sql : kListing) DBConnection::CompanyConnection().ExecuteNative(sql);
  struct Case {
    const char* batch;
    const char* names[2];
    const char* units[2];
    const char* payMode;
    bool listed;
  };
  const Case cases[] = {
      {"BT1", {"A", "Z"}, {"U1", "U1"}, "M", true},
      {" BT1 ", {"O'A", "O'Z"}, {"U0", "U2"}, "M", true},  // a batch with blanks, names with apostrophes
      {"BT1", {"A", "N"}, {"U1", "U1"}, "M", false},       // only the cash employee's name in range
      {"BT1", {"A", "Z"}, {"U1", "U1"}, "D", false},
      {"BT1", {"A", "Z"}, {"U'1", "U'1"}, "M", false},  // a unit with an apostrophe is a value, not SQL
      {"BT2", {"A", "Z"}, {"U1", "U1"}, "M", false},
  };
  for (const Case& c : cases) {
    launcher.TextField(1).SetText("01-01-2030");
    launcher.TextField(2).SetText("31-01-2030");
    launcher.ComboBoxField(2).SetText(c.batch);
    launcher.ComboBoxField(4).SetText(c.names[0]);
    launcher.ComboBoxField(5).SetText(c.names[1]);
    launcher.ComboBoxField(6).SetText(c.units[0]);
    launcher.ComboBoxField(7).SetText(c.units[1]);
    launcher.cmdViewReport.SetEnabled(!c.listed);
    EXPECT_EQ(launcher.BankListingViewReport(c.payMode), c.listed) << c.batch << " " << c.names[0];
    EXPECT_EQ(launcher.cmdViewReport.Enabled(), c.listed) << c.batch << " " << c.names[0];
  }
  EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
}

TEST_F(LauncherFieldBuildersTest, AScreenWithoutTheFieldsDisablesViewReportSilently) {
  frmReport& launcher = Fields(2, 6);
  launcher.ComboBoxField.Unload(6);
  launcher.cmdViewReport.SetEnabled(true);
  EXPECT_FALSE(launcher.BankListingViewReport("M"));
  EXPECT_FALSE(launcher.cmdViewReport.Enabled());
  EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
}

TEST_F(LauncherFieldBuildersTest, FieldsAreLockedUnlockedAndUnloadedButNotTheirTemplates) {
  frmReport& launcher = Fields(3, 2);
  launcher.LockField(true);
  for (int index = 1; index <= 3; ++index) EXPECT_TRUE(launcher.TextField(index).Locked()) << index;
  for (int index = 1; index <= 2; ++index) EXPECT_TRUE(launcher.ComboBoxField(index).Locked()) << index;
  EXPECT_FALSE(launcher.TextField(0).Locked());
  launcher.LockField(false);
  EXPECT_FALSE(launcher.TextField(3).Locked());
  EXPECT_FALSE(launcher.ComboBoxField(1).Locked());

  launcher.UnloadField();
  EXPECT_EQ(launcher.TextField.Count(), 1);
  EXPECT_EQ(launcher.ComboBoxField.Count(), 1);
  launcher.UnloadField();
  launcher.LockField(true);
  EXPECT_FALSE(launcher.TextField(0).Locked());
}

// The hidden refresh button drops every field the screen holds, its own and
// any loaded since, and builds the screen afresh as the start-up does: each
// field back at its first value, the business units listed once, each
// ticked again.
TEST_F(LauncherFieldBuildersTest, TheHiddenRefreshButtonBuildsTheScreenAfresh) {
  frmReport& launcher = Launch("Monthly PaySlip Summary");
  auto shown = [&launcher] {
    QStringList fields;
    for (int index = 0; index <= launcher.TextField.UBound(); ++index)
      if (launcher.TextField.Exists(index))
        fields << QStringLiteral("T%1 %2=%3").arg(index).arg(launcher.TextField(index).LabelName(),
                                                               launcher.TextField(index).Text());
    for (int index = 0; index <= launcher.ComboBoxField.UBound(); ++index)
      if (launcher.ComboBoxField.Exists(index))
        fields << QStringLiteral("C%1 %2=%3").arg(index).arg(launcher.ComboBoxField(index).LabelName(),
                                                               launcher.ComboBoxField(index).Text());
    const forms::ListItemCollection& units = launcher.ListViewBusinessUnit.ListItems();
    for (int row = 1; row <= units.Count(); ++row)
      fields << QStringLiteral("U %1 %2").arg(units(row).Text()).arg(units(row).Checked());
    return fields;
  };
  const QStringList fresh = shown();
  ASSERT_GT(launcher.TextField.Count(), 1);
  ASSERT_GT(launcher.ComboBoxField.Count(), 1);
  ASSERT_GT(launcher.ListViewBusinessUnit.ListItems().Count(), 1);

  launcher.TextField(1).SetText("01-01-2020");
  launcher.ComboBoxField(1).SetText("changed");
  launcher.TextField.Load(launcher.TextField.UBound() + 1);
  launcher.ComboBoxField.Load(launcher.ComboBoxField.UBound() + 1);
  launcher.ListViewBusinessUnit.ListItems()(1).SetChecked(false);
  launcher.cmdRefresh_Click();

  EXPECT_EQ(shown(), fresh);
  EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
}

}  // namespace
