#include "annual/StatementCarryOver.h"

#include <QDate>
#include <QHash>

#include "annual/DeclaredYear.h"
#include "annual/EaGeneration.h"
#include "annual/EaStatementFields.h"
#include "annual/ExactAmount.h"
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

// The texts the statement shows beside a typed amount that say what it is
// paid for: the same figure under another description (a phone where the
// other statement has a car, another allowance, another address or period)
// is another amount. A tax-exempt allowance is named by its type, not by
// its box's number, which would read as the amount's first digit
// ("Tax-exempt allowance 1 430.00"); its four boxes are one kind.
struct Described {
  const char* amountColumn;
  const char* descriptions[2];  // the second null for one
  const char* named[2];         // each as the clerk is told where to type it
  const char* joiner;           // between the two as the clerk is told them
  bool period;                  // the two are a period from and to
};
constexpr Described kDescribed[] = {
    {"Benefits_Amt", {"Benefits", nullptr}, {"Specify text", nullptr}, "", false},
    {"Gross_Tip_Amt", {"Details_Of_Payment", nullptr}, {"details of payment", nullptr}, "", false},
    {"Type_Of_Income_Amt", {"Type_Of_Income_A", "Type_Of_Income_B"}, {"type of income (a)", "type of income (b)"},
     " and ", false},
    {"Values_Of_Living_Amt", {"Living_Address", nullptr}, {"address", nullptr}, "", false},
    {"Gratuity_Amt", {"Gratuity_Period_From", "Gratuity_Period_To"}, {"period from", "period to"}, " to ", true},
    {"Tax_Exempted_Amout_1", {"Tax_Exempted_Type_1", nullptr}, {"type", nullptr}, "", false},
    {"Tax_Exempted_Amout_2", {"Tax_Exempted_Type_2", nullptr}, {"type", nullptr}, "", false},
    {"Tax_Exempted_Amout_3", {"Tax_Exempted_Type_3", nullptr}, {"type", nullptr}, "", false},
    {"Tax_Exempted_Amout_4", {"Tax_Exempted_Type_4", nullptr}, {"type", nullptr}, "", false},
};
const QString kAllowanceKind = QStringLiteral("Tax_Exempted_Amout");

// One typed amount box as the rule reads it.
struct TypedBox {
  const EaStatement::FieldRule* rule;
  QString kind;                    // boxes of one kind answer for each other
  std::vector<const char*> descriptions;
  std::vector<const char*> named;
  QString joiner;
  bool allowance = false;
  bool period = false;
};

const std::vector<TypedBox>& TypedBoxes() {
  static const std::vector<TypedBox> boxes = [] {
    std::vector<TypedBox> all;
    for (const EaStatement::FieldRule* rule : TypedAmountRules()) {
      TypedBox box{rule, QString::fromLatin1(rule->column), {}, {}, {}, false, false};
      for (const Described& described : kDescribed) {
        if (QLatin1String(described.amountColumn) != QLatin1String(rule->column)) continue;
        for (int i = 0; i < 2; ++i)
          if (described.descriptions[i]) {
            box.descriptions.push_back(described.descriptions[i]);
            box.named.push_back(described.named[i]);
          }
        box.joiner = QString::fromLatin1(described.joiner);
        box.allowance = box.kind.startsWith(kAllowanceKind);
        box.period = described.period;
        if (box.allowance) box.kind = kAllowanceKind;
      }
      all.push_back(std::move(box));
    }
    return all;
  }();
  return boxes;
}

QString AllowanceName(const QString& type) {
  return type.isEmpty() ? QStringLiteral("Tax-exempt allowance of no stated type")
                        : "Tax-exempt allowance " + diskfiles::QuotedValue(type);
}

QString Text(const QVariant& value) { return db::Recordset::IsNull(value) ? QString() : value.toString(); }

// "1234567.80" as the clerk reads it: "1,234,567.80".
QString Grouped(const QString& sen) {
  const qsizetype point = sen.indexOf('.');
  const qsizetype first = sen.startsWith('-') ? 1 : 0;
  QString grouped = sen;
  for (qsizetype at = (point < 0 ? sen.size() : point) - 3; at > first; at -= 3) grouped.insert(at, ',');
  return grouped;
}

// A typed amount of a statement row: its box (in TypedBoxes()), its
// descriptions trimmed, and its figure to the sen, the one rounding the
// rule compares and the clerk is told.
struct StatedAmount {
  int box;
  QStringList descriptions;
  BorangE::ExactAmount sen;
  QString senText;  // "1200.00"

  bool Shows() const { return !sen.IsZero(); }
  bool Negative() const { return sen < BorangE::ExactAmount::Of(0); }
  QString Shown() const { return Grouped(senText); }
};

