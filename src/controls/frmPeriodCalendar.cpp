/*
 * Builds the period picker: a year list from 1900 to 2300 and twelve month buttons placed from one
 * table. Form_Load selects the clock's year. A month click passes the button's Tag and the chosen
 * year to GetDAte. GetDAte writes "month-year" through the static Destinations to the field that
 * the form's own Tag names, then unloads the form. OpenFor shows the form from forms::Forms under
 * a given field.
 */
#include "controls/frmPeriodCalendar.h"

#include <algorithm>

#include "controls/PickerOpening.h"
#include "foundation/Clocks.h"
#include "foundation/SystemGlobals.h"
#include "platform/forms/Alignment.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MousePointer.h"

namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2300;

// The month buttons, in three rows of four; the Tag is the month as the
// period text writes it.
struct MonthButton {
  // A pointer to member, so that the one table reaches the buttons of whichever form object the
  // constructor is building.
  forms::CommandButton frmPeriodCalendar::*button;
  const char* caption;
  const char* tag;
};

const MonthButton kMonthButtons[] = {
    {&frmPeriodCalendar::cmdJanuary, "January", "01"},
    {&frmPeriodCalendar::cmdFebruary, "February", "02"},
    {&frmPeriodCalendar::cmdMarch, "March", "03"},
    {&frmPeriodCalendar::cmdApril, "April", "04"},
    {&frmPeriodCalendar::cmdMay, "May", "05"},
    {&frmPeriodCalendar::cmdJune, "June", "06"},
    {&frmPeriodCalendar::cmdJuly, "July", "07"},
    {&frmPeriodCalendar::cmdAugust, "August", "08"},
    {&frmPeriodCalendar::cmdSeptember, "September", "09"},
    {&frmPeriodCalendar::cmdOctober, "October", "10"},
    {&frmPeriodCalendar::cmdNovember, "November", "11"},
    {&frmPeriodCalendar::cmdDecember, "December", "12"},
};

constexpr int kButtonsPerRow = 4;
constexpr double kButtonLeft = 120;
constexpr double kButtonTop = 720;
constexpr double kButtonWidth = 1095;
constexpr double kButtonHeight = 375;
constexpr double kButtonPitchX = 1125;
constexpr double kButtonPitchY = 435;

}  // namespace

frmPeriodCalendar::frmPeriodCalendar() : Form("frmPeriodCalendar") {
  SetCaption("Period");
  SetBorderStyle(forms::vbFixedToolWindow);
  SetShowInTaskbar(false);
  SetStartUpPosition(forms::vbStartUpScreen);
  SetWidth(4890);
  SetHeight(2580);

  Frame.Move(60, 0, 4680, 2160);
  lblYear.Move(120, 300, 1095, 255);
  lblYear.SetCaption("Year");
  lblYear.SetAlignment(forms::vbRightJustify);
  cboYear.Move(1320, 240, 1095, 315);
  cboYear.SetStyle(forms::vbComboDropdownList);
  // Items are added in year order, so a year's list index is the year minus kFirstYear; Form_Load
  // relies on this.
  for (int year = kFirstYear; year <= kLastYear; ++year) cboYear.AddItem(QString::number(year));

  for (int i = 0; i < std::ssize(kMonthButtons); ++i) {
    forms::CommandButton& button = this->*kMonthButtons[i].button;
    // Index i gives column i % 4 and row i / 4: June, i = 5, sits at left 120 + 1125 = 1245 and
    // top 720 + 435 = 1155.
    button.Move(kButtonLeft + (i % kButtonsPerRow) * kButtonPitchX, kButtonTop + (i / kButtonsPerRow) * kButtonPitchY,
                kButtonWidth, kButtonHeight);
    button.SetCaption(kMonthButtons[i].caption);
    button.SetTag(kMonthButtons[i].tag);
    // The button is a member of this form, so the captured reference lives exactly as long as the
    // handler's owner.
    button.Click = [this, &button] { MonthButton_Click(button); };
  }

  for (forms::Control* control : Controls()) {
    control->SetFontName("Times New Roman");
    control->SetFontSize(8.25);
  }
  lblYear.SetFontBold(true);
}

pickers::PickerDestinations& frmPeriodCalendar::Destinations() {
  // A function-local static, built on first call and shared by every caller.
  static pickers::PickerDestinations destinations;
  return destinations;
}

void frmPeriodCalendar::OpenFor(const QString& tag, const forms::Control& field) {
  pickers::OpenUnder(forms::Forms::get<frmPeriodCalendar>(), tag, field);
}

// Opens on the current year. The list ends at 1900 and 2300; a clock
// outside them opens on the nearer end, so that a pick still writes a year.
void frmPeriodCalendar::Form_Load() {
  SystemFunction::GetLocalDateTime();
  // The year is read as the last four characters of TodayDate. A year of 2350 clamps to 2300,
  // giving list index 400.
  const int currentYear = SystemFunction::TodayDate.right(4).toInt();
  cboYear.SetListIndex(std::clamp(currentYear, kFirstYear, kLastYear) - kFirstYear);
}

void frmPeriodCalendar::MonthButton_Click(const forms::CommandButton& button) {
  QString month = button.Tag();
  QString year = cboYear.Text();
  GetDAte(month, year);
}

void frmPeriodCalendar::GetDAte(QString& GetMonth, QString& GetYear) {
  {
    // The inner scope ends the hourglass before Unload runs.
    forms::Hourglass busy(*this);
    // A Tag of "03" and a year text of "2024" write "03-2024".
    Destinations().Write(Tag(), GetMonth + "-" + GetYear);
  }
  Unload();
}
