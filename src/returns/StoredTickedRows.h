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
  // comparing the columns given; "" when it is. An employee whose month
  // over every unit is as the list shows it has a payslip moved out of the
  // units listed since Display, and is told so (diskfiles::OtherUnitPayslips).
  QString Changed(const StoredTickedRows::Ticked& ticked, std::initializer_list<int> columns) const;
  // Why a SOCSO list's row, stored as listed, has no amount to write: its
  // SOCSO (eis: its EIS) contribution is under half a sen, or its EIS is
  // none above 0.00; "" when it has one.
  QString WithoutAmount(const StoredTickedRows::Ticked& ticked, bool eis) const;
  // Why an output that compares the columns given leaves the row out: it
  // changed since Display, or it has no amount; "" when it takes the row.
  QString LeftOut(const StoredTickedRows::Ticked& ticked, std::initializer_list<int> columns, bool eis) const;
  // Why a printed return of the ticked rows, which prints them as the
  // payroll holds them, is not shown: each ticked row the payroll holds
  // otherwise than the list shows it in the columns given (Changed), named
  // with why and what to do; "" when every one is held as shown.
  QString NotPrintedAsListed(std::initializer_list<int> columns) const;

 private:
  // The payslips of the ticked employees outside the units listed, and
  // their month over every unit, read once a row is found changed.
  struct OtherUnits {
    diskfiles::OtherUnitPayslips payslips;
    StoredReturnRows::Month everyUnit;
  };
  const OtherUnits& OtherUnitsRead() const;

  StoredReturnRows::Return kind_;
  QString payPeriod_;
  QStringList units_;
  StoredReturnRows::Month month_;
  std::vector<StoredTickedRows::Ticked> ticked_;
  mutable std::optional<OtherUnits> otherUnits_;
};

// Why an output of one kind of worker leaves out a row of the other kind,
// naming the output that takes his kind: "<notHis>: <other> carries him",
// or, where that output leaves him out too (otherWhy, from LeftOut), so
// that the clerk is not sent to it in vain, "<notHis>; <other> leaves him
// out too: <otherWhy>".
QString OtherKind(const QString& notHis, const QString& other, const QString& otherWhy);

}  // namespace StoredTickedRows
