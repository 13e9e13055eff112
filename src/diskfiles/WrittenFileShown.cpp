/*
 * Opens the written file first, then shows one message with its full path and, when opening
 * failed, the reason OpenFile returned.
 */
#include "diskfiles/WrittenFileShown.h"

#include "diskfiles/WrittenFile.h"
#include "platform/forms/Ui.h"

namespace diskfiles {

void ShowWrittenFile(const QString& message, const QString& path, int style, const QString& title) {
  forms::Ui& ui = forms::Ui::Current();
  const QString failure = ui.OpenFile(path);
  const QString unshown = failure.isEmpty() ? QString() : "\n\nIt could not be opened: " + failure + ".";
  ui.MsgBox(WrittenTo(message, path) + unshown, style, title);
}

}  // namespace diskfiles
