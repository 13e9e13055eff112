#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// The pieces the benches' floors, the queries written for the engine
// directly, are built of.

// The values as SQL literals for an IN list: "'a', 'b'".
QString SqlInList(const QStringList& values);

// The first day of a period "mm-yyyy".
QDate PeriodStart(const QString& period);

// The months from a first day as a range of a date column, which the index
// on the column serves: "p.Pay_Date >= '2026-06-01' AND p.Pay_Date < '2026-07-01'".
QString DateRange(const QString& column, const QDate& first, int months);

// The first column of a query written for the engine, as texts.
QStringList FirstColumnTexts(db::Connection& connection, const QString& sql);

// The number a counting query written for the engine gives.
int CountOf(db::Connection& connection, const QString& sql);
