/*
 * Computes one employee's monthly income tax from the company's tax schedule. TaxFor checks the
 * pay date and chooses a schedule table from its year and month. It reads the employee's marital
 * status, sex and working-wife flag, and gets a child count from ChildrenOf, so that CategoryOf
 * can name the schedule column. It then looks up the band holding the tax base. A base below every
 * band gives 0, and a base above every band is extended at the company's over-limit rate. Every
 * query uses the company connection, and every check fails through Fail as a db::DbError.
 */
#include "builders/MonthlyTaxTable.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>

#include "diskfiles/ShownValue.h"
#include "foundation/DBConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"

namespace MonthlyTaxTable {
namespace {

bool IsNull(const QVariant& value) { return db::Recordset::IsNull(value); }

// Being noreturn lets each caller go on after a failed check as if the value were present.
[[noreturn]] void Fail(const QString& message) { throw db::DbError(message); }

// A "dd-MM-yyyy" text as a date, days and months beyond their ends carried
// forward (the 29th of February of a year without it is the 1st of March).
QDate CarriedDate(int year, int month, int day) { return QDate(year, month, 1).addDays(day - 1); }

// The form allows any two-digit day, and CarriedDate carries it forward: "31-04-2009" is 1 May,
// and "00-03-2009" is the last day of February.
QDate DateOf(const QString& text, const QString& what) {
  static const QRegularExpression form(QStringLiteral("^(\\d\\d)-(\\d\\d)-(\\d{4})$"));
  const QRegularExpressionMatch parts = form.match(text);
  // The month alone is range-checked, because QDate(year, 13, 1) would be invalid rather than
  // carried.
  if (!parts.hasMatch() || parts.captured(2).toInt() < 1 || parts.captured(2).toInt() > 12)
    Fail(QStringLiteral("The %1 %2 is not a date of the form dd-mm-yyyy.").arg(what, diskfiles::QuotedValue(text)));
  return CarriedDate(parts.captured(3).toInt(), parts.captured(2).toInt(), parts.captured(1).toInt());
}

// The number as SQL reads it: plain decimals, never an exponent.
QString PlainNumber(double value) {
  // Ten fixed decimals, then trailing zeros stripped: 1234.5 gives "1234.5000000000", then
  // "1234.5"; 2000 stops at "2000." because the dot ends the loop.
  QString text = QString::number(value, 'f', 10);
  while (text.endsWith('0')) text.chop(1);
  if (text.endsWith('.')) text.chop(1);
  return text;
}

// Half goes to the even neighbour.
double RoundedHalfEven(double value) { return std::nearbyint(value); }

// Children counted for relief: the family members marked as children when
// there are any (each its claimed reliefs, or one while the pay date is on
// or before its 18th birthday), otherwise the employee's own count.
int ChildrenOf(const db::Recordset& employee, const QString& quotedNo, const QDate& payDay) {
  // quotedNo is already escaped by db::SqlText, so it can be spliced between the apostrophes.
  const db::Recordset children = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT Employee_Family_Members.Employee_No, Employee_Family_Members.Date_Of_Birth, "
      "Employee_Family_Members.Child, Employee_Family_Members.No_Of_Child_Relief "
      "From Employee_Family_Members WHERE (((Employee_Family_Members.Child)='Yes')) AND Employee_No = '" +
      quotedNo + "'");
  // No child rows means the employee's own No_Children is used, and Null there fails.
  if (children.RecordCount() == 0) {
    const QVariant count = employee.Fields("No_Children");
    if (IsNull(count)) Fail(QStringLiteral("The employee has no number of children."));
    return count.toInt();
  }
  // The count is rounded half-even after each addition: reliefs of 2.5 give 2, and a following
  // child under 18 gives 3.
  double count = 0;
  for (const db::Recordset::Row& child : children.Rows()) {
    const QVariant reliefs = child[3];
    // A positive relief count takes precedence; Null or zero falls through to the age test.
    if (!IsNull(reliefs) && reliefs.toDouble() > 0) {
      count = RoundedHalfEven(count + reliefs.toDouble());
      continue;
    }
    // A Null birth date becomes empty text, which DateOf rejects.
    const QDate born = DateOf(IsNull(child[1]) ? QString() : child[1].toString(), QStringLiteral("child's birth date"));
    // A child born 29-02-2004 has the 18th birthday carried to 1 March 2022, and is counted on
    // every pay date up to that day.
    if (payDay <= CarriedDate(born.year() + 18, born.month(), born.day())) count = RoundedHalfEven(count + 1);
  }
  return static_cast<int>(count);
}

// Aggregates over an empty schedule return one Null row, so an empty table fails here too.
double NumberOf(const db::Recordset& rows, const QString& column, const QString& what) {
  const QVariant value = rows.RecordCount() == 0 ? QVariant() : rows.Fields(column);
  if (IsNull(value)) Fail(QStringLiteral("The tax schedule has no %1.").arg(what));
  return value.toDouble();
}

}  // namespace

