#include "annual/TypedAmounts.h"

#include <QSet>

#include "annual/DeclaredYear.h"
#include "annual/EaGeneration.h"
#include "annual/EaStatementFields.h"
#include "annual/StoredAmount.h"
#include "foundation/ShownValue.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlText.h"
#include "platform/db/SqlTextList.h"

namespace annual {
namespace {

using SystemFunction::QuotedValue;
using SystemFunction::ShownValue;

// The texts the statement shows beside a typed amount that say what it is
// for, joined as the clerk is told them. A tax-exempt allowance is named by
// its type, not by its box's number, which would read as the amount's first
// digit ("Tax-exempt allowance 1 430.00"); any of its four boxes takes it.
struct Described {
  const char* amountColumn;
  const char* texts[2];  // the second null for one
  const char* joiner;
};
constexpr Described kDescribed[] = {
    {"Benefits_Amt", {"Benefits", nullptr}, ""},
    {"Gross_Tip_Amt", {"Details_Of_Payment", nullptr}, ""},
    {"Type_Of_Income_Amt", {"Type_Of_Income_A", "Type_Of_Income_B"}, " and "},
    {"Values_Of_Living_Amt", {"Living_Address", nullptr}, ""},
    {"Gratuity_Amt", {"Gratuity_Period_From", "Gratuity_Period_To"}, " to "},
    {"Tax_Exempted_Amout_1", {"Tax_Exempted_Type_1", nullptr}, ""},
    {"Tax_Exempted_Amout_2", {"Tax_Exempted_Type_2", nullptr}, ""},
    {"Tax_Exempted_Amout_3", {"Tax_Exempted_Type_3", nullptr}, ""},
    {"Tax_Exempted_Amout_4", {"Tax_Exempted_Type_4", nullptr}, ""},
};
const QLatin1String kAllowance("Tax_Exempted_Amout");

// One typed amount box, with the columns of its texts.
struct Box {
  const EaStatement::FieldRule* rule;
  QStringList texts;
  QString joiner;
  bool allowance = false;
};

const std::vector<Box>& Boxes() {
  static const std::vector<Box> boxes = [] {
    std::vector<Box> all;
    for (const EaStatement::FieldRule& rule : EaStatement::FieldRules()) {
      if (!rule.column || !EaStatement::IsAmountBox(rule.value) || rule.locked || IsComputed(rule.column)) continue;
      Box box{&rule, {}, {}, QLatin1String(rule.column).startsWith(kAllowance)};
      for (const Described& described : kDescribed) {
        if (QLatin1String(described.amountColumn) != QLatin1String(rule.column)) continue;
        for (const char* text : described.texts)
          if (text) box.texts << QString::fromLatin1(text);
        box.joiner = QString::fromLatin1(described.joiner);
      }
      all.push_back(std::move(box));
    }
    return all;
  }();
  return boxes;
}

QString Text(const QVariant& value) { return db::Recordset::IsNull(value) ? QString() : value.toString(); }

// The box as the clerk is told it, with the texts stored beside the amount.
QString NamedBox(const Box& box, const QStringList& texts) {
  if (box.allowance)
    return texts.value(0).isEmpty() ? QStringLiteral("Tax-exempt allowance of no stated type")
                                    : "Tax-exempt allowance " + QuotedValue(texts.value(0));
  QStringList described;
  for (const QString& text : texts)
    if (!text.isEmpty()) described << QuotedValue(text);
  const QString name = QString::fromUtf8(box.rule->name);
  return described.isEmpty() ? name : name + " " + described.join(box.joiner);
}

// The columns of the typed boxes of the statement row S, each box's amount
// and then its texts.
QString BoxColumns() {
  QStringList columns;
  for (const Box& box : Boxes()) {
    columns << "S." + QString::fromLatin1(box.rule->column);
    for (const QString& text : box.texts) columns << "S." + text;
  }
  return columns.join(", ");
}

// The typed amounts of the boxes read from the row, from its column `first`
// on: each that shows to the sen, and each stored as no amount.
std::vector<TypedAmount> ReadBoxes(const db::Recordset::Row& row, int first) {
  std::vector<TypedAmount> typed;
  int at = first;
  for (const Box& box : Boxes()) {
    const QVariant stored = row[at++];
    QStringList texts;
    for (qsizetype i = 0; i < box.texts.size(); ++i) texts << Text(row[at++]).trimmed();
    const std::optional<BorangE::ExactAmount> sen = SenFigure(stored);
    if (!sen)
      typed.push_back({NamedBox(box, texts), stored.toString(), false});
    else if (!sen->IsZero())
      typed.push_back({NamedBox(box, texts), ShownFigure(*sen), true});
  }
  return typed;
}

// An employee's statement of the year as read.
struct ReadStatement {
  QString employeeNo;
  QString name;
  QString presentArea;
  QString terminateDate;
  QString area;
  bool declares = false;
  std::vector<TypedAmount> typed;
};

// Every statement of the year of the employees the condition on the
// statement row S (and its Employee row) picks, by employee and area.
std::vector<ReadStatement> ReadStatements(db::Connection& company, const QString& year, const QString& employees) {
  const db::Recordset rows = company.OpenNative(
      "SELECT S.Employee_No, Employee.Employee_Name, Employee.Tax_Area AS Present_Area, "
      "CASE WHEN Nz(Employee.Terminate_Date, '') = '' THEN '' ELSE Format(Employee.Terminate_Date, 'dd-mm-yyyy') "
      "END AS Left_On, S.TAX_Area, CASE WHEN " +
      DeclaresTheYear(QStringLiteral("S"), QStringLiteral("Employee")) + " THEN 1 ELSE 0 END AS Declares, " +
      BoxColumns() + " FROM EA_Form_New AS S LEFT JOIN Employee ON Employee.Employee_No = S.Employee_No WHERE " +
      "S.EA_Year = " + db::SqlLiteral(year) + " AND " + employees + " ORDER BY S.Employee_No, S.TAX_Area");
  std::vector<ReadStatement> statements;
  for (const db::Recordset::Row& row : rows.Rows())
    statements.push_back({Text(row[0]), Text(row[1]), Text(row[2]), Text(row[3]), Text(row[4]), row[5].toInt() == 1,
                          ReadBoxes(row, 6)});
  return statements;
}

// One employee's statements of the year, and the one declaring it.
struct EmployeeYear {
  std::vector<const ReadStatement*> statements;
  const ReadStatement* declaring = nullptr;
};

std::vector<EmployeeYear> ByEmployee(const std::vector<ReadStatement>& statements) {
  std::vector<EmployeeYear> employees;
  for (const ReadStatement& statement : statements) {
    if (employees.empty() ||
        employees.back().statements.front()->employeeNo.compare(statement.employeeNo, Qt::CaseInsensitive) != 0)
      employees.emplace_back();
    employees.back().statements.push_back(&statement);
    if (statement.declares) employees.back().declaring = &statement;
  }
  return employees;
}

// The statement the typed amounts of this one belong on: the one declaring
// the year, or, where that is this one or there is none, his statement of
// his present area; null for none (this one is that statement).
const ReadStatement* TargetOf(const ReadStatement& statement, const EmployeeYear& employee) {
  if (employee.declaring && employee.declaring != &statement) return employee.declaring;
  for (const ReadStatement* other : employee.statements)
    if (other != &statement && !other->presentArea.isEmpty() &&
        other->area.compare(other->presentArea, Qt::CaseInsensitive) == 0)
      return other;
  return nullptr;
}

TypedStatement Typed(const ReadStatement& statement, const EmployeeYear& employee) {
  const ReadStatement* target = TargetOf(statement, employee);
  return {statement.employeeNo,
          statement.name,
          statement.presentArea,
          statement.terminateDate,
          statement.area,
          target ? target->area : QString(),
          target && target->declares,
          statement.typed};
}

}  // namespace

QString TypedAmount::Told() const {
  return isAmount ? box + " " + amount
                  : box + " stored as " + QuotedValue(amount) + ", which is no amount (type the amount it stands for)";
}

bool TypedStatement::AllowanceAmong() const {
  return std::any_of(typed.begin(), typed.end(),
                     [](const TypedAmount& amount) { return amount.box.startsWith(QLatin1String("Tax-exempt allowance")); });
}

QStringList TypedAmountColumns() {
  QStringList columns;
  for (const Box& box : Boxes()) columns << QString::fromLatin1(box.rule->column);
  return columns;
}

QStringList TypedAmountTexts() {
  QStringList columns;
  for (const Box& box : Boxes()) columns << box.texts;
  return columns;
}

std::vector<TypedStatement> TypedStatements(db::Connection& company, const QString& year, const QString& area,
                                            const QStringList& employees) {
  if (employees.isEmpty()) return {};
  const std::vector<ReadStatement> read =
      ReadStatements(company, year, "S.Employee_No IN (" + db::SqlTextList(employees) + ")");
  std::vector<TypedStatement> statements;
  for (const EmployeeYear& employee : ByEmployee(read))
    for (const ReadStatement* statement : employee.statements)
      if (statement->area.compare(area, Qt::CaseInsensitive) == 0) statements.push_back(Typed(*statement, employee));
  return statements;
}

std::vector<TypedStatement> TypedAmountsLeft(db::Connection& company, const QString& year, const QStringList& areas,
                                             const QString& condition) {
  const QString sqlYear = db::SqlLiteral(year);
  const QString inAreas = "(" + db::SqlTextList(areas) + ")";
  // Employees with a statement of one of the areas and another: the
  // statement holding typed amounts or the one they belong on is of the
  // areas. "Area IN (every area)" lets the search for the other go down the
  // statement index one area at a time, where "area <> x" alone reads every
  // statement of the year for each employee.
  const std::vector<ReadStatement> read = ReadStatements(
      company, year,
      "S.Employee_No IN (SELECT Old.Employee_No FROM EA_Form_New AS Old WHERE Old.EA_Year = " + sqlYear +
          " AND Old.TAX_Area IN " + inAreas +
          " AND EXISTS (SELECT 1 FROM EA_Form_New AS Other WHERE Other.EA_Year = Old.EA_Year AND Other.TAX_Area IN "
          "(SELECT TAX_Area FROM EA_Form_New) AND Other.TAX_Area <> Old.TAX_Area AND Other.Employee_No = "
          "Old.Employee_No))" + condition);
  const auto concerned = [&](const QString& area) {
    return std::any_of(areas.begin(), areas.end(),
                       [&](const QString& a) { return a.compare(area, Qt::CaseInsensitive) == 0; });
  };
  std::vector<TypedStatement> left;
  for (const EmployeeYear& employee : ByEmployee(read))
    for (const ReadStatement* statement : employee.statements) {
      if (statement == employee.declaring || statement->typed.empty()) continue;
      const ReadStatement* target = TargetOf(*statement, employee);
      if (target && (concerned(statement->area) || concerned(target->area)))
        left.push_back(Typed(*statement, employee));
    }
  return left;
}

QString AddThenEmpty(const TypedStatement& statement, const QString& here) {
  return "add each to the box of its kind" +
         (statement.AllowanceAmong() ? QStringLiteral(" (a tax-exempt allowance to any one of the four, with its type)")
                                     : QString()) +
         " on the employee's statement of " + statement.targetArea +
         (statement.targetDeclares ? QStringLiteral(", which declares the employee's year")
                                   : QStringLiteral(", which then declares the employee's year")) +
         ", then empty that box on " + here;
}

QString TypedAmountsLeftNote(const std::vector<TypedStatement>& statements, const QString& year) {
  if (statements.empty()) return {};
  QStringList lines{"Typed on statements of " + year +
                    " that do not declare the employee's year, and so on no print or file until the clerk moves "
                    "them on the statement screen as told; Generate EA removes a statement left holding no typed "
                    "amount."};
  for (const TypedStatement& s : statements) {
    QStringList typed;
    for (const TypedAmount& amount : s.typed) typed << amount.Told();
    const QString statement = "the employee's statement of " + s.area;
    lines << ShownValue(s.employeeNo) + " " + ShownValue(s.name) + " (now in " +
                 (s.presentArea.isEmpty() ? QStringLiteral("no tax area") : s.presentArea) + "): " + statement +
                 " holds " + typed.join("; ") + ": " + AddThenEmpty(s, statement) + ".";
  }
  return lines.join('\n');
}

}  // namespace annual
