/*
 * Writes the SOCSO and EIS disk files of the rows ticked on the list. TickedEmployeeList gathers
 * the ticked employee numbers, and each menu handler passes them, with the pay period as typed, to
 * its writer.
 */
#include "returns/frmMonthly_SOCSO_Return.h"

#include "diskfiles/SocsoFile.h"
#include "platform/db/SqlText.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"
#include "returns/ReturnList.h"
#include "returns/frmEPF_Socso_Disk.h"

// An empty list gives nullopt without a message, and a list with no row ticked shows one first.
// Rows are counted from 1, and each ticked number is quoted as an SQL literal and joined with ",
// ".
std::optional<QString> frmMonthly_SOCSO_Return::TickedEmployeeList() const {
  const forms::ListItemCollection& rows = ListViewAdvance.ListItems();
  if (rows.Count() == 0) return std::nullopt;
  if (!AnyRowTicked()) {
    forms::Ui::Current().MsgBox(QStringLiteral("No record to export to disk"), forms::vbInformation);
    return std::nullopt;
  }
  QStringList employees;
  for (int i = 1; i <= rows.Count(); ++i)
    if (rows(i).Checked()) employees << db::SqlLiteral(rows(i).SubItems(ReturnList::kEmployeeNo));
  return employees.join(", ");
}

void frmMonthly_SOCSO_Return::mnSOCSO_Click() {
  std::optional<QString> employeeList = TickedEmployeeList();
  if (!employeeList) return;
  const forms::ListItem* chosen = forms::Forms::get<frmEPF_Socso_Disk>().Listview_Disk.SelectedItem();
  // This reads sub-item 1 of the chooser's selected entry; with no selection the flag stays empty.
  QString socsoAndEis =
      chosen && chosen->SubItems(1) == QLatin1String("Socso & EIS Disk File") ? QStringLiteral("YES") : QString();
  QString period = txtPay_Period.Text();
  QString extra;
  OutputEPFSOCSOTAXToDisk::WriteSocsoDiskFile(period, *employeeList, extra, socsoAndEis);
}

void frmMonthly_SOCSO_Return::mnSIP_Click() {
  std::optional<QString> employeeList = TickedEmployeeList();
  if (!employeeList) return;
  QString period = txtPay_Period.Text();
  QString extra;
  OutputEPFSOCSOTAXToDisk::WriteSipDiskFile(period, *employeeList, extra);
}
