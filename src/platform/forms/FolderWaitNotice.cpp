#include "platform/forms/FolderWaitNotice.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>

#include "platform/winenv/FolderLock.h"

namespace forms {
namespace {

void Repaint() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

QPointer<QLabel>& Notice() {
  static QPointer<QLabel> notice;
  return notice;
}

// A frameless note that takes no focus, centred over the active window (the
// screen when none is).
void ShowNotice(const QString& folder) {
  auto* notice = new QLabel(QStringLiteral("Waiting for the folder \"%1\": another program is putting a file in "
                                           "place there.")
                                .arg(folder));
  notice->setWindowFlags(Qt::ToolTip);
  notice->setAttribute(Qt::WA_ShowWithoutActivating);
  notice->setAttribute(Qt::WA_DeleteOnClose);
  notice->setMargin(12);
  notice->setFrameStyle(QFrame::Box | QFrame::Plain);
  notice->adjustSize();
  const QWidget* over = QApplication::activeWindow();
  const QRect area = over != nullptr ? over->frameGeometry() : QApplication::primaryScreen()->availableGeometry();
  notice->move(area.center() - notice->rect().center());
  notice->show();
  Notice() = notice;
}

void Shown(winenv::FolderWaitStep step, const QString& folder) {
  switch (step) {
    case winenv::FolderWaitStep::Begun:
      QApplication::setOverrideCursor(Qt::WaitCursor);
      ShowNotice(folder);
      break;
    case winenv::FolderWaitStep::Going: break;
    case winenv::FolderWaitStep::Ended:
      if (!Notice().isNull()) Notice()->close();
      QApplication::restoreOverrideCursor();
      break;
  }
  Repaint();
}

}  // namespace

void ShowFolderWaitsInTheWindows() { winenv::ShowFolderWaits(Shown); }

}  // namespace forms
