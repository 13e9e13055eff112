#include "catalogue/ManpowerCostReports.h"

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <initializer_list>

#include "builders/SenAmountSql.h"
#include "catalogue/CodeRange.h"
#include "catalogue/DataStepSupport.h"
#include "catalogue/ManpowerCostRows.h"
#include "catalogue/ReportDeclare.h"
#include "foundation/DBConnection.h"
#include "foundation/SortableDates.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"

namespace {

using DataStep::ColumnText;
using DataStep::ComboBoxField;
using DataStep::FirstRow;
using DataStep::Guarded;
using DataStep::Pass;
using DataStep::TextField;

// The work table keeps the employer's EIS in no column of its own: it is
// what the total cost holds beyond the other three, all in whole sen.
const QString kEmployerEis =
    QStringLiteral("Nz(TotalCost, 0) - Nz(Gross, 0) - Nz(EEREPF, 0) - Nz(EERSOCSO, 0) AS EERSIP");

// A sister row's text as the work table keeps it: without the blanks around
// it, and empty rather than Null so that every sister row is kept.
QString Kept(const QVariant& value) {
  return db::Recordset::IsNull(value) ? QString() : value.toString().trimmed();
}

// Whether a query gave every column a step reads by name.
bool AllFound(std::initializer_list<int> columns) {
  return std::all_of(columns.begin(), columns.end(), [](int column) { return column >= 0; });
}

// A sister row's amount stored as no amount, named under the employee
// number the report shows for him, so that no employee of this company is
// named for it.
[[noreturn]] void ThrowUnderPrefix(const db::DbError& failure, const QString& prefix) {
  std::vector<db::StoredNoAmount> named = failure.NoAmounts();
  for (db::StoredNoAmount& amount : named) amount.employeeNo.prepend(prefix);
  throw db::DbError(failure.Text(), std::move(named));
}

// The sister's rows (of the pay dates when they are dates) go in one by one
// across the two databases; the values are bound, so that an apostrophe or an
// empty amount keeps its row. Answers the line under the heading that says
// whose rows the pages hold: a merged report's cannot otherwise be told from
// the company's own.
QString CopySisterRows(db::Connection& company, const std::optional<ManpowerCostRows::PayDateRange>& range) {
  const ManpowerCostSister sister = ManpowerCostSisterOf(SystemFunction::CompanyId);
  DBConnection::OpenOtherCompanyConnection(sister.dataSource);
  db::Connection& other = DBConnection::OtherCompanyConnection();
  const QString unread = "This company only: the sister company " + sister.dataSource + " could not be read";
  // A sister that cannot be reached leaves the report to the own rows.
  if (!other.IsOpen()) return unread;
  bool copied = false;
  Guarded([&] {
    db::Recordset rows;
    try {
      rows = other.OpenNative(ManpowerCostRows::Sql(range));
    } catch (const db::DbError& failure) {
      if (failure.NoAmounts().empty()) throw;
      ThrowUnderPrefix(failure, sister.prefix);
    }
    const auto column = [&](const char* name) { return rows.FieldIndex(QLatin1String(name)); };
    const int category = column("Category"), catDes = column("CatDes"), code1 = column("Code_1"),
              code2 = column("Code_2"), idd = column("IDD"), payDate = column("Pay_Date"),
              payMode = column("Pay_Mode"), employeeNo = column("Employee_No"), name = column("Employee_Name"),
              position = column("PositionDes"), gross = column("Gross"), epf = column("EEREPF"),
              socso = column("EERSOCSO"), total = column("TotalCost");
    if (!AllFound({category, catDes, code1, code2, idd, payDate, payMode, employeeNo, name, position, gross, epf,
                   socso, total}))
      return;
    db::Transaction transaction(company);
    const auto insert = company.Prepare(
        "INSERT INTO Monthly_Manpower_Cost_Report VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)");
    for (const db::Recordset::Row& row : rows.Rows()) {
      const QVariantList values{Kept(row[category]),
                                Kept(row[catDes]),
                                Kept(row[code1]),
                                Kept(row[code2]),
                                row[idd],
                                row[payDate],
                                row[payMode],
                                sister.prefix + Kept(row[employeeNo]),
                                Kept(row[name]),
                                Kept(row[position]),
                                row[gross],
                                row[epf],
                                row[socso],
                                row[total]};
      for (int i = 0; i < values.size(); ++i) insert->Bind(i + 1, values[i]);
      insert->Run();
    }
    transaction.Commit();
    copied = true;
  });
  if (!copied) return unread;
  QString name = sister.dataSource;
  Guarded([&] {
    const db::Recordset rows = other.OpenRecordset(QStringLiteral("SELECT Company_Name FROM SA_Company_Profile "));
    if (!rows.Eof() && !rows.Fields(QStringLiteral("Company_Name")).toString().trimmed().isEmpty())
      name = rows.Fields(QStringLiteral("Company_Name")).toString().trimmed();
  });
  return "The payroll of both companies: this company and its sister company " + name;
}

void ManpowerCost(const LauncherValues& launcher) {
  db::Connection& company = DBConnection::CompanyConnection();
  // One refill: an amount stored as no amount, which the runner names,
  // leaves the work table as it was.
  db::Transaction refill(company);
  Guarded([&] { company.Execute(QStringLiteral("DELETE FROM Monthly_Manpower_Cost_Report")); });
  // Only the rows of the pay dates are copied: the whole cost query of a
  // large company is millions of rows, of which the report keeps a month.
  const std::optional<ManpowerCostRows::PayDateRange> range =
      ManpowerCostRows::RangeOf(TextField(launcher, 1), TextField(launcher, 2));
  QString companies = QStringLiteral("This company only");
  if (ComboBoxField(launcher, 3).contains(QLatin1String("Merge"))) companies = CopySisterRows(company, range);
  Guarded([&] { company.ExecuteNative("INSERT INTO Monthly_Manpower_Cost_Report " + ManpowerCostRows::Sql(range)); });
  refill.Commit();

  // The typed dates and codes go in as literals: an apostrophe in them is
  // part of the text sought, never of the statement. The screen's default
  // units take every payslip, one without a unit among them. The total cost
  // holds the employer's EIS too, which the work table keeps in no column of
  // its own: the rows carry it as what the total holds beyond the other three,
  // so that a printed row adds up.
  const QString sql =
      "SELECT Category, CatDes, Code_1, Code_2, IDD, Pay_Date, Pay_Mode, Employee_No, Employee_Name, PositionDes, "
      "Gross, EEREPF, EERSOCSO, TotalCost, " +
      kEmployerEis + " FROM Monthly_Manpower_Cost_Report WHERE "
      "Right(Pay_Date, 4) & '-' & Mid(Pay_Date, 4, 2) & '-' & Left(Pay_Date, 2) BETWEEN " +
      db::SqlLiteral(SystemFunction::ToYearMonthDay(TextField(launcher, 1))) + " AND " +
      db::SqlLiteral(SystemFunction::ToYearMonthDay(TextField(launcher, 2))) +
      DataStep::CodeRangeSql(QStringLiteral("Category"), ComboBoxField(launcher, 1), ComboBoxField(launcher, 2)) + ";";
  Guarded([&] { ReportDeclare::OpenedReport().SetDataSource(company.OpenRecordset(sql)); });

  const std::optional<db::Recordset> companyLine = FirstRow(QStringLiteral(
      "SELECT Company_Id, Company_Name, Company_Address_Line_1, Person_In_Charge, IC_No, [Position], SOCSO_Code "
      "FROM SA_Company_Profile "));
  Pass(1, ColumnText(companyLine, "Company_Name"));
  Pass(2, DataStep::IsoDateOrText(TextField(launcher, 1)));
  Pass(3, DataStep::IsoDateOrText(TextField(launcher, 2)));
  Pass(4, ComboBoxField(launcher, 1));
  Pass(5, ComboBoxField(launcher, 2));
  Pass(6, companies);
}

// A pay date text cut into day, month and year, written as 31-Jan-2024.
std::optional<QString> ShortMonthDate(const QString& text) {
  bool dayOk = false, monthOk = false, yearOk = false;
  const QDate date(text.right(4).toInt(&yearOk), text.mid(3, 2).toInt(&monthOk), text.left(2).toInt(&dayOk));
  if (!dayOk || !monthOk || !yearOk || !date.isValid()) return std::nullopt;
  return QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy"));
}

// The one group of the five a payslip row counts under.
enum Group { Bumiputra, Chinese, Indian, Others, Foreigner, kGroups };

Group GroupOf(const QVariant& foreignWorker, const QVariant& raceCategory) {
  // A yes/no column reads as true; a number as -1.
  const bool foreign = foreignWorker.typeId() == QMetaType::Bool ? foreignWorker.toBool() : foreignWorker.toInt() == -1;
  if (!db::Recordset::IsNull(foreignWorker) && foreign) return Foreigner;
  const QString race = db::Recordset::IsNull(raceCategory) ? QString() : raceCategory.toString();
  if (race == QLatin1String("BUMIPURA")) return Bumiputra;
  if (race == QLatin1String("CHINESE")) return Chinese;
  if (race == QLatin1String("INDIAN")) return Indian;
  return Others;
}

// The payslips of a pay mode given as its word (PayModeWord): every pay mode
// for "ALL".
QString PayModeCondition(const QString& payMode) {
  if (payMode == QLatin1String("Daily")) return QStringLiteral(" AND Pay_Mode = 'D' ");
  if (payMode == QLatin1String("Monthly")) return QStringLiteral(" AND Pay_Mode = 'M' ");
  return {};
}

// One temporary row per payslip row, written in one transaction with bound
// values: a level text with an apostrophe, or an empty amount, keeps its row.
// Each row carries its employee, so that the temporary database's totals
// count people, not payslips.
void WriteStructureRows(const db::Recordset& payslips) {
  db::Connection& temp = DBConnection::TempDbConnection();
  const int employee = payslips.FieldIndex(QStringLiteral("Employee_No"));
  const int foreign = payslips.FieldIndex(QStringLiteral("Foreign_Workers"));
  const int race = payslips.FieldIndex(QStringLiteral("Race_Category_Code"));
  const int level = payslips.FieldIndex(QStringLiteral("Employment_Level_Code"));
  const int levelName = payslips.FieldIndex(QStringLiteral("Employment_Level_Description"));
  const int basic = payslips.FieldIndex(QStringLiteral("Basic"));
  const int epf = payslips.FieldIndex(QStringLiteral("EEREPF"));
  const int socso = payslips.FieldIndex(QStringLiteral("EERSOCSO"));
  if (!AllFound({employee, foreign, race, level, levelName, basic, epf, socso})) return;
  db::Transaction transaction(temp);
  const auto insert = temp.Prepare(
      "INSERT INTO Employment_Structure_Payroll_Cost (Employment_Level, Employment_Level_Description, "
      "Bumiputra, Chinese, Indian, Others, Foreigner, Basic_Salary, EPF_Employer, Socso_Employer, Employee_No) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
  for (const db::Recordset::Row& row : payslips.Rows()) {
    const Group group = GroupOf(row[foreign], row[race]);
    insert->Bind(1, db::Recordset::IsNull(row[level]) ? QString() : row[level].toString());
    insert->Bind(2, db::Recordset::IsNull(row[levelName]) ? QString() : row[levelName].toString());
    for (int g = 0; g < kGroups; ++g) insert->Bind(3 + g, g == group ? 1 : 0);
    insert->Bind(8, row[basic]);
    insert->Bind(9, row[epf]);
    insert->Bind(10, row[socso]);
    insert->Bind(11, row[employee]);
    insert->Run();
  }
  transaction.Commit();
}

void EmploymentStructure(const LauncherValues& launcher) {
  const std::optional<db::Recordset> companyLine = FirstRow(QStringLiteral(
      "SELECT Company_Id, Company_Name, Company_Address_Line_1, Person_In_Charge, IC_No, [Position], SOCSO_Code, "
      "BF_Code FROM SA_Company_Profile "));
  Pass(1, ColumnText(companyLine, "Company_Name"));
  Pass(2, ShortMonthDate(TextField(launcher, 2)));
  // The heading names the whole range asked for, not only its last day,
  // and the pay mode.
  const QString payMode = DataStep::PayModeWord(ComboBoxField(launcher, 1));
  Pass(3, ShortMonthDate(TextField(launcher, 1)));
  Pass(4, payMode);

  DBConnection::OpenTempConnection(QStringLiteral("Temp"));
  db::Connection& temp = DBConnection::TempDbConnection();
  if (!temp.IsOpen()) return;
  Guarded([&] { temp.Execute(QStringLiteral("DELETE FROM Employment_Structure_Payroll_Cost")); });

  // The pay date is named alone: bracketed whole with its view's name, as
  // one name, it names no column and the query would always fail. The
  // amounts are read in whole sen, which the work table keeps and its
  // totals add, so that the report prints their sums to the sen.
  const QString view = QStringLiteral("View_Employment_Structure_Payroll_Cost");
  QStringList amounts;
  for (const char* column : {"Basic", "EEREPF", "EERSOCSO"})
    amounts << SenAmountSql(view + '.' + column, QLatin1String(column), view) + " AS " + column;
  const QString sql =
      "SELECT " + view + ".PaySlip_No, " + view + ".Employee_No, " + view + ".Race_Category_Code, " + view +
      ".Race_Category.Description, " + view + ".Foreign_Workers, " + view + ".Employment_Level_Code, " + view +
      ".Employment_Level_Description, " + view + ".Ranking, " + amounts.join(", ") + " FROM " + view + " WHERE " +
      SystemFunction::DateSortExpression(QStringLiteral("Pay_Date")) +
      " BETWEEN " + db::SqlLiteral(SystemFunction::ToYearMonthDay(TextField(launcher, 1))) + " AND " +
      db::SqlLiteral(SystemFunction::ToYearMonthDay(TextField(launcher, 2))) + " " +
      PayModeCondition(payMode);
  Guarded([&] { WriteStructureRows(DBConnection::CompanyConnection().OpenRecordset(sql)); });
  Guarded([&] {
    ReportDeclare::OpenedReport().SetDataSource(temp.OpenRecordset(QStringLiteral("SELECT * FROM ") + view));
  });
}

}  // namespace

ManpowerCostSister ManpowerCostSisterOf(const QString& companyId) {
  if (companyId == QLatin1String("KDT_RN")) return {QStringLiteral("KDT_WQ"), QStringLiteral("M")};
  return {QStringLiteral("KDT_RN"), QStringLiteral("E")};
}

void PrepareManpowerCostReport(const QString& reportName, const LauncherValues& launcher) {
  if (reportName == QLatin1String("Monthly Manpower Cost Report")) return ManpowerCost(launcher);
  if (reportName == QLatin1String("Employment Structure and Payroll Cost")) return EmploymentStructure(launcher);
}
