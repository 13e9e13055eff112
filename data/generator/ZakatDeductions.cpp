/*
 * Deducts an employee's monthly zakat from the first day of the third month after joining onward.
 */
#include "ZakatDeductions.h"

namespace demo::zakat {

QDate Commences(const Employee& e) {
  const QDate asked = e.commenced.addMonths(3);
  return QDate(asked.year(), asked.month(), 1);
}

Sen OfMonth(const Employee& e, const QDate& monthEnd) {
  return monthEnd < Commences(e) ? 0 : e.monthlyZakat;
}

}  // namespace demo::zakat
