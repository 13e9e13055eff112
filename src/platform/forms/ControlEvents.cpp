// How the events of a control's widget become the control's events.
#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QShortcutEvent>
#include <QTimer>
#include <utility>

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/forms/KeyCodes.h"
#include "platform/forms/Twips.h"

namespace forms {
namespace {

// Set while a refused Validate puts the focus back: the focus events of that
// move are not the user's and raise nothing.
bool restoringFocus = false;

// The control whose Validate or LostFocus handler runs. A window such as a
// message box shown from there hands the focus back when it closes, to the
// control the focus was moving to; that is not yet the move itself.
const Control* leaving = nullptr;

// Set while the control being left runs its handlers on the way to a button
// that closes the screen.
bool leavingToClose = false;

// The widget that a refusal kept the focus from (a cancelled Validate, or a
// LostFocus handler that took the focus back): a mouse press that was
// giving it the focus must not also act on it, as a button pressed down or
// a list row chosen. Keys the clerk types while the refusal's message is
// shown reach nothing: the message box holds the keyboard and the screen
// under it takes none.
QPointer<QWidget> refusedTarget;
bool swallowRelease = false;

void RefuseMoveTo(QWidget* target) {
  refusedTarget = target;
  QTimer::singleShot(0, [] { refusedTarget = nullptr; });
}

// Whether the press lands in the widget the focus was kept from or in a part
// of it (a list's rows lie in its viewport).
bool PressesRefusedTarget(const QWidget* part) {
  return refusedTarget && (refusedTarget == part || refusedTarget->isAncestorOf(part));
}

bool IsTabNavigation(const QKeyEvent& event) {
  const bool tab = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
  return tab && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// A key that reaches a parent because its child ignored it was handled
// already, at the child.
bool IsPassedOn(const QWidget* target) {
  return QApplication::focusWidget() && QApplication::focusWidget() != target;
}

constexpr const char* kGuardedProperty = "forms.guarded";

bool IsGuarded(const QWidget* part) { return part->property(kGuardedProperty).toBool(); }

// The widget that takes the control's focus.
QWidget* FocusPartOf(QWidget* widget) { return widget->focusProxy() ? widget->focusProxy() : widget; }

// The clerk pressed the button (a click or its access key); Tab only walks
// past it.
bool Pressed(const Control* target, Qt::FocusReason reason) {
  return target && target->ClosesScreen() &&
         (reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason);
}

}  // namespace

void Control::Guard(QWidget* part) {
  part->setProperty(kGuardedProperty, true);
  Watch(part);
}

bool Control::eventFilter(QObject* watched, QEvent* event) {
  auto* part = static_cast<QWidget*>(watched);
  if (IsGuarded(part)) {
    const bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
                       event->type() == QEvent::MouseButtonDblClick;
    return mouse && RouteMouse(part, static_cast<QMouseEvent&>(*event));
  }
  switch (event->type()) {
    case QEvent::Shortcut:
      return RouteAccessKey(part, static_cast<QShortcutEvent&>(*event));
    case QEvent::KeyPress:
      return RouteKeyPress(part, static_cast<QKeyEvent&>(*event));
    case QEvent::KeyRelease:
      RouteKeyRelease(part, static_cast<QKeyEvent&>(*event));
      return false;
    case QEvent::FocusIn:
      RouteFocusIn(static_cast<QFocusEvent&>(*event));
      return false;
    case QEvent::FocusOut:
      RouteFocusOut(part, static_cast<QFocusEvent&>(*event));
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      return RouteMouse(part, static_cast<QMouseEvent&>(*event));
    case QEvent::MouseMove:
      return holdingSelection_;
    default:
      return false;
  }
}

bool Control::RouteKeyPress(QWidget* target, QKeyEvent& event) {
  if (replaying_ || IsTabNavigation(event) || !form_->IsLoaded() || IsPassedOn(target)) return false;
  if (!TakesEnter() && form_->PressDefaultOrCancel(KeyCodeOf(event))) return true;
  if (TellOwed()) return true;

  int keyCode = KeyCodeOf(event);
  const int shift = ShiftOf(event.modifiers());
  if (keyCode != 0) {
    if (form_->KeyPreview()) form_->Form_KeyDown(keyCode, shift);
    if (keyCode != 0) KeyDown(keyCode, shift);
  }
  // Ctrl+A is the box's command, not a typed character: a field whose
  // KeyPress takes only digits would otherwise refuse it.
  if (event.matches(QKeySequence::SelectAll) && SelectWholeText()) return true;
  const int typed = KeyAsciiOf(event);
  if (typed == 0) return keyCode == 0 && KeyCodeOf(event) != 0;

  int keyAscii = typed;
  if (form_->KeyPreview()) form_->Form_KeyPress(keyAscii);
  if (keyAscii != 0) KeyPress(keyAscii);
  if (keyAscii == 0) return true;
  if (TypeCharacter(keyAscii)) return true;
  if (keyAscii == typed) return false;

  QKeyEvent replacement = KeyPressTyping(keyAscii, event.modifiers());
  QScopedValueRollback<bool> replaying(replaying_, true);
  QCoreApplication::sendEvent(target, &replacement);
  return true;
}

bool Control::TypeCharacter(int) { return false; }

// The button's access key presses it as a click does, the box being left
// judged first; the toolkit's own way would press it with the box still
// holding the focus and its text unread. A letter that several controls
// share only moves the focus among them, which leaves the box as ever.
bool Control::RouteAccessKey(QWidget* part, const QShortcutEvent& event) {
  auto* button = qobject_cast<QAbstractButton*>(part);
  if (!button || event.isAmbiguous() || !form_->IsLoaded()) return false;
  if (TakeFocusAsClicked(Qt::ShortcutFocusReason)) button->click();
  return true;
}

bool Control::TakeFocusAsClicked(Qt::FocusReason reason) {
  const QPointer<Control> self(this);
  const QPointer<Control> left(form_->activeControl_);
  if (left != this) FocusPartOf(widget_)->setFocus(reason);
  if (!self || !form_->IsLoaded()) return false;
  return !left || left == this || !left->HoldsWindowFocus();
}

void Control::RouteKeyRelease(QWidget* target, QKeyEvent& event) {
  if (IsTabNavigation(event) || !form_->IsLoaded() || IsPassedOn(target)) return;
  int keyCode = KeyCodeOf(event);
  if (keyCode == 0) return;
  const int shift = ShiftOf(event.modifiers());
  if (form_->KeyPreview()) form_->Form_KeyUp(keyCode, shift);
  if (keyCode != 0) KeyUp(keyCode, shift);
}

// The form remembers which control has the focus, so that the focus coming
// back after another window (a message box) raises nothing.
void Control::RouteFocusIn(const QFocusEvent& event) {
  if (restoringFocus || event.reason() == Qt::PopupFocusReason || !form_->IsLoaded()) return;
  if (leaving && event.reason() == Qt::ActiveWindowFocusReason) return;
  if (form_->activeControl_ == this) return;
  form_->activeControl_ = this;
  GotFocus();
  if (wholeValue_) SelectWholeText();
  // However the focus came (Tab, a click, the window's opening, the
  // program), the first click keeps what GotFocus selected.
  keepClickSelection_ = WholeTextSelected();
}

void Control::RouteFocusOut(QWidget* part, const QFocusEvent& event) {
  holdingSelection_ = false;
  if (event.reason() == Qt::PopupFocusReason || event.reason() == Qt::ActiveWindowFocusReason) return;
  keepClickSelection_ = false;
  if (restoringFocus || !form_->IsLoaded()) return;
  if (form_->activeControl_ != this) return;
  QWidget* next = QApplication::focusWidget();
  Control* target = next ? ControlOf(next) : nullptr;
  if (target == this) return;
  QScopedValueRollback<const Control*> inHandlers(leaving, this);
  QScopedValueRollback<bool> toClose(leavingToClose, Pressed(target, event.reason()));
  const auto stay = [part, next] {
    RefuseMoveTo(next);
    QScopedValueRollback<bool> restoring(restoringFocus, true);
    part->setFocus(Qt::OtherFocusReason);
  };
  // What the clerk is owed about the control is told before it is left, and
  // the clerk stays in it to see to it, as after a cancelled Validate.
  if (leavingToClose) owed_.clear();
  if (TellOwed()) return stay();
  if (target && &target->Parent() == form_ && target->CausesValidation()) {
    bool cancel = false;
    Validate(cancel);
    if (cancel) return stay();
  }
  if (form_->activeControl_ == this) form_->activeControl_ = nullptr;
  const QPointer<Control> self(this);
  const QPointer<QWidget> movingTo(next);
  LostFocus();
  // The handler took the focus back: what the control holds was refused and
  // the clerk stays in it, as after a cancelled Validate.
  if (self && movingTo && HoldsWindowFocus()) RefuseMoveTo(movingTo);
}

// Whether the control, or a part of it, has its window's focus; the window
// need not be active (a message box may just have closed over it).
bool Control::HoldsWindowFocus() const {
  const QWidget* focus = widget_->window()->focusWidget();
  return focus && (focus == widget_ || widget_->isAncestorOf(focus));
}

bool Control::RouteMouse(QWidget* part, QMouseEvent& event) {
  // A part the toolkit gives no focus when it is pressed (a tab of a tab
  // strip, a list's column header) takes it as a click on the control does,
  // so that the box being left is judged before the part acts.
  if (event.type() == QEvent::MouseButtonPress && !PressesRefusedTarget(part) && form_->IsLoaded() &&
      form_->activeControl_ != this && FocusPartOf(widget_)->focusPolicy() != Qt::NoFocus)
    TakeFocusAsClicked(Qt::MouseFocusReason);
  if (event.type() == QEvent::MouseButtonPress && PressesRefusedTarget(part)) {
    refusedTarget = nullptr;
    swallowRelease = true;
    return true;
  }
  // The release of a swallowed press goes with it; a message box shown while
  // it was held may have taken the release, and then the next press starts
  // afresh.
  if (event.type() == QEvent::MouseButtonPress) swallowRelease = false;
  if (event.type() == QEvent::MouseButtonRelease && swallowRelease) {
    swallowRelease = false;
    return true;
  }
  if (!form_->IsLoaded() || IsGuarded(part)) return false;
  // The first click into a field whose whole text is still selected since it
  // was entered keeps the selection, so that what is typed replaces the
  // value; once the clerk has typed or moved the caret, a click places it.
  bool keepSelection = false;
  if (event.type() == QEvent::MouseButtonPress) {
    keepSelection =
        std::exchange(keepClickSelection_, false) && event.button() == Qt::LeftButton && WholeTextSelected();
    holdingSelection_ = keepSelection;
  } else if (event.type() == QEvent::MouseButtonRelease) {
    holdingSelection_ = false;
  }
  const QPoint at = part->mapTo(widget_, event.position().toPoint());
  const int button = MouseButtonOf(event.button());
  const int shift = ShiftOf(event.modifiers());
  const double x = Twips::FromPixels(at.x());
  const double y = Twips::FromPixels(at.y());
  switch (event.type()) {
    case QEvent::MouseButtonPress:
      MouseDown(button, shift, x, y);
      break;
    case QEvent::MouseButtonRelease:
      MouseUp(button, shift, x, y);
      if (ClicksByMouse() && event.button() == Qt::LeftButton && widget_->rect().contains(at)) Click();
      break;
    default:
      if (ClicksByMouse() && event.button() == Qt::LeftButton) DblClick();
      break;
  }
  return keepSelection;
}

bool LeavingToClose() { return leavingToClose; }

}  // namespace forms
