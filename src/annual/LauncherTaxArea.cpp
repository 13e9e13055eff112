/*
 * Walks the loaded forms for one named frmReport and returns the text of its ComboBoxField at
 * index 1, or "" when there is none.
 */
#include "annual/LauncherTaxArea.h"

#include "controls/ComboBox.h"
#include "platform/forms/Forms.h"

namespace EaStatement {

QString LauncherTaxArea() {
  for (forms::Form* form : forms::Forms::All()) {
    if (form->Name() != QLatin1String("frmReport")) continue;
    if (auto* field = dynamic_cast<Report::ComboBox*>(form->FindControl("ComboBoxField", 1))) return field->Text();
  }
  return {};
}

}  // namespace EaStatement
