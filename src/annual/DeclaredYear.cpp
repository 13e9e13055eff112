/*
 * Decides, in SQL, which of an employee's EA statements of a year declares that year, and finds
 * and words the employees whose year the prints and files of some tax areas leave out.
 * HoldsAnAmount and DeclaresTheYear return condition text that callers splice into their own
 * queries over EA_Form_New, and that LeftOutYears evaluates for each statement. LeftOutYears
 * gathers the employees whose year is declared outside the given areas or held on no statement,
 * adds those from WithoutStatedAmount, and sorts them by employee number. LeftOutNote turns them
 * into lines worded by Line, and TellLeftOut shows that note with the typed-amount note in one
 * box.
 */
#include "annual/DeclaredYear.h"

#include <algorithm>

#include "annual/EaStatementFields.h"
#include "annual/TypedAmounts.h"
#include "diskfiles/ShownValue.h"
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

// Holds for every statement; it lets a search for an employee's statement of
// another area go down the statement index (year, area, employee) one area at
// a time, where "area <> x" alone reads every statement of the year for each
// row, which takes seconds on a company of thousands.
const QString kEveryStatementArea = QStringLiteral("%1.TAX_Area IN (SELECT TAX_Area FROM EA_Form_New)");

// A Null field reads as "", so a missing name or area compares and prints as empty.
QString Text(const db::Recordset& rows, const char* field) {
  const QVariant value = rows.Fields(field);
  return db::Recordset::IsNull(value) ? QString() : value.toString();
}

QString AreaText(const QString& area) { return area.isEmpty() ? QStringLiteral("no tax area") : area; }

// For example, {"KK", "KUC", "KL"} gives "KK, KUC and KL"; one area gives itself, and none gives
// "".
QString AreasText(const QStringList& areas) {
  return areas.size() < 2 ? areas.join(QString()) : areas.mid(0, areas.size() - 1).join(", ") + " and " + areas.last();
}

// How far from 0 an amount is at least to round to a sen: half of one.
constexpr double kLeastShown = 0.005;

QString StatementsText(const QStringList& areas) {
  return areas.size() == 1 ? "the employee's statement of " + areas.front() + " holds"
                           : "the employee's statements of " + AreasText(areas) + " hold";
}

// The cases are tried in this order: statements that hold nothing, then no statement at all, then
// a year declared on another area's statement, then amounts only on statements that declare
// nothing.
QString Line(const LeftOutYear& e, const QString& year) {
  const QString who = diskfiles::ShownValue(e.employeeNo) + " " + diskfiles::ShownValue(e.name) + " (now in " +
                      AreaText(e.presentArea) + "): ";
  const QString generate = "Generate EA for " + year + " in " + e.presentArea;
  if (!e.emptyAreas.isEmpty()) {
    // If the present area has no statement among the empty ones, Generate EA makes one. If it is
    // the only empty statement, "fills it". If it is one of several, the fill is named by area.
    const QString remedy = !e.emptyAreas.contains(e.presentArea) ? "makes the employee's statement of " + e.presentArea
                           : e.emptyAreas.size() == 1            ? QStringLiteral("fills it")
                                                                 : "fills the employee's statement of " + e.presentArea;
    return who + "paid in " + year + ", and " + StatementsText(e.emptyAreas) + " no amount: " + generate + " " +
           remedy;
  }
  // Both lists are empty only for an entry from WithoutStatedAmount whose left join found no
  // statement of the year.
  if (e.declaredArea.isEmpty() && e.undeclaredAreas.isEmpty())
    return who + "no statement of " + year + ": " + generate + " makes it";
  if (!e.declaredArea.isEmpty()) return who + "declared on the statement of " + e.declaredArea;
  QString line = who + "declared on no statement, those of " + AreasText(e.undeclaredAreas) +
                 " being of areas left";
  // The remedy is offered only when the employee has a present area to run Generate EA in.
  if (!e.presentArea.isEmpty()) line += "; " + generate + " declares the year";
  return line;
}

