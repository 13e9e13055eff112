/*
 * A progress bar that keeps Min, Max and Value as doubles and copies them, rounded to whole
 * numbers, onto a QProgressBar after every change. Each setter throws before changing anything if
 * the new value would break min < max or put Value outside the range.
 */
#include "platform/forms/ProgressBar.h"

#include <QProgressBar>
#include <algorithm>
#include <cmath>

#include "platform/forms/Colors.h"
#include "platform/forms/ControlError.h"

namespace forms {

ProgressBar::ProgressBar(Container container, const QString& name, int index)
    : Control(container, name, index, vbButtonFace, vbHighlight), bar_(new QProgressBar) {
  bar_->setTextVisible(false);
  Apply();
  Attach(bar_);
}

void ProgressBar::SetMin(double min) {
  if (min >= max_) throw ControlError(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
  min_ = min;
  // Raising Min pulls Value up with it: with range 0 to 100 and value 10, SetMin(20) leaves the
  // value at 20.
  value_ = std::max(value_, min_);
  Apply();
}

void ProgressBar::SetMax(double max) {
  if (max <= min_) throw ControlError(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
  max_ = max;
  value_ = std::min(value_, max_);
  Apply();
}

void ProgressBar::SetValue(double value) {
  if (value < min_ || value > max_) throw ControlError(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
  value_ = value;
  Apply();
}

void ProgressBar::Apply() {
  bar_->setRange(static_cast<int>(std::lround(min_)), static_cast<int>(std::lround(max_)));
  bar_->setValue(static_cast<int>(std::lround(value_)));
}

}  // namespace forms
