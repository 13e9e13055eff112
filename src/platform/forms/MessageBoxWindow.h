#pragma once

#include <QMessageBox>

namespace forms {

// The window of a message box: centred on the screen, and wide enough for
// its whole title, since a window manager's title bar holds, besides the
// title in a bold font, an icon and the window's buttons.
class MessageBoxWindow : public QMessageBox {
 public:
  MessageBoxWindow(Icon icon, const QString& title, const QString& text);

  // The width the title bar needs, in pixels.
  static int TitleBarWidth(const QString& title);

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace forms
