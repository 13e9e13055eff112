/*
 * Collects the ticked rows of a return screen's list and tells, for each row, why it cannot be
 * written as the payroll holds it now. The constructor keeps the screen's period, units and list.
 * It reads the stored month once for the ticked employees' numbers and pairs each ticked row with
 * its stored record. Changed, WithoutAmount and LeftOut give one row's reason, and
 * NotPrintedAsListed gathers the reasons of every ticked row. The other units' payslips are read
 * only when a changed row first needs them, then kept.
 */
#include "returns/StoredTickedRows.h"

#include "diskfiles/LeftOutEmployees.h"
#include "diskfiles/LeftOutLines.h"
#include "diskfiles/ReturnList.h"
#include "diskfiles/RhbFields.h"
#include "diskfiles/SenAmount.h"
#include "returns/MonthlyReturnScreen.h"

namespace StoredTickedRows {

Rows::Rows(StoredReturnRows::Return kind, const MonthlyReturnScreen& screen)
    : kind_(kind), payPeriod_(screen.txtPay_Period.Text().trimmed()), list_(screen.ListViewAdvance) {
  const forms::ListView& list = screen.ListViewAdvance;
  const int count = list.ListItems().Count();
  std::vector<const forms::ListItem*> checked;
  QStringList employeeNumbers;
  for (int i = 1; i <= count; ++i) {
    const forms::ListItem& row = list.ListItems()(i);
    if (!row.Checked()) continue;
    checked.push_back(&row);
    employeeNumbers << row.SubItems(ReturnList::kEmployeeNo);
  }
  // The units the list was displayed with: the chooser writes nothing of a
  // list whose choices changed since its Display. A list never displayed
  // (made by hand) has none ticked, and reads every unit.
  units_ = screen.TickedBusinessUnits();
  month_ = StoredReturnRows::Month::Read(kind, payPeriod_, units_, employeeNumbers,
                                         static_cast<int>(checked.size()) == count);
  ticked_.reserve(checked.size());
  for (std::size_t i = 0; i < checked.size(); ++i) {
    // employeeNumbers[i] is the number of checked[i], since both are filled in the same loop. A
    // null stored record means the employee records hold no such number.
    ticked_.push_back({checked[i], month_.Find(employeeNumbers.at(static_cast<qsizetype>(i)))});
  }
}

QString Ticked::Who() const {
  return diskfiles::EmployeeName(row->SubItems(ReturnList::kEmployeeNo), row->Text());
}

QString Rows::Changed(const StoredTickedRows::Ticked& ticked, std::initializer_list<int> columns) const {
  const QString changed = StoredReturnRows::Changed(kind_, *ticked.row, ticked.stored, payPeriod_, columns);
  // Only a row whose stored record exists but differs is checked for a move to another unit. That
  // reason, when there is one, replaces the general one.
  if (changed.isEmpty() || !ticked.stored) return changed;
  const QString movedOut = OtherUnitsRead().MovedOut(ticked.row->SubItems(ReturnList::kEmployeeNo));
  return movedOut.isEmpty() ? changed : movedOut;
}

const diskfiles::OtherUnitPayslips& Rows::OtherUnitsRead() const {
  if (otherUnits_) return *otherUnits_;
  QStringList employeeNumbers;
  employeeNumbers.reserve(static_cast<qsizetype>(ticked_.size()));
  for (const StoredTickedRows::Ticked& ticked : ticked_) employeeNumbers << ticked.row->SubItems(ReturnList::kEmployeeNo);
  // A list never displayed reads every unit, and has none outside them.
  otherUnits_.emplace(payPeriod_, units_.isEmpty() ? diskfiles::ListedUnits() : units_, employeeNumbers,
                      diskfiles::TickedRows(list_));
  return *otherUnits_;
}

QString Rows::WithoutAmount(const StoredTickedRows::Ticked& ticked, bool eis) const {
  const StoredReturnRows::Row& stored = *ticked.stored;
  const qint64 sen = eis ? stored.eisSen : stored.amountSen;
  if (!diskfiles::Counts(sen) && (!eis || stored.eisStored))
    return diskfiles::NothingToTheSen(eis ? QStringLiteral("EIS") : QStringLiteral("SOCSO"), payPeriod_);
  // When no EIS share holds anything but 0, eisStored is false and the check above is skipped.
  // Such a row is told here instead, with the list's EIS text, once its sum is at or below 0.
  if (eis && sen <= 0) return RhbFields::NoEisAmount(ticked.row->SubItems(ReturnList::kEisAmount));
  return {};
}

QString Rows::LeftOut(const StoredTickedRows::Ticked& ticked, std::initializer_list<int> columns, bool eis) const {
  QString changed = Changed(ticked, columns);
  // The given columns are compared first, then the return's amount columns, and last whether there
  // is an amount at all. The first reason found is the one returned.
  if (changed.isEmpty())
    changed = eis ? Changed(ticked, {ReturnList::kEisAmount, ReturnList::kEmployeeEis, ReturnList::kEmployerEis})
                  : Changed(ticked, {ReturnList::kAmount, ReturnList::kEmployeeAmount, ReturnList::kEmployerAmount});
  return changed.isEmpty() ? WithoutAmount(ticked, eis) : changed;
}

QString Rows::NotPrintedAsListed(std::initializer_list<int> columns) const {
  std::vector<diskfiles::LeftOutLine> changed;
  for (const StoredTickedRows::Ticked& ticked : ticked_)
    if (const QString why = Changed(ticked, columns); !why.isEmpty()) changed.push_back({ticked.Who(), why});
  return diskfiles::NotShownText(ticked_.size(), changed);
}

// Joins one return's reason with the other return's. If the other has no reason, the text says the
// other carries the employee; otherwise both reasons are given.
QString OtherKind(const QString& notTheirs, const QString& other, const QString& otherWhy) {
  if (otherWhy.isEmpty()) return QStringLiteral("%1: %2 carries the employee").arg(notTheirs, other);
  return QStringLiteral("%1; %2 leaves the employee out too: %3").arg(notTheirs, other, otherWhy);
}

}  // namespace StoredTickedRows
