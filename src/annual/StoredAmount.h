#pragma once

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "annual/ExactAmount.h"
#include "platform/db/Recordset.h"

namespace db {
class Connection;
}

// A statement's amount as stored, read the one way every reader of the
// statements takes it: Generate EA, the statement screen, the EA and EC
// statements, C.P. 8D and the Borang E file. So a statement shows, prints
// and files one figure to the sen, and an amount stored as text ("1,200.00",
// as another program may write one) is the amount it reads as.
namespace annual {

// The stored value's figure to the sen, the one the EA statement prints: Null
// and a text that is empty or blank are 0.00; a number is its fifteen
// significant digits rounded to the sen, a half sen away from nothing (2.675
// is 2.68, 0.005 is 0.01, 0.0049999 is 0.00); a text is the amount the one
// reading of a typed amount takes it for (NumericText::PlainAmount:
// "1,200.00" is 1,200.00), rounded so. Nothing for a text that is no amount
// ("1,2,3", "abc"), infinity or a value of another kind (a blob).
std::optional<BorangE::ExactAmount> SenFigure(const QVariant& stored);

// A figure to the sen as the screens and messages show it: "1,200.00".
QString ShownFigure(const BorangE::ExactAmount& sen);

// What an amount box of a statement screen shows of a stored amount: its
// figure to the sen ("1200.00"); for one stored as no amount, the stored
// text itself, for the clerk to correct, never 0.00.
QString BoxText(const QVariant& stored);

// The box of a statement column as the statement screen names it
// ("Benefits-in-kind"); the column's own name for one it does not show.
QString BoxName(const QString& column);

// An amount of a statement stored as no amount: named wherever it is read,
// by employee and box, and never taken for nothing.
struct UnreadAmount {
  QString employeeNo;
  QString name;    // of the statement
  QString area;    // of the statement
  QString box;     // as the statement screen names it
  QString stored;  // the stored text
};

// The lines that name them to the clerk, after the lead given (what the
// print or run does with their statements); "" for none.
QString UnreadAmountsNote(const std::vector<UnreadAmount>& amounts, const QString& lead);

// The lead of a print's note: "Left out of this print, as ...".
QString LeftOutAsUnread(const QString& year, const QString& leftOutOf);

// Those of the statements of the year and area, by employee.
std::vector<UnreadAmount> UnreadAmounts(db::Connection& company, const QString& year, const QString& area);

// Statement rows as a print takes them: each statement amount column holds
// its figure in whole sen (a Null stays Null), which the definition declares
// sen, so that each line prints the figure and each total and each figure
// added across adds up the figures printed to the sen; the rows of a
// statement holding an amount stored as no amount (or one whose sen 64 bits
// do not hold) are left out, and it is named. The rows carry the
// statement's Employee_No, Employee_Name and TAX_Area.
struct StatementRows {
  db::Recordset rows;
  std::vector<UnreadAmount> unread;
};
StatementRows ToTheSen(const db::Recordset& rows);

}  // namespace annual
