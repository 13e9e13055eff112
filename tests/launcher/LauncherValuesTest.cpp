#include "LauncherFixture.h"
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

}  // namespace
