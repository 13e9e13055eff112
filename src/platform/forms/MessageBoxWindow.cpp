#include "platform/forms/MessageBoxWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QScreen>
#include <QSpacerItem>

namespace forms {

MessageBoxWindow::MessageBoxWindow(Icon icon, const QString& title, const QString& text)
    : QMessageBox(icon, title, text) {
  // The box takes its width from its layout's minimum: a row as wide as the
  // title bar needs holds it open.
  if (auto* grid = qobject_cast<QGridLayout*>(layout()))
    grid->addItem(new QSpacerItem(TitleBarWidth(title), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

int MessageBoxWindow::TitleBarWidth(const QString& title) {
  constexpr int kTitleBarRest = 120;  // pixels: icon, buttons and margins
  QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
  titleFont.setBold(true);
  return QFontMetrics(titleFont).horizontalAdvance(title) + kTitleBarRest;
}

void MessageBoxWindow::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);
  if (const QScreen* screen = this->screen()) {
    const QRect area = screen->availableGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
}

}  // namespace forms
