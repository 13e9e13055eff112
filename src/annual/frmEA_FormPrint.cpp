// The statement screen's print buttons and its Disk button.
#include "annual/BorangEFile.h"
#include "annual/BorangERecords.h"
#include "annual/frmEA_Form.h"
#include "diskfiles/FileProcedures.h"
#include "foundation/LauncherService.h"

void frmEA_Form::ConnectPrintButtons() {
  cmdPrint.Click = [this] { cmdPrint_Click(); };
  cmdBorangE.Click = [this] { cmdBorangE_Click(); };
  cmdDisk.Click = [this] { cmdDisk_Click(); };
}

void frmEA_Form::cmdPrint_Click() {
  // An empty list prints nothing.
  if (ListViewEAForm.ListItems().Count() == 0) return;
  // The report is picked from the caption optEA_Click sets, so the two texts must stay in step.
  const bool ea = cmdPrint.Caption().contains(QLatin1String("Print EA Form"));
  LauncherService::Current().RunStatementReport(ea ? QStringLiteral("EA_Form") : QStringLiteral("EC_Form"),
                                                txtYear.Text(), txtTax_Area.Text());
}

void frmEA_Form::cmdBorangE_Click() {
  LauncherService::Current().RunStatementReport(QStringLiteral("Borang E"), txtYear.Text(), txtTax_Area.Text());
}

// Writes the Borang E file for the year and tax area the screen shows.
void frmEA_Form::cmdDisk_Click() { BorangE::WriteFile(txtYear.Text(), txtTax_Area.Text()); }

// Both code readers reduce a code to its digits through the same BorangE call.
QString frmEA_Form::Return_TaxCode(const QString& Tax_Code) const { return BorangE::DigitsOf(Tax_Code); }

QString frmEA_Form::Return_EmployeeTax(const QString& Employee_Tax_Code) const {
  return BorangE::DigitsOf(Employee_Tax_Code);
}

// The desktop path comes from the disk-file routines.
QString frmEA_Form::sGetDesktop() const { return OutputEPFSOCSOTAXToDisk::GetDesktopPath(); }
