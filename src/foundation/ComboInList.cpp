#include "foundation/ComboInList.h"

#include "foundation/TrimBlanks.h"
#include "platform/forms/Control.h"
#include "platform/forms/Ui.h"

namespace SystemFunction {

bool ValidateComboInList(forms::Field& list, bool quiet, const QString& flag) {
  const QString text = list.Text();
  const QString wanted = TrimBlanks(text);
  bool found = false;
  for (int i = 0; i < list.ListCount(); ++i)
    if (TrimBlanks(list.List(i)) == wanted) found = true;
  if (!found && !text.isEmpty() && !quiet && flag != QLatin1String("NO")) {
    list.SetText(QString());
    // On the way to the screen's Exit the clerk is not stopped to be told.
    if (!forms::LeavingToClose())
      forms::Ui::Current().MsgBox(QStringLiteral("Record not found."), forms::vbInformation,
                                  QStringLiteral("Invalid Record"));
  }
  return found;
}

}  // namespace SystemFunction
