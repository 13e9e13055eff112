/*
 * Wraps a QTimer parented to the form. Each setter stores its value and calls Apply, which keeps
 * the timer running only while it is enabled with a positive interval, raising Tick on every
 * timeout.
 */
#include "platform/forms/Timer.h"

#include <QTimer>

#include "platform/forms/Form.h"

namespace forms {

Timer::Timer(Form* form, const QString& name, int index) : name_(name), index_(index), timer_(new QTimer(form)) {
  timer_->setObjectName(name);
  QObject::connect(timer_, &QTimer::timeout, timer_, [this] { Tick(); });
}

Timer::~Timer() { delete timer_; }

void Timer::SetInterval(int milliseconds) {
  interval_ = milliseconds;
  Apply();
}

void Timer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Apply();
}

// Enabling or changing the interval starts the count again.
void Timer::Apply() {
  if (enabled_ && interval_ > 0)
    timer_->start(interval_);
  else
    timer_->stop();
}

}  // namespace forms
