#pragma once

#include <QString>

#include "platform/forms/Event.h"

class QTimer;

namespace forms {

class Form;

// A timer of a form: while it is enabled with an interval above 0, Tick is
// raised every Interval milliseconds.
class Timer {
 public:
  Timer(Form* form, const QString& name, int index = -1);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  QString Name() const { return name_; }
  int Index() const { return index_; }
  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  QString Tag() const { return tag_; }
  void SetTag(const QString& tag) { tag_ = tag; }

  Event<> Tick;

 private:
  void Apply();

  QString name_;
  int index_;
  QTimer* timer_;
  int interval_ = 0;
  bool enabled_ = true;
  QString tag_;
};

}  // namespace forms
