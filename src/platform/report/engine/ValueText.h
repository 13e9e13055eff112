#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <optional>

namespace report {

// The places of the sen, to which a total of amounts adds them and an
// amount in sen prints.
inline constexpr int kSenPlaces = 2;

// A value as a report prints it: through a VB format text when one is given
// ("#,##0.00", "dd-MM-yyyy"), otherwise as the system writes values (Null as
// "", numbers as CStr, dates as the general date, true/false as "True"/"False");
// an amount in sen (formula::Sen) prints every digit of its ringgit and sen.
// A Null through a format of figures prints as 0 does (PrintedValue).
QString ValueText(const QVariant& value, const QString& format);

// The places of decimals a format prints a figure to ("#,##0.00" 2, "0.0"
// 1, "0" 0); nothing for a format of no figure (none, a date).
std::optional<int> FigurePlaces(const QString& format);

// The value a field prints through format: a Null counts as nothing, so
// that a format of figures prints it as 0 (0.00), never as an empty cell;
// any other value as it is.
QVariant PrintedValue(const QVariant& value, const QString& format);

// units x 10^-places as format prints that number, every digit exact.
QString ScaledText(qint64 units, int places, const QString& format);

// A value as a workbook's cell holds it: an amount in sen (formula::Sen) as
// its number of ringgit; any other value as it is.
QVariant SheetValue(const QVariant& value);

}  // namespace report
