/*
 * Finds the year's EA_Form_New statements whose tax area differs from the employee's present one,
 * and turns them into a note for the clerk. StatementsOfAnotherArea runs the query, and
 * LeftOutNote formats its rows. TellLeftOut chains both on the company connection and shows the
 * note in an information box only when it is not empty.
 */
#include "annual/StatementsOfAnotherArea.h"

#include "foundation/DBConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlText.h"
#include "platform/db/SqlTextList.h"
#include "platform/forms/Ui.h"

namespace annual {
namespace {

// A message box stays readable: the rest are counted.
constexpr int kNamedAtMost = 15;

// A Null field reads as empty text, so a missing name or present area becomes "".
QString Text(const db::Recordset& rows, const char* field) {
  const QVariant value = rows.Fields(field);
  return db::Recordset::IsNull(value) ? QString() : value.toString();
}

}  // namespace

std::vector<StatementOfAnotherArea> StatementsOfAnotherArea(db::Connection& company, const QString& year,
                                                            const QStringList& areas, const QString& condition) {
  // The same list is matched against the statement's area and against the employee's present area.
  // So both a statement of a listed area the employee left and one of another area by an employee
  // now in a listed area qualify.
  const QString inAreas = "IN (" + db::SqlTextList(areas) + ")";
  // Nz turns a Null present area into '', so an employee with no area differs from any non-empty
  // statement area. The condition is pasted in as raw SQL just before ORDER BY.
  db::Recordset rows = company.OpenRecordset(
      "SELECT EA_Form_New.Employee_No, Employee.Employee_Name, EA_Form_New.TAX_Area AS Statement_Area, "
      "Employee.Tax_Area AS Present_Area FROM EA_Form_New INNER JOIN Employee ON EA_Form_New.Employee_No = "
      "Employee.Employee_No WHERE EA_Form_New.EA_Year = " +
      db::SqlLiteral(year) + " AND (EA_Form_New.TAX_Area " + inAreas + " OR Employee.Tax_Area " + inAreas +
      ") AND EA_Form_New.TAX_Area <> Nz(Employee.Tax_Area, '')" + condition +
      " ORDER BY EA_Form_New.Employee_No, EA_Form_New.TAX_Area");
  std::vector<StatementOfAnotherArea> statements;
  for (; !rows.Eof(); rows.MoveNext())
    statements.push_back({Text(rows, "Employee_No"), Text(rows, "Employee_Name"), Text(rows, "Statement_Area"),
                          Text(rows, "Present_Area")});
  return statements;
}

QString LeftOutNote(const std::vector<StatementOfAnotherArea>& statements, const QString& leftOutOf) {
  if (statements.empty()) return {};
  QStringList lines{"Left out of " + leftOutOf +
                    ": the statements of a tax area the employee has since left. An employee's year is "
                    "declared under the tax area he is in now."};
  // At most kNamedAtMost rows are named. With 20 statements, 15 lines follow the lead and the last
  // reads "and 5 more."
  for (int i = 0; i < std::ssize(statements) && i < kNamedAtMost; ++i) {
    const StatementOfAnotherArea& s = statements[i];
    lines << s.employeeNo + " " + s.name + ": the statement of " + s.statementArea + ", now in " +
                 (s.presentArea.isEmpty() ? QStringLiteral("no tax area") : s.presentArea);
  }
  if (std::ssize(statements) > kNamedAtMost)
    lines << QStringLiteral("and %1 more.").arg(std::ssize(statements) - kNamedAtMost);
  return lines.join('\n');
}

void TellLeftOut(const QString& year, const QString& taxArea, const QString& condition, const QString& leftOutOf,
                 const QString& title) {
  const QString note =
      LeftOutNote(StatementsOfAnotherArea(DBConnection::CompanyConnection(), year, {taxArea}, condition), leftOutOf);
  if (!note.isEmpty()) forms::Ui::Current().MsgBox(note, forms::vbInformation, title);
}

}  // namespace annual
