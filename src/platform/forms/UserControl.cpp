/*
 * Builds a user control with button-face colours and attaches a plain QWidget before any derived
 * members exist.
 */
#include "platform/forms/UserControl.h"

#include "platform/forms/Colors.h"

namespace forms {

UserControl::UserControl(Container container, const QString& name, int index)
    : Control(container, name, index, vbButtonFace, vbButtonText) {
  Attach(new QWidget);
}

}  // namespace forms
