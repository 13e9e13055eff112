#include "platform/forms/InputBeforeShown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace forms {
namespace {

bool IsInput(const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      return true;
    default:
      return false;
  }
}

}  // namespace

InputBeforeShown::InputBeforeShown(QWidget& window) : window_(window) {
  QCoreApplication::instance()->installEventFilter(this);
}

InputBeforeShown::~InputBeforeShown() { QCoreApplication::instance()->removeEventFilter(this); }

bool InputBeforeShown::eventFilter(QObject* watched, QEvent* event) {
  if (!dropping_) return false;
  if (IsInput(*event)) return true;
  if (!shown_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
    const auto* painted = static_cast<const QWidget*>(watched);
    if (painted == &window_ || window_.isAncestorOf(painted)) {
      shown_ = true;
      QMetaObject::invokeMethod(
          this, [this] { TakeInputFromNowOn(); }, Qt::QueuedConnection);
    }
  }
  return false;
}

// A round trip to the window system brings in every event it holds from
// before the window was painted; they are dropped with the rest.
void InputBeforeShown::TakeInputFromNowOn() {
  QGuiApplication::sync();
  dropping_ = false;
}

}  // namespace forms
