// The statement screen's print buttons and its Disk button.
#include "annual/BorangEFile.h"
#include "annual/frmEA_Form.h"
#include "launcher/ReportStep.h"
#include "launcher/frmReport.h"
#include "platform/forms/Forms.h"

void frmEA_Form::ConnectPrintButtons() {
  cmdPrint.Click = [this] { cmdPrint_Click(); };
  cmdBorangE.Click = [this] { cmdBorangE_Click(); };
  cmdDisk.Click = [this] { cmdDisk_Click(); };
}

void frmEA_Form::cmdPrint_Click() {
  if (ListViewEAForm.ListItems().Count() == 0) return;
  const bool ea = cmdPrint.Caption().contains(QLatin1String("Print EA Form"));
  Launcher::RunReportWithTag(forms::Forms::get<frmReport>(),
                             ea ? QStringLiteral("EA_Form") : QStringLiteral("EC_Form"));
}

void frmEA_Form::cmdBorangE_Click() {
  Launcher::RunReportWithTag(forms::Forms::get<frmReport>(), QStringLiteral("Borang E"));
}

void frmEA_Form::cmdDisk_Click() {
  frmReport& launcher = forms::Forms::get<frmReport>();
  BorangE::WriteFile(launcher.TextField(1).Text(), launcher.ComboBoxField(1).Text());
}
