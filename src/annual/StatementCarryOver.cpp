#include "annual/StatementCarryOver.h"

#include <QLocale>
#include <cmath>

#include "annual/DeclaredYear.h"
#include "annual/EaGeneration.h"
#include "annual/EaStatementFields.h"
#include "diskfiles/ShownValue.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlText.h"
#include "platform/db/SqlTextList.h"

namespace annual {
namespace {

// Written by Generate EA only where the employee's position or project has
// a row: kept on the new statement when it has one already.
const QStringList kLookedUpColumns = {QStringLiteral("Job_Designation"), QStringLiteral("Department")};

bool Saved(EaStatement::Value value) {
  return value != EaStatement::Value::None && value != EaStatement::Value::ShownOnly;
}

bool IsAmount(EaStatement::Value value) {
  return value == EaStatement::Value::Amount || value == EaStatement::Value::AmountOrZero;
}

bool Typed(const EaStatement::FieldRule& rule) {
  if (!rule.column || !Saved(rule.value) || QLatin1String(rule.column) == QLatin1String("EA_Date")) return false;
  for (const char* computed : ComputedColumns())
    if (QLatin1String(rule.column) == QLatin1String(computed)) return false;
  return true;
}

std::vector<const EaStatement::FieldRule*> TypedAmountRules() {
  std::vector<const EaStatement::FieldRule*> rules;
  for (const EaStatement::FieldRule& rule : EaStatement::FieldRules())
    if (Typed(rule) && IsAmount(rule.value)) rules.push_back(&rule);
  return rules;
}

// A tax-exempt allowance is named by the type stored beside its amount, not
// by its box's number, which would read as the amount's first digit
// ("Tax-exempt allowance 1 430.00").
struct AllowanceBox {
  const char* amountColumn;
  const char* typeColumn;
};
constexpr AllowanceBox kAllowanceBoxes[] = {{"Tax_Exempted_Amout_1", "Tax_Exempted_Type_1"},
                                            {"Tax_Exempted_Amout_2", "Tax_Exempted_Type_2"},
                                            {"Tax_Exempted_Amout_3", "Tax_Exempted_Type_3"},
                                            {"Tax_Exempted_Amout_4", "Tax_Exempted_Type_4"}};

const AllowanceBox* AllowanceOf(const char* amountColumn) {
  for (const AllowanceBox& box : kAllowanceBoxes)
    if (QLatin1String(box.amountColumn) == QLatin1String(amountColumn)) return &box;
  return nullptr;
}

QString AllowanceName(const QVariant& type) {
  const QString stored = db::Recordset::IsNull(type) ? QString() : type.toString().trimmed();
  return stored.isEmpty() ? QStringLiteral("Tax-exempt allowance of no stated type")
                          : "Tax-exempt allowance " + diskfiles::QuotedValue(stored);
}

double Amount(const QVariant& value) { return db::Recordset::IsNull(value) ? 0.0 : value.toDouble(); }

QString Text(const QVariant& value) { return db::Recordset::IsNull(value) ? QString() : value.toString(); }

bool SameToTheSen(double a, double b) { return std::llround(a * 100) == std::llround(b * 100); }

// The typed amounts of one statement row, read from the columns named
// prefix + "_" + column.
struct TypedBoxes {
  std::vector<double> amounts;  // by TypedAmountRules()
  QStringList types;            // of the four allowances, trimmed
};

QString TypedBoxColumns(const QString& statement, const QString& prefix,
                        const std::vector<const EaStatement::FieldRule*>& rules) {
  QStringList columns;
  for (const EaStatement::FieldRule* rule : rules)
    columns << QStringLiteral("%1.%2 AS %3_%2").arg(statement, QString::fromLatin1(rule->column), prefix);
  for (const AllowanceBox& box : kAllowanceBoxes)
    columns << QStringLiteral("%1.%2 AS %3_%2").arg(statement, QString::fromLatin1(box.typeColumn), prefix);
  return columns.join(", ");
}

// The boxes of TypedBoxColumns read from the row, from its column `first`
// on.
TypedBoxes ReadTypedBoxes(const db::Recordset::Row& row, int first, int amountCount) {
  TypedBoxes boxes;
  for (int i = 0; i < amountCount; ++i) boxes.amounts.push_back(Amount(row[first + i]));
  for (int i = 0; i < std::ssize(kAllowanceBoxes); ++i) boxes.types << Text(row[first + amountCount + i]).trimmed();
  return boxes;
}

int TypedBoxCount(const std::vector<const EaStatement::FieldRule*>& rules) {
  return static_cast<int>(std::ssize(rules) + std::ssize(kAllowanceBoxes));
}

// The allowance's type beside the amount column, trimmed.
QString AllowanceType(const TypedBoxes& boxes, const char* amountColumn) {
  for (int i = 0; i < std::ssize(kAllowanceBoxes); ++i)
    if (QLatin1String(kAllowanceBoxes[i].amountColumn) == QLatin1String(amountColumn)) return boxes.types[i];
  return {};
}

// Whether the amount of rule i on `here` stands on `declaring`.
bool StandsOn(const TypedBoxes& here, const TypedBoxes& declaring,
              const std::vector<const EaStatement::FieldRule*>& rules, int i) {
  if (!AllowanceOf(rules[i]->column)) return SameToTheSen(here.amounts[i], declaring.amounts[i]);
  const QString type = AllowanceType(here, rules[i]->column);
  for (int j = 0; j < std::ssize(rules); ++j)
    if (AllowanceOf(rules[j]->column) && SameToTheSen(here.amounts[i], declaring.amounts[j]) &&
        AllowanceType(declaring, rules[j]->column).compare(type, Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

// The typed amounts shown on `here` that do not stand on `declaring` (an
// empty TypedBoxes: none does).
std::vector<TypedAmount> OnlyHere(const TypedBoxes& here, const TypedBoxes& declaring,
                                  const std::vector<const EaStatement::FieldRule*>& rules) {
  std::vector<TypedAmount> amounts;
  for (int i = 0; i < std::ssize(rules); ++i) {
    if (!ShowsAnAmount(here.amounts[i])) continue;
    if (!declaring.amounts.empty() && StandsOn(here, declaring, rules, i)) continue;
    amounts.push_back({AllowanceOf(rules[i]->column) ? AllowanceName(AllowanceType(here, rules[i]->column))
                                                     : QString::fromUtf8(rules[i]->name),
                       here.amounts[i]});
  }
  return amounts;
}

}  // namespace

QStringList TypedColumns() {
  QStringList columns;
  for (const EaStatement::FieldRule& rule : EaStatement::FieldRules())
    if (Typed(rule)) columns << QString::fromLatin1(rule.column);
  return columns;
}

void CarryOverTypedColumns(db::Connection& company, const QString& year, const QString& taxArea,
                           const QStringList& employees) {
  if (employees.isEmpty()) return;
  QStringList assignments;
  for (const QString& column : TypedColumns())
    assignments << (kLookedUpColumns.contains(column)
                        ? QStringLiteral("%1 = Coalesce(NullIf(EA_Form_New.%1, ''), Old.%1)").arg(column)
                        : QStringLiteral("%1 = Old.%1").arg(column));
  company.ExecuteNative(
      "UPDATE EA_Form_New SET " + assignments.join(", ") +
      " FROM EA_Form_New AS Old, Employee WHERE EA_Form_New.EA_Year = " + db::SqlLiteral(year) +
      " AND EA_Form_New.TAX_Area = " + db::SqlLiteral(taxArea) + " AND EA_Form_New.Employee_No IN (" +
      db::SqlTextList(employees) +
      ") AND Employee.Employee_No = EA_Form_New.Employee_No AND Employee.Tax_Area = EA_Form_New.TAX_Area "
      "AND Old.EA_Year = EA_Form_New.EA_Year AND Old.Employee_No = EA_Form_New.Employee_No "
      "AND Old.TAX_Area <> EA_Form_New.TAX_Area AND (SELECT count(*) FROM EA_Form_New AS Other "
      "WHERE Other.EA_Year = EA_Form_New.EA_Year AND Other.Employee_No = EA_Form_New.Employee_No "
      "AND Other.TAX_Area <> EA_Form_New.TAX_Area) = 1");
}

std::vector<TypedAmountLeft> TypedAmountsLeft(db::Connection& company, const QString& year,
                                              const QStringList& areas, const QString& condition) {
  const std::vector<const EaStatement::FieldRule*> rules = TypedAmountRules();
  QStringList quotedAreas;
  for (const QString& area : areas) quotedAreas << db::SqlLiteral(area);
  const QString inAreas = "(" + quotedAreas.join(", ") + ")";
  const db::Recordset rows = company.OpenNative(
      "SELECT Old.Employee_No, Employee.Employee_Name, Employee.Tax_Area AS Present_Area, Old.TAX_Area AS Old_Area, " +
      TypedBoxColumns(QStringLiteral("Old"), QStringLiteral("Old"), rules) + ", " +
      TypedBoxColumns(QStringLiteral("Present"), QStringLiteral("Present"), rules) +
      " FROM EA_Form_New AS Old JOIN Employee ON Old.Employee_No = Employee.Employee_No "
      "JOIN EA_Form_New AS Present ON Present.EA_Year = Old.EA_Year AND Present.TAX_Area = Employee.Tax_Area "
      "AND Present.Employee_No = Old.Employee_No WHERE Old.EA_Year = " +
      db::SqlLiteral(year) + " AND Old.TAX_Area <> Present.TAX_Area AND " + HoldsAnAmount(QStringLiteral("Present")) +
      " AND (Old.TAX_Area IN " + inAreas +
      " OR Present.TAX_Area IN " + inAreas + ")" + condition + " ORDER BY Old.Employee_No, Old.TAX_Area");
  const int count = static_cast<int>(std::ssize(rules));
  std::vector<TypedAmountLeft> amounts;
  for (const db::Recordset::Row& row : rows.Rows()) {
    const TypedBoxes old = ReadTypedBoxes(row, 4, count);
    const TypedBoxes present = ReadTypedBoxes(row, 4 + TypedBoxCount(rules), count);
    for (const TypedAmount& typed : OnlyHere(old, present, rules))
      amounts.push_back({Text(row[0]), Text(row[1]), Text(row[2]), Text(row[3]), typed.box, typed.amount});
  }
  return amounts;
}

QString TypedAmountsLeftNote(const std::vector<TypedAmountLeft>& amounts, const QString& year) {
  if (amounts.empty()) return {};
  QStringList lines{"Typed on statements of " + year +
                    " of areas the employee has left, and not on his statement of the area he is in now, which "
                    "declares the year: on the statement screen, type each there that belongs to his year."};
  const QLocale figures(QLocale::English);
  for (auto it = amounts.cbegin(); it != amounts.cend();) {
    QStringList typed;
    const auto first = it;
    for (; it != amounts.cend() && it->employeeNo == first->employeeNo; ++it)
      typed << it->box + " " + figures.toString(it->amount, 'f', 2) + " on the statement of " + it->statementArea;
    lines << diskfiles::ShownValue(first->employeeNo) + " " + diskfiles::ShownValue(first->name) + " (now in " +
                 first->presentArea + "): " + typed.join("; ");
  }
  return lines.join('\n');
}

std::vector<TypedStatement> TypedStatements(db::Connection& company, const QString& year, const QString& area,
                                            const QStringList& employees) {
  if (employees.isEmpty()) return {};
  const std::vector<const EaStatement::FieldRule*> rules = TypedAmountRules();
  const db::Recordset rows = company.OpenNative(
      "SELECT Here.Employee_No, Employee.Employee_Name, Employee.Tax_Area AS Present_Area, "
      "CASE WHEN Nz(Employee.Terminate_Date, '') = '' THEN '' ELSE Format(Employee.Terminate_Date, 'dd-mm-yyyy') "
      "END AS Left_On, Declaring.TAX_Area AS Declaring_Area, " +
      TypedBoxColumns(QStringLiteral("Here"), QStringLiteral("Here"), rules) + ", " +
      TypedBoxColumns(QStringLiteral("Declaring"), QStringLiteral("Declaring"), rules) +
      " FROM (EA_Form_New AS Here LEFT JOIN Employee ON Employee.Employee_No = Here.Employee_No) "
      "LEFT JOIN EA_Form_New AS Declaring ON Declaring.EA_Year = Here.EA_Year AND "
      "Declaring.Employee_No = Here.Employee_No AND " +
      DeclaresTheYear(QStringLiteral("Declaring"), QStringLiteral("Employee")) +
      " WHERE Here.EA_Year = " + db::SqlLiteral(year) + " AND Here.TAX_Area = " + db::SqlLiteral(area) +
      " AND Here.Employee_No IN (" + db::SqlTextList(employees) + ") ORDER BY Here.Employee_No");
  const int count = static_cast<int>(std::ssize(rules));
  std::vector<TypedStatement> statements;
  for (const db::Recordset::Row& row : rows.Rows()) {
    TypedStatement statement{Text(row[0]), Text(row[1]), Text(row[2]), Text(row[3]), area, Text(row[4]), false, {}};
    const TypedBoxes here = ReadTypedBoxes(row, 5, count);
    // When this statement declares the year itself, or none does, what it
    // holds stands nowhere else.
    const bool declaredElsewhere = !statement.declaringArea.isEmpty() && statement.declaringArea != area;
    const TypedBoxes declaring =
        declaredElsewhere ? ReadTypedBoxes(row, 5 + TypedBoxCount(rules), count) : TypedBoxes{};
    statement.holdsTyped = !OnlyHere(here, TypedBoxes{}, rules).empty();
    statement.onlyHere = OnlyHere(here, declaring, rules);
    statements.push_back(std::move(statement));
  }
  return statements;
}

}  // namespace annual