// The employees of the areas paid in the year who hold no statement of it
// in any area that holds an amount: no print or file holds their year. One
// whose statements all hold nothing (Generate EA has not been run for him)
// comes with their areas.
std::vector<LeftOutYear> WithoutStatedAmount(db::Connection& company, const QString& year, const QStringList& areas,
                                             const QString& condition) {
  // Payslips of year Y are those dated from January 1 of Y up to, but not including, January 1 of
  // Y+1.
  const QString next = QString::number(year.toInt() + 1);
  const QString sqlYear = db::SqlLiteral(year);
  // The NOT EXISTS keeps only employees none of whose statements holds an amount, so every joined
  // statement is empty; an employee with no statement gets one row with a Null Statement_Area.
  // condition is appended as raw SQL after the WHERE clause, so it must be empty or begin with a
  // connective such as " AND".
  db::Recordset rows = company.OpenNative(
      "SELECT Employee.Employee_No, Employee.Employee_Name, Employee.Tax_Area, Empty_Statement.TAX_Area AS "
      "Statement_Area FROM Employee LEFT JOIN EA_Form_New AS Empty_Statement ON Empty_Statement.EA_Year = " +
      sqlYear + " AND " + kEveryStatementArea.arg("Empty_Statement") +
      " AND Empty_Statement.Employee_No = Employee.Employee_No WHERE Employee.Tax_Area IN (" +
      db::SqlTextList(areas) + ") AND EXISTS (SELECT 1 FROM Payslip WHERE Payslip.Employee_No = "
      "Employee.Employee_No AND Payslip.Pay_Date >= " + db::SqlLiteral(year + "-01-01") +
      " AND Payslip.Pay_Date < " + db::SqlLiteral(next + "-01-01") + ") AND NOT EXISTS (SELECT 1 FROM EA_Form_New "
      "WHERE EA_Form_New.EA_Year = " + sqlYear + " AND " + kEveryStatementArea.arg("EA_Form_New") +
      " AND EA_Form_New.Employee_No = Employee.Employee_No AND " + HoldsAnAmount() + ")" + condition +
      " ORDER BY Employee.Employee_No, Empty_Statement.TAX_Area");
  std::vector<LeftOutYear> employees;
  for (; !rows.Eof(); rows.MoveNext()) {
    const QString employeeNo = Text(rows, "Employee_No");
    // The rows come ordered by employee number, so each employee's rows are consecutive and a new
    // entry starts whenever the number changes.
    if (employees.empty() || employees.back().employeeNo != employeeNo)
      employees.push_back({employeeNo, Text(rows, "Employee_Name"), Text(rows, "Tax_Area"), {}, {}, {}});
    if (!db::Recordset::IsNull(rows.Fields("Statement_Area")))
      employees.back().emptyAreas << Text(rows, "Statement_Area");
  }
  return employees;
}

}  // namespace

// Each column with a field rule that is an amount box adds "x >= 0.005 OR x <= -0.005", and all of
// these are joined with OR. So an amount counts when it rounds to at least one sen of either sign:
// -0.01 counts, 0.004 does not.
QString HoldsAnAmount(const QString& statement) {
  QStringList boxes;
  for (const EaStatement::FieldRule& rule : EaStatement::FieldRules())
    if (rule.column && EaStatement::IsAmountBox(rule.value))
      boxes << QStringLiteral("%1.%2 >= %3 OR %1.%2 <= -%3")
                   .arg(statement, QString::fromLatin1(rule.column), QString::number(kLeastShown));
  return "(" + boxes.join(" OR ") + ")";
}

// Unlike HoldsAnAmount, only amounts that round to at least one sen above zero pass.
QString ShowsAnAmountAboveNothing(const QString& column) {
  return column + " >= " + QString::number(kLeastShown);
}

// A statement holding an amount declares the year if it is of the employee's present area (Null
// read as ''), or if no other area's statement of that year and employee holds an amount. So at
// most one statement declares, unless a Null present area makes several qualify, and two
// amount-holding statements outside the present area leave the year declared by neither.
QString DeclaresTheYear(const QString& statement, const QString& employee) {
  return "(" + HoldsAnAmount(statement) + " AND (" + statement + ".TAX_Area = Nz(" + employee +
         ".Tax_Area, '') OR NOT EXISTS (SELECT 1 FROM EA_Form_New AS Other_Statement WHERE "
         "Other_Statement.EA_Year = " + statement + ".EA_Year AND " + kEveryStatementArea.arg("Other_Statement") +
         " AND Other_Statement.TAX_Area <> " + statement + ".TAX_Area AND Other_Statement.Employee_No = " +
         statement + ".Employee_No AND " + HoldsAnAmount(QStringLiteral("Other_Statement")) + ")))";
}

// The caller's FROM must already name EA_Form_New. The LEFT JOIN keeps a statement that has no
// payslip, matching pay dates whose formatted year equals EA_Year.
QString PayslipsOfTheYear() {
  return QStringLiteral(
      "LEFT JOIN Payslip ON Payslip.Employee_No = EA_Form_New.Employee_No AND Format(Payslip.Pay_Date, 'yyyy') = "
      "EA_Form_New.EA_Year ");
}

// Keeps those of the given employees whose present area is not taxArea and who hold no statement
// of the year in their present area. An employee with a Null area is kept whenever taxArea is not
// "", because Null matches no statement's area.
QStringList WithoutStatementInPresentArea(db::Connection& company, const QString& year, const QString& taxArea,
                                          const QStringList& employees) {
  // Returns early so no query is built with an empty IN list.
  if (employees.isEmpty()) return {};
  db::Recordset rows = company.OpenRecordset(
      "SELECT Employee.Employee_No FROM Employee WHERE Employee.Employee_No IN (" + db::SqlTextList(employees) +
      ") AND Nz(Employee.Tax_Area, '') <> " + db::SqlLiteral(taxArea) +
      " AND NOT EXISTS (SELECT 1 FROM EA_Form_New WHERE EA_Form_New.Employee_No = Employee.Employee_No AND "
      "EA_Form_New.EA_Year = " + db::SqlLiteral(year) + " AND EA_Form_New.TAX_Area = Employee.Tax_Area)");
  QStringList kept;
  for (; !rows.Eof(); rows.MoveNext()) kept << Text(rows, "Employee_No");
  return kept;
}

