#pragma once

#include "platform/forms/Control.h"

class QProgressBar;

namespace forms {

// A progress bar over the range Min to Max; a value outside the range is an
// invalid property value.
class ProgressBar : public Control {
 public:
  ProgressBar(Container container, const QString& name, int index = -1);

  double Min() const { return min_; }
  void SetMin(double min);
  double Max() const { return max_; }
  void SetMax(double max);
  double Value() const { return value_; }
  void SetValue(double value);

 private:
  void Apply();

  QProgressBar* bar_;
  double min_ = 0;
  double max_ = 100;
  double value_ = 0;
};

}  // namespace forms