StatedAmount Stated(int box, const QVariant& stored) {
  const QString sen = BorangE::ExactAmount::OfEveryDigit(stored).Rounded(2);
  return {box, {}, BorangE::ExactAmount::Of(sen), sen};
}

QString Folded(const QString& text) { return text.simplified().toCaseFolded(); }

// What makes two allowances the same: their type (case ignored) and their
// figure to the sen.
QString SameAs(const StatedAmount& stated) {
  QStringList parts{TypedBoxes()[stated.box].kind};
  for (const QString& description : stated.descriptions) parts << Folded(description);
  parts << stated.senText;
  return parts.join(QChar(0x1F));
}

QString NameOf(const StatedAmount& stated) {
  const TypedBox& box = TypedBoxes()[stated.box];
  if (box.allowance) return AllowanceName(stated.descriptions.value(0));
  QStringList described;
  for (const QString& description : stated.descriptions)
    if (!description.isEmpty()) described << diskfiles::QuotedValue(description);
  const QString name = QString::fromUtf8(box.rule->name);
  return described.isEmpty() ? name : name + " " + described.join(box.joiner);
}

// A period's end read as a date: "dd-mm-yyyy", or "mm-yyyy" for the month's
// first day (from) or last (to); "/" may stand for "-". Null for any other
// text.
QDate PeriodEnd(const QString& text, bool to) {
  const QString read = QString(text).replace('/', '-');
  const QDate day = QDate::fromString(read, QStringLiteral("dd-MM-yyyy"));
  if (day.isValid()) return day;
  const QDate month = QDate::fromString("01-" + read, QStringLiteral("dd-MM-yyyy"));
  if (!month.isValid()) return {};
  return to ? month.addMonths(1).addDays(-1) : month;
}

// Whether the period from and to of `within` lies within that of `there`,
// each end a date.
bool PeriodWithin(const StatedAmount& within, const StatedAmount& there) {
  const QDate from = PeriodEnd(within.descriptions.value(0), false);
  const QDate to = PeriodEnd(within.descriptions.value(1), true);
  const QDate thereFrom = PeriodEnd(there.descriptions.value(0), false);
  const QDate thereTo = PeriodEnd(there.descriptions.value(1), true);
  return from.isValid() && to.isValid() && thereFrom.isValid() && thereTo.isValid() && thereFrom <= from &&
         to <= thereTo;
}

// Whether the box `there` holds the texts of `amount`: each of them within
// its own text there, or, for a period of dates, the period within that
// there.
bool HoldsTexts(const StatedAmount& there, const StatedAmount& amount) {
  bool each = true;
  for (int i = 0; i < amount.descriptions.size(); ++i)
    each = each && Folded(there.descriptions.value(i)).contains(Folded(amount.descriptions[i]));
  return each || (TypedBoxes()[amount.box].period && PeriodWithin(amount, there));
}

// The typed amounts of one statement row, read from the columns named
// prefix + "_" + column.
using TypedRow = std::vector<StatedAmount>;

QString TypedBoxColumns(const QString& statement, const QString& prefix) {
  QStringList columns;
  const auto add = [&](const char* column) {
    columns << QStringLiteral("%1.%2 AS %3_%2").arg(statement, QString::fromLatin1(column), prefix);
  };
  for (const TypedBox& box : TypedBoxes()) {
    add(box.rule->column);
    for (const char* description : box.descriptions) add(description);
  }
  return columns.join(", ");
}

// The boxes of TypedBoxColumns read from the row, from its column `first`
// on.
TypedRow ReadTypedBoxes(const db::Recordset::Row& row, int first) {
  TypedRow stated;
  int at = first;
  for (int i = 0; i < std::ssize(TypedBoxes()); ++i) {
    StatedAmount amount = Stated(i, row[at++]);
    for (std::size_t d = 0; d < TypedBoxes()[i].descriptions.size(); ++d) amount.descriptions << Text(row[at++]).trimmed();
    stated.push_back(std::move(amount));
  }
  return stated;
}

// An employee's statement of the year as the rule reads it.
struct ReadStatement {
  QString employeeNo;
  QString name;
  QString presentArea;
  QString terminateDate;
  QString area;
  bool declares = false;
  TypedRow typed;
};

