#include "platform/forms/FolderWaitNotice.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "platform/winenv/FolderLock.h"

namespace forms {
namespace {

void Repaint() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

QPointer<QLabel>& Notice() {
  static QPointer<QLabel> notice;
  return notice;
}

// The folder's path, which may break onto further lines after any
// separator where it is wider than the note.
QString Breakable(const QString& folder) {
  const QChar kBreak(0x200B);
  return QString(folder).replace('/', QStringLiteral("/") + kBreak).replace('\\', QStringLiteral("\\") + kBreak);
}

// A frameless note that takes no focus, centred over the active window (the
// screen when none is), as wide as its lines but no wider than that.
void ShowNotice(const QString& folder) {
  const QString text = QStringLiteral("Waiting for the folder\n\"%1\":\nanother program is putting a file in place "
                                      "there.")
                           .arg(folder);
  auto* notice = new QLabel(QString(text).replace(folder, Breakable(folder)));
  notice->setWindowFlags(Qt::ToolTip);
  notice->setAttribute(Qt::WA_ShowWithoutActivating);
  notice->setAttribute(Qt::WA_DeleteOnClose);
  notice->setMargin(12);
  notice->setFrameStyle(QFrame::Box | QFrame::Plain);
  notice->setWordWrap(true);
  const QWidget* over = QApplication::activeWindow();
  const QRect area = over != nullptr ? over->frameGeometry() : QApplication::primaryScreen()->availableGeometry();
  int widest = 0;
  for (const QString& line : text.split('\n')) widest = std::max(widest, notice->fontMetrics().horizontalAdvance(line));
  const int edges = 2 * (notice->margin() + notice->frameWidth()) + 2;
  const int width = std::min(widest + edges, area.width() * 9 / 10);
  notice->resize(width, notice->heightForWidth(width));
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