std::vector<LeftOutYear> LeftOutYears(db::Connection& company, const QString& year, const QStringList& areas,
                                      const QString& condition) {
  const QString sqlYear = db::SqlLiteral(year);
  // Only employees with a statement outside their present area are read, since only they can have
  // their year declared elsewhere. Each statement comes flagged with whether it declares the year
  // and whether it holds an amount.
  db::Recordset rows = company.OpenRecordset(
      "SELECT EA_Form_New.Employee_No, Employee.Employee_Name, Employee.Tax_Area AS Present_Area, "
      "EA_Form_New.TAX_Area AS Statement_Area, IIf(" + DeclaresTheYear() + ", 1, 0) AS Declares, "
      "IIf(" + HoldsAnAmount() + ", 1, 0) AS Holds "
      "FROM EA_Form_New INNER JOIN Employee ON EA_Form_New.Employee_No = Employee.Employee_No "
      "WHERE EA_Form_New.EA_Year = " + sqlYear + " AND EXISTS (SELECT 1 FROM EA_Form_New AS Elsewhere WHERE "
      "Elsewhere.EA_Year = " + sqlYear + " AND " + kEveryStatementArea.arg("Elsewhere") +
      " AND Elsewhere.TAX_Area <> Nz(Employee.Tax_Area, '') AND Elsewhere.Employee_No = Employee.Employee_No)" +
      condition +
      " ORDER BY EA_Form_New.Employee_No, EA_Form_New.TAX_Area");
  std::vector<LeftOutYear> years;
  for (; !rows.Eof(); rows.MoveNext()) {
    const QString employeeNo = Text(rows, "Employee_No");
    if (years.empty() || years.back().employeeNo != employeeNo)
      years.push_back({employeeNo, Text(rows, "Employee_Name"), Text(rows, "Present_Area"), {}, {}, {}});
    const QString area = Text(rows, "Statement_Area");
    // A statement that holds nothing adds no area.
    if (rows.Fields("Declares").toInt() == 1)
      years.back().declaredArea = area;
    else if (rows.Fields("Holds").toInt() == 1)
      years.back().undeclaredAreas << area;
  }
  // A statement that holds nothing is left out of every print and file
  // without loss: it names no one.
  std::erase_if(years, [&](const LeftOutYear& e) {
    // An employee is kept only if one of the areas is concerned and the declaring statement lies
    // outside them. For example, with areas {KUC, MIRI}, an employee now in KUC whose KUC
    // statement is empty and whose KL statement holds amounts has the year declared on KL, so the
    // employee is listed.
    if (e.declaredArea.isEmpty() && e.undeclaredAreas.isEmpty()) return true;
    const bool concerned = areas.contains(e.presentArea) ||
                           std::any_of(e.undeclaredAreas.cbegin(), e.undeclaredAreas.cend(),
                                       [&](const QString& area) { return areas.contains(area); });
    return !concerned || areas.contains(e.declaredArea);
  });
  // These employees have no statement holding an amount, while every one kept above has at least
  // one, so nobody appears twice.
  const std::vector<LeftOutYear> unstated = WithoutStatedAmount(company, year, areas, condition);
  years.insert(years.end(), unstated.begin(), unstated.end());
  // Employee numbers are unique across both lists, so the unstable sort gives one order.
  std::sort(years.begin(), years.end(),
            [](const LeftOutYear& a, const LeftOutYear& b) { return a.employeeNo < b.employeeNo; });
  return years;
}

// Returns "" for no employees, which callers drop with removeAll. Twenty employees give the
// heading, 15 named lines and "and 5 more.".
QString LeftOutNote(const std::vector<LeftOutYear>& employees, const QString& year, const QString& leftOutOf) {
  if (employees.empty()) return {};
  QStringList lines{"Left out of " + leftOutOf + ": an employee's year of " + year +
                    " is declared on one statement only, that of the tax area the employee is in now or, where "
                    "there is none, the one statement of another area."};
  for (int i = 0; i < std::ssize(employees) && i < kNamedAtMost; ++i) lines << Line(employees[i], year);
  if (std::ssize(employees) > kNamedAtMost)
    lines << QStringLiteral("and %1 more.").arg(std::ssize(employees) - kNamedAtMost);
  return lines.join('\n');
}

void TellLeftOut(const QString& year, const QString& taxArea, const QString& condition, const QString& leftOutOf,
                 const QString& title, const QString& unread) {
  db::Connection& company = DBConnection::CompanyConnection();
  // The unread note comes first. Empty notes are removed, and no box is shown when all three are
  // empty.
  QStringList notes{unread, LeftOutNote(LeftOutYears(company, year, {taxArea}, condition), year, leftOutOf),
                    TypedAmountsLeftNote(TypedAmountsLeft(company, year, {taxArea}, condition), year)};
  notes.removeAll(QString());
  if (!notes.isEmpty()) forms::Ui::Current().MsgBox(notes.join("\n\n"), forms::vbInformation, title);
}

}  // namespace annual
