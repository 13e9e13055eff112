#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <span>

#include "platform/forms/ListView.h"

// What a return screen's list showed of the employees an output declares.
// Every output of a return (its printed returns, its submission files, the
// RHB listings and text files) compares what it declares of a ticked
// employee with his row of the list, so that the clerk's list, the paper and
// the files hold one figure per employee: an employee the payroll no longer
// holds as the list shows him is left out of a file, or refuses a print,
// named with why and told to press Display.
namespace diskfiles {

// Whose list the rows are of: its amount columns hold that return's shares.
// The Baitumal fund list is of a range of months, a row per employee and
// month.
enum class ListedReturn { Epf, Socso, Tax, Zakat, Baitumal };

// What the list would show now in one of its columns (the sub-item index; 0
// the row's text, the name): a text, compared as it stands, or for an
// amount column whole sen, compared to the sen with the list's text; from
// ReturnList::kFirstHeld on, a figure the columns show only added, compared
// with the one Display kept with the row (ReturnList::HeldWithRow).
struct ListedValue {
  int column;
  QString text;
  std::optional<qint64> sen;

  static ListedValue Text(int column, QString text) { return {column, std::move(text), std::nullopt}; }
  static ListedValue Amount(int column, qint64 sen) { return {column, QString(), sen}; }
};

// What lists a return's rows anew, as a remedy ends: "press Display to list
// the month anew"; of a list of a range of months (rangeOfMonths: the
// Baitumal fund return's) "press Display to list the months anew".
QString ListAnew(bool rangeOfMonths = false);

// The remedy of a row of a monthly return changed since the list was
// shown, as it follows the reason: ": press Display to list the month
// anew".
QString DisplayAgain();

// Why the row does not show what an output declares of its employee now,
// in one wording whether the list shows the figure or keeps it with the row
// ("the employer's EPF share of 03-2024 is RM 140.00 in the payroll now, not
// RM 143.00 as when the list was displayed: press Display to list the month
// anew"): the first value whose column shows otherwise; "" when every one
// agrees. A list's text that is no amount shows no amount, and is quoted as
// it stands.
QString ChangedSinceDisplay(ListedReturn kind, const forms::ListItem& row, const QString& payPeriod,
                            std::span<const ListedValue> values);

// Why an employee's figure that the list was displayed without is told, in
// the same wording: "the employee's Baitumal fund deduction of 2024-04 is RM
// 5.00 in the payroll now, and the list was displayed without it: press
// Display to list the months anew". column: the figure's, as in ListedValue.
QString ListedWithout(ListedReturn kind, int column, const QString& payPeriod, qint64 sen);

// Why a listed employee has nothing of the return to declare now: "none of
// the employee's payslips of 03-2024 in the units listed holds an EPF
// contribution now: press Display to list the month anew" (of the tax return "deducts
// monthly tax or CP38", of the zakat return "deducts zakat", of the Baitumal
// fund return, whose row is of one month of its range, "deducts to the
// Baitumal fund").
QString NoContributionNow(ListedReturn kind, const QString& payPeriod);

// The ticked rows of a return list, each employee's first, found by his
// number as the company database compares numbers (ASCII letters in any
// case).
class TickedRows {
 public:
  // shown: whether the list was displayed for the output, so that it has
  // rows to compare with; a writer asked for from no displayed list (the
  // launcher's texts name its employees) finds none.
  explicit TickedRows(const forms::ListView& list, bool shown = true);

  // Nothing for an employee without a ticked row.
  const forms::ListItem* Of(const QString& employeeNo) const;

 private:
  QHash<QString, const forms::ListItem*> rows_;
};

}  // namespace diskfiles
