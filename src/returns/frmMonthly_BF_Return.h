#pragma once

#include "returns/MonthlyReturnScreen.h"

// The monthly Baitumal fund return: for a range of pay months ending at a
// half-year end, one row per employee and month with a Baitumal fund
// deduction. It prints the return and writes no submission file; each
// printed row is marked under its own month.
class frmMonthly_BF_Return : public MonthlyReturnScreen {
 public:
  frmMonthly_BF_Return();

  // A period "mm-yyyy" as the list's months and the marks write it,
  // "yyyy-MM": its last four characters, "-", its first two.
  static QString YearMonth(const QString& period);

  // Shows every row's Disk column as "No"; nothing in the program calls it.
  // The Baitumal fund keeps no disk marks of its own, and the SOCSO
  // return's of the month are that return's: none is removed.
  void UnsetAllDiskMarks();

  // The last month of the range; the screen sets it from the first.
  Report::TextBox txtPay_Period_To{this, "txtPay_Period_To"};

 protected:
  bool RequiredFieldsGiven() const override;
  QString ListQuery(const ListClauses& clauses) const override;
  QString ListCondition(const ListClauses& clauses) const override;
  std::vector<ListChoice> ListChoices() const override;
  QStringList ListRow(const db::Recordset& record, RowContext& context) const override;
  QString UnsetPeriodCondition(const forms::ListItem* row) const override;

 private:
  void DesignOwnLayout();
  void txtPay_Period_LostFocus();
};
