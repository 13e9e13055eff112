#pragma once

#include <QString>

namespace forms {
class Control;
class Form;
}  // namespace forms

namespace pickers {

// Shows a picker modally for the field its tag names, just under that field
// (over it when the screen has no room below), so that it opens by the box
// it fills rather than wherever the window system puts a new window.
void OpenUnder(forms::Form& picker, const QString& tag, const forms::Control& field);

}  // namespace pickers
