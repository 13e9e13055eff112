#include "annual/StatementCarryOver.h"

#include <QHash>
#include <QLocale>
#include <charconv>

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

// The texts the statement shows beside a typed amount that say what it is
// paid for: the same figure under another description (a phone where the
// other statement has a car, another allowance, another address or period)
// is another amount. A tax-exempt allowance is named by its type, not by
// its box's number, which would read as the amount's first digit
// ("Tax-exempt allowance 1 430.00"); its four boxes are one kind.
struct Described {
  const char* amountColumn;
  const char* descriptions[2];  // the second null for one
  const char* joiner;           // between the two as the clerk is told them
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
const QString kAllowanceKind = QStringLiteral("Tax_Exempted_Amout");

// One typed amount box as the rule reads it.
struct TypedBox {
  const EaStatement::FieldRule* rule;
  QString kind;                    // boxes of one kind answer for each other
  std::vector<const char*> descriptions;
  QString joiner;
  bool allowance = false;
};

const std::vector<TypedBox>& TypedBoxes() {
  static const std::vector<TypedBox> boxes = [] {
    std::vector<TypedBox> all;
    for (const EaStatement::FieldRule* rule : TypedAmountRules()) {
      TypedBox box{rule, QString::fromLatin1(rule->column), {}, {}, false};
      for (const Described& described : kDescribed) {
        if (QLatin1String(described.amountColumn) != QLatin1String(rule->column)) continue;
        for (const char* column : described.descriptions)
          if (column) box.descriptions.push_back(column);
        box.joiner = QString::fromLatin1(described.joiner);
        box.allowance = box.kind.startsWith(kAllowanceKind);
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

double Amount(const QVariant& value) { return db::Recordset::IsNull(value) ? 0.0 : value.toDouble(); }

QString Text(const QVariant& value) { return db::Recordset::IsNull(value) ? QString() : value.toString(); }

// An amount to the sen as decimal text, rounded from the value's own binary
// digits: exact at any size, where the amount in sen as a whole number
// would overflow past about 9×10^16.
QString SenText(double amount) {
  char text[400];
  const auto written = std::to_chars(text, text + sizeof text, amount, std::chars_format::fixed, 2);
  const QString sen = QString::fromLatin1(text, static_cast<qsizetype>(written.ptr - text));
  return sen == QLatin1String("-0.00") ? QStringLiteral("0.00") : sen;
}

// A typed amount of a statement row: its box (in TypedBoxes()), its
// descriptions trimmed, and its figure.
struct StatedAmount {
  int box;
  QStringList descriptions;
  double amount;
};

// What makes two typed amounts the same: their box's kind, their
// descriptions (case ignored) and their figure to the sen.
QString SameAs(const StatedAmount& stated) {
  QStringList parts{TypedBoxes()[stated.box].kind};
  for (const QString& description : stated.descriptions) parts << description.toCaseFolded();
  parts << SenText(stated.amount);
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

int TypedBoxCount() {
  int count = 0;
  for (const TypedBox& box : TypedBoxes()) count += 1 + static_cast<int>(box.descriptions.size());
  return count;
}

// The boxes of TypedBoxColumns read from the row, from its column `first`
// on.
TypedRow ReadTypedBoxes(const db::Recordset::Row& row, int first) {
  TypedRow stated;
  int at = first;
  for (int i = 0; i < std::ssize(TypedBoxes()); ++i) {
    StatedAmount amount{i, {}, Amount(row[at++])};
    for (std::size_t d = 0; d < TypedBoxes()[i].descriptions.size(); ++d) amount.descriptions << Text(row[at++]).trimmed();
    stated.push_back(std::move(amount));
  }
  return stated;
}

// The typed amounts shown on `here` that do not stand on `declaring` (null:
// none does). Each amount shown there answers for one of here only: two
// allowances of 430.00 need two there.
std::vector<TypedAmount> OnlyHere(const TypedRow& here, const TypedRow* declaring) {
  QHash<QString, int> standing;
  if (declaring)
    for (const StatedAmount& stated : *declaring)
      if (ShowsAnAmount(stated.amount)) ++standing[SameAs(stated)];
  std::vector<TypedAmount> amounts;
  for (const StatedAmount& stated : here) {
    if (!ShowsAnAmount(stated.amount)) continue;
    const auto there = standing.find(SameAs(stated));
    if (there != standing.end() && there.value() > 0) {
      --there.value();
      continue;
    }
    amounts.push_back({NameOf(stated), stated.amount});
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
  QStringList quotedAreas;
  for (const QString& area : areas) quotedAreas << db::SqlLiteral(area);
  const QString inAreas = "(" + quotedAreas.join(", ") + ")";
  const db::Recordset rows = company.OpenNative(
      "SELECT Old.Employee_No, Employee.Employee_Name, Employee.Tax_Area AS Present_Area, Old.TAX_Area AS Old_Area, " +
      TypedBoxColumns(QStringLiteral("Old"), QStringLiteral("Old")) + ", " +
      TypedBoxColumns(QStringLiteral("Present"), QStringLiteral("Present")) +
      " FROM EA_Form_New AS Old JOIN Employee ON Old.Employee_No = Employee.Employee_No "
      "JOIN EA_Form_New AS Present ON Present.EA_Year = Old.EA_Year AND Present.TAX_Area = Employee.Tax_Area "
      "AND Present.Employee_No = Old.Employee_No WHERE Old.EA_Year = " +
      db::SqlLiteral(year) + " AND Old.TAX_Area <> Present.TAX_Area AND " + HoldsAnAmount(QStringLiteral("Present")) +
      " AND (Old.TAX_Area IN " + inAreas +
      " OR Present.TAX_Area IN " + inAreas + ")" + condition + " ORDER BY Old.Employee_No, Old.TAX_Area");
  std::vector<TypedAmountLeft> amounts;
  for (const db::Recordset::Row& row : rows.Rows()) {
    const TypedRow old = ReadTypedBoxes(row, 4);
    const TypedRow present = ReadTypedBoxes(row, 4 + TypedBoxCount());
    for (const TypedAmount& typed : OnlyHere(old, &present))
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
  const db::Recordset rows = company.OpenNative(
      "SELECT Here.Employee_No, Employee.Employee_Name, Employee.Tax_Area AS Present_Area, "
      "CASE WHEN Nz(Employee.Terminate_Date, '') = '' THEN '' ELSE Format(Employee.Terminate_Date, 'dd-mm-yyyy') "
      "END AS Left_On, Declaring.TAX_Area AS Declaring_Area, " +
      TypedBoxColumns(QStringLiteral("Here"), QStringLiteral("Here")) + ", " +
      TypedBoxColumns(QStringLiteral("Declaring"), QStringLiteral("Declaring")) +
      " FROM (EA_Form_New AS Here LEFT JOIN Employee ON Employee.Employee_No = Here.Employee_No) "
      "LEFT JOIN EA_Form_New AS Declaring ON Declaring.EA_Year = Here.EA_Year AND "
      "Declaring.Employee_No = Here.Employee_No AND " +
      DeclaresTheYear(QStringLiteral("Declaring"), QStringLiteral("Employee")) +
      " WHERE Here.EA_Year = " + db::SqlLiteral(year) + " AND Here.TAX_Area = " + db::SqlLiteral(area) +
      " AND Here.Employee_No IN (" + db::SqlTextList(employees) + ") ORDER BY Here.Employee_No");
  std::vector<TypedStatement> statements;
  for (const db::Recordset::Row& row : rows.Rows()) {
    TypedStatement statement{Text(row[0]), Text(row[1]), Text(row[2]), Text(row[3]), area, Text(row[4]), false, {}};
    const TypedRow here = ReadTypedBoxes(row, 5);
    // When this statement declares the year itself, or none does, what it
    // holds stands nowhere else.
    const bool declaredElsewhere = !statement.declaringArea.isEmpty() && statement.declaringArea != area;
    const TypedRow declaring = declaredElsewhere ? ReadTypedBoxes(row, 5 + TypedBoxCount()) : TypedRow{};
    statement.holdsTyped = !OnlyHere(here, nullptr).empty();
    statement.onlyHere = OnlyHere(here, declaredElsewhere ? &declaring : nullptr);
    statements.push_back(std::move(statement));
  }
  return statements;
}

}  // namespace annual
