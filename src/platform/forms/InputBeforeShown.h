#pragma once

#include <QObject>

class QWidget;

namespace forms {

// While it lives, the keys and clicks the clerk made before the window was
// on the screen reach nothing: a message raised by a paste, or by leaving a
// box, must not be answered by the Enter or Escape the clerk typed right
// after, which the toolkit delivers to the window as soon as it is active,
// before the clerk has seen it. The window counts as shown once it has
// painted itself; what the window system then still holds of earlier input
// is fetched and dropped, and from there on the window takes every key.
class InputBeforeShown : public QObject {
 public:
  explicit InputBeforeShown(QWidget& window);
  ~InputBeforeShown() override;
  InputBeforeShown(const InputBeforeShown&) = delete;
  InputBeforeShown& operator=(const InputBeforeShown&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TakeInputFromNowOn();

  QWidget& window_;
  bool dropping_ = true;
  bool shown_ = false;
};

}  // namespace forms
