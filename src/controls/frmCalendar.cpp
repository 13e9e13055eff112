/*
 * The day picker window has a fixed size, with the calendar filling a frame inside a 60 margin,
 * and opens on today's date. A click, a double click or Enter writes the shown day to the
 * destination that its Tag names, then unloads the window. All screens share one static list of
 * destinations.
 */
#include "controls/frmCalendar.h"

#include "controls/PickerOpening.h"
#include "platform/forms/Forms.h"
#include "platform/forms/KeyCodes.h"
#include "platform/winenv/Clock.h"

namespace {

// Two-digit day and month; the year as its number, without padding.
QString DayText(const QDate& day) {
  // For example, day 5 of month 3 gives "05-03-" followed by the year as it is.
  return QStringLiteral("%1-%2-%3")
      .arg(day.day(), 2, 10, QLatin1Char('0'))
      .arg(day.month(), 2, 10, QLatin1Char('0'))
      .arg(day.year());
}

}  // namespace

frmCalendar::frmCalendar() : Form("frmCalendar") {
  SetCaption("Calendar");
  SetBorderStyle(forms::vbFixedToolWindow);
  SetShowInTaskbar(false);
  SetWidth(3960);
  SetHeight(3300);
  FrameCalendar.Move(0, 0, ScaleWidth(), ScaleHeight());
  Calendar.Move(60, 60, FrameCalendar.Width() - 120, FrameCalendar.Height() - 120);

  Calendar.Click = [this] { Calendar_Click(); };
  Calendar.DblClick = [this] { Calendar_DblClick(); };
}

pickers::PickerDestinations& frmCalendar::Destinations() {
  // A function-local static is built on first use, so screens can add destinations before the
  // picker form is ever made.
  static pickers::PickerDestinations destinations;
  return destinations;
}

void frmCalendar::OpenFor(const QString& tag, const forms::Control& field) {
  pickers::OpenUnder(forms::Forms::get<frmCalendar>(), tag, field);
}

void frmCalendar::Form_Load() { Calendar.SetValue(winenv::Clock::Now().date()); }

void frmCalendar::Form_KeyPress(int& KeyAscii) {
  // Enter takes the same path as a double click and writes the day shown.
  if (KeyAscii == forms::vbKeyReturn) Calendar_DblClick();
}

void frmCalendar::Calendar_Click() { Calendar_DblClick(); }

void frmCalendar::Calendar_DblClick() {
  // The write comes before Unload, so Tag and the calendar's value are read while the form is
  // still loaded.
  Destinations().Write(Tag(), DayText(Calendar.Value()));
  Unload();
}
