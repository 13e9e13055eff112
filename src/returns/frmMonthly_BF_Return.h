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

  // Why the return of the ticked employees (their numbers as the list's
  // rows show them), which prints every month of the range of each as the
  // payroll holds it, is not shown: each employee a month of whose the
  // payroll holds otherwise than the list showed it at Display (its
  // deduction, kept with the row, or the employee's name), or a month
  // without a row, or a row whose month deducts nothing now, named with
  // why and the remedy; a deduction stored as no amount named where it is
  // stored. "" when the list shows every one as held, or when nothing was
  // committed since Display; no month is compared with a list no Display
  // filled.
  QString NotPrintedAsListed(const QStringList& ticked) const;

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
  // The payslips of the range of months, as the list and the print read
  // them.
  QString MonthsCondition() const;
  // The payslips whose deduction the list and the print read.
  static const QString kWithDeduction;

  void DesignOwnLayout();
  void txtPay_Period_LostFocus();
};
