#include "catalogue/frmCrystal_Report.h"

#include "platform/forms/Alignment.h"

frmCrystal_Report::frmCrystal_Report() : Form("frmCrystal_Report") {
  SetCaption("Report");
  SetBorderStyle(forms::vbFixedToolWindow);
  SetShowInTaskbar(false);
  SetWindowState(forms::vbMaximized);
  lblNoReport.SetAlignment(forms::vbCenter);
  lblNoReport.SetCaption("There is no report to show yet.");
}

void frmCrystal_Report::Form_Resize() { lblNoReport.Move(0, ScaleHeight() / 3, ScaleWidth(), 600); }
