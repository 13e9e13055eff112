#pragma once

#include <QString>
#include <QStringList>

// The queries the EPF return's actions are measured against, written for the
// engine directly (not through the Jet layer) as one would write them: the
// month as a range of pay dates, which the index on the pay date serves.

// The rows the EPF screen's Display lists for a period ("mm-yyyy") and the
// ticked business units, every pay mode, sorted by name: the screen's list
// query with the print and disk marks of the period and the nationality's
// country code joined.
QString EpfListQuery(const QString& period, const QStringList& businessUnits);

// Form A's grouped member query: the period's EPF shares and wages of the
// listed employees, one row per employee.
QString FormAMemberQuery(const QString& period, const QStringList& employeeNumbers);

// The EPF return report's rows: the ticked employees' shares of the month in
// the ticked business units, one row per employee, by name.
QString EpfReturnReportQuery(const QString& period, const QStringList& employeeNumbers,
                             const QStringList& businessUnits);
