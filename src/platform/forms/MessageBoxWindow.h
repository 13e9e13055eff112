#pragma once

#include <QMessageBox>

class QGridLayout;

namespace forms {

// The window of a message box: centred on the screen, its text in lines
// that stay inside the box (a long path broken at its "/", a short one
// whole), wide enough for its whole title, since a window manager's title
// bar holds, besides the title in a bold font, an icon and the window's
// buttons, and never taller than the screen: a text too long for it (a
// refusal naming hundreds of lines) scrolls in a part of the box, so that
// the whole box, its buttons with it, stays on the screen.
class MessageBoxWindow : public QMessageBox {
 public:
  MessageBoxWindow(Icon icon, const QString& title, const QString& text);

  // The width the title bar needs, in pixels.
  static int TitleBarWidth(const QString& title);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LayOutText(QGridLayout& grid, const QString& text);
};

}  // namespace forms
