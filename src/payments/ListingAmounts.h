#pragma once

#include <QString>
#include <QtGlobal>
#include <QVariant>

// Amounts of a payment listing, held in sen so that a payslip's lines add up
// to its net pay exactly.
namespace payments {

using Sen = qint64;

// A stored amount in sen as every bank file reads it (diskfiles::SenOf):
// rounded half away from zero on its decimal digits; Null, or a value that
// is no number, reads as 0.
Sen ToSen(const QVariant& value);

// The list's amount text: thousands separators and two decimals ("1,234.50").
QString AmountText(Sen amount);

// An amount text read back (thousands separators allowed); 0 when it is no
// number.
Sen SenOfText(const QString& text);

// The amount as a plain number for SQL ("1234.5").
QString AmountNumber(Sen amount);

}  // namespace payments
