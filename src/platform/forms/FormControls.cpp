// A form's list of controls and its tab order.
#include <QApplication>
#include <algorithm>

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"

namespace forms {

// A new control takes the last place in the tab order.
void Form::Register(Control* control) {
  controls_.push_back(control);
  tabOrder_.push_back(control);
}

void Form::Unregister(Control* control) {
  std::erase(controls_, control);
  std::erase(tabOrder_, control);
  if (activeControl_ == control) activeControl_ = nullptr;
}

int Form::TabIndexOf(const Control* control) const {
  const auto found = std::find(tabOrder_.begin(), tabOrder_.end(), control);
  return static_cast<int>(found - tabOrder_.begin());
}

void Form::MoveInTabOrder(Control* control, int index) {
  std::erase(tabOrder_, control);
  const auto place = static_cast<std::ptrdiff_t>(std::clamp<size_t>(std::max(index, 0), 0, tabOrder_.size()));
  tabOrder_.insert(tabOrder_.begin() + place, control);
}

// Tab and Shift+Tab go through the controls in their tab order, to the next
// one that is shown, enabled and a tab stop.
bool Form::focusNextPrevChild(bool next) {
  if (tabOrder_.empty()) return QWidget::focusNextPrevChild(next);
  const auto count = static_cast<std::ptrdiff_t>(tabOrder_.size());
  const auto current = std::find(tabOrder_.begin(), tabOrder_.end(), ControlOf(QApplication::focusWidget()));
  std::ptrdiff_t at = current == tabOrder_.end() ? (next ? -1 : count) : current - tabOrder_.begin();
  for (std::ptrdiff_t step = 0; step < count; ++step) {
    at = (at + (next ? 1 : -1) + count) % count;
    QWidget* widget = tabOrder_[at]->Widget();
    QWidget* part = widget->focusProxy() ? widget->focusProxy() : widget;
    if (part->isVisibleTo(this) && part->isEnabled() && (part->focusPolicy() & Qt::TabFocus)) {
      widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return false;
}

}  // namespace forms
