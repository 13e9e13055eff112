#pragma once

#include "platform/forms/Field.h"

// What the screens' plain text and list boxes run from their KeyPress,
// GotFocus and LostFocus handlers, with the field's input format code (see
// InputFormat). They keep no state: a field's back colour says whether it is
// being edited.
namespace SystemFunction {

// The back colour of a field being edited, RGB(162, 205, 90), and of one left.
inline constexpr long kEditingBackColor = 162 + 205 * 0x100 + 90 * 0x10000;
inline constexpr long kLeftBackColor = 0xFFFFFF;

// KeyPress: upper-cases the key, then keeps, changes or refuses it by the
// format code; the result is written back into KeyAscii (0 = refused). The
// apostrophe flag lets the apostrophe into free text.
void FilterKeyAscii(forms::Field& control, int& KeyAscii, int formatCode, bool apostropheAllowed);

// GotFocus: selects the whole text and gives the field the editing colour.
// A control that fails a step keeps what the steps before it did.
void HighlightField(forms::Field& control);

// LostFocus: restores the colour, then normalises and checks the text by the
// format code. False when a date, month, period or time was refused.
bool FormatFieldOnExit(forms::Field& control, int formatCode);

}  // namespace SystemFunction
