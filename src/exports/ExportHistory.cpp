/*
 * Stages the employment-history columns per employee in two temporary tables, one for monthly-paid
 * and one for daily-paid history. Each table is returned as a Part whose values stop after the
 * employee's last row that asked for that kind. CollectLastRows must run first, because both
 * staging statements read its export_history_rows table, which Stage drops once they have run.
 * Monthly columns are scalar subqueries built from Newest, NotBlank and Shaped; daily columns come
 * from a join to one chosen history row.
 */
#include "exports/ExportHistory.h"

#include <QStringList>
#include <vector>

#include "exports/ExportSql.h"
#include "exports/ExportStaging.h"
#include "platform/db/Connection.h"

namespace ExportHistory {
namespace {

enum class Form { kAsStored, kTrimmed };

struct HistoryColumn {
  const char* column;  // in the work table
  const char* field;   // in Employment_History
  Form form;
};

const QString kHistory = QString::fromUtf8(ExportSql::kCompany) + ".Employment_History";
// Newest first by IDD, with ties broken by SortID; Newest's OFFSET counts along this order.
const QString kNewestFirst = QStringLiteral(" ORDER BY x.IDD DESC, x.SortID DESC");

// The monthly-paid texts, each the newest value that is not blank.
const std::vector<HistoryColumn>& MonthlyTexts() {
  static const std::vector<HistoryColumn> columns = {
      {"Contract Start Date", "Commencing_Date", Form::kAsStored},
      {"Date Joined", "Date_Joined", Form::kAsStored},
      {"Date Due Confirmation", "Date_Due_Confirmation", Form::kAsStored},
      {"Date Confirmation", "Date_Confirmation", Form::kAsStored},
      {"Currency", "History_Currency", Form::kAsStored},
      {"Date Permanent to Contract", "Date_Permanent_To_Contract", Form::kAsStored},
      {"Date Contract to Permanent", "Date_Contract_To_Permanent", Form::kAsStored},
      {"Employment Status", "Employment_Status", Form::kAsStored},
      {"Employment Group", "Employment_Group", Form::kAsStored},
      {"Date Last Promotion", "Date_Promotion", Form::kAsStored},
      {"Date Last Adjustment", "Date_Adjustment", Form::kAsStored},
      {"Date Last Renew Contract", "Date_Renew_Contract", Form::kAsStored},
      {"Date Left Service", "Date_Left_Service", Form::kAsStored},
      {"Reports To", "Reports_To", Form::kAsStored},
      {"Project", "Project", Form::kTrimmed},
      {"Term", "Term", Form::kTrimmed},
      {"History Remark", "Remark", Form::kTrimmed},
  };
  return columns;
}

// Null and values made only of spaces count as blank.
QString NotBlank(const QString& value) { return "TRIM(IFNULL(" + value + ", ''), ' ') <> ''"; }

// kTrimmed strips spaces at both ends; kAsStored keeps the value as it is, including any
// surrounding spaces.
QString Shaped(const QString& value, Form form) {
  return form == Form::kTrimmed ? "TRIM(" + value + ", ' ')" : value;
}

// The newest history value of the employee p.emp that passes the test.
QString Newest(const QString& value, const QString& test, int offset = 0) {
  // Gives Null when no row passes, which callers replace with a default through IFNULL. Offset 1
  // takes the second-newest row that passes the test, not the second-newest row.
  return "(SELECT " + value + " FROM " + kHistory + " AS x WHERE x.Employee_No = p.emp AND " + test + kNewestFirst +
         " LIMIT 1 OFFSET " + QString::number(offset) + ")";
}

// The employees of the staged rows with the last row (by rowid) that asked
// for each kind of history.
void CollectLastRows(db::Connection& temp) {
  // Dropped first so a table left behind by an earlier run does not stop the CREATE.
  ExportStaging::Drop(temp, "export_history_rows");
  // COLLATE BINARY makes 'm' a daily row, and a Null pay mode also lands in last_daily. Example:
  // an employee's rows 3 ('M'), 7 ('D') and 9 ('M') give last_monthly 9 and last_daily 7; a kind
  // never asked for stays Null.
  temp.ExecuteNative(
      "CREATE TEMP TABLE export_history_rows AS SELECT \"Employee No\" AS emp, "
      "MAX(CASE WHEN \"Pay Mode\" = 'M' COLLATE BINARY THEN rowid END) AS last_monthly, "
      "MAX(CASE WHEN \"Pay Mode\" = 'M' COLLATE BINARY THEN NULL ELSE rowid END) AS last_daily "
      "FROM " + QString::fromUtf8(ExportSql::kStagedRows) + " GROUP BY \"Employee No\"");
}

// The employees whose rows take a kind: they asked for it and are now paid
// so. The caller adds its joins and "WHERE" the test of LastAsked.
QString Takers(const QString& payMode) {
  // The INNER JOIN leaves out employees missing from Employee or currently paid another way;
  // payMode is pasted into the SQL as a quoted literal, and the callers pass only "M" or "D".
  return "FROM temp.export_history_rows AS p INNER JOIN " + QString::fromUtf8(ExportSql::kCompany) +
         ".Employee AS e ON e.Employee_No = p.emp AND e.Pay_Mode = '" + payMode + "'";
}

QString LastAsked(const QString& lastColumn) { return "p." + lastColumn + " IS NOT NULL"; }

// A history value given only to the rows up to the employee's last row that
// asked for the kind.
QString UpToLast(const QString& table, const QString& value) {
  // w.rowid is the staged row being written. With last 9, rows 3 and 9 get the value and a later
  // row 12 gets Null.
  return "CASE WHEN w.rowid <= " + table + ".last THEN " + table + "." + value + " END";
}

ExportStaging::Part StageMonthly(db::Connection& temp) {
  const QString name = QStringLiteral("export_monthly");
  QStringList values{"p.emp AS emp", "p.last_monthly AS last"};
  ExportStaging::Part part{name, {}, {}};
  // The alias comes from the count of columns added so far, so c0, c1, ... follow the order of
  // part.columns and part.values.
  auto add = [&](const QString& column, const QString& value) {
    const QString alias = "c" + QString::number(part.columns.size());
    values << value + " AS " + alias;
    part.columns << column;
    part.values << UpToLast(name, alias);
  };
  const QString terminate = QStringLiteral("x.Terminate_Date");
  for (const HistoryColumn& c : MonthlyTexts()) {
    const QString field = "x." + ExportSql::Name(QString::fromUtf8(c.field));
    add(QString::fromUtf8(c.column), "IFNULL(" + Newest(Shaped(field, c.form), NotBlank(field)) + ", '')");
  }
  // Offsets 0, 1 and 2 give the newest, second and third non-blank Terminate_Date.
  add("Contract Expiry Date", "IFNULL(" + Newest(terminate, NotBlank(terminate), 0) + ", '')");
  add("Date Contract Expiry (1)", "IFNULL(" + Newest(terminate, NotBlank(terminate), 1) + ", '')");
  add("Date Contract Expiry (2)", "IFNULL(" + Newest(terminate, NotBlank(terminate), 2) + ", '')");
  // A Null or 0 rate is passed over; when none is left the column is 0.
  add("Onshore Rate", "IFNULL(" + Newest("x.OnShore_Rate", "IFNULL(x.OnShore_Rate, 0) <> 0") + ", 0)");
  // This is the description for the history row's position code. A code with no description, or a
  // blank one, fails NotBlank, so the next older history row is tried.
  const QString position = QStringLiteral("(SELECT po.Position_Description FROM ") +
                           QString::fromUtf8(ExportSql::kCompany) +
                           ".\"Position\" AS po WHERE po.Position_Code = IFNULL(x.\"Position\", ''))";
  add("Position", "IFNULL(" + Newest("TRIM(" + position + ", ' ')", NotBlank(position)) + ", '')");
  // These are last, then c0 to c21 for the 22 columns added above, in the order of the SELECT's
  // values after emp.
  QStringList columns{"last"};
  for (int i = 0; i < part.columns.size(); ++i) columns << "c" + QString::number(i);
  // Employees with no history row at all get no staged row.
  ExportStaging::Stage(temp, name, columns,
                       "SELECT " + values.join(", ") + " " + Takers("M") + " WHERE " + LastAsked("last_monthly") +
                           " AND EXISTS (SELECT 1 FROM " + kHistory + " AS x WHERE x.Employee_No = p.emp)");
  return part;
}

ExportStaging::Part StageDaily(db::Connection& temp) {
  const QString name = QStringLiteral("export_daily");
  // Finds the history row with the latest commencing date. Its "dd-mm-yyyy" text is reordered as
  // yyyymmdd, so '05-03-2024' sorts as '20240305'; ties fall to IDD, then SortID.
  const QString latest =
      "(SELECT y.rowid FROM " + kHistory +
      " AS y WHERE y.Employee_No = p.emp ORDER BY substr(y.Commencing_Date, -4) || substr(y.Commencing_Date, 4, 2) "
      "|| substr(y.Commencing_Date, 1, 2) DESC, y.IDD DESC, y.SortID DESC LIMIT 1)";
  // The INNER JOIN drops employees without history, while the LEFT JOIN keeps a position that has
  // no description and writes it as ''.
  ExportStaging::Stage(
      temp, name, {"last", "c0", "c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9"},
      "SELECT p.emp, p.last_daily, IFNULL(x.Commencing_Date, ''), IFNULL(x.Terminate_Date, ''), "
      "IFNULL(x.History_Currency, ''), IFNULL(x.OnShore_Rate, 0), IFNULL(x.OffShore_Rate, 0), "
      "IFNULL(x.\"Allowance\", 0), TRIM(IFNULL(x.Project, ''), ' '), TRIM(IFNULL(po.Position_Description, ''), ' '), "
      "TRIM(IFNULL(x.Term, ''), ' '), TRIM(IFNULL(x.Remark, ''), ' ') " +
          Takers("D") + " INNER JOIN " + kHistory + " AS x ON x.rowid = " + latest + " LEFT JOIN " +
          QString::fromUtf8(ExportSql::kCompany) +
          ".\"Position\" AS po ON po.Position_Code = IFNULL(x.\"Position\", '') WHERE " + LastAsked("last_daily"));
  // Ten names, matching c0 to c9 of the SELECT above in order.
  const char* columns[] = {"History Daily Commencing Date", "History Daily Terminate Date", "History Daily Currency",
                           "History Daily Onshore Rate",    "History Daily Offshore Rate",  "History Daily Allowance",
                           "History Daily Project",         "History Daily Position",       "History Daily Insurance",
                           "History Daily Remark"};
  ExportStaging::Part part{name, {}, {}};
  // The value is built before the name is appended, so its index is the name's position.
  for (const char* column : columns) {
    part.values << UpToLast(name, "c" + QString::number(part.columns.size()));
    part.columns << QString::fromUtf8(column);
  }
  return part;
}

}  // namespace

// The order is fixed: the last rows are collected before either staging statement reads them, and
// they are dropped only after both have run.
std::vector<ExportStaging::Part> Stage(db::Connection& temp) {
  CollectLastRows(temp);
  std::vector<ExportStaging::Part> parts{StageMonthly(temp), StageDaily(temp)};
  ExportStaging::Drop(temp, "export_history_rows");
  return parts;
}

}  // namespace ExportHistory
