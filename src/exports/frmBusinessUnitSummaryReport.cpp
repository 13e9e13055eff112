#include "exports/frmBusinessUnitSummaryReport.h"

#include "platform/forms/Forms.h"

frmBusinessUnitSummaryReport::frmBusinessUnitSummaryReport() : Form("frmBusinessUnitSummaryReport") {
  SetCaption("Business Unit Summary - Export");
  SetStartUpPosition(forms::vbStartUpScreen);
  Move(0, 0, 6000, 3000);
  cmdClose.SetCaption("Close");
  cmdClose.Move(240, 1800, 1335, 495);
  cmdClose.Click = [] { forms::End(0); };
}

void frmBusinessUnitSummaryReport::Form_Unload(bool&) { forms::End(0); }