// Every statement of the year of the employees the condition on the
// statement row S (and its Employee row) picks, by employee and area.
std::vector<ReadStatement> ReadStatements(db::Connection& company, const QString& year, const QString& employees) {
  const db::Recordset rows = company.OpenNative(
      "SELECT S.Employee_No, Employee.Employee_Name, Employee.Tax_Area AS Present_Area, "
      "CASE WHEN Nz(Employee.Terminate_Date, '') = '' THEN '' ELSE Format(Employee.Terminate_Date, 'dd-mm-yyyy') "
      "END AS Left_On, S.TAX_Area, CASE WHEN " +
      DeclaresTheYear(QStringLiteral("S"), QStringLiteral("Employee")) + " THEN 1 ELSE 0 END AS Declares, " +
      TypedBoxColumns(QStringLiteral("S"), QStringLiteral("S")) +
      " FROM EA_Form_New AS S LEFT JOIN Employee ON Employee.Employee_No = S.Employee_No WHERE S.EA_Year = " +
      db::SqlLiteral(year) + " AND " + employees + " ORDER BY S.Employee_No, S.TAX_Area");
  std::vector<ReadStatement> statements;
  for (const db::Recordset::Row& row : rows.Rows())
    statements.push_back(
        {Text(row[0]), Text(row[1]), Text(row[2]), Text(row[3]), Text(row[4]), row[5].toInt() == 1, ReadTypedBoxes(row, 6)});
  return statements;
}

// One employee's statements of the year, from ReadStatements.
struct EmployeeYear {
  std::vector<const ReadStatement*> statements;
  const ReadStatement* declaring = nullptr;
};

std::vector<EmployeeYear> ByEmployee(const std::vector<ReadStatement>& statements) {
  std::vector<EmployeeYear> employees;
  for (const ReadStatement& statement : statements) {
    if (employees.empty() || employees.back().statements.front()->employeeNo != statement.employeeNo)
      employees.emplace_back();
    employees.back().statements.push_back(&statement);
    if (statement.declares) employees.back().declaring = &statement;
  }
  return employees;
}

// The sum of the amounts above nothing of the box on the statements
// other than the declaring one whose texts the box `there` holds.
BorangE::ExactAmount HeldSum(const EmployeeYear& year, int box, const StatedAmount& there) {
  BorangE::ExactAmount sum = BorangE::ExactAmount::Of(0);
  for (const ReadStatement* statement : year.statements) {
    if (statement == year.declaring) continue;
    const StatedAmount& amount = statement->typed[box];
    if (amount.Shows() && !amount.Negative() && HoldsTexts(there, amount)) sum = sum + amount.sen;
  }
  return sum;
}

// What the declaring statement must hold for the amount to stand there, as
// the clerk is told it.
QString StandsWhen(const StatedAmount& amount, const EmployeeYear& year) {
  const TypedBox& box = TypedBoxes()[amount.box];
  if (box.allowance) {
    const QString type = amount.descriptions.value(0);
    return "one of its four tax-exempt allowances with " +
           (type.isEmpty() ? QStringLiteral("no stated type") : "the type " + diskfiles::QuotedValue(type)) +
           " and the figure " + amount.Shown() + ", each there for one only";
  }
  QStringList texts;
  for (int i = 0; i < amount.descriptions.size(); ++i)
    if (!amount.descriptions[i].isEmpty())
      texts << diskfiles::QuotedValue(amount.descriptions[i]) + " within its " + QString::fromLatin1(box.named[i]);
  QString when = QString::fromUtf8(box.rule->name);
  if (!texts.isEmpty()) when += " with " + texts.join(" and ");
  if (box.period && PeriodWithin(amount, amount))
    when += " (or a period from and to within which " + amount.descriptions[0] + " to " + amount.descriptions[1] +
            " lies)";
  if (amount.Negative()) return when + (texts.isEmpty() ? " with" : " and") + " the figure " + amount.Shown();
  when += (texts.isEmpty() ? " with" : " and") + QStringLiteral(" a figure of at least ") +
          Grouped(HeldSum(year, amount.box, amount).Rounded(2));
  // Others of the box whose texts this one's do not hold add to the figure
  // once the box there holds their texts too.
  for (const ReadStatement* statement : year.statements) {
    if (statement == year.declaring) continue;
    const StatedAmount& other = statement->typed[amount.box];
    if (other.Shows() && !other.Negative() && !HoldsTexts(amount, other))
      return when + ", more by each other " + QString::fromUtf8(box.rule->name) +
             " on his statements of areas left whose texts it holds too";
  }
  return when;
}

// The typed amounts shown on `here`, a statement of the employee's year
// other than the one declaring it, that do not stand on the declaring one
// (null: none does), and those that do.
struct Judged {
  std::vector<TypedAmount> onlyHere;
  std::vector<TypedAmount> standing;
};

