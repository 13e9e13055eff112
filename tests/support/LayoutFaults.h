#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"

// What a clerk sees wrong among a screen's shown controls of the names
// given: one that its container or the window cuts off, and two of one
// container that overlap or touch (no pixel between them).
inline QStringList LayoutFaults(const forms::Form& form, const QStringList& names) {
  std::vector<const forms::Control*> shown;
  for (const forms::Control* control : form.Controls())
    if (names.contains(control->Name()) && control->Widget()->isVisibleTo(&form)) shown.push_back(control);
  QStringList faults;
  for (const forms::Control* control : shown) {
    const QWidget* widget = control->Widget();
    const QRect onForm(widget->mapTo(&form, QPoint(0, 0)), widget->size());
    if (!widget->parentWidget()->rect().contains(widget->geometry()) || !form.rect().contains(onForm))
      faults << control->Name() + " is cut off";
  }
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const QWidget* first = shown[i]->Widget();
      const QWidget* second = shown[j]->Widget();
      if (first->parentWidget() == second->parentWidget() &&
          first->geometry().adjusted(-1, -1, 1, 1).intersects(second->geometry()))
        faults << shown[i]->Name() + " touches " + shown[j]->Name();
    }
  return faults;
}
