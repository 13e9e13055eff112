/*
 * Copies the launcher form's current values into a LauncherValues, taking the text of each control
 * rather than references to the controls.
 */
#include "launcher/LauncherValuesOf.h"

#include "foundation/SystemGlobals.h"
#include "launcher/frmReport.h"

namespace Launcher {

LauncherValues ValuesOf(const frmReport& launcher) {
  LauncherValues values;
  values.reportName = SystemFunction::ReportName;
  values.tag = launcher.Tag();
  for (const Report::TextBox* field : launcher.TextField.Elements())
    values.textFields.emplace(field->Index(), field->Text());
  for (const Report::ComboBox* field : launcher.ComboBoxField.Elements())
    values.comboBoxFields.emplace(field->Index(), field->Text());
  // Only a value of 1 counts as ticked.
  values.employeeResignTicked = launcher.chkEmployee_Resign.Value() == 1;
  const forms::ListItemCollection& rows = launcher.ListViewBusinessUnit.ListItems();
  // The list's items are numbered from 1, so the loop runs from 1 to Count().
  for (int index = 1; index <= rows.Count(); ++index)
    values.businessUnits.push_back({rows(index).Text(), rows(index).Checked()});
  return values;
}

}  // namespace Launcher
