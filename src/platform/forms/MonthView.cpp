/*
 * Adapts a QCalendarWidget to a Control. The calendar's clicked signal raises DateClick and then
 * Click, and eventFilter raises the double-click pair when the viewport of its day grid is
 * double-clicked.
 */
#include "platform/forms/MonthView.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QTableView>

#include "platform/forms/Colors.h"

namespace forms {

MonthView::MonthView(Container container, const QString& name, int index)
    : Control(container, name, index, vbWindowBackground, vbWindowText), calendar_(new QCalendarWidget) {
  calendar_->setGridVisible(true);
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  // This is the calendar's day grid; mouse events arrive on its viewport, so both are watched.
  days_ = calendar_->findChild<QTableView*>();
  connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate day) {
    DateClick(day);
    Click();
  });
  Watch(days_);
  Watch(days_->viewport());
  Attach(calendar_);
}

QDate MonthView::Value() const { return calendar_->selectedDate(); }
void MonthView::SetValue(const QDate& value) { calendar_->setSelectedDate(value); }

// A double click comes after the click that chose the day.
bool MonthView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick && watched == days_->viewport()) {
    const QDate day = Value();
    DateDblClick(day);
    DblClick();
  }
  // The event is passed on, not swallowed, so the calendar still handles it.
  return Control::eventFilter(watched, event);
}

}  // namespace forms
