/*
 * Fills in the arguments that the disk file entry points without a list of their own lack, and
 * forwards them to the writer overloads of the same names. Each entry point gets the return screen
 * of its file from forms::Forms. It passes on that screen's ListViewAdvance, its period text (for
 * CP39, the tax area after it) and kEveryUnit. The EPF and SOCSO writers also get the disk
 * chooser's save dialog.
 */
#include "returns/ReturnDiskFiles.h"

#include "diskfiles/Cp39File.h"
#include "diskfiles/EpfFormAFile.h"
#include "diskfiles/ListedUnits.h"
#include "diskfiles/SocsoFile.h"
#include "platform/forms/Forms.h"
#include "returns/frmEPF_Socso_Disk.h"
#include "returns/frmMonthly_EPF_Return.h"
#include "returns/frmMonthly_SOCSO_Return.h"
#include "returns/frmMonthly_Tax_Return.h"

namespace {

// The files asked for from here have no business unit choice: they read the
// payslips of every unit.
const diskfiles::ListedUnits kEveryUnit = std::nullopt;

// The EPF and SOCSO writers share this one dialog of the disk chooser form, while the CP39 writer
// is passed no dialog.
forms::CommonDialog& ChooserDialog() { return forms::Forms::get<frmEPF_Socso_Disk>().ExportFileDialog; }

}  // namespace

namespace GenericReport {

void CreateEPFFormADisk(QString& PayPeriod, QString& EmployeeList, QString& Extra) {
  auto& screen = forms::Forms::get<frmMonthly_EPF_Return>();
  CreateEPFFormADisk(PayPeriod, EmployeeList, Extra, ChooserDialog(),
                     {screen.ListViewAdvance, {screen.txtPay_Period.Text()}, kEveryUnit});
}

}  // namespace GenericReport

namespace OutputEPFSOCSOTAXToDisk {

void WriteSocsoDiskFile(QString& PayPeriod, QString& EmployeeList, QString& Extra, QString& SocsoAndEis) {
  auto& screen = forms::Forms::get<frmMonthly_SOCSO_Return>();
  WriteSocsoDiskFile(PayPeriod, EmployeeList, Extra, SocsoAndEis, ChooserDialog(),
                     {screen.ListViewAdvance, {screen.txtPay_Period.Text()}, kEveryUnit});
}

void WriteCP39DiskFile(QString& PayPeriod, QString& EmployeeList, QString& Extra, QString& TaxArea,
                       qint16& RecordCount) {
  auto& screen = forms::Forms::get<frmMonthly_Tax_Return>();
  // The texts keep the screen's order: the period first, then the tax area.
  WriteCP39DiskFile(PayPeriod, EmployeeList, Extra, TaxArea, RecordCount,
                    {screen.ListViewAdvance, {screen.txtPay_Period.Text(), screen.cboTax_Area.Text()}, kEveryUnit});
}

}  // namespace OutputEPFSOCSOTAXToDisk
