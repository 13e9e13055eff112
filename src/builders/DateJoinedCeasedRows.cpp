/*
 * StoredRows and RebuildMonth both turn rows into six texts through Texts. Texts looks each column
 * up by name in kColumns' order, and that one array also builds the SELECT and the INSERT column
 * lists, so all three stay aligned. RebuildMonth reads the master rows before deleting and
 * inserting, all in one transaction.
 */
#include "builders/DateJoinedCeasedRows.h"

#include "foundation/ValueText.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlText.h"

namespace DateJoinedCeased {
namespace {

// The employee's columns copied into the table, each under its own name.
const char* const kColumns[] = {"Employee_No",  "Employee_Name",   "IC_No",
                                "Passport_No", "Commencing_Date", "Terminate_Date"};

// Looking columns up by name makes the result independent of the order in which SELECT * returns
// them.
std::vector<EmployeeTexts> Texts(const db::Recordset& rows) {
  std::vector<EmployeeTexts> texts;
  texts.reserve(rows.Rows().size());
  for (const db::Recordset::Row& row : rows.Rows()) {
    EmployeeTexts employee;
    for (const char* column : kColumns) employee << SystemFunction::DatabaseValueText(row[rows.FieldIndex(column)]);
    texts.push_back(employee);
  }
  return texts;
}

// Each column replaces the pattern's "%1": "Trim(Nz(%1, ''))" gives "Trim(Nz(Employee_No, ''))"
// and so on, joined by commas.
QString ColumnList(const QString& eachColumn) {
  QStringList columns;
  for (const char* column : kColumns) columns << QString(eachColumn).replace(QLatin1String("%1"), QLatin1String(column));
  return columns.join(QStringLiteral(", "));
}

}  // namespace

std::vector<EmployeeTexts> StoredRows(db::Connection& company, const QString& month) {
  return Texts(company.OpenRecordset("SELECT * FROM tblTemp_Date_Joined_Ceased_Report WHERE GetMonth = '" +
                                     db::SqlText(month) + "' ORDER BY Employee_No "));
}

// The employees are chosen once by the same condition for the list and for
// the table; the table's rows are written by one statement.
std::vector<EmployeeTexts> RebuildMonth(db::Connection& company, const QString& month) {
  const QString quoted = db::SqlText(month);
  // An employee matches on either date, so one who joined and ceased in the same month still gives
  // only one row.
  const QString inMonth = " FROM Employee WHERE Format(Commencing_Date, 'MM-yyyy') = '" + quoted +
                          "' OR Format(Terminate_Date, 'MM-yyyy') = '" + quoted + "' ";
  db::Transaction rebuild(company);
  const db::Recordset employees = company.OpenRecordset("SELECT " + ColumnList("%1") + inMonth);
  company.Execute("DELETE FROM tblTemp_Date_Joined_Ceased_Report WHERE GetMonth = '" + quoted + "' ");
  company.Execute("INSERT INTO tblTemp_Date_Joined_Ceased_Report (GetMonth, " + ColumnList("%1") + ") SELECT '" +
                  quoted + "', " + ColumnList("Trim(Nz(%1, ''))") + inMonth);
  rebuild.Commit();
  return Texts(employees);
}

}  // namespace DateJoinedCeased
