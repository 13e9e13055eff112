#pragma once

#include <QString>
#include <optional>

#include "exports/ExportRequest.h"

// The conditions of an export run on its source rows and on the work table:
// the same tests in the same order, written once with the view's column names
// (under the view's alias "s") and once with the work table's. Every typed text goes in as a quoted
// literal.
namespace ExportConditions {

enum class Names { kSourceView, kWorkTable };

// A pay-date box's "dd-MM-yyyy" as "yyyy-MM-dd"; nothing when it is no date.
std::optional<QString> IsoDate(const QString& dayMonthYear);

// The stored payslip dates the request's pay dates select, as a range that
// the index on the pay date serves: the first day itself up to the day after
// the last. Nothing when either is no date.
struct StoredRange {
  QString from;   // "yyyy-MM-dd", included
  QString until;  // "yyyy-MM-dd", excluded
};
std::optional<StoredRange> StoredPayDates(const ExportRequest& request);

// The conditions, each beginning " AND ": the pay dates (both ends
// included; the request's dates must be dates), the ticked business units,
// the employee range or else the ticked employees, the project range when
// both ends are given, and the pay mode when one is given.
QString Condition(const ExportRequest& request, Names names);

}  // namespace ExportConditions