Judged Judge(const TypedRow& here, const EmployeeYear& year, const TypedRow* declaring) {
  // Each allowance shown there answers for one of here only: two
  // allowances of 430.00 need two there.
  QHash<QString, int> allowances;
  if (declaring)
    for (const StatedAmount& stated : *declaring)
      if (stated.Shows() && TypedBoxes()[stated.box].allowance) ++allowances[SameAs(stated)];
  Judged judged;
  for (const StatedAmount& stated : here) {
    if (!stated.Shows()) continue;
    bool stands = false;
    if (!declaring) {
    } else if (TypedBoxes()[stated.box].allowance) {
      const auto there = allowances.find(SameAs(stated));
      stands = there != allowances.end() && there.value() > 0;
      if (stands) --there.value();
    } else {
      const StatedAmount& there = (*declaring)[stated.box];
      stands = there.Shows() && there.Negative() == stated.Negative() && HoldsTexts(there, stated) &&
               (stated.Negative() ? there.senText == stated.senText
                                  : !(there.sen < HeldSum(year, stated.box, there)));
    }
    (stands ? judged.standing : judged.onlyHere)
        .push_back({NameOf(stated), stated.Shown(), StandsWhen(stated, year)});
  }
  return judged;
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
  // What the computation cannot state without a payslip of the year stays
  // as the statement left held it, until the computation finds one.
  for (const char* column : StatedColumns())
    assignments << QStringLiteral("%1 = Coalesce(EA_Form_New.%1, Old.%1)").arg(QString::fromLatin1(column));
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
  const QString inAreas = "(" + db::SqlTextList(areas) + ")";
  const std::vector<ReadStatement> statements = ReadStatements(
      company, year,
      "S.Employee_No IN (SELECT Old.Employee_No FROM EA_Form_New AS Old JOIN Employee ON Old.Employee_No = "
      "Employee.Employee_No JOIN EA_Form_New AS Present ON Present.EA_Year = Old.EA_Year AND Present.TAX_Area = "
      "Employee.Tax_Area AND Present.Employee_No = Old.Employee_No WHERE Old.EA_Year = " +
          db::SqlLiteral(year) + " AND Old.TAX_Area <> Present.TAX_Area AND " +
          HoldsAnAmount(QStringLiteral("Present")) + " AND (Old.TAX_Area IN " + inAreas +
          " OR Present.TAX_Area IN " + inAreas + ")" + condition + ")");
  std::vector<TypedAmountLeft> amounts;
  for (const EmployeeYear& employee : ByEmployee(statements)) {
    const ReadStatement* present = employee.declaring;
    if (!present || present->area != present->presentArea) continue;
    for (const ReadStatement* old : employee.statements) {
      if (old == present || !(areas.contains(old->area) || areas.contains(present->area))) continue;
      for (const TypedAmount& typed : Judge(old->typed, employee, &present->typed).onlyHere)
        amounts.push_back(
            {old->employeeNo, old->name, old->presentArea, old->area, typed.box, typed.amount, typed.standsWhen});
    }
  }
  return amounts;
}

QString TypedAmountsLeftNote(const std::vector<TypedAmountLeft>& amounts, const QString& year) {
  if (amounts.empty()) return {};
  QStringList lines{"Typed on statements of " + year +
                    " of areas the employee has left, and not on his statement of the area he is in now, which "
                    "declares the year: on the statement screen, type there each that belongs to his year as told "
                    "after it; it then stands there and is named no more."};
  for (auto it = amounts.cbegin(); it != amounts.cend();) {
    QStringList typed;
    const auto first = it;
    for (; it != amounts.cend() && it->employeeNo == first->employeeNo; ++it)
      typed << it->box + " " + it->amount + " on the statement of " + it->statementArea + " (there: " +
                   it->standsWhen + ")";
    lines << diskfiles::ShownValue(first->employeeNo) + " " + diskfiles::ShownValue(first->name) + " (now in " +
                 first->presentArea + "): " + typed.join("; ");
  }
  return lines.join('\n');
}

std::vector<TypedStatement> TypedStatements(db::Connection& company, const QString& year, const QString& area,
                                            const QStringList& employees) {
  if (employees.isEmpty()) return {};
  const std::vector<ReadStatement> read =
      ReadStatements(company, year, "S.Employee_No IN (" + db::SqlTextList(employees) + ")");
  std::vector<TypedStatement> statements;
  for (const EmployeeYear& employee : ByEmployee(read)) {
    for (const ReadStatement* here : employee.statements) {
      if (here->area != area) continue;
      const QString declaringArea = employee.declaring ? employee.declaring->area : QString();
      TypedStatement statement{here->employeeNo, here->name, here->presentArea, here->terminateDate, area,
                               declaringArea, false, {}, {}};
      // When this statement declares the year itself, or none does, what it
      // holds stands nowhere else.
      const bool declaredElsewhere = employee.declaring && employee.declaring != here;
      statement.holdsTyped = !Judge(here->typed, employee, nullptr).onlyHere.empty();
      Judged judged = Judge(here->typed, employee, declaredElsewhere ? &employee.declaring->typed : nullptr);
      statement.onlyHere = std::move(judged.onlyHere);
      statement.standing = std::move(judged.standing);
      statements.push_back(std::move(statement));
    }
  }
  return statements;
}

}  // namespace annual
