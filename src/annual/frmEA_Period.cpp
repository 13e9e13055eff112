/*
 * Lets the user pick a first and last month of the tax year typed on frmEA_Form, and hands them on
 * through SystemFunction::EAPeriodFrom and EAPeriodTo. Form_Load fills both lists with "MM-" plus
 * that year for months 01 to 12. The lost-focus handlers put text that fails the list check back
 * to the first or last month. OK checks both boxes and their order before writing the two globals
 * and setting chosen_. Form_Unload clears the globals unless chosen_ was set, so only the OK path
 * leaves a period behind.
 */
#include "annual/frmEA_Period.h"

#include "annual/frmEA_Form.h"
#include "foundation/ComboInList.h"
#include "foundation/SystemGlobals.h"
#include "foundation/TrimBlanks.h"
#include "platform/forms/Alignment.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"

namespace {

constexpr long kMessageColour = 0x000040C0;  // red 192, green 64, blue 0
const char* const kCaption = "EA Period";

// "MM-YYYY" as "YYYYMM", which orders months as text.
QString SortableMonth(const QString& month) {
  // Trimming first matters because right(4) and left(2) count from the ends: "03-YYYY" with a
  // trailing blank would otherwise lose a year digit. "03-YYYY" becomes "YYYY03", so a December of
  // one year sorts before a January of the next.
  const QString text = SystemFunction::TrimBlanks(month);
  return text.right(4) + text.left(2);
}

}  // namespace

frmEA_Period::frmEA_Period() : Form("frmEA_Period") {
  SetCaption(kCaption);
  SetBorderStyle(forms::vbFixedToolWindow);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(forms::vbStartUpScreen);
  SetWidth(5760);
  SetHeight(2460);

  lblEA_Message.Move(240, 480, 5172, 252);
  lblEA_Message.SetCaption("Generate EA form only for employees who work during the period");
  lblEA_Message.SetForeColor(kMessageColour);
  lblPeriod.Move(240, 996, 1212, 252);
  lblPeriod.SetCaption("Period");
  cboPeriod_From.Move(1200, 960, 1572, 288);
  cboPeriod_From.SetAccessibleName("Period From");
  lblPeriod_To.Move(2880, 996, 492, 252);
  lblPeriod_To.SetCaption("To");
  lblPeriod_To.SetAlignment(forms::vbCenter);
  cboPeriod_To.Move(3480, 960, 1572, 288);
  cboPeriod_To.SetAccessibleName("Period To");
  cmdOK.Move(1200, 1680, 1332, 372);
  cmdOK.SetCaption("OK");
  cmdCancel.Move(3840, 1680, 1332, 372);
  cmdCancel.SetCaption("Cancel");

  cboPeriod_From.LostFocus = [this] { cboPeriod_From_LostFocus(); };
  cboPeriod_To.LostFocus = [this] { cboPeriod_To_LostFocus(); };
  cmdOK.Click = [this] { cmdOK_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  cmdCancel.SetClosesScreen(true);
}

// The twelve months of the tax year in both lists; both boxes show December.
void frmEA_Period::Form_Load() {
  // The year is taken as typed on the statement screen; an empty box gives entries such as "01-"
  // with no year.
  const QString year = forms::Forms::get<frmEA_Form>().txtYear.Text();
  cboPeriod_From.Clear();
  cboPeriod_To.Clear();
  for (int month = 1; month <= 12; ++month) {
    // The month is padded to two digits, so 3 becomes "03", the two characters SortableMonth takes
    // with left(2).
    const QString entry = QStringLiteral("%1-").arg(month, 2, 10, QLatin1Char('0')) + year;
    cboPeriod_From.AddItem(entry);
    cboPeriod_To.AddItem(entry);
  }
  cboPeriod_From.SetText("12-" + year);
  cboPeriod_To.SetText("12-" + year);
}

void frmEA_Period::cboPeriod_From_LostFocus() {
  // On a failed check the From box falls back to List(0), the first month; this relies on the list
  // being filled, as Form_Load does.
  if (!SystemFunction::ValidateComboInList(cboPeriod_From, false, QString()))
    cboPeriod_From.SetText(cboPeriod_From.List(0));
}

void frmEA_Period::cboPeriod_To_LostFocus() {
  // To falls back to the last item instead, December after Form_Load, so a rejected entry widens
  // the span rather than narrowing it.
  if (!SystemFunction::ValidateComboInList(cboPeriod_To, false, QString()))
    cboPeriod_To.SetText(cboPeriod_To.List(cboPeriod_To.ListCount() - 1));
}

void frmEA_Period::cmdOK_Click() {
  forms::Ui& ui = forms::Ui::Current();
  if (SystemFunction::TrimBlanks(cboPeriod_From.Text()).isEmpty()) {
    ui.MsgBox("Period From is required.", forms::vbInformation, kCaption);
    cboPeriod_From.SetFocus();
    return;
  }
  if (SystemFunction::TrimBlanks(cboPeriod_To.Text()).isEmpty()) {
    ui.MsgBox("Period To is required.", forms::vbInformation, kCaption);
    cboPeriod_To.SetFocus();
    return;
  }
  // A span that ends before it begins holds no payslip, and Generate would
  // take every listed employee's statement away.
  if (SortableMonth(cboPeriod_From.Text()) > SortableMonth(cboPeriod_To.Text())) {
    ui.MsgBox("Period From must not be later than Period To.", forms::vbInformation, kCaption);
    cboPeriod_From.SetFocus();
    return;
  }
  // The globals are written only after every check has passed, so a refused OK leaves them as they
  // were.
  SystemFunction::EAPeriodFrom = cboPeriod_From.Text();
  SystemFunction::EAPeriodTo = cboPeriod_To.Text();
  // chosen_ is set before Unload so that Form_Unload, reading it on close, keeps the values just
  // stored.
  chosen_ = true;
  Unload();
}

void frmEA_Period::cmdCancel_Click() { Unload(); }

// However the chooser closes without OK, it hands back no period.
void frmEA_Period::Form_Unload(bool&) {
  // Cancel and every other way of closing arrive here with chosen_ still false.
  if (chosen_) return;
  SystemFunction::EAPeriodFrom.clear();
  SystemFunction::EAPeriodTo.clear();
}
