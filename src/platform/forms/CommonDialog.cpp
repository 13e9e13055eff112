/*
 * Shows a save dialog through the Ui service, passing the current properties and storing the
 * returned name in FileName.
 */
#include "platform/forms/CommonDialog.h"

#include "platform/forms/ControlError.h"
#include "platform/forms/Ui.h"

namespace forms {

CommonDialog::CommonDialog(Form*, const QString& name) : name_(name) {}

void CommonDialog::ShowSave() {
  fileName_ = Ui::Current().SaveFileName({dialogTitle_, filter_, filterIndex_, initDir_, fileName_});
  // Only a cancel with CancelError set throws.
  if (fileName_.isEmpty() && cancelError_)
    throw ControlError(errCancelSelected, QStringLiteral("Cancel was selected."));
}

}  // namespace forms
