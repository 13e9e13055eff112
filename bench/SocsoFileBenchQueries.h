#pragma once

#include <QString>
#include <QStringList>

// The queries the SOCSO and EIS contribution files are measured against,
// written for the engine directly (not through the Jet layer) as one would
// write it: the month as a range of pay dates, which the index on the pay
// date serves.

// A file's rows: the listed employees with their month's ("mm-yyyy") sums over the
// payslips that carry SOCSO shares (eis false) or EIS shares (eis true).
QString SocsoFileQuery(const QString& period, const QStringList& employeeNumbers, bool eis);

// Which rows of the SOCSO return an RHB output takes.
struct RhbRows {
  bool eis = false;        // only those with EIS shares
  bool localOnly = false;  // only local workers
  // Only those whose SOCSO amount fits the four digits of the text format's
  // field: the bench ticks only those rows, as the format refuses the rest.
  bool fittingAmounts = false;
};

// The rows of an RHB output: the employees the SOCSO return lists for the
// period and the business units, each with their month's sums and SOCSO
// number.
QString RhbRowsQuery(const QString& period, const QStringList& businessUnits, const RhbRows& rows);

// The largest SOCSO amount the RHB text format's field holds.
inline constexpr double kLargestTextAmount = 99.99;
