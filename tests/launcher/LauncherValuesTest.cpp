#include "LauncherFixture.h"
#include "foundation/UnitsWithoutRow.h"
#include "launcher/LauncherValuesOf.h"

namespace {

// What the data steps read of the launcher is what it holds at the moment
// of the request: every field it has under its own index (and no other), the
// texts as typed, the Tag, the box and the units' ticks.
TEST_F(LauncherTest, ValuesHoldTheLaunchersFieldsTagBoxAndTicksAsTheyStand) {
  frmReport& launcher = Launch("Employee Detail Listing");
  launcher.SetTag("Export");
  launcher.ComboBoxField(1).SetText(" M ");
  launcher.chkEmployee_Resign.SetValue(forms::vbChecked);
  forms::ListItemCollection& units = launcher.ListViewBusinessUnit.ListItems();
  ASSERT_GE(units.Count(), 2);
  units(2).SetChecked(false);

  const LauncherValues values = Launcher::ValuesOf(launcher);

  EXPECT_EQ(values.reportName, "Employee Detail Listing");
  EXPECT_EQ(values.tag, "Export");
  ASSERT_EQ(values.comboBoxFields.size(), static_cast<size_t>(launcher.ComboBoxField.Count()));
  for (const Report::ComboBox* field : launcher.ComboBoxField.Elements())
    EXPECT_EQ(values.ComboBoxFieldText(field->Index()), field->Text()) << field->Index();
  ASSERT_EQ(values.textFields.size(), static_cast<size_t>(launcher.TextField.Count()));
  for (const Report::TextBox* field : launcher.TextField.Elements())
    EXPECT_EQ(values.TextFieldText(field->Index()), field->Text()) << field->Index();
  EXPECT_EQ(values.ComboBoxFieldText(1), " M ");
  EXPECT_EQ(values.ComboBoxFieldText(launcher.ComboBoxField.UBound() + 1), std::nullopt);
  EXPECT_EQ(values.TextFieldText(launcher.TextField.UBound() + 1), std::nullopt);
  EXPECT_TRUE(values.employeeResignTicked);
  ASSERT_EQ(values.businessUnits.size(), static_cast<size_t>(units.Count()));
  for (int row = 1; row <= units.Count(); ++row) {
    EXPECT_EQ(values.businessUnits[row - 1].code, units(row).Text());
    EXPECT_EQ(values.businessUnits[row - 1].ticked, row != 2) << row;
  }
}

// Only a ticked box includes the resigned employees: a greyed one does not.
TEST_F(LauncherTest, ValuesTakeOnlyATickedResignBoxAsTicked) {
  frmReport& launcher = Launch("Employee Detail Listing");
  const struct {
    forms::CheckBoxValue box;
    bool ticked;
  } cases[] = {{forms::vbUnchecked, false}, {forms::vbChecked, true}, {forms::vbGrayed, false}};
  for (const auto& c : cases) {
    launcher.chkEmployee_Resign.SetValue(c.box);
    EXPECT_EQ(Launcher::ValuesOf(launcher).employeeResignTicked, c.ticked) << c.box;
  }
}

// Payslips without a unit (Null) and of the blank unit, beside a Category row
// of the blank code: the unit list offers the blank unit once, its row
// reading "(no code)", and ticked alone it passes the blank code, which the
// reports take for both.
TEST_F(LauncherTest, TheBlankUnitIsListedOnceAsNoCodeAndPassesTheBlankCode) {
  {
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    connection.ExecuteNative(
        "INSERT OR REPLACE INTO Category (Category_Code, Description) VALUES ('', 'BLANK ROW');"
        "UPDATE Payslip SET BU_Code = NULL WHERE rowid = (SELECT Min(rowid) FROM Payslip);"
        "UPDATE Payslip SET BU_Code = '' WHERE rowid = (SELECT Max(rowid) FROM Payslip);");
  }
  frmReport& launcher = Launch("Monthly Payroll Summary");
  forms::ListItemCollection& units = launcher.ListViewBusinessUnit.ListItems();
  int blankRows = 0;
  for (int row = 1; row <= units.Count(); ++row) {
    const bool blank = units(row).Text().isEmpty();
    units(row).SetChecked(blank);
    if (!blank) continue;
    ++blankRows;
    EXPECT_EQ(units(row).SubItems(1), SystemFunction::kBlankCodeShown);
  }
  ASSERT_EQ(blankRows, 1);
  int passed = 0;
  for (const auto& unit : Launcher::ValuesOf(launcher).businessUnits) {
    if (!unit.ticked) continue;
    ++passed;
    EXPECT_EQ(unit.code, QString());
  }
  EXPECT_EQ(passed, 1);
}

}  // namespace
