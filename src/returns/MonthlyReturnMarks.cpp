// The print and disk marks on a monthly return screen: read back into the
// list at Display, and removed by the hidden Unset labels.
#include <QHash>

#include "foundation/DBConnection.h"
#include "platform/db/SqlText.h"
#include "returns/MonthlyReturnScreen.h"
#include "foundation/ShownErrors.h"

using ReturnList::kDisk;
using ReturnList::kEmployeeNo;
using ReturnList::kPrinted;

QString MonthlyReturnScreen::MarkCondition() const { return {}; }

QString MonthlyReturnScreen::UnsetPeriodCondition(const forms::ListItem*) const {
  return "Pay_Period = '" + db::SqlText(txtPay_Period.Text()) + "'";
}

// Each mark goes to the first row (from the top) of its employee number,
// compared exactly; a mark of an employee who is not listed is passed over.
// Of two marks of one employee the later one read stays.
void MonthlyReturnScreen::ReadBackMarks(const QString& table, const QString& markColumn, int column,
                                        const QString& access) {
  const db::Recordset marks = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT Employee_No, Pay_Period, " + markColumn + " FROM " + table + " WHERE Pay_Period = '" +
      db::SqlText(txtPay_Period.Text().trimmed()) + "' " + MarkCondition() + " " + access + " ");
  if (marks.RecordCount() == 0) return;

  QHash<QString, forms::ListItem*> firstRowOf;
  const forms::ListItemCollection& rows = ListViewAdvance.ListItems();
  for (int i = 1; i <= rows.Count(); ++i) {
    forms::ListItem& row = rows(i);
    const QString employeeNo = row.SubItems(kEmployeeNo);
    if (!firstRowOf.contains(employeeNo)) firstRowOf.insert(employeeNo, &row);
  }
  for (const db::Recordset::Row& mark : marks.Rows()) {
    if (db::Recordset::IsNull(mark[0])) continue;
    if (forms::ListItem* row = firstRowOf.value(mark[0].toString()))
      row->SetSubItems(column, ReturnList::Text(mark[2]));
  }
}

// The highlighted row's mark for its period; nothing without a highlighted
// row.
void MonthlyReturnScreen::UnsetMark(const QString& table, int column) {
  forms::ListItem* row = ListViewAdvance.SelectedItem();
  if (!row) return;
  row->SetSubItems(column, ReturnList::kNotMarked);
  // The employee's number as stored: "E9 " is another employee than "E9".
  DBConnection::CompanyConnection().Execute("DELETE FROM " + table + " WHERE " + UnsetPeriodCondition(row) +
                                            MarkCondition() + " AND Employee_No = " +
                                            db::SqlLiteral(row->SubItems(kEmployeeNo)));
}

void MonthlyReturnScreen::ClearMarkColumn(int column) {
  const forms::ListItemCollection& rows = ListViewAdvance.ListItems();
  for (int i = 1; i <= rows.Count(); ++i) rows(i).SetSubItems(column, ReturnList::kNotMarked);
}

// Every mark of the period goes, of employees listed or not.
void MonthlyReturnScreen::UnsetAllMarks(const QString& table, int column) {
  ClearMarkColumn(column);
  DBConnection::CompanyConnection().Execute("DELETE FROM " + table + " WHERE " + UnsetPeriodCondition(nullptr) + " " +
                                            MarkCondition());
}

void MonthlyReturnScreen::Label1_Click() {
  SystemFunction::RunShowingErrors([this] { UnsetMark(rules_.printMarkTable, kPrinted); });
}

void MonthlyReturnScreen::Label2_Click() {
  SystemFunction::RunShowingErrors([this] { UnsetAllMarks(rules_.printMarkTable, kPrinted); });
}

void MonthlyReturnScreen::Label4_Click() {
  SystemFunction::RunShowingErrors([this] { UnsetMark(rules_.diskMarkTable, kDisk); });
}

void MonthlyReturnScreen::Label3_Click() {
  SystemFunction::RunShowingErrors([this] { UnsetAllMarks(rules_.diskMarkTable, kDisk); });
}
