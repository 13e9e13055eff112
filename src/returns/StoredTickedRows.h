#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "diskfiles/OtherUnitPayslips.h"
#include "returns/StoredReturnRows.h"
#include "platform/forms/ListView.h"

class MonthlyReturnScreen;

// The ticked rows of a return screen's list as the outputs that read the
// payroll when they write (the RHB outputs) or print (the printed returns)
// take them: each with what the payroll stores for its employee then, for
// the period and the units the list was displayed with.
namespace StoredTickedRows {

struct Ticked {
  const forms::ListItem* row;
  const StoredReturnRows::Row* stored;  // null when his record is gone

  // The employee as the clerk finds him on the list, for a row left out.
  QString Who() const;
};

class Rows {
 public:
  Rows(StoredReturnRows::Return kind, const MonthlyReturnScreen& screen);

  const std::vector<StoredTickedRows::Ticked>& All() const { return ticked_; }
  const QString& PayPeriod() const { return payPeriod_; }
  // Why the row is not written as stored now (StoredReturnRows::Changed),
  // comparing the columns given; "" when it is. An employee a payslip of
  // whose moved out of the units listed since Display is told so, whatever
  // else the payroll holds of the employee (diskfiles::OtherUnitPayslips).
  QString Changed(const StoredTickedRows::Ticked& ticked, std::initializer_list<int> columns) const;
  // Why a SOCSO list's row, stored as listed, has no amount to write: its
  // SOCSO (eis: its EIS) contribution is under half a sen, or its EIS is
  // none above 0.00; "" when it has one.
  QString WithoutAmount(const StoredTickedRows::Ticked& ticked, bool eis) const;
  // Why an output that compares the columns given and declares the SOCSO
  // (eis: the EIS) contribution leaves the row out: a column or the
  // contribution or either of its two shares (which the row shows or keeps)
  // changed since Display, or it has no amount; "" when it takes the row.
  QString LeftOut(const StoredTickedRows::Ticked& ticked, std::initializer_list<int> columns, bool eis) const;
  // Why a printed return of the ticked rows, which prints them as the
  // payroll holds them, is not shown: each ticked row the payroll holds
  // otherwise than the list shows it in the columns given (Changed), named
  // with why and what to do; "" when every one is held as shown.
  QString NotPrintedAsListed(std::initializer_list<int> columns) const;

 private:
  // The payslips of the ticked employees moved out of the units listed
  // since Display, read once a row is found changed.
  const diskfiles::OtherUnitPayslips& OtherUnitsRead() const;

  StoredReturnRows::Return kind_;
  QString payPeriod_;
  const forms::ListView& list_;
  QStringList units_;
  StoredReturnRows::Month month_;
  std::vector<StoredTickedRows::Ticked> ticked_;
  mutable std::optional<diskfiles::OtherUnitPayslips> otherUnits_;
};

// Why an output of one kind of worker leaves out a row of the other kind,
// naming the output that takes the employee's kind: "<notTheirs>: <other>
// carries the employee", or, where that output leaves the employee out too
// (otherWhy, from LeftOut), so that the clerk is not sent to it in vain,
// "<notTheirs>; <other> leaves the employee out too: <otherWhy>".
QString OtherKind(const QString& notTheirs, const QString& other, const QString& otherWhy);

}  // namespace StoredTickedRows
