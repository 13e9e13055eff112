/*
 * Connects a form field's key, focus-in and focus-out events to the shared input-format rules,
 * applying what those rules decide to the control.
 */
#include "foundation/FieldProcedures.h"

#include <stdexcept>

#include "foundation/InputFormat.h"

namespace SystemFunction {

void FilterKeyAscii(forms::Field& control, int& KeyAscii, int formatCode, bool apostropheAllowed) {
  const InputFormat::KeyResult result =
      InputFormat::FilterKey(formatCode, InputFormat::Flavour::Plain, KeyAscii, apostropheAllowed);
  // A zero maximum length from the rule leaves the field's own limit.
  if (result.maxLength) control.SetMaxLength(result.maxLength);
  KeyAscii = result.key;
}

void HighlightField(forms::Field& control) {
  try {
    control.SetSelStart(0);
    control.SetSelLength(static_cast<int>(control.Text().size()));
    control.SetBackColor(kEditingBackColor);
  } catch (const std::exception&) {
    // Entering a field never fails: what could not be done stays undone.
  }
}

bool FormatFieldOnExit(forms::Field& control, int formatCode) {
  control.SetBackColor(kLeftBackColor);
  const QString text = control.Text();
  const InputFormat::ExitResult result = InputFormat::LeaveField(formatCode, InputFormat::Flavour::Plain, text);
  // Only a changed text is written back to the control.
  if (result.text != text) control.SetText(result.text);
  // LeaveField has already shown any message, so this only moves the focus, and only when the rule
  // asks for it.
  if (result.returnFocus) control.SetFocus();
  return result.accepted;
}

}  // namespace SystemFunction
