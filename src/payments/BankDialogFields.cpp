#include "payments/BankDialogFields.h"

#include "controls/frmCalendar.h"
#include "foundation/Clocks.h"
#include "foundation/FieldProcedures.h"
#include "foundation/FieldValueChanged.h"
#include "foundation/SystemGlobals.h"
#include "platform/forms/TextBox.h"

namespace payments {
namespace {

constexpr int kDateFormat = 301;

}  // namespace

void ConnectPaymentDateBox(forms::TextBox& box, bool highlight, InvalidDate onInvalid) {
  box.SetMaxLength(10);
  box.SetWholeValue(true);
  box.GotFocus = [&box, highlight] {
    if (highlight) SystemFunction::HighlightField(box);
    SystemFunction::FieldValueChanged(box, box.Text(), "GotFocus");
  };
  box.KeyPress = [&box](int& KeyAscii) { SystemFunction::FilterKeyAscii(box, KeyAscii, kDateFormat, false); };
  box.LostFocus = [&box, onInvalid] {
    if (!SystemFunction::FormatFieldOnExit(box, kDateFormat)) {
      SystemFunction::GetLocalDateTime();
      box.SetText(onInvalid == InvalidDate::Today ? SystemFunction::TodayDate : QString());
    }
    SystemFunction::FieldValueChanged(box, box.Text(), "LostFocus");
  };
}

void PickPaymentDate(const QString& calendarTag, const forms::TextBox& box) {
  frmCalendar::OpenFor(calendarTag, box);
}

}  // namespace payments
