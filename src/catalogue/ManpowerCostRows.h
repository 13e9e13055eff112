#pragma once

#include <QString>
#include <optional>

// The rows of the company's cost query (its fourteen columns, in its order)
// of the payslips paid within the launcher's pay dates, read through the
// index on the stored pay date rather than by turning every payslip's date
// into text. The report still selects its dates from the work table, so the
// range only needs to hold every row the typed dates select. The amounts
// are whole sen, each read by the one reading of a stored amount (one that
// is no amount fails the statement naming its employee, payslip and
// column): the gross pay the pay it is made of added, the employer's EPF
// and SOCSO, and the total cost those and the employer's EIS added, so that
// the report prints each figure and adds them to the sen however large.
namespace ManpowerCostRows {

// The stored pay dates of the typed "Pay Date From" and "Pay Date To", as the
// query's range: the first day itself up to the day after the last. Nothing
// when either text is no dd-mm-yyyy date: then the whole cost query is copied.
struct PayDateRange {
  QString from;   // "yyyy-MM-dd", included
  QString until;  // "yyyy-MM-dd", excluded
};
std::optional<PayDateRange> RangeOf(const QString& payDateFrom, const QString& payDateTo);

// The cost query's rows of the range (of every pay date without one), in
// the order the cost query gives them (payslip by payslip as stored), for
// the engine's own dialect.
QString Sql(const std::optional<PayDateRange>& range);

}  // namespace ManpowerCostRows
