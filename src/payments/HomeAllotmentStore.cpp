/*
 * Builds the home allotment screen's SQL as text and runs it on the company connection. The ID and
 * key reads, the updates, the deletes and ReadBatch narrow to a batch by ReferenceIs, and single
 * lines further by their rowid key. Free texts go in through Quoted. References, employee numbers
 * and bank codes go in through Key. The payment date and the stamps go in through SqlLiteral.
 * InsertRecord reads the next ID and inserts within one transaction, and ReadBatch hands rows to a
 * callback as they are read.
 */
#include "payments/HomeAllotmentStore.h"

#include "foundation/DBConnection.h"
#include "foundation/Lookup.h"
#include "foundation/Quoting.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlText.h"

namespace HomeAllotmentStore {
namespace {

db::Connection& Company() { return DBConnection::CompanyConnection(); }

// Doubles the inner apostrophes (trimming, per the header) and wraps the result, so O'Neil becomes
// 'O''Neil'.
QString Quoted(QString text) { return "'" + SystemFunction::DoubleApostrophe(text) + "'"; }

// A batch's reference, an employee's number or a bank's code, as stored:
// "HA01 " is another batch than "HA01", and "E9 " another employee than "E9".
QString Key(const QString& text) { return db::SqlLiteral(text); }

// Fifteen significant digits: QString::number's default of six would write 1234567.89 as
// 1.23457e+06.
QString Number(double value) { return QString::number(value, 'g', 15); }

}  // namespace

QString ReferenceIs(const QString& reference, const QString& table) {
  // Given a table, the column is qualified, as in Home_Allotment.Reference_No for the joined
  // reads.
  const QString column = (table.isEmpty() ? QString() : table + '.') + QStringLiteral("Reference_No");
  // The first comparison finds the lines on the column's index, the second
  // keeps those written exactly so.
  return column + " = " + Key(reference) + " AND hex(" + column + ") = hex(" + Key(reference) + ")";
}

std::optional<QString> UserPayMode() {
  const db::Recordset rows = Company().OpenRecordset("SELECT Pay_Mode FROM SA_Users WHERE cid = " +
                                                     db::SqlLiteral(SystemFunction::CompanyId) +
                                                     " AND User_Id = " + db::SqlLiteral(SystemFunction::UserId));
  // No row for this company and user gives nullopt, while a row whose Pay_Mode is NULL gives an
  // empty text, so callers can tell the two apart.
  if (rows.Eof()) return std::nullopt;
  const QVariant mode = rows.Fields("Pay_Mode");
  return db::Recordset::IsNull(mode) ? QString() : mode.toString();
}

bool ReferenceExists(const QString& reference) {
  // This uses plain equality without the hex check, so the database's own matching decides, and
  // any text the lookup returns counts as taken.
  return !SystemFunction::LookupValue("Reference_No", "Home_Allotment", "Reference_No = " + Key(reference)).isEmpty();
}

db::Recordset EmployeeHolder(const QString& employeeNo) {
  return Company().OpenRecordset(
      "SELECT Employee_No, Employee_Name, Bank_Account_Name_Holder, Account_Holder_Old_IC, "
      "Account_Holder_New_IC, Bank_Account_No, Terminate_Date FROM EMPLOYEE WHERE Employee_No = " +
      Key(employeeNo));
}

db::Recordset EmployeeForLine(const QString& employeeNo) {
  return Company().OpenRecordset(
      "SELECT Employee_No, Employee_Name, Old_IC_No, New_IC_No, Bank_Account_Name_Holder, Account_Holder_Old_IC, "
      "Account_Holder_New_IC, Bank_Account_No, Employee.[Position] AS Position_Code, Position_Description, "
      "Employee.Bank FROM Employee LEFT JOIN [Position] ON EMPLOYEE.[POSITION] = [POSITION].POSITION_CODE "
      "WHERE Employee_No = " +
      Key(employeeNo));
}

QString EmployeeBank(const QString& employeeNo) {
  // The comma join pairs the employee with its bank row; an employee without a matching bank row
  // yields no row.
  return SystemFunction::LookupValue("Bank.Description", "Bank, Employee",
                                     "Bank.Bank_Code = Employee.Bank AND Employee.Employee_No = " + Key(employeeNo));
}

QString BankDescription(const QString& bankCode) {
  return SystemFunction::LookupValue("Description", "Bank", "Bank_Code = " + Key(bankCode));
}

QString EmployeeBankOnlineCode(const QString& employeeNo) {
  return SystemFunction::LookupValue("Bank.Online_Bank_Code", "Bank, Employee",
                                     "Bank.Bank_Code = Employee.Bank AND Employee.Employee_No = " + Key(employeeNo));
}

// The key, a tab, and the code: a tab is no character of a number.
QString LineTag(qint64 lineKey, const QString& bankOnlineCode) {
  // LineTag(42, "X1") gives "42\tX1", and an empty code gives "42\t".
  return QString::number(lineKey) + QLatin1Char('\t') + bankOnlineCode;
}

std::optional<qint64> KeyOfTag(const QString& tag) {
  bool keyed = false;
  // Takes the text before the first tab, or all of it when there is none: "42\tX1" and "42" give
  // 42, while "" and "x\tX1" give none.
  const qint64 key = tag.section(QLatin1Char('\t'), 0, 0).toLongLong(&keyed);
  return keyed ? std::optional<qint64>(key) : std::nullopt;
}

// Everything after the first tab; "" when there is none.
QString ListedBankOnlineCode(const QString& tag) { return tag.section(QLatin1Char('\t'), 1); }

int InsertRecord(const Line& line, const Stamp& stamp) {
  db::Connection& company = Company();
  // The ID read and the insert share this transaction; a throw before Commit leaves them
  // uncommitted.
  db::Transaction transaction(company);
  const db::Recordset max =
      company.OpenRecordset("SELECT Max([ID]) as MaxID FROM Home_Allotment WHERE " + ReferenceIs(line.reference));
  const QVariant maxId = max.Eof() ? QVariant() : max.Fields("MaxID");
  // With no line yet, the maximum is NULL and the ID is 1; lines with IDs 1, 2 and 5 give 6.
  const int id = db::Recordset::IsNull(maxId) ? 1 : maxId.toInt() + 1;
  // There is no column list, so the values follow the table's column order, ending with the stamp
  // written twice, as the add stamp and then the update stamp.
  const QStringList values{QString::number(id),
                           Key(line.reference),
                           db::SqlLiteral(line.paymentDate),
                           Quoted(line.advanceRemark),
                           Key(line.employeeNo),
                           Number(line.amount),
                           Quoted(line.remark),
                           Quoted(line.holder),
                           Quoted(line.holderOldIc),
                           Quoted(line.holderNewIc),
                           Quoted(line.accountNo),
                           db::SqlLiteral(stamp.user),
                           db::SqlLiteral(stamp.date),
                           db::SqlLiteral(stamp.time),
                           db::SqlLiteral(stamp.user),
                           db::SqlLiteral(stamp.date),
                           db::SqlLiteral(stamp.time)};
  company.Execute("INSERT INTO Home_Allotment VALUES(" + values.join(", ") + ")");
  transaction.Commit();
  return id;
}

qint64 LineKey(const QString& reference, int id) {
  const db::Recordset rows = Company().OpenRecordset("SELECT Max(rowid) AS Line_Key FROM Home_Allotment WHERE " +
                                                     ReferenceIs(reference) + " AND ID = " + QString::number(id));
  // Where lines share the ID, the highest rowid is returned; no match gives 0, whether through Eof
  // or through a NULL maximum.
  return rows.Eof() ? 0 : rows.Fields("Line_Key").toLongLong();
}

void UpdateRecord(qint64 lineKey, const Line& line, const Stamp& stamp) {
  // Reference, ID and the add stamp keep their stored values; only the update stamp is written.
  Company().Execute("UPDATE Home_Allotment Set Payment_Date = " + db::SqlLiteral(line.paymentDate) +
                    ", Advance_Remark = " + Quoted(line.advanceRemark) + ", Employee_No = " + Key(line.employeeNo) +
                    ", Amount = " + Number(line.amount) + ", Remark = " + Quoted(line.remark) +
                    ", Update_User = " + db::SqlLiteral(stamp.user) + ", Update_Date = " + db::SqlLiteral(stamp.date) +
                    ", Update_Time = " + db::SqlLiteral(stamp.time) + ", Ac_Holder = " + Quoted(line.holder) +
                    ", Ac_Holder_Old_IC = " + Quoted(line.holderOldIc) +
                    ", Ac_Holder_New_IC = " + Quoted(line.holderNewIc) + ", Ac_No = " + Quoted(line.accountNo) +
                    " WHERE " + ReferenceIs(line.reference) + " AND rowid = " + QString::number(lineKey));
}

void UpdateHeader(const QString& reference, const QString& paymentDate, const QString& remark) {
  // Rewrites the date and remark on every line of the batch and leaves the stamps alone.
  Company().Execute("UPDATE Home_Allotment Set Payment_Date = " + db::SqlLiteral(paymentDate) +
                    ", Remark = " + Quoted(remark) + " WHERE " + ReferenceIs(reference));
}

void DeleteRecord(const QString& reference, qint64 lineKey) {
  // Both the reference and the key must match, so a key from another batch deletes nothing.
  Company().Execute("DELETE FROM Home_Allotment WHERE " + ReferenceIs(reference) + " AND rowid = " +
                    QString::number(lineKey));
}

void DeleteBatch(const QString& reference) {
  Company().Execute("DELETE FROM Home_Allotment WHERE " + ReferenceIs(reference));
}

db::Recordset Search(const QString& fromKey, const QString& toKey) {
  // Payment_Date is stored as dd-mm-yyyy text; this turns it into yyyymmdd, which compares and
  // sorts as the calendar does, and BETWEEN includes both ends. Lines of one batch with differing
  // dates or remarks come back as separate rows.
  const QString key = QStringLiteral("Right(Payment_Date, 4) & Mid(Payment_Date, 4, 2) & Left(Payment_Date, 2)");
  // A batch is its reference as written: "ha01" and "HA01" are two.
  return Company().OpenRecordset("SELECT Reference_No, Payment_Date, Remark FROM Home_Allotment WHERE " + key +
                                 " BETWEEN " + db::SqlLiteral(fromKey) + " AND " + db::SqlLiteral(toKey) +
                                 " GROUP BY hex(Reference_No), Reference_No, Payment_Date, Remark ORDER BY " + key);
}

// One read that hands each row straight to the screen: a batch runs to
// thousands of lines, and no recordset is kept in between.
void ReadBatch(const QString& reference, const std::function<void(const db::RowView&)>& row) {
  // The inner join on Employee passes over lines whose employee has no row; ordering by ID and
  // rowid after the name keeps one employee's lines in a fixed order.
  db::Connection& company = Company();
  // Translate adapts the SQL for the native read, which calls row once for each result row. The
  // select order must keep BatchColumn's indexes: Amount at 2, ID at 19, then reference, payment
  // date, remark, rowid and online code at 20 to 24.
  company.ReadNative(
      company.Translate(
          "SELECT Home_Allotment.Employee_No, Employee.Employee_Name, Home_Allotment.Amount, "
          "Home_Allotment.Advance_Remark, Employee.[Position], [Position].Position_Description, Employee.Old_IC_No, "
          "Employee.New_IC_No, Home_Allotment.Ac_Holder, Home_Allotment.Ac_Holder_Old_IC, "
          "Home_Allotment.Ac_Holder_New_IC, Home_Allotment.Ac_No, Bank.Description, Home_Allotment.Add_User, "
          "Home_Allotment.Add_Date, Home_Allotment.Add_Time, Home_Allotment.Update_User, "
          "Home_Allotment.Update_Date, Home_Allotment.Update_Time, Home_Allotment.ID, "
          "Home_Allotment.Reference_No, Home_Allotment.Payment_Date, Home_Allotment.Remark, Home_Allotment.rowid, "
          "Bank.Online_Bank_Code "
          "FROM ((Home_Allotment INNER JOIN Employee ON Home_Allotment.Employee_No = Employee.Employee_No) "
          "LEFT JOIN [Position] ON Employee.[Position] = [Position].Position_Code) "
          "LEFT JOIN Bank ON Employee.Bank = Bank.Bank_Code "
          "WHERE " +
          ReferenceIs(reference, QStringLiteral("Home_Allotment")) + " ORDER BY Employee.Employee_Name, Home_Allotment.ID, Home_Allotment.rowid"),
      row);
}

}  // namespace HomeAllotmentStore
