#pragma once

#include <QDate>

#include "platform/forms/Control.h"

class QCalendarWidget;
class QTableView;

namespace forms {

// A month calendar. Value is the chosen day; a click on a day chooses it and
// raises DateClick and Click, a double click raises DateDblClick and
// DblClick. Setting Value raises neither.
class MonthView : public Control {
 public:
  MonthView(Container container, const QString& name, int index = -1);

  QDate Value() const;
  void SetValue(const QDate& value);

  Event<const QDate&> DateClick;
  Event<const QDate&> DateDblClick;

  QCalendarWidget* Calendar() const { return calendar_; }

 protected:
  bool ClicksByMouse() const override { return false; }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QCalendarWidget* calendar_;
  QTableView* days_;
};

}  // namespace forms
