#pragma once

#include "controls/PickerDestination.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/MonthView.h"

// The day picker. A screen that opens it adds its date fields to
// Destinations() when it is made and opens it with OpenFor, which names the
// field to fill in Tag and shows the picker modally under that field; a
// click or double click on a day, or Enter reaching the window, writes that
// day into the field as "dd-mm-yyyy" and unloads the picker. Its close box unloads it without writing.
class frmCalendar : public forms::Form {
 public:
  frmCalendar();

  // The date fields of the screens that open the picker, by their Tag.
  static pickers::PickerDestinations& Destinations();
  // Opens the picker under the field that the tag names.
  static void OpenFor(const QString& tag, const forms::Control& field);

  forms::Frame FrameCalendar{this, "FrameCalendar"};
  forms::MonthView Calendar{FrameCalendar, "Calendar"};

 protected:
  void Form_Load() override;
  void Form_KeyPress(int& KeyAscii) override;

 private:
  void Calendar_Click();
  void Calendar_DblClick();
};
