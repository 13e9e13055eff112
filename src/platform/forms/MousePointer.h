#pragma once

#include <QCursor>
#include <QPointer>

namespace forms {

class Form;

// The mouse pointers a form or control can show.
enum MousePointerConstant : int {
  vbDefault = 0,
  vbArrow = 1,
  vbCrosshair = 2,
  vbIbeam = 3,
  vbSizeNESW = 6,
  vbSizeNS = 7,
  vbSizeNWSE = 8,
  vbSizeWE = 9,
  vbUpArrow = 10,
  vbHourglass = 11,
  vbNoDrop = 12,
  vbArrowHourglass = 13,
  vbArrowQuestion = 14,
  vbSizeAll = 15,
};

QCursor CursorOf(int pointer);

// The hourglass for as long as the guard lives, however the block is left:
// over the whole application, or over one form (its MousePointer), which
// gets back the pointer it had before.
class Hourglass {
 public:
  Hourglass();
  explicit Hourglass(Form& form);
  ~Hourglass();
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;

 private:
  bool wholeApplication_;
  QPointer<Form> form_;
  int previous_ = vbDefault;
};

}  // namespace forms
