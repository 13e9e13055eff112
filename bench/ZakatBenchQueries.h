#pragma once

#include <QString>
#include <QStringList>

// The work the zakat return's actions do, written for the engine directly
// (not through the Jet layer) as one would write it: the month as a range of
// pay dates, which the index on the pay date serves.

// The rows the zakat screen's Display lists for a period ("mm-yyyy") and the
// ticked business units, every pay mode, by name: a row per employee whose
// zakat of the month comes to a deduction, with the nationality's country
// code.
QString ZakatListQuery(const QString& period, const QStringList& businessUnits);

// The period's print or disk marks (MonthlyZakatReport, MonthlyZakatDisk).
QString ZakatMarkQuery(const QString& table, const QString& period);

// Display's rebuild of tblReport_Zakat: the statements, in order.
QStringList ZakatReportTableRebuild(const QString& period, const QStringList& businessUnits);

// The zakat file's lines: the listed employees' zakat of the month summed,
// one row per employee.
QString ZakatFileQuery(const QString& period, const QStringList& employeeNumbers);
