#include "builders/VarianceTable.h"

#include <QDate>

#include "builders/SenAmountSql.h"
#include "builders/VarianceConditions.h"
#include "builders/VarianceElements.h"
#include "diskfiles/ShownValue.h"
#include "foundation/PayslipTotalsSql.h"
#include "foundation/UnitsWithoutRow.h"
#include "platform/db/AttachedDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"

namespace VarianceTable {
namespace {

using PayslipTotalsSql::Total;
using VarianceElements::Element;

constexpr const char* kCompany = "variance_company";

QDate MonthOf(const QString& text) {
  const QDate month = QDate::fromString("01-" + text.trimmed(), QStringLiteral("dd-MM-yyyy"));
  if (!month.isValid())
    throw db::DbError(
        QStringLiteral("The period %1 is not a month of the form mm-yyyy.").arg(diskfiles::QuotedValue(text)));
  return month;
}

QString InList(const QString& column, const QStringList& codes) {
  if (codes.isEmpty()) return {};
  return " AND " + SystemFunction::ChosenCodesCondition(column, codes);
}

// A text column as it is stored: Null as "", without outer blanks.
QString Text(const QString& expression) { return "trim(ifnull(" + expression + ", ''), ' ')"; }

// The payslip's amounts the elements print, each as stored, and those the
// gross pay, the deductions and the nett pay are added of.
QStringList StoredAmounts() {
  QStringList columns;
  for (const Element& element : VarianceElements::All()) columns << QLatin1String(element.column);
  for (const QString& column : PayslipTotalsSql::AmountsOf(Total::Nett)) columns << column;
  columns.removeDuplicates();
  for (const char* total : {"Gross", "TotalDeduction", "NettPay"}) columns.removeAll(QLatin1String(total));
  return columns;
}

// The payslips of the side's period and the choice, numbered in the order of
// their numbers, with every amount of the elements in whole sen: each read
// once by the one reading of a stored amount (OFFSET 0 keeps that reading
// its own query), the gross pay, the deductions and the nett pay added of
// those sen as the payroll adds them, so that an element's figure is the
// one its parts print added, however large.
QString PayslipSelection(const VarianceChoice& choice, Side side) {
  const QDate from = MonthOf(side == Side::Present ? choice.periodFrom : choice.comparePeriodFrom);
  const QDate to = MonthOf(side == Side::Present ? choice.periodTo : choice.comparePeriodTo);
  QStringList read, staged;
  for (const QString& column : StoredAmounts()) {
    read << SenAmountSql("p.\"" + column + '"', column) + " AS \"" + column + '"';
    staged << "s.\"" + column + '"';
  }
  staged << PayslipTotalsSql::Sql(Total::Gross, QStringLiteral("s")) + " AS Gross"
         << PayslipTotalsSql::Sql(Total::Deductions, QStringLiteral("s")) + " AS TotalDeduction"
         << PayslipTotalsSql::Sql(Total::Nett, QStringLiteral("s")) + " AS NettPay";
  // Pay dates are "yyyy-MM-dd ..." text: a month's payslips lie from its
  // "yyyy-MM" up to the next month's. The payslips are read as the variance
  // view reads them, with their employee and unit.
  QString sql = QStringLiteral(
                    "SELECT p.PaySlip_No, p.Pay_Date, %4 AS Row_BU_Code, %5 AS Row_BU_Description, "
                    "%6 AS Row_Employee_No, %7 AS Row_Employee_Name, %8 FROM %1.Payslip p "
                    "INNER JOIN %1.Employee e ON e.Employee_No = p.Employee_No "
                    "LEFT JOIN %1.Category c ON c.Category_Code = p.BU_Code "
                    "WHERE p.Pay_Date >= '%2' AND p.Pay_Date < '%3'")
                    .arg(QLatin1String(kCompany), from.toString("yyyy-MM"), to.addMonths(1).toString("yyyy-MM"),
                         Text("p.BU_Code"), Text("c.Description"), Text("p.Employee_No"), Text("e.Employee_Name"),
                         read.join(", "));
  sql += InList("p.BU_Code", choice.businessUnits);
  sql += InList("p.Project", choice.projects);
  sql += InList("p.Employee_No", choice.employees);
  if (!choice.payMode.trimmed().isEmpty()) sql += " AND p.Pay_Mode = " + db::SqlLiteral(choice.payMode);
  return "CREATE TEMP TABLE variance_payslips AS SELECT ROW_NUMBER() OVER (ORDER BY s.PaySlip_No) AS Seq, "
         "s.PaySlip_No, s.Row_BU_Code, s.Row_BU_Description, s.Row_Employee_No, s.Row_Employee_Name, " +
         staged.join(", ") + " FROM (" + sql + " LIMIT -1 OFFSET 0) s";
}

// The columns every row takes from its payslip, then the element's.
QString RowColumns(const QString& sort, const QString& description, const QString& type, const QString& amount,
                   const QString& companyCode) {
  return "s.Row_BU_Code AS BU_Code, s.Row_BU_Description AS BU_Description, " + db::SqlLiteral(companyCode.trimmed()) +
         " AS Company_Code, s.Row_Employee_No AS Employee_No, s.Row_Employee_Name AS Employee_Name, " + sort +
         " AS Element_Sort, " + description + " AS Element_Decription, " + db::SqlLiteral(type) + " AS Type, ifnull(" +
         amount + ", 0) AS Amount";
}

QString ElementRows(const Element& element, const std::optional<VarianceConditions::Comparison>& comparison,
                    const QString& companyCode) {
  const QString amount = QStringLiteral("s.\"%1\"").arg(QLatin1String(element.column));
  QString sql = "SELECT " +
                RowColumns(db::SqlLiteral(element.Sort()), db::SqlLiteral(element.description), element.type, amount,
                           companyCode) +
                " FROM temp.variance_payslips s";
  if (comparison) sql += " WHERE " + comparison->Sql("ifnull(" + amount + ", 0)");
  return sql;
}

// What a line takes of its payslip.
const QString kPayslipColumns =
    QStringLiteral("s.Seq, s.Row_BU_Code, s.Row_BU_Description, s.Row_Employee_No, s.Row_Employee_Name");

// A row per line of the chosen codes (overtime: per code), numbered per
// payslip in code order, lines of one code in the order they were entered.
QString DetailRows(const Element& element, const QStringList& codes,
                   const std::optional<VarianceConditions::Comparison>& comparison, const QString& companyCode) {
  const VarianceElements::DetailKind& kind = *element.detail;
  const QString code = QStringLiteral("d.\"%1\"").arg(QLatin1String(kind.codeColumn));
  QStringList literals;
  for (const QString& c : codes) literals << db::SqlLiteral(c);
  const QString lines =
      QStringLiteral("FROM temp.variance_payslips s JOIN %1.\"%2\" d ON d.PaySlip_No = s.PaySlip_No "
                     "JOIN %1.\"%3\" t ON %4 = t.\"%5\" WHERE %4 IN (%6)")
          .arg(QLatin1String(kCompany), QLatin1String(kind.lineTable), QLatin1String(kind.typeTable), code,
               QLatin1String(kind.typeCodeColumn), literals.join(", "));
  const QString lineAmount = VarianceElements::LineAmountSenSql(kind);
  const QString line =
      "SELECT " + kPayslipColumns +
      (kind.summedPerCode
           ? QStringLiteral(", %1 AS Code, t.Description AS Description, ifnull(%2, 0) AS LineAmount, "
                            "0 AS LineId %3 GROUP BY s.Seq, %1, t.Description")
                 .arg(code, lineAmount, lines)
           : QStringLiteral(
                 ", %1 AS Code, t.Description AS Description, ifnull(%2, 0) AS LineAmount, d.ID AS LineId %3")
                 .arg(code, lineAmount, lines));
  QString kept = "SELECT * FROM (" + line + ")";
  if (comparison) kept += " WHERE " + comparison->Sql("LineAmount");
  const QString numbered =
      "SELECT *, ROW_NUMBER() OVER (PARTITION BY Seq ORDER BY Code, LineId) AS LinePos FROM (" + kept + ")";
  return "SELECT " +
         RowColumns(db::SqlLiteral(element.SortPrefix() + '-') + " || printf('%02d', s.LinePos)",
                    "ifnull(s.Description, '')", kind.rowType, "s.LineAmount", companyCode) +
         " FROM (" + numbered + ") s";
}

}  // namespace

Side SideNamed(const QString& name) { return name == QLatin1String("Present") ? Side::Present : Side::Previous; }

QString SideName(Side side) { return side == Side::Present ? QStringLiteral("Present") : QStringLiteral("Previous"); }

void Build(db::Connection& temp, const QString& companyDatabase, const VarianceChoice& choice, Side side,
           const QString& companyCode) {
  const auto& elements = VarianceElements::All();
  if (choice.fields.size() < elements.size())
    throw db::DbError(QStringLiteral("The variance field list has %1 rows; the report needs %2.")
                          .arg(choice.fields.size())
                          .arg(elements.size()));
  QStringList parts;
  for (const Element& element : elements) {
    const VarianceField& field = choice.fields[element.number - 1];
    if (!field.ticked) continue;
    const auto comparison = VarianceConditions::ComparisonOf(field.condition, element.description);
    if (element.detail == nullptr || VarianceConditions::IsGroup(field.condition)) {
      parts << ElementRows(element, comparison, companyCode);
      continue;
    }
    // No chosen code: the field asks for no line.
    const QStringList codes = VarianceConditions::CodesOf(field.codes);
    if (!codes.isEmpty()) parts << DetailRows(element, codes, comparison, companyCode);
  }
  const QString selection = PayslipSelection(choice, side);
  const QString present = side == Side::Present ? "r.Amount" : "0";
  const QString previous = side == Side::Present ? "0" : "r.Amount";

  db::AttachedDatabase attached(temp, companyDatabase, QLatin1String(kCompany));
  db::Transaction transaction(temp);
  // With no other run's rows the table is emptied whole, which costs
  // nothing per row.
  const db::Recordset others = temp.OpenNative(
      "SELECT EXISTS (SELECT 1 FROM main.Variance_Report WHERE Variance_Side IS NOT " +
      db::SqlLiteral(SideName(side)) + ")");
  temp.ExecuteNative(others.Rows().front()[0].toInt() == 0
                         ? QStringLiteral("DELETE FROM main.Variance_Report")
                         : "DELETE FROM main.Variance_Report WHERE Variance_Side = " + db::SqlLiteral(SideName(side)));
  if (!parts.isEmpty()) {
    temp.ExecuteNative("DROP TABLE IF EXISTS temp.variance_payslips");
    temp.ExecuteNative(selection);
    temp.ExecuteNative(
        "INSERT INTO main.Variance_Report (BU_Code, BU_Description, Company_Code, Employee_No, Employee_Name, "
        "Element_Sort, Element_Decription, Type, Present_Month, Previous_Month, Variance, Variance_Side) "
        "SELECT r.BU_Code, r.BU_Description, r.Company_Code, r.Employee_No, r.Employee_Name, r.Element_Sort, "
        "r.Element_Decription, r.Type, " +
        present + ", " + previous + ", " + present + " - " + previous + ", " + db::SqlLiteral(SideName(side)) +
        " FROM (" + parts.join(" UNION ALL ") + ") r");
    temp.ExecuteNative("DROP TABLE temp.variance_payslips");
  }
  transaction.Commit();
}

}  // namespace VarianceTable
