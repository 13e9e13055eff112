#pragma once

#include <QString>

namespace forms {
class TextBox;
}

// The payment-date box of the bank dialogs: a whole value, selected when
// clicked into (and highlighted on entry where the dialog asks), typed as a
// date, checked on leaving, and filled by the day picker under the dialog's
// tag.
namespace payments {

// What an invalid date typed in the box becomes on leaving it.
enum class InvalidDate { Today, Empty };

void ConnectPaymentDateBox(forms::TextBox& box, bool highlight, InvalidDate onInvalid);
// Shows the day picker, under the box, for the box named by the tag.
void PickPaymentDate(const QString& calendarTag, const forms::TextBox& box);

}  // namespace payments
