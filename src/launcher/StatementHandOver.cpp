#include "launcher/StatementHandOver.h"

#include <QStringList>

#include "annual/EaRegeneration.h"
#include "annual/StatementCarryOver.h"
#include "annual/frmEA_Form.h"
#include "foundation/DBConnection.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/Lookup.h"
#include "foundation/Quoting.h"
#include "launcher/frmReport.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"

namespace Launcher {
namespace {

using SystemFunction::DoubleApostrophe;
using SystemFunction::DoubleApostrophe2;
using SystemFunction::DoubleApostrophe3;

QString Quoted2(QString text) { return DoubleApostrophe2(text); }
// A key (employee number, year, tax area) between apostrophes as stored:
// "E9 " is another employee than "E9".
QString Key(const QString& text) { return db::SqlText(text); }

QString Text(const db::Recordset& rows, const QString& field) { return rows.Fields(field).toString(); }

// Employees whose employment had not ended before the year.
QString StillEmployedIn(const QString& year) {
  return "([Terminate_Date] & ''='' or format([Terminate_Date], 'YYYY') >= '" + Key(year) + "')  ";
}

QString BranchEmployeesSql(const QString& year, const QString& branch) {
  return "SELECT PAYSLIP.Employee_No, EMPLOYEE.Employee_Name, EMPLOYEE.Old_IC_No, EMPLOYEE.New_IC_No, "
         "Last(Position.Position_Description) AS [POSITION], EMPLOYEE.EPF_Code, EMPLOYEE.SOCSO_Code, "
         "EMPLOYEE.Passport_No, EMPLOYEE.Tax_Code "
         "FROM (EMPLOYEE LEFT JOIN [Position] ON EMPLOYEE.Position = Position.Position_Code) INNER JOIN PAYSLIP ON "
         "EMPLOYEE.Employee_No = PAYSLIP.Employee_No "
         "WHERE Year([PAYSLIP].[PAY_DATE])= '" +
         Key(year) + "' AND EMPLOYEE.Tax_Area= '" + Key(branch) + "' AND " + StillEmployedIn(year) +
         "GROUP BY PAYSLIP.Employee_No, EMPLOYEE.Employee_Name, EMPLOYEE.Old_IC_No, EMPLOYEE.New_IC_No, "
         "Position.Position_Description, EMPLOYEE.EPF_Code, EMPLOYEE.SOCSO_Code, Employee.Company_Pay_Tax, "
         "EMPLOYEE.Passport_No, EMPLOYEE.Tax_Code "
         "ORDER BY EMPLOYEE.Employee_Name;";
}

QString EmployeesWithoutStatementSql(const QString& year, const QString& branch) {
  return "SELECT DISTINCT PAYSLIP.EMPLOYEE_NO, EMPLOYEE.Employee_Name, EMPLOYEE.Old_IC_No, EMPLOYEE.New_IC_No, "
         "Last([POSITION].[Position_Description]) AS [POSITION], EMPLOYEE.EPF_Code, EMPLOYEE.SOCSO_Code, "
         "EMPLOYEE.Passport_No, EMPLOYEE.Tax_Code FROM (EMPLOYEE LEFT JOIN [Position] ON EMPLOYEE.Position = "
         "Position.Position_Code) INNER JOIN PAYSLIP ON EMPLOYEE.Employee_No = PAYSLIP.Employee_No WHERE "
         "YEAR(PAYSLIP.PAY_DATE) = '" +
         Key(year) + "' AND [EMPLOYEE].TAX_AREA = '" + Key(branch) + "'  AND " +
         "EMPLOYEE.Employee_No NOT IN (SELECT Employee_No FROM EA_Form_New WHERE EA_Year = '" + Key(year) +
         "' AND Tax_Area = '" + Key(branch) + "') AND " + StillEmployedIn(year) +
         "GROUP BY PAYSLIP.EMPLOYEE_NO, EMPLOYEE.Employee_Name, EMPLOYEE.Old_IC_No, EMPLOYEE.New_IC_No, "
         "EMPLOYEE.EPF_Code, EMPLOYEE.SOCSO_Code, EMPLOYEE.Passport_No, EMPLOYEE.Tax_Code "
         "ORDER BY PAYSLIP.EMPLOYEE_NO;";
}

// Every stored statement of the year and area, whether or not its
// employee's position code has a position row: the prints take the listed
// employees only.
QString StoredStatementsSql(const QString& year, const QString& branch) {
  return "SELECT EA_Form_New.EA_Year, EA_Form_New.TAX_Area, EA_Form_New.Employee_No, Employee.Employee_Name, "
         "Employee.Old_IC_No, Employee.New_IC_No, Employee.EPF_Code, Employee.SOCSO_Code, "
         "Employee.Tax_Code, Employee.Passport_No, Position.Position_Description FROM (EA_Form_New INNER JOIN "
         "Employee ON EA_Form_New.Employee_No = Employee.Employee_No) LEFT JOIN "
         "[Position] ON Employee.Position = Position.Position_Code WHERE EA_Form_New.EA_Year = '" +
         Key(year) + "'  AND EA_Form_New.TAX_Area = '" + Key(branch) + "' ORDER BY Employee.Employee_Name;";
}

// Adds the employee's row to the statement list, numbered on from the rows
// already there, and his number to the hidden employee lists; the row added.
forms::ListItem* AddEmployeeRow(frmEA_Form& screen, const db::Recordset& row, const QString& employeeNo,
                                const QString& position) {
  screen.cboEmployee_From.AddItem(employeeNo);
  screen.cboEmployee_To.AddItem(employeeNo);
  forms::ListView& list = screen.ListViewEAForm;
  return SystemFunction::AddListViewRow(
      list, QString::number(list.ListItems().Count() + 1),
      {employeeNo, Text(row, "Employee_Name"), "", Text(row, "Old_IC_No"), Text(row, "New_IC_No"), position,
       Text(row, "EPF_Code"), Text(row, "SOCSO_Code"), Text(row, "Tax_Code"), Text(row, "Passport_No")});
}

// The latest statement date stored for the year and branch, else the last
// day of the year.
QString StatementDate(const QString& year, const QString& branch) {
  db::Recordset latest = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT Max(EA_FORM_NEW.EA_Date) as EA_Date FROM EA_FORM_NEW WHERE EA_YEAR = '" + Key(year) +
      "' AND TAX_AREA = '" + Key(branch) + "' ");
  const QString stored = latest.Eof() ? QString() : Text(latest, "EA_Date");
  return stored.trimmed().isEmpty() ? "31-12-" + year : stored;
}

QString InsertStatementSql(const db::Recordset& row, const QString& year, const QString& branch,
                           const QString& date) {
  const QString employeeNo = Text(row, "EMPLOYEE_NO");
  const QString newIc = Text(row, "New_IC_No");
  const QString icNo = newIc.isEmpty() ? Text(row, "Old_IC_No") : newIc;
  const QString socsoCode = Text(row, "SOCSO_Code");
  const QString socsoNo = socsoCode.isEmpty() ? newIc : socsoCode;
  const QStringList values = {Key(employeeNo),
                              Key(year),
                              Key(branch),
                              Quoted2(Text(row, "Employee_Name")),
                              Quoted2(icNo),
                              Quoted2(Text(row, "POSITION")),
                              Quoted2(Text(row, "EPF_Code")),
                              Quoted2(socsoNo),
                              Key(employeeNo),
                              Quoted2(Text(row, "Passport_No")),
                              Quoted2(date)};
  return "INSERT INTO EA_FORM_New (Employee_No, EA_Year, Tax_Area, Employee_Name, IC_No, Job_Designation, EPF_No, "
         "SOCSO_No, Payroll_No, Passport_No , EA_Date) VALUES  ('" +
         values.join("', '") + "' )";
}

void ListBranchEmployees(frmEA_Form& screen, const QString& year, const QString& branch) {
  db::Recordset employees = DBConnection::CompanyConnection().OpenRecordset(BranchEmployeesSql(year, branch));
  for (; !employees.Eof(); employees.MoveNext())
    AddEmployeeRow(screen, employees, Text(employees, "Employee_No"), Text(employees, "POSITION"));
  SystemFunction::CheckEveryListItem(screen.ListViewEAForm, true);
}

// Writes one statement per employee still without one, all or nothing, and
// returns their employees' numbers. A moved employee's new statement takes
// what the clerk typed on the one statement of another area that declared
// his year until then.
QStringList CreateStatements(const QString& year, const QString& branch, const QString& date) {
  db::Connection& company = DBConnection::CompanyConnection();
  db::Recordset missing = company.OpenRecordset(EmployeesWithoutStatementSql(year, branch));
  QStringList created;
  db::Transaction statements(company);
  for (; !missing.Eof(); missing.MoveNext()) {
    created << Text(missing, "EMPLOYEE_NO");
    company.Execute(InsertStatementSql(missing, year, branch, date));
  }
  annual::CarryOverTypedColumns(company, year, branch, created);
  statements.Commit();
  return created;
}

// The employees' numbers quoted and joined by ", ", as the computation takes
// them.
QString QuotedList(const QStringList& employees) {
  QStringList quoted;
  for (const QString& employee : employees) quoted << "'" + Key(employee) + "'";
  return quoted.join(", ");
}

void ListStoredStatements(frmEA_Form& screen, const QString& year, const QString& branch) {
  db::Recordset stored = DBConnection::CompanyConnection().OpenRecordset(StoredStatementsSql(year, branch));
  for (; !stored.Eof(); stored.MoveNext())
    if (forms::ListItem* row =
            AddEmployeeRow(screen, stored, Text(stored, "Employee_No"), Text(stored, "Position_Description")))
      row->SetChecked(true);
}

}  // namespace

