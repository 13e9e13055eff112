/*
 * Works out the start or end date of a pay month's attendance period from the two day settings.
 * GetAttendancePeriodDate reads them from the company database; GetLinkedAttendancePeriodDate
 * reads them from the attendance database after opening that connection, and falls back to the
 * company version on an error.
 */
#include "foundation/AttendancePeriod.h"

#include <exception>

#include "foundation/DBConnection.h"
#include "foundation/DateText.h"
#include "foundation/Lookup.h"
#include "foundation/SystemGlobals.h"

namespace SystemFunction {
namespace {

const QString kFrom = QStringLiteral("FROM");
const QString kEndOfMonth = QStringLiteral("End of Month");
const QString kSameDay = QStringLiteral("Same Day");
const QString kAttendanceTag = QStringLiteral("QORSV");

QString TwoDigits(int number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); }

QDate FirstOfMonth(const QDate& date) { return QDate(date.year(), date.month(), 1); }

}  // namespace

QString GetAttendancePeriodDate(const QString& fromOrTo, const QString& monthYear) {
  const QString from = LookupValue("Att_Period_From", "tblSystem_Parameter", "");
  const QString to = LookupValue("Att_Period_To", "tblSystem_Parameter", "");
  // The start is built from the texts alone, without date parsing: from "21" and "03-2024" give
  // "21-03-2024".
  if (fromOrTo == kFrom) return from + "-" + monthYear;
  const QDate start = DateText::ReadDayMonthYear(from + "-" + monthYear);
  if (to == kEndOfMonth) return DateText::LastDayOfMonth(start).toString(DateText::kDayMonthYear);
  if (to == kSameDay) return start.toString(DateText::kDayMonthYear);
  // A period that starts on or after its end day ends in the following month.
  const QDate endMonth = from < to ? FirstOfMonth(start) : FirstOfMonth(start).addMonths(1);
  const QString lastDay = TwoDigits(endMonth.daysInMonth());
  const QString yearMonth = endMonth.toString(QStringLiteral("yyyyMM"));
  const QString monthAndYear = endMonth.toString(QStringLiteral("MM-yyyy"));
  // An end day beyond the month's last day is cut down to it: to "31" in June 2024 gives
  // "20240631" > "20240630", so "30-06-2024".
  if (yearMonth + to > yearMonth + lastDay) return lastDay + "-" + monthAndYear;
  return to + "-" + monthAndYear;
}

QString GetLinkedAttendancePeriodDate(const QString& fromOrTo, const QString& monthYear) {
  if (AttendanceLinkEnabled != QLatin1String("YES")) return {};
  try {
    // An empty path means there is no attendance database, so there is no linked date.
    if (LookupValue("QORSV_Path", "SA_Company_Profile", "").isEmpty()) return {};
    DBConnection::OpenAttendanceConnection();
    const QString from = LookupValue("Att_Period_From", "tblSystem_Parameter_A", "", false, "", kAttendanceTag);
    const QString to = LookupValue("Att_Period_To", "tblSystem_Parameter_A", "", false, "", kAttendanceTag);
    const QString start = from + "-" + monthYear;
    if (fromOrTo == kFrom) return start;
    const QDate startDate = DateText::ReadDayMonthYear(start);
    if (to == kEndOfMonth) return DateText::LastDayOfMonth(startDate).toString(DateText::kDayMonthYear);
    if (to == kSameDay) return startDate.toString(DateText::kDayMonthYear);
    // Unlike the company version, a numeric end day here is always put in the month after the
    // start and is not cut down to that month's last day.
    return to + "-" + FirstOfMonth(startDate).addMonths(1).toString(QStringLiteral("MM-yyyy"));
  } catch (const std::exception&) {
    // Any std::exception raised in the block above, such as from a lookup, falls back to the
    // company database's settings.
    return GetAttendancePeriodDate(fromOrTo, monthYear);
  }
}

}  // namespace SystemFunction
