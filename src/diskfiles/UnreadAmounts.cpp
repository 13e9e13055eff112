/*
 * Finds payslip amounts stored as values that cannot be read as an amount, and turns them into a
 * message a clerk can act on. UnreadAmounts and UnreadLineAmounts let the query narrow payslips to
 * texts, blobs and the two infinities, and IsNoAmount then decides each value. NamedNoAmounts adds
 * employee names to amounts found elsewhere. UnreadAmountsText lists them by employee, payslip and
 * column. ThrowNamingUnread swaps a database failure that reports a non-amount for that message,
 * or rethrows the failure when it is of another kind or nothing is found.
 */
#include "diskfiles/UnreadAmounts.h"

#include <QSet>
#include <cmath>

#include "diskfiles/DiskFileError.h"
#include "diskfiles/LeftOutEmployees.h"
#include "diskfiles/ListedRows.h"
#include "diskfiles/ReturnList.h"
#include "diskfiles/ShownValue.h"
#include "foundation/DBConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/PlainAmount.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlTextList.h"

namespace diskfiles {
namespace {

// A message box stays readable: the rest are counted.
constexpr int kNamedAtMost = 15;

// What each amount column of a payslip holds, as the messages name it.
QString Holds(const QString& column) {
  // Matched ignoring case at 733, so "bonus" still gets its description. A column missing from the
  // list gives an empty string, and AmountNamed then shows the bare column name.
  static const std::pair<const char*, const char*> kColumns[] = {
      {"EESEPF", "the employee's EPF share"},   {"EEREPF", "the employer's EPF share"},
      {"EPF_Base", "the EPF wages"},            {"EESSOCSO", "the employee's SOCSO share"},
      {"EERSOCSO", "the employer's SOCSO share"}, {"SOCSO_Base", "the SOCSO wages"},
      {"EESSIP", "the employee's EIS share"},   {"EERSIP", "the employer's EIS share"},
      {"TaxAfterZakat", "the monthly tax"},     {"CP38", "the CP38"},
      {"Tax_Base", "the tax base"},             {"ThisZakat", "the zakat"},
      {"BF", "the Baitumal fund deduction"},    {"Basic", "the basic pay"},
      {"Overtime", "the overtime pay"},         {"Bonus", "the bonus"},
      {"Allowance", "the allowances"},          {"AdjPay", "the adjustment pay"},
      {"LeavePay", "the leave pay"},            {"Others", "the other earnings"},
      {"Advance", "the advances deducted"},     {"Deduction", "the other deductions"},
      {"HRDF", "the HRDF levy"},                {"HRDF_Base", "the HRDF wages"},
      {"MTDTaxBase", "the MTD tax base"},       {"MTDTax", "the MTD tax"},
      {"YTDGross", "the year's gross pay"},     {"YTDTax", "the year's tax"},
  };
  for (const auto& [name, holds] : kColumns)
    if (column.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return QString::fromLatin1(holds);
  return {};
}

// The amount as the clerk finds it on the payslip: "the bonus (Bonus)", "the
// amount of its line OT1 (Payslip_Detail_Overtime.Amount)".
QString AmountNamed(const UnreadAmount& amount) {
  // A dotted column is a detail table's Amount as UnreadLineAmounts records it. Its line is that
  // row's code, which is empty when the table has no code column.
  if (amount.column.contains('.')) {
    const QString line = amount.line.isEmpty() ? QStringLiteral("the amount of a line of it")
                                               : "the amount of its line " + ShownValue(amount.line);
    return line + " (" + amount.column + ")";
  }
  const QString holds = Holds(amount.column);
  return holds.isEmpty() ? amount.column : holds + " (" + amount.column + ")";
}

// A stored value the one reading of an amount refuses: a text that reads
// as no amount (an empty one holds nothing), infinity, or a blob.
bool IsNoAmount(const QVariant& value) {
  // Null counts as an empty amount, not a refused one. A double is refused only when it is
  // infinite, and an integer never. Any type other than these and text is refused. A text is
  // refused only when it is non-blank and PlainAmountText rejects it, so "  " passes.
  if (db::Recordset::IsNull(value)) return false;
  if (value.typeId() == QMetaType::Double) return !std::isfinite(value.toDouble());
  if (value.typeId() == QMetaType::LongLong) return false;
  if (value.typeId() != QMetaType::QString) return true;
  const QString text = value.toString();
  return !text.trimmed().isEmpty() && !db::PlainAmountText(text);
}

// The condition that finds the values of a column that may be no amount:
// the numbers but infinity need no reading.
QString MayBeNoAmount(const QString& column) {
  // Narrows in the query what IsNoAmount decides in code. A finite number never matches, so
  // payslips holding only such numbers are not fetched at all.
  return "(typeof(" + column + ") IN ('text', 'blob') OR " + column + " IN (9e999, -9e999))";
}

// A column's value as a message quotes what it holds: a blob by its size,
// as the one reading of an amount names one (its bytes are no text a clerk
// could find), any other value as stored.
QString HeldIn(const QString& column) {
  // Builds the shown text inside the query, so a 3-byte blob comes back as the text "a blob of 3
  // bytes". IsNoAmount still refuses that value, since it is non-blank and no plain amount.
  return "IIf(typeof(" + column + ") = 'blob', 'a blob of ' & length(" + column + ") & ' bytes', " + column + ")";
}

QString CorrectEachThen(const QString& then) {
  return "Correct each amount named in the payroll to the figure it stands for (such as 1,200.00), then " + then +
         ".";
}

// A Null value becomes the empty string rather than whatever toString makes of it.
QString Text(const db::Recordset::Row& row, int column) {
  return db::Recordset::IsNull(row[column]) ? QString() : row[column].toString();
}

}  // namespace

std::vector<UnreadAmount> UnreadAmounts(const QString& payslipsCondition, const QStringList& columns) {
  return UnreadAmounts(DBConnection::CompanyConnection(), payslipsCondition, columns);
}

// Row columns 0 to 2 hold the employee number, name and payslip number, and column 3 + i holds
// columns[i]. A payslip is fetched when any of its columns may be no amount, so each column is
// tested again. One payslip can yield several entries, in employee and then payslip order.
std::vector<UnreadAmount> UnreadAmounts(db::Connection& company, const QString& payslipsCondition,
                                        const QStringList& columns) {
  QStringList read, texts;
  for (const QString& column : columns) {
    read << HeldIn("Payslip." + column);
    texts << MayBeNoAmount("Payslip." + column);
  }
  // Only a text (or a blob) can be no amount: the numbers need no reading.
  const db::Recordset rows = company.OpenRecordset(
      "SELECT Payslip.Employee_No, Employee.Employee_Name, Payslip.PaySlip_No, " + read.join(", ") +
      " FROM Payslip INNER JOIN Employee ON Employee.Employee_No = Payslip.Employee_No WHERE " + payslipsCondition +
      " AND (" + texts.join(" OR ") + ") ORDER BY Payslip.Employee_No, Payslip.PaySlip_No");
  std::vector<UnreadAmount> unread;
  for (const db::Recordset::Row& row : rows.Rows())
    for (int i = 0; i < std::ssize(columns); ++i)
      if (IsNoAmount(row[3 + i]))
        unread.push_back({Text(row, 0), Text(row, 1), Text(row, 2), columns[i], row[3 + i].toString(), {}});
  return unread;
}

std::vector<UnreadAmount> UnreadLineAmounts(db::Connection& company, const QString& payslipsCondition,
                                            const QString& table, const QString& codeColumn) {
  // With no code column the query selects Null, so the line is empty and AmountNamed falls back to
  // "a line of it".
  const QString code = codeColumn.isEmpty() ? QStringLiteral("Null") : table + "." + codeColumn;
  const QString held = HeldIn(table + ".Amount");
  // Each detail row is joined to its payslip on both the payslip and the employee number, so a
  // payslipsCondition written against Payslip and Employee selects the lines as well.
  const db::Recordset rows = company.OpenRecordset(
      "SELECT Payslip.Employee_No, Employee.Employee_Name, Payslip.PaySlip_No, " + held + ", " + code +
      " FROM (" + table + " INNER JOIN Payslip ON Payslip.PaySlip_No = " + table + ".PaySlip_No AND "
      "Payslip.Employee_No = " + table + ".Employee_No) INNER JOIN Employee ON Employee.Employee_No = "
      "Payslip.Employee_No WHERE " + payslipsCondition + " AND " + MayBeNoAmount(table + ".Amount") + " "
      "ORDER BY Payslip.Employee_No, Payslip.PaySlip_No");
  std::vector<UnreadAmount> unread;
  for (const db::Recordset::Row& row : rows.Rows())
    if (IsNoAmount(row[3]))
      unread.push_back(
          {Text(row, 0), Text(row, 1), Text(row, 2), table + ".Amount", row[3].toString(), Text(row, 4)});
  return unread;
}

// One native query fetches the names of every employee met. An employee with no row gets an empty
// name from names.value.
std::vector<UnreadAmount> NamedNoAmounts(db::Connection& company, const std::vector<db::StoredNoAmount>& met) {
  QStringList numbers;
  for (const db::StoredNoAmount& a : met) numbers << a.employeeNo;
  QHash<QString, QString> names;
  const db::Recordset rows = company.OpenNative("SELECT Employee_No, Employee_Name FROM Employee WHERE Employee_No IN (" +
                                                db::SqlTextList(numbers) + ")");
  // By the number as stored: the list's comparison ignores case.
  for (const db::Recordset::Row& row : rows.Rows()) names.insert(Text(row, 0), Text(row, 1));
  std::vector<UnreadAmount> named;
  // The lookup uses the number exactly as met carries it. A number that differs from the stored
  // one only in case therefore finds no name.
  for (const db::StoredNoAmount& a : met)
    named.push_back({a.employeeNo, names.value(a.employeeNo), a.payslipNo, a.column, a.shown, {}});
  return named;
}

// Keeps the first spelling of each employee, in order of appearance. Two spellings with the same
// ReturnList::NumberKey count as one employee.
QStringList UnreadEmployees(const std::vector<UnreadAmount>& amounts) {
  QStringList employees;
  QSet<QString> seen;
  for (const UnreadAmount& a : amounts)
    if (!seen.contains(ReturnList::NumberKey(a.employeeNo))) {
      seen.insert(ReturnList::NumberKey(a.employeeNo));
      employees << a.employeeNo;
    }
  return employees;
}

QString UnreadAmountsText(const std::vector<UnreadAmount>& amounts, const QString& lead) {
  return UnreadAmountsText(amounts, lead, ListAnew());
}

// The lead line comes first, then at most kNamedAtMost amount lines. With 20 amounts, 15 are named
// and "and 5 more." follows. The closing instruction ends with then, and all lines are joined by
// newlines.
QString UnreadAmountsText(const std::vector<UnreadAmount>& amounts, const QString& lead, const QString& then) {
  QStringList lines{lead};
  for (int i = 0; i < std::ssize(amounts) && i < kNamedAtMost; ++i) {
    const UnreadAmount& a = amounts[i];
    lines << QStringLiteral("%1, payslip %2: %3 holds %4")
                 .arg(EmployeeName(a.employeeNo, a.name), ShownValue(a.payslipNo), AmountNamed(a),
                      QuotedValue(a.stored));
  }
  if (std::ssize(amounts) > kNamedAtMost)
    lines << QStringLiteral("and %1 more.").arg(std::ssize(amounts) - kNamedAtMost);
  lines << CorrectEachThen(then);
  return lines.join('\n');
}

void ThrowNamingUnread(const db::DbError& failure, const QString& payslipsCondition, const QStringList& columns,
                       const QString& lead) {
  // Only a failure that NotAnAmount reports is translated, and the search reruns on the company
  // connection with the same condition. When it finds nothing the original failure is rethrown, so
  // its cause is not lost.
  if (!failure.NotAnAmount()) throw failure;
  const std::vector<UnreadAmount> unread = UnreadAmounts(payslipsCondition, columns);
  if (unread.empty()) throw failure;
  throw DiskFileError(UnreadAmountsText(unread, lead));
}

// PeriodEmployees in the SOCSO queries passes this lead to ThrowNamingUnread.
QString NoFigureDeclared() {
  return QStringLiteral(
      "An amount of the payroll is stored as no amount, so no figure of its employee can be declared:");
}

}  // namespace diskfiles
