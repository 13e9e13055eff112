/*
 * Builds SQL conditions that limit what a user may see, from the access rights in tblBU_Control.
 * ReadAccessGrants groups one user's codes by category through the kCategories table;
 * EmployeeAccessSql turns those grants into a query for the employees they admit; GetAccessFilter
 * first checks for "admin" and for the system switch, then runs either that employee query or one
 * master table's query and quotes the first column of its rows into an " IN (...)" list. Entry i
 * of AccessGrants always belongs to entry i of kCategories.
 */
#include "foundation/AccessFilter.h"
#include "platform/db/SqlText.h"

#include <QStringList>

#include "foundation/DBConnection.h"

namespace SystemFunction {
namespace {

struct AccessCategory {
  const char* typeValue;       // Category_Type in tblBU_Control
  const char* kindName;        // the kind GetAccessFilter serves it under
  const char* employeeClause;  // restricts the Employee column
  const char* masterClause;    // restricts the master table's code column
  const char* masterQuery;     // every code of the master table
};

// The order of these rows is the index order of AccessGrants, so grants[i] is always read with
// kCategories[i]; for Pay Mode the employee column and the master column have the same name.
constexpr AccessCategory kCategories[] = {
    {"Payroll Station", "Payroll_Station", " AND [Category] in (", " AND [Category_Code] in (",
     "SELECT Category_Code, Description FROM Category WHERE Category_Code <> '' "},
    {"Department/Worksite", "Department/Worksite", " AND [Project] in (", " AND [Project_Code] in (",
     "SELECT Project_Code, Description FROM Project WHERE Project_Code <> '' "},
    {"Section", "Section", " AND [Group] in (", " AND [Group_Code] in (",
     "SELECT Group_Code, Description FROM [Group] WHERE Group_Code <> '' "},
    {"Grade", "Grade", " AND [Grade] in (", " AND [Grade_Code] in (",
     "SELECT Grade_Code, Description FROM Grade WHERE Grade_Code <> '' "},
    {"Pay Mode", "Pay_Mode", " AND [Pay_Mode] in (", " AND [Pay_Mode] in (",
     "SELECT Pay_Mode, Description FROM Pay_Mode WHERE Pay_Mode <> '' "},
};
// Only the number of categories is checked here, not their order.
static_assert(std::size(kCategories) == std::tuple_size_v<AccessGrants>);

const QString kAdmin = QStringLiteral("admin");
const QString kEmployeeKind = QStringLiteral("Employee_No");
// Matches no employee, so that the caller's query returns nothing.
const QString kNoEmployee = QStringLiteral(" IN ('SDFDGDFFSFDFGDFGDSGDGDSGDFGETEGTTRYHG')");


// The first column of every row, each quoted, joined by ", ".
QString QuotedFirstColumn(const db::Recordset& rows) {
  QStringList quoted;
  // Each value goes through SqlLiteral before it is joined, so the list can be pasted straight
  // into an IN clause.
  for (const auto& row : rows.Rows()) quoted << db::SqlLiteral(row.front().toString());
  return quoted.join(QStringLiteral(", "));
}

QString Clause(const char* head, const QString& codes) {
  // No codes gives no clause rather than "in ()", so a category the user holds nothing in
  // restricts nothing; head " AND [Grade] in (" with codes "'G1', 'G2'" gives " AND [Grade] in
  // ('G1', 'G2')".
  return codes.isEmpty() ? QString() : QLatin1String(head) + codes + ")";
}

bool AccessControlIsOn() {
  const db::Recordset setting =
      DBConnection::CompanyConnection().OpenRecordset("SELECT Allow_Access_Control FROM tblSystem_Parameter");
  // Only the exact text "YES" turns access control on; "yes" or an empty value leaves it off.
  return setting.Fields("Allow_Access_Control").toString() == QLatin1String("YES");
}

QString InList(const QString& codes) { return codes.isEmpty() ? QString() : " IN (" + codes + ")"; }

}  // namespace

AccessGrants ReadAccessGrants(const QString& userId) {
  const db::Recordset rows = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT User_ID, Category_Type, Category_Code FROM tblBU_Control WHERE User_ID = '" + db::SqlText(userId) +
      "' ORDER BY Category_Type, Category_Code ");
  // One list per category, filled in the same order as kCategories.
  std::array<QStringList, std::size(kCategories)> codes;
  for (const auto& row : rows.Rows()) {
    const QString type = row[1].toString();
    // A Category_Type that matches no category is dropped, and because the query sorts by type and
    // code, each category's codes arrive sorted.
    for (size_t i = 0; i < std::size(kCategories); ++i)
      if (type == QLatin1String(kCategories[i].typeValue)) codes[i] << db::SqlLiteral(row[2].toString());
  }
  AccessGrants grants;
  for (size_t i = 0; i < grants.size(); ++i) grants[i] = codes[i].join(QStringLiteral(", "));
  return grants;
}

QString EmployeeAccessSql(const AccessGrants& grants) {
  QString clauses;
  for (size_t i = 0; i < grants.size(); ++i) clauses += Clause(kCategories[i].employeeClause, grants[i]);
  // With no category granted there is nothing to restrict by, so no query is built.
  if (clauses.isEmpty()) return {};
  return "SELECT Employee_No FROM Employee WHERE Employee_No <> '' " + clauses;
}

QString GetAccessFilter(const QString& kind, const QString& userId) {
  // The comparison is case-sensitive, so only "admin" in lower case skips the filter.
  if (userId == kAdmin) return {};
  if (!AccessControlIsOn()) return {};
  const AccessGrants grants = ReadAccessGrants(userId);
  db::Connection& company = DBConnection::CompanyConnection();
  if (kind == kEmployeeKind) {
    const QString sql = EmployeeAccessSql(grants);
    const QString employees = sql.isEmpty() ? QString() : QuotedFirstColumn(company.OpenRecordset(sql));
    // A user with no grants at all, and grants that match no employee, both end here with
    // kNoEmployee, so such a user sees no employee rather than every one.
    return employees.isEmpty() ? kNoEmployee : InList(employees);
  }
  for (size_t i = 0; i < grants.size(); ++i) {
    if (kind != QLatin1String(kCategories[i].kindName)) continue;
    // With no grant in this category the clause is empty and every code of the master table is
    // listed; with grants, only the granted codes that exist there.
    const QString sql = QLatin1String(kCategories[i].masterQuery) + Clause(kCategories[i].masterClause, grants[i]);
    // A master table that yields no rows gives "", which the caller reads as no restriction.
    return InList(QuotedFirstColumn(company.OpenRecordset(sql)));
  }
  // A kind that matches neither "Employee_No" nor any category gives no condition.
  return {};
}

}  // namespace SystemFunction
