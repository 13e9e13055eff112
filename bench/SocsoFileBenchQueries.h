#pragma once

#include <QString>
#include <QStringList>

// The query the SOCSO and EIS contribution files are measured against,
// written for the engine directly (not through the Jet layer) as one would
// write it: the month as a range of pay dates, which the index on the pay
// date serves.

// The employees of the month ("mm-yyyy") whose payslips carry SOCSO or EIS
// shares, by employee number: the rows the SOCSO screen lists for the files.
QString SocsoEmployeesQuery(const QString& period);

// A file's rows: the listed employees with their month's sums over the
// payslips that carry SOCSO shares (eis false) or EIS shares (eis true).
QString SocsoFileQuery(const QString& period, const QStringList& employeeNumbers, bool eis);
