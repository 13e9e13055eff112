#pragma once

// Everything a screen is written against: forms, their controls, control
// arrays, menus and dialogs, and the Ui service. A screen declares its
// controls as members, in container order (a frame before what it holds),
// sets their design properties and handlers in its constructor and
// overrides the Form_ handlers it has:
//
//   class frmCalendar : public forms::Form {
//    public:
//     frmCalendar() : Form("frmCalendar") {
//       SetCaption("Calendar");
//       SetBorderStyle(forms::vbFixedToolWindow);
//       Calendar.DateDblClick = [this](const QDate&) { Calendar_DblClick(); };
//     }
//     forms::Frame FrameCalendar{this, "FrameCalendar"};
//     forms::MonthView Calendar{FrameCalendar, "Calendar"};
//
//    protected:
//     void Form_Load() override;
//
//    private:
//     void Calendar_DblClick();
//   };
//
// Other screens reach it as forms::Forms::get<frmCalendar>().
#include "platform/forms/CheckBox.h"
#include "platform/forms/Colors.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/ControlError.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Frame.h"
#include "platform/forms/KeyCodes.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Menu.h"
#include "platform/forms/MonthView.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"
#include "platform/forms/Twips.h"
#include "platform/forms/Ui.h"
#include "platform/forms/UserControl.h"
