/*
 * Puts the text in the current Ui's message box under the title.
 */
#include "diskfiles/ShownFailure.h"

#include "platform/forms/Ui.h"

namespace diskfiles {

void ShowFailure(const QString& title, const QString& text) {
  forms::Ui::Current().MsgBox(text, forms::vbOKOnly + forms::vbInformation, title);
}

}  // namespace diskfiles