void HandOverToStatements(frmReport& launcher) {
  const QString year = launcher.TextField(1).Text();
  const QString branch = launcher.ComboBoxField(1).Text();
  frmEA_Form& screen = forms::Forms::get<frmEA_Form>();
  screen.Show();
  // A screen left open shows the statement and the list of the year and
  // branch it was opened for: none of them is this press's. The screen keeps
  // this press's year and branch for all it does until the next press.
  screen.StartAfresh(year, branch);
  screen.SSTab1.SetSelectedItem(screen.SSTab1.Tabs()(1));
  try {
    screen.txtRemark.SetText(StatementDate(year, branch));
    const QString anyStatement = SystemFunction::LookupValue(
        "Employee_No", "EA_FORM_New",
        "EA_Year =  '" + Key(year) + "' AND Tax_Area =  '" + Key(branch) + "' ", false, "", "");
    if (!anyStatement.isEmpty()) {
      ListStoredStatements(screen, year, branch);
      return;
    }
    ListBranchEmployees(screen, year, branch);
    const QStringList created = CreateStatements(year, branch, screen.txtRemark.Text());
    QString quoted = QuotedList(created);
    screen.GenerateEARecord(quoted);
    // The new statements print a figure in every box, as saved ones do.
    annual::ZeroEmptyAmounts(DBConnection::CompanyConnection(), year, branch, created);
  } catch (const db::DbError& error) {
    forms::Ui::Current().MsgBox(error.Text(), forms::vbOKOnly + forms::vbCritical);
  }
}

}  // namespace Launcher
