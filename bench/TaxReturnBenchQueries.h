#pragma once

#include <QString>
#include <QStringList>

// The queries the tax return's actions are measured against, written for
// the engine directly (not through the Jet layer) as one would write them:
// the month as a range of pay dates, which the index on the pay date serves.

// The rows the tax screen's Display lists for a period ("mm-yyyy"), a tax
// area and the ticked business units, every pay mode, sorted by name, with
// the print and disk marks of the period and area and the nationality's
// country code joined.
QString TaxListQuery(const QString& period, const QString& taxArea, const QStringList& businessUnits);

// The CP39 file's detail rows: the listed employees of the area with their
// month's tax and CP38, one row per employee, by name.
QString Cp39DetailQuery(const QString& period, const QString& taxArea, const QStringList& employeeNumbers);
