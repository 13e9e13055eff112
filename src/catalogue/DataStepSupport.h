#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <stdexcept>

#include "foundation/LauncherValues.h"
#include "foundation/UnitsWithoutRow.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

// What the data steps of the payslip, summary and deduction reports share:
// the launcher's fields, the company row, the launcher's date forms, and
// parameters handed to the opened report by position.
namespace DataStep {

// Each operation of a step stands alone: one that fails is passed over and
// the step goes on, as the runner does with its own steps. A reading of
// the payroll that met stored amounts that are none (amount_sen) is not
// passed over: the runner names them rather than show a report without them.
template <class Operation>
void Guarded(Operation operation) {
  try {
    operation();
  } catch (const db::DbError& error) {
    if (!error.NoAmounts().empty()) throw;
  } catch (const std::runtime_error&) {
  }
}

// The text of the launcher's n-th text or drop-down field, untrimmed; "" when
// the screen has no such field.
QString TextField(const LauncherValues& launcher, int index);
QString ComboBoxField(const LauncherValues& launcher, int index);

// A launcher date (day, month, year) written yyyy-MM-dd or dd-MM-yyyy; a text
// that is no date gives "".
QString IsoDate(const QString& launcherDate);
QString DayMonthYear(const QString& launcherDate);
// The stored dates (ISO text "yyyy-MM-dd[ HH:mm:ss]") of the days from one
// launcher date to another, both days whole, as a condition on column that
// an index on it serves: column >= from AND column < the day after to. A
// from that is no date bounds nothing; a to that is no date takes no day.
QString StoredDateRange(const QString& column, const QString& from, const QString& to);
// IsoDate, but a text that is no date passes as typed.
QString IsoDateOrText(const QString& launcherDate);

// A pay-mode field's text as a word: the codes its list offers, "D" and
// "M", read as the words the screen presets, "Daily" and "Monthly"; an
// empty field as "ALL"; any other text as it stands.
QString PayModeWord(const QString& payMode);

// The codes of the launcher's ticked business units, in the list's order.
QStringList TickedBusinessUnits(const LauncherValues& launcher);

// How a heading names the blank code (the rows that carry no code).
inline const QString kBlankCodeShown = SystemFunction::kBlankCodeShown;

// The codes of a list's ticked rows as a heading names them: "All" when none
// is ticked (none restricts nothing) or every listed row is; else the codes,
// the blank one as kBlankCodeShown, the first twelve of a longer list
// followed by how many more.
QString TickedHeading(const QStringList& ticked, int listed);

// The rows of a company query that returned at least one; nullopt when it
// returned none or failed.
std::optional<db::Recordset> FirstRow(const QString& jetQuery);

// A column of the first of those rows; nullopt without a row or when Null.
std::optional<QString> ColumnText(const std::optional<db::Recordset>& rows, const char* column);
inline std::optional<QString> FirstRowText(const QString& jetQuery, const char* column) {
  return ColumnText(FirstRow(jetQuery), column);
}

// Adds a value to the opened report's parameter at position (from 1); a
// missing value (nullopt) leaves the position as it is.
void Pass(int position, const std::optional<QVariant>& value);
inline void Pass(int position, const std::optional<QString>& value) {
  Pass(position, value ? std::optional<QVariant>(*value) : std::nullopt);
}
inline void Pass(int position, const QString& value) { Pass(position, std::optional<QVariant>(value)); }
// Sets the opened report's list parameter at position to the values, one by
// one (none leaves it without a value).
void PassList(int position, const QStringList& values);

}  // namespace DataStep
