#pragma once

#include <QString>
#include <QStringList>

namespace SystemFunction {

// How a list, a heading or a report names the blank code (the rows that
// carry no code, Null or blank).
inline const QString kBlankCodeShown = QStringLiteral("(no code)");

// The codes of a payslip column (business unit, project) that hold no row
// of their look-up table, as the UNION part of a two-column query of codes:
// the code, and a Null description; the blank code's description names it
// (kBlankCodeShown), so that its row in a list reads as the codes it stands
// for, while the code column the lists pass on stays blank. A list that offers only the codes with
// a row would leave such payslips out of every output it chooses. A Null
// code is offered as the blank code "", which stands for both, so that a
// list ticked whole chooses every payslip. The blank code is offered here
// even when the look-up table holds a row of it, which the lists leave out
// (code <> ''), so that it is listed once.
// payslipCondition narrows the payslips read ("" for all of them).
QString PaidCodesWithoutRow(const QString& payslipColumn, const QString& table, const QString& codeColumn,
                            const QString& payslipCondition);

// The business units that payslips carry and Category holds no row of. The
// access filter's condition (" IN (...)", or "") narrows them as it narrows
// the units with a row.
QString PaidUnitsWithoutRow(const QString& accessFilter, const QString& payslipCondition = QString());

// The condition that column holds one of the chosen codes (at least one).
// The blank code stands for a Null code too, so choosing it also takes the
// rows without a code: "(column IN (...) OR column IS NULL)"; without a
// blank code among them it is "column IN (...)".
QString ChosenCodesCondition(const QString& column, const QStringList& codes);

// Whether a chosen code is the blank one (empty or only blanks).
bool IsBlankCode(const QString& code);

}  // namespace SystemFunction
