#include "builders/PayrollSummaryCopy.h"

#include <QDate>
#include <QStringList>
#include <vector>

#include "diskfiles/EmployeeListText.h"
#include "diskfiles/ShownValue.h"
#include "foundation/DBConnection.h"
#include "foundation/PayModeCondition.h"
#include "platform/db/AttachedDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/JetTokenizer.h"
#include "foundation/TrimBlanks.h"
#include "foundation/UnitsWithoutRow.h"

namespace PayrollSummaryCopy {
namespace {

// How a copied value is taken: a code is trimmed of blanks, and a code that
// holds nothing is the blank code, as every list and report reads it; an
// amount that holds nothing counts as nothing, 0, so that the summaries add
// the payslip up as the payroll's own totals do; a number that is no amount
// (a unit's order) is copied as it is, nothing kept; any other value is
// copied as it is, nothing as an empty text.
enum class Form { Code, Amount, Number, Value };

struct Column {
  const char* name;
  Form form;
};

constexpr Column kPayslipColumns[] = {
    {"Batch", Form::Code}, {"PaySlip_No", Form::Value}, {"Employee_No", Form::Code}, {"Pay_Mode", Form::Value},
    {"Project", Form::Code}, {"Position_Code", Form::Code}, {"Pay_Date", Form::Value}, {"Pay_Period", Form::Value},
    {"Basic", Form::Amount}, {"Overtime", Form::Amount}, {"Allowance", Form::Amount}, {"LeavePay", Form::Amount},
    {"Bonus", Form::Amount}, {"AdjPay", Form::Amount}, {"Advance", Form::Amount}, {"Others", Form::Amount},
    {"EESEPF", Form::Amount}, {"EEREPF", Form::Amount}, {"EESSOCSO", Form::Amount}, {"EERSOCSO", Form::Amount},
    {"ThisTax", Form::Amount}, {"BF", Form::Amount}, {"Deduction", Form::Amount}, {"CP38", Form::Amount},
    {"ThisZakat", Form::Amount}, {"MTDTaxBase", Form::Amount}, {"MTDTax", Form::Amount},
    {"TaxAfterZakat", Form::Amount}, {"YTDGross", Form::Amount}, {"YTDTax", Form::Amount},
    {"Payment_To_Disk", Form::Value}, {"BU_Code", Form::Code},
    {"Current_Normal_Remuneration", Form::Amount}, {"Current_Additional_Remuneration", Form::Amount},
    {"Current_Zakat", Form::Amount}, {"Current_EPF_Normal_Remuneration", Form::Amount},
    {"Current_EPF_Additional_Remuneration", Form::Amount}, {"Current_Optional_Deduction", Form::Amount},
    {"Previous_Accum_Normal_Additional_Remuneration", Form::Amount}, {"Previous_Accum_Tax_Pay", Form::Amount},
    {"Previous_Accum_Zakat", Form::Amount}, {"Previous_Accum_EPF_Normal_Additional_Remuneration", Form::Amount},
    {"Previous_Accum_Opt_Deduction", Form::Amount}, {"Spouse_Deduction", Form::Amount},
    {"Child_Deduction", Form::Amount}, {"Add_User", Form::Value}, {"Add_Date", Form::Value},
    {"Add_Time", Form::Value}, {"Update_User", Form::Value}, {"Update_Date", Form::Value},
    {"Update_Time", Form::Value},
};

struct TypeTable {
  const char* table;
  std::vector<Column> columns;
};

const TypeTable kTypeTables[] = {
    {"Bonus_Type", {{"Bonus_Code", Form::Code}, {"Description", Form::Code}}},
    {"Allowance_Type", {{"Allowance_Code", Form::Code}, {"Description", Form::Code}}},
    {"Advance_Type", {{"Advance_Code", Form::Code}, {"Description", Form::Code}}},
    {"Category", {{"Category_Code", Form::Code}, {"Description", Form::Code}, {"IDD", Form::Number}}},
};

// The lines of each kind, with the column that holds their code.
const std::pair<const char*, const char*> kLineTables[] = {
    {"Payslip_Detail_Bonus_Pay", "Bonus_Code"},
    {"Payslip_Detail_Allowance", "Allowance_Code"},
    {"Payslip_Detail_Advance", "Advance_Code"},
};

// The schema name under which the company database is attached.
const QString kCompany = QStringLiteral("company_data");

// Each employee of the copied payslips once, in the order of their first
// payslip, with every column of the temporary table that the company's
// employee table also has, so that the reports of the copy can tell the
// employees apart by race, sex and position. A payslip whose employee the
// company no longer holds still gives its number.
QString EmployeeCopyStatement(const QStringList& tempColumns, const QStringList& companyColumns) {
  QStringList names{QStringLiteral("\"Employee_No\"")};
  QStringList values{QStringLiteral("p.Employee_No")};
  for (const QString& column : tempColumns) {
    if (column.compare(QLatin1String("Employee_No"), Qt::CaseInsensitive) == 0) continue;
    if (!companyColumns.contains(column, Qt::CaseInsensitive)) continue;
    names << db::jet::QuotedName(column);
    values << "e." + db::jet::QuotedName(column);
  }
  return "INSERT INTO main.Employee (" + names.join(", ") + ") SELECT " + values.join(", ") +
         " FROM (SELECT Employee_No, min(rowid) AS First FROM main.Payslip GROUP BY Employee_No) p "
         "LEFT JOIN " + kCompany + ".Employee e ON e.Employee_No = p.Employee_No ORDER BY p.First";
}

QString SortableDate(const QString& text, const char* which) {
  const QDate date = QDate::fromString(text, QStringLiteral("dd-MM-yyyy"));
  if (!date.isValid())
    throw db::DbError(QStringLiteral("The %1 date %2 is not a date of the form dd-mm-yyyy.")
                          .arg(which, diskfiles::QuotedValue(text)));
  return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString BusinessUnitCondition(const QString& businessUnits) {
  if (businessUnits.size() < 2)
    throw db::DbError(
        QStringLiteral("The list of business units %1 is cut short.").arg(diskfiles::QuotedValue(businessUnits)));
  return " AND " + SystemFunction::ChosenCodesCondition(QStringLiteral("BU_Code"), diskfiles::CodesOf(businessUnits.chopped(2))) +
         " ";
}

// The lines of a kind of the copied payslips, copied within the database so
// that each amount stays as the payroll stores it: read into the program, a
// blob would come back a text, and the one reading of an amount would name
// another value than the one stored. Codes as the other copies take them;
// a line that holds no amount counts as nothing, 0.
QString LineCopyStatement(const QString& table, const QString& codeColumn) {
  return QStringLiteral(
             "INSERT INTO main.\"%1\" (ID, PaySlip_No, Employee_No, \"%2\", Amount) "
             "SELECT IFNULL(l.ID, ''), IFNULL(l.PaySlip_No, ''), IFNULL(trim(l.Employee_No, ' '), ''), "
             "IFNULL(trim(l.\"%2\", ' '), ''), IFNULL(l.Amount, 0.0) FROM %3.\"%1\" l "
             "WHERE l.PaySlip_No IN (SELECT PaySlip_No FROM main.Payslip)")
      .arg(table, codeColumn, kCompany);
}

QVariant Copied(const QVariant& value, Form form) {
  const bool null = db::Recordset::IsNull(value);
  switch (form) {
    case Form::Code: return null ? QString() : SystemFunction::TrimBlanks(value.toString());
    case Form::Amount: return null ? QVariant(0.0) : value;
    case Form::Number: return value;
    case Form::Value: break;
  }
  return null ? QVariant(QString()) : value;
}

// Every table written is named in the temporary database itself: a table
// missing there must fail the copy, not be found in the attached company
// database and written over.
QString InsertStatement(const QString& table, const QStringList& columns) {
  return "INSERT INTO main.\"" + table + "\" (\"" + columns.join("\", \"") + "\") VALUES (" +
         QStringList(columns.size(), QStringLiteral("?")).join(", ") + ")";
}

// Writes the rows, each column in its form, into the temporary table.
template <class Columns>
void Insert(db::Connection& temp, const QString& table, const Columns& columns, const db::Recordset& rows) {
  QStringList names;
  for (const Column& column : columns) names << column.name;
  const auto insert = temp.Prepare(InsertStatement(table, names));
  for (const db::Recordset::Row& row : rows.Rows()) {
    int position = 1;
    for (const Column& column : columns) {
      insert->Bind(position, Copied(row[position - 1], column.form));
      ++position;
    }
    insert->Run();
  }
}

}  // namespace

void Copy(const QString& payMode, QString& businessUnits, const QString& dateFrom, const QString& dateTo) {
  if (!SystemFunction::TrimBlanks(businessUnits).isEmpty()) businessUnits = BusinessUnitCondition(businessUnits);
  const QString condition = " FORMAT([Payslip].[Pay_Date],\"yyyy-MM-dd\") BETWEEN '" + SortableDate(dateFrom, "From") +
                            "' AND '" + SortableDate(dateTo, "To") + "' " +
                            SystemFunction::PayModeCondition(QStringLiteral("[Payslip].[Pay_Mode]"), payMode) + " " +
                            businessUnits;
  db::Connection& company = DBConnection::CompanyConnection();
  db::Connection& temp = DBConnection::TempDbConnection();

  QStringList payslipColumns;
  for (const Column& column : kPayslipColumns) payslipColumns << "[" + QString(column.name) + "]";
  const db::Recordset payslips =
      company.OpenRecordset("SELECT " + payslipColumns.join(", ") + " FROM Payslip WHERE " + condition);

  const db::AttachedDatabase attached(temp, company.DatabasePath(), kCompany);
  db::Transaction transaction(temp);
  for (const char* table : {"Payslip", "Employee", "Bonus_Type", "Allowance_Type", "Advance_Type", "Category",
                            "Payslip_Detail_Allowance", "Payslip_Detail_Bonus_Pay", "Payslip_Detail_Advance"})
    temp.ExecuteNative(QStringLiteral("DELETE FROM main.\"%1\"").arg(table));

  for (const TypeTable& type : kTypeTables) {
    QStringList names;
    for (const Column& column : type.columns) names << "[" + QString(column.name) + "]";
    Insert(temp, type.table, type.columns,
           company.OpenRecordset("SELECT " + names.join(", ") + " FROM " + type.table));
  }

  Insert(temp, "Payslip", kPayslipColumns, payslips);
  temp.ExecuteNative(EmployeeCopyStatement(temp.ColumnsOf(QStringLiteral("Employee")),
                                           company.ColumnsOf(QStringLiteral("Employee"))));

  for (const auto& [table, codeColumn] : kLineTables)
    temp.ExecuteNative(LineCopyStatement(QString::fromLatin1(table), QString::fromLatin1(codeColumn)));
  transaction.Commit();
}

}  // namespace PayrollSummaryCopy
