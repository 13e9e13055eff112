/*
 * The steps that rebuild a year's EA statements of one tax area around the clerk's list of
 * employees. MissingEmployees offers the employees of the area the list lacks. RewriteHeaders
 * writes or creates each listed employee's statement header and clears its payslip sums for the
 * computation to fill again. ZeroEmptyAmounts, SetPayslipTaxAreas and
 * RefreshDepartmentsAndDesignations touch up the stored rows. PruneStatements removes the
 * statements of employees leaving the list, unless they hold typed amounts, and PrunedNote tells
 * the clerk what it kept and deleted. Employee numbers are matched upper-cased throughout.
 */
#include "annual/EaRegeneration.h"


#include "annual/EaGeneration.h"
#include "annual/EaStatementFields.h"
#include "diskfiles/ShownValue.h"
#include "foundation/TrimBlanks.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlText.h"
#include "platform/db/SqlTextList.h"

namespace annual {
namespace {

// A null field reads as an empty string, so the callers never hold a null QString from a missing
// value.
QString Text(const db::Recordset& rows, const char* field) {
  const QVariant value = rows.Fields(field);
  return db::Recordset::IsNull(value) ? QString() : value.toString();
}

// Employees whose employment had not ended before the year.
QString NotTerminatedBefore(const QString& year) {
  // The `& ''` joins a null date with an empty text, so an employee with no termination date
  // recorded passes the first test.
  return "([Terminate_Date] & ''='' or format([Terminate_Date], 'YYYY') >= " + db::SqlLiteral(year) + ")";
}

// Reads only the first column; upper-casing lets callers match employee numbers whatever their
// case, and duplicate rows collapse into one entry.
QSet<QString> UpperCaseColumn(db::Recordset rows) {
  QSet<QString> values;
  for (; !rows.Eof(); rows.MoveNext()) values.insert(rows.Fields(0).toString().toUpper());
  return values;
}

// The payslip sums are cleared so that an employee the computation finds no
// payslip for keeps no amount of an earlier run; his category, tax-borne
// flag and children, which it cannot compute without one, stay as stored
// (StatedColumns). The designation and
// department stay as stored until the refresh, which writes them only where
// the employee's position or project has a row: a value the clerk typed, or
// one of a position since removed, is kept rather than blanked.
QString UpdateHeaderSql() {
  QStringList cleared;
  for (const char* column : SummedColumns()) cleared << QString::fromLatin1(column) + " = NULL";
  // ?1 is both the matched Employee_No and the written Payroll_No; an empty department in the
  // header keeps the stored one, and a null designation becomes empty text.
  return "UPDATE EA_Form_New SET Employee_Name = ?4, IC_No = ?5, Job_Designation = Coalesce(Job_Designation, ''), "
         "EPF_No = ?6, SOCSO_No = ?7, Payroll_No = ?1, Passport_No = ?8, EA_Date = ?9, "
         "Department = Coalesce(NullIf(?10, ''), Department, ''), " +
         cleared.join(", ") + " WHERE Employee_No = ?1 AND EA_Year = ?2 AND TAX_Area = ?3";
}

// Numbered like the update so one array of values binds both statements; the NOT EXISTS makes it
// add a row only where the update found none.
const char* const kInsertHeaderSql =
    "INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, IC_No, Job_Designation, EPF_No, "
    "SOCSO_No, Payroll_No, Passport_No, EA_Date, Department) "
    "SELECT ?1, ?2, ?3, ?4, ?5, '', ?6, ?7, ?1, ?8, ?9, ?10 WHERE NOT EXISTS (SELECT 1 FROM EA_Form_New "
    "WHERE Employee_No = ?1 AND EA_Year = ?2 AND TAX_Area = ?3)";

}  // namespace

std::vector<ListedEmployee> MissingEmployees(db::Connection& company, const QString& taxArea,
                                             const QStringList& listed, bool onlyWorking, const QString& year) {
  // With onlyWorking, an employee with any termination date is left out; otherwise only one who
  // left in a year before the given one is, e.g. one who left during the year still appears.
  const QString stillWorking = onlyWorking ? QStringLiteral("([Terminate_Date] & ''='')") : NotTerminatedBefore(year);
  db::Recordset rows = company.OpenRecordset(
      "SELECT Employee.Employee_No, Employee.Employee_Name, Employee.Old_IC_No, Employee.New_IC_No, "
      "Employee.EPF_Code, Employee.SOCSO_Code, Employee.Tax_Code, Employee.Passport_No, "
      "Position.Position_Description, Project.Description AS Department "
      "FROM (Employee LEFT JOIN [Position] ON Employee.Position = Position.Position_Code) "
      "LEFT JOIN Project ON Employee.Project = Project.Project_Code "
      "WHERE Employee.TAX_Area = " +
      db::SqlLiteral(taxArea) + " AND Employee.Employee_No NOT IN (" + db::SqlTextList(listed) + ") AND " +
      stillWorking + " ORDER BY Employee.Employee_Name");
  std::vector<ListedEmployee> employees;
  // Each row becomes one ListedEmployee in name order, its null fields as empty strings.
  for (; !rows.Eof(); rows.MoveNext())
    employees.push_back({Text(rows, "Employee_No"), Text(rows, "Employee_Name"), Text(rows, "Old_IC_No"),
                         Text(rows, "New_IC_No"), Text(rows, "Position_Description"), Text(rows, "EPF_Code"),
                         Text(rows, "SOCSO_Code"), Text(rows, "Tax_Code"), Text(rows, "Passport_No"),
                         Text(rows, "Department")});
  return employees;
}

QStringList RewriteHeaders(db::Connection& company, const QString& year, const QString& taxArea, const QString& date,
                           const std::vector<StatementHeader>& headers) {
  QStringList employees;
  for (const StatementHeader& header : headers) employees << SystemFunction::TrimBlanks(header.employeeNo);
  QSet<QString> stored;
  // With no headers the query is skipped, so no empty IN list is sent.
  if (!employees.isEmpty())
    stored = UpperCaseColumn(company.OpenNative(
        "SELECT Employee_No FROM EA_Form_New WHERE EA_Year = " + db::SqlLiteral(year) + " AND TAX_Area = " +
        db::SqlLiteral(taxArea) + " AND Employee_No IN (" + db::SqlTextList(employees) + ")"));
  const auto update = company.Prepare(UpdateHeaderSql());
  const auto insert = company.Prepare(kInsertHeaderSql);
  QStringList made;
  for (const StatementHeader& header : headers) {
    // The texts are stored without their outer blanks.
    const QString values[] = {header.employeeNo, year,           taxArea,          header.name,
                              header.icNo,       header.epfNo,   header.socsoNo,   header.passportNo,
                              date,              header.department};
    // The update runs first and finds the row only if it already exists; the insert then adds it
    // only if it did not, so each header ends with exactly one statement.
    for (db::Statement* statement : {update.get(), insert.get()}) {
      // Every value is trimmed, including the year, area and date.
      for (int i = 0; i < std::ssize(values); ++i) statement->Bind(i + 1, SystemFunction::TrimBlanks(values[i]));
      statement->Run();
    }
    const QString employeeNo = SystemFunction::TrimBlanks(header.employeeNo);
    // Trimmed " E01 " is looked up as "E01" among the upper-cased stored numbers; one already
    // stored, or one already named in `made`, is not added again.
    if (!stored.contains(employeeNo.toUpper()) && !made.contains(employeeNo)) made << employeeNo;
  }
  // The employees whose statement this run created.
  return made;
}

void ZeroEmptyAmounts(db::Connection& company, const QString& year, const QString& taxArea,
                      const QStringList& employees) {
  // Nothing to write for no employees.
  if (employees.isEmpty()) return;
  QStringList assignments;
  // Only rules with a column whose value is an amount box or a whole number are zeroed; text
  // fields stay null.
  for (const EaStatement::FieldRule& rule : EaStatement::FieldRules())
    if (rule.column && (EaStatement::IsAmountBox(rule.value) || rule.value == EaStatement::Value::WholeNumber))
      assignments << QStringLiteral("%1 = Coalesce(%1, 0)").arg(QString::fromLatin1(rule.column));
  company.ExecuteNative("UPDATE EA_Form_New SET " + assignments.join(", ") + " WHERE EA_Year = " +
                        db::SqlLiteral(year) + " AND TAX_Area = " + db::SqlLiteral(taxArea) +
                        " AND Employee_No IN (" + db::SqlTextList(employees) + ")");
}

void SetPayslipTaxAreas(db::Connection& company, const QString& year, const QStringList& employees) {
  if (employees.isEmpty()) return;
  // Year "2023" gives "2024", so the range below is every pay date from 2023-01-01 up to, not
  // including, 2024-01-01.
  const QString next = QString::number(year.toInt() + 1);
  // Each of the year's payslips of these employees takes the area the employee is in now, not the
  // area at the time of payment.
  company.ExecuteNative(
      "UPDATE Payslip_Employee SET Tax_Area = Employee.Tax_Area FROM Employee, Payslip "
      "WHERE Employee.Employee_No = Payslip_Employee.Employee_No "
      "AND Payslip.Employee_No = Payslip_Employee.Employee_No AND Payslip.PaySlip_No = Payslip_Employee.Payslip_No "
      "AND Payslip.Pay_Date >= " +
      db::SqlLiteral(year + "-01-01") + " AND Payslip.Pay_Date < " + db::SqlLiteral(next + "-01-01") +
      " AND Payslip_Employee.Employee_No IN (" + db::SqlTextList(employees) + ")");
}

QSet<QString> PaidInPeriod(db::Connection& company, const QStringList& listed, const QString& from,
                           const QString& to, const QString& taxArea) {
  if (listed.isEmpty()) return {};
  // The year and month of each pay date are compared as text with `from` and `to`, both inclusive,
  // and only employees whose current area is taxArea count.
  return UpperCaseColumn(company.OpenNative(
      "SELECT DISTINCT Payslip.Employee_No FROM Payslip, Employee WHERE Payslip.Employee_No = Employee.Employee_No "
      "AND Payslip.Employee_No IN (" +
      db::SqlTextList(listed) + ") AND strftime('%Y%m', Payslip.Pay_Date) BETWEEN " + db::SqlLiteral(from) +
      " AND " + db::SqlLiteral(to) + " AND Employee.TAX_Area = " + db::SqlLiteral(taxArea)));
}

QSet<QString> StillEmployed(db::Connection& company, const QStringList& listed, const QString& taxArea,
                            const QString& year) {
  if (listed.isEmpty()) return {};
  // Listed employees of the area who had not left before the year, by the same test that
  // MissingEmployees uses when onlyWorking is false.
  return UpperCaseColumn(company.OpenRecordset(
      "SELECT Employee_No FROM Employee WHERE Employee_No IN (" + db::SqlTextList(listed) +
      ") AND Employee.TAX_Area = " + db::SqlLiteral(taxArea) + " AND " + NotTerminatedBefore(year)));
}

PrunedStatements PruneStatements(db::Connection& company, const QString& year, const QString& taxArea,
                                 const QStringList& leaving) {
  PrunedStatements pruned;
  // A statement holding a typed amount is kept; every other statement of the leaving employees
  // goes to `deleted`.
  for (TypedStatement& statement : TypedStatements(company, year, taxArea, leaving))
    (statement.HoldsTyped() ? pruned.kept : pruned.deleted).push_back(std::move(statement));
  QStringList deleted;
  for (const TypedStatement& statement : pruned.deleted) deleted << statement.employeeNo;
  // One DELETE removes all statements with no typed amount; none is sent when there are none.
  if (!deleted.isEmpty())
    company.ExecuteNative("DELETE FROM EA_Form_New WHERE EA_Year = " + db::SqlLiteral(year) +
                          " AND TAX_Area = " + db::SqlLiteral(taxArea) + " AND Employee_No IN (" +
                          db::SqlTextList(deleted) + ")");
  return pruned;
}

QString PrunedNote(const PrunedStatements& pruned, const QString& year, const QString& taxArea,
                   const QString& period) {
  const auto who = [&](const TypedStatement& s) {
    QString why;
    // The reason is chosen in order: a different current area first, then not being paid in the
    // given period, and only then the termination date.
    if (s.presentArea != taxArea)
      why = s.presentArea.isEmpty() ? QStringLiteral("in no tax area now") : "now in " + s.presentArea;
    else if (!period.isEmpty())
      why = "not paid from " + period;
    else
      why = "left on " + s.terminateDate + ", before " + year;
    return diskfiles::ShownValue(s.employeeNo) + " " + diskfiles::ShownValue(s.name) + " (" + why + ")";
  };
  const QString generateHere = "Generate EA for " + year + " in " + taxArea;
  QStringList lines;
  // Kept statements come first, each with its typed amounts and the step that lets a later
  // Generate EA remove it.
  if (!pruned.kept.empty()) {
    lines << "Kept, as amounts are typed on them, which only the clerk takes off a statement (the statements stay "
             "in the list, ticked):";
    for (const TypedStatement& s : pruned.kept) {
      QStringList typed;
      for (const TypedAmount& amount : s.typed) typed << amount.Told();
      // With no target area the statement itself declares the year, so the clerk empties its
      // amounts that are not of the year; otherwise the amounts go to the statement of another
      // area.
      const QString next =
          s.targetArea.isEmpty()
              ? "it declares the employee's year and is printed and filed with the statements of " + year +
                    "; empty on it each amount not of " + year + ", and " + generateHere +
                    " then removes it, once it holds no typed amount."
              : "on the statement screen, " + AddThenEmpty(s, QStringLiteral("this one")) + "; " + generateHere +
                    " then removes this one.";
      lines << who(s) + ": the employee's statement of " + taxArea + " holds " + typed.join("; ") + ": " + next;
    }
  }
  if (!pruned.deleted.empty()) {
    // A blank line separates the two groups only when both are present; with neither, the note is
    // "".
    if (!lines.isEmpty()) lines << QString();
    lines << "Deleted, the employees leaving the list:";
    for (const TypedStatement& s : pruned.deleted)
      lines << who(s) + ": the employee's statement of " + taxArea + ", which held no typed amount";
  }
  return lines.join('\n');
}

// Each UPDATE joins through Employee with an inner join, so a statement is written only where its
// employee's project or position has a row; any other statement keeps the department or
// designation it holds.
void RefreshDepartmentsAndDesignations(db::Connection& company, const QString& year, const QString& taxArea) {
  const QString statements = " WHERE EA_Form_New.Employee_No = Employee.Employee_No AND EA_Form_New.EA_Year = " +
                             db::SqlLiteral(year) + " AND EA_Form_New.TAX_Area = " + db::SqlLiteral(taxArea);
  company.ExecuteNative(
      "UPDATE EA_Form_New SET Department = Project.Description FROM Employee INNER JOIN Project ON "
      "Employee.Project = Project.Project_Code" +
      statements);
  company.ExecuteNative(
      "UPDATE EA_Form_New SET Job_Designation = \"Position\".Position_Description FROM Employee INNER JOIN "
      "\"Position\" ON Employee.\"Position\" = \"Position\".Position_Code" +
      statements);
}

}  // namespace annual
