/*
 * Sets the picker's Tag and places it under the field before showing it modally, so both are in
 * place when it opens.
 */
#include "controls/PickerOpening.h"

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"

namespace pickers {

void OpenUnder(forms::Form& picker, const QString& tag, const forms::Control& field) {
  picker.SetTag(tag);
  picker.PlaceUnder(field);
  picker.ShowModal();
}

}  // namespace pickers
