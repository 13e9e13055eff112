#include "diskfiles/WrittenFileShown.h"

#include "diskfiles/WrittenFile.h"
#include "platform/forms/Ui.h"

namespace diskfiles {

void ShowWrittenFile(const QString& message, const QString& path, int style, const QString& title) {
  forms::Ui& ui = forms::Ui::Current();
  const bool shown = ui.OpenFile(path);
  const QString unshown = QStringLiteral("\n\nIt could not be opened: no program on this machine opens it.");
  ui.MsgBox(WrittenTo(message, path) + (shown ? QString() : unshown), style, title);
}

}  // namespace diskfiles
