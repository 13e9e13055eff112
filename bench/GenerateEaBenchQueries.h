#pragma once

#include <QString>
#include <QStringList>

// The statements Generate EA leaves for a tax year and tax area, written for
// the engine directly as one would write them: the year's positions, then
// every statement of the area from one grouped query of the year's payslips
// and one of their lines of pay codes that are not taxable, then the
// payslips' tax area; the year as a range of pay dates.
QStringList GenerateEaFloor(const QString& year, const QString& taxArea, const QString& statementDate);

// What the statements of the year and area hold, as one text to compare.
QString StatementsDigest(const QString& year, const QString& taxArea);
