/*
 * Rebuilds two line tables from the payslips of a date range. Both bounds are parsed first, so a
 * malformed date throws before any table is touched. Then, inside one transaction, both tables are
 * emptied and each is filled by one INSERT ... SELECT built from a shared template.
 */
#include "builders/BonusAllowanceLines.h"

#include <QDate>

#include "diskfiles/ShownValue.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace BonusAllowanceLines {
namespace {

QString SortableDate(const QString& text, const char* which) {
  const QDate date = QDate::fromString(text, QStringLiteral("dd-MM-yyyy"));
  if (!date.isValid())
    throw db::DbError(QStringLiteral("The %1 date %2 is not a date of the form dd-mm-yyyy.")
                          .arg(which, diskfiles::QuotedValue(text)));
  // Year-first text compares in date order and matches the form strftime gives in the SQL.
  return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// Each payslip's lines follow the types' descriptions; codes, descriptions
// and employee numbers lose their surrounding blanks.
QString LinesStatement(const QString& table, const QString& dateColumn, const QString& typeTable,
                       const QString& codeColumn, const QString& descriptionColumn) {
  // QString::arg fills only %1 to %5 and leaves strftime's %Y, %m and %d alone; ?1 and ?2 are the
  // bound range. The cross join gives every payslip one line per type row: three payslips and four
  // bonus types make twelve lines.
  return QStringLiteral(
             "INSERT INTO %1 (PaySlip_No, %2, %4, %5, Employee_No) "
             "SELECT p.PaySlip_No, strftime('%Y-%m-%d', p.Pay_Date), trim(t.%4), trim(t.Description), "
             "trim(p.Employee_No) FROM Payslip p CROSS JOIN %3 t "
             "WHERE strftime('%Y-%m-%d', p.Pay_Date) BETWEEN ?1 AND ?2 ORDER BY p.rowid, t.Description, t.rowid")
      .arg(table, dateColumn, typeTable, codeColumn, descriptionColumn);
}

}  // namespace

void Rebuild(db::Connection& database, const QString& dateFrom, const QString& dateTo) {
  const QString from = SortableDate(dateFrom, "From");
  const QString to = SortableDate(dateTo, "To");
  db::Transaction transaction(database);
  database.ExecuteNative("DELETE FROM View_Bonus_Summary_A");
  database.ExecuteNative("DELETE FROM View_Allowance_Summary_A");
  for (const auto& statement :
       {LinesStatement("View_Bonus_Summary_A", "Bonus_Date", "Bonus_Type", "Bonus_Code", "Bonus_Descr"),
        LinesStatement("View_Allowance_Summary_A", "AllowanceDate", "Allowance_Type", "Allowance_Code",
                       "Allowance_Descr")}) {
    const auto insert = database.Prepare(statement);
    insert->Bind(1, from);
    insert->Bind(2, to);
    insert->Run();
  }
  transaction.Commit();
}

}  // namespace BonusAllowanceLines