QString CategoryOf(const QString& maritalStatus, const QString& sex, bool wifeWorks, int children) {
  // Status "S" or "D" is Single whatever the sex or children; all matches are exact and
  // case-sensitive.
  if (maritalStatus == QLatin1String("S") || maritalStatus == QLatin1String("D")) return QStringLiteral("Single");
  if (sex == QLatin1String("F")) return QStringLiteral("MWoman");
  // Any other status, empty included, reaches this line unless the sex is "F"; for example ("M",
  // "M", false, 3) gives "MMNWW3".
  return (wifeWorks ? QStringLiteral("MMWW") : QStringLiteral("MMNWW")) + QString::number(children);
}

double TaxFor(double taxBase, const QString& payDate, const QString& employeeNo) {
  const QDate payDay = DateOf(payDate, QStringLiteral("pay date"));
  // The yyyyMM text is compared as a string, which orders correctly because DateOf has already
  // fixed its width.
  const QString schedule = payDate.right(4) + payDate.mid(3, 2) >= QLatin1String("200904")
                               ? QStringLiteral("TAX_Table_New")
                               : QStringLiteral("TAX_Table");
  // The employee as his number is stored: "E9 " is another employee than "E9".
  const QString quotedNo = db::SqlText(employeeNo);
  db::Connection& company = DBConnection::CompanyConnection();

  const db::Recordset employee = company.OpenRecordset(
      "SELECT M_Status, Sex, Wife_Work, No_Children FROM Employee WHERE Employee_No = '" + quotedNo + "'");
  if (employee.RecordCount() == 0)
    Fail(QStringLiteral("There is no employee %1.").arg(diskfiles::ShownValue(employeeNo)));
  // Null text becomes empty, which CategoryOf treats as neither single nor female.
  const auto text = [&employee](const char* column) {
    const QVariant value = employee.Fields(column);
    return IsNull(value) ? QString() : value.toString();
  };
  const QVariant wifeWork = employee.Fields("Wife_Work");
  // ChildrenOf runs even for a Single employee, so its failures apply to every employee.
  const QString category = CategoryOf(text("M_Status"), text("Sex"), !IsNull(wifeWork) && wifeWork.toBool(),
                                      ChildrenOf(employee, quotedNo, payDay));

  const QString base = PlainNumber(taxBase);
  // The condition "To + 1 > base" lets a base that falls between one band's To and the next band's
  // From match the lower band: in a band from 1000 to 2000, a base of 2000.99 is still inside.
  const db::Recordset band = company.OpenRecordset("SELECT * FROM " + schedule + "  WHERE [From] <= " + base +
                                                   " AND [To] + 1 > " + base);
  if (band.RecordCount() > 0) {
    // The column is found by its exact name, letter case included.
    for (int index = 0; index < band.FieldCount(); ++index) {
      // If no column carries the category's name, the loop ends and the band gives 0.
      if (band.FieldName(index) != category) continue;
      const QVariant tax = band.Fields(index);
      if (IsNull(tax)) Fail(QStringLiteral("The tax schedule's %1 column is empty in the band of %2.").arg(category, base));
      return tax.toDouble();
    }
    return 0;
  }
  if (taxBase < NumberOf(company.OpenRecordset("SELECT Min([From]) as MinFrom FROM " + schedule), "MinFrom",
                         QStringLiteral("band"))) {
    return 0;
  }
  const double maxTax = NumberOf(
      company.OpenRecordset("SELECT Max([" + category + "]) as MaxTax FROM " + schedule), "MaxTax",
      QStringLiteral("value in its %1 column").arg(category));
  const double maxTo = NumberOf(company.OpenRecordset("SELECT Max([To]) as MaxTo FROM " + schedule), "MaxTo",
                                QStringLiteral("band"));
  const db::Recordset profile = company.OpenRecordset("SELECT Over_Limit_Tax_Rate FROM SA_Company_Profile ");
  const QVariant rate = profile.RecordCount() == 0 ? QVariant() : profile.Fields(0);
  if (IsNull(rate)) Fail(QStringLiteral("The company profile has no over-limit tax rate."));
  // For example, maxTax 5000, maxTo 100000, base 110000 and a rate of 28 give 5000 + 10000 × 0.28
  // = 7800.
  return RoundedHalfEven(maxTax + (taxBase - maxTo) * rate.toDouble() / 100);
}

}  // namespace MonthlyTaxTable
