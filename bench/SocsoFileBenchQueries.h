#pragma once

#include <QString>
#include <QStringList>

#include "platform/db/Recordset.h"

// The queries the SOCSO and EIS contribution files are measured against,
// written for the engine directly (not through the Jet layer) as one would
// write it: the month as a range of pay dates, which the index on the pay
// date serves.

// A file's rows: the listed employees with their month's ("mm-yyyy") sums
// over the payslips that carry SOCSO shares (eis false); or (eis true) with
// the EIS shares of the payslips that carry them and their count, and the
// EIS shares of those that carry SOCSO, which the EIS file compares with
// what the SOCSO list shows, over the payslips that carry either.
QString SocsoFileQuery(const QString& period, const QStringList& employeeNumbers, bool eis);

// The lines a file writes of its query's rows: for the EIS file those with
// a payslip carrying EIS shares.
int SocsoFileLines(const db::Recordset& rows, bool eis);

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
