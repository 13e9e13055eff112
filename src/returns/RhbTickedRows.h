#pragma once

#include <QString>
#include <vector>

#include "returns/StoredReturnRows.h"
#include "platform/forms/ListView.h"

class MonthlyReturnScreen;

// The ticked rows of a return screen's list as the RHB outputs write them:
// each with what the payroll stores for its employee when the output is
// written, for the period and the units the list was displayed with.
namespace RhbTickedRows {

struct Ticked {
  const forms::ListItem* row;
  const StoredReturnRows::Row* stored;  // null when his record is gone

  // The employee as the clerk finds him on the list, for a row left out.
  QString Who() const;
};

class Rows {
 public:
  Rows(StoredReturnRows::Return kind, const MonthlyReturnScreen& screen);

  const std::vector<RhbTickedRows::Ticked>& All() const { return ticked_; }
  const QString& PayPeriod() const { return payPeriod_; }
  // Why the row is not written as stored now (StoredReturnRows::Changed),
  // comparing the columns given; "" when it is.
  QString Changed(const RhbTickedRows::Ticked& ticked, std::initializer_list<int> columns) const;
  // Why a SOCSO list's row, stored as listed, has no amount to write: its
  // SOCSO (eis: its EIS) contribution is under half a sen, or its EIS is
  // none above 0.00; "" when it has one.
  QString WithoutAmount(const RhbTickedRows::Ticked& ticked, bool eis) const;

 private:
  StoredReturnRows::Return kind_;
  QString payPeriod_;
  StoredReturnRows::Month month_;
  std::vector<RhbTickedRows::Ticked> ticked_;
};

}  // namespace RhbTickedRows
