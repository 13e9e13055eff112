#include "exports/ExportRun.h"

#include "exports/ExportConditions.h"
#include "exports/ExportFixedColumns.h"
#include "exports/ExportHistory.h"
#include "exports/ExportSql.h"
#include "exports/ExportStaging.h"
#include "foundation/ValueText.h"
#include "platform/db/AttachedDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlText.h"

namespace ExportRun {
namespace {

const QString kAllowanceField = QStringLiteral("Allowance");

QString NameList(const QStringList& columns) {
  QStringList names;
  for (const QString& column : columns) names << ExportSql::Name(column);
  return names.join(", ");
}

// While the export runs, the pages it frees in the temporary database (the
// last export's work and result tables, emptied and dropped, and the old
// cells of the rows it completes) go to the free list as they are rather
// than first overwritten with zeros, which wrote every freed page once more
// and doubled what the commit copies into the file. The rows freed are the
// last export's, which its own workbook and the new tables' rows, written
// over those pages, hold as well; the clerk's company database is not
// touched. The setting the connection had is put back afterwards.
class FreedPagesKept {
 public:
  explicit FreedPagesKept(db::Connection& temp)
      : temp_(temp), before_(temp.OpenNative("PRAGMA main.secure_delete").Fields(0).toInt()) {
    temp_.ExecuteNative("PRAGMA main.secure_delete = 0");
  }
  ~FreedPagesKept() {
    try {
      temp_.ExecuteNative("PRAGMA main.secure_delete = " + QString::number(before_));
    } catch (...) {
      // The setting only decides whether freed pages are zeroed; a
      // connection that cannot be told keeps them as they are.
    }
  }
  FreedPagesKept(const FreedPagesKept&) = delete;
  FreedPagesKept& operator=(const FreedPagesKept&) = delete;

 private:
  db::Connection& temp_;
  int before_;
};

}  // namespace

std::vector<ExportDetailLists::AllowanceType> AllowanceTypes(db::Connection& company) {
  std::vector<ExportDetailLists::AllowanceType> types;
  const db::Recordset rows =
      company.OpenRecordset("SELECT Description, Allowance_Code FROM Allowance_Type ORDER BY Allowance_Code");
  for (const db::Recordset::Row& row : rows.Rows())
    types.push_back({SystemFunction::DatabaseValueText(row[1]), SystemFunction::DatabaseValueText(row[0])});
  return types;
}

void AddAllowanceColumns(db::Connection& temp, const std::vector<ExportDetailLists::AllowanceType>& types) {
  for (const ExportDetailLists::AllowanceType& type : types)
    temp.ExecuteNative("ALTER TABLE main.Employee_Details_Export ADD COLUMN " +
                       ExportSql::Name(ExportSql::AllowanceColumn(type.description, type.code)) + " TEXT");
}

ColumnChoice ChooseColumns(db::Connection& company, const QStringList& hiddenFields) {
  ColumnChoice choice;
  for (const QString& hidden : hiddenFields) {
    // The first field row of that column says whether it is the allowance field.
    const db::Recordset kind = company.OpenRecordset(
        "SELECT OneManyField FROM Business_Unit_Summary_Field WHERE Hidden_Parameter = " + db::SqlLiteral(hidden));
    const bool allowance =
        !kind.Rows().empty() && SystemFunction::DatabaseValueText(kind.Rows().front()[0]) == kAllowanceField;
    if (!allowance) {
      choice.columns << ExportSql::BracketedName(hidden);
      continue;
    }
    const std::vector<ExportDetailLists::AllowanceType> types = AllowanceTypes(company);
    if (types.empty()) continue;
    choice.allowanceChosen = true;
    choice.allowanceTypes = types;
    for (const ExportDetailLists::AllowanceType& type : types)
      choice.columns << ExportSql::AllowanceColumn(type.description, type.code);
  }
  return choice;
}

bool Build(db::Connection& temp, const QString& companyDatabase, const ExportRequest& request,
           const ColumnChoice& choice) {
  const db::AttachedDatabase attached(temp, companyDatabase, QString::fromUtf8(ExportSql::kCompany));
  const FreedPagesKept freedPagesKept(temp);
  db::Transaction transaction(temp);
  temp.ExecuteNative("DELETE FROM main.Employee_Details_Export");
  ExportFixedColumns::Insert(temp, request.withoutPayslip,
                             ExportConditions::Condition(request, ExportConditions::Names::kSourceView),
                             ExportConditions::StoredPayDates(request));
  if (temp.OpenNative("SELECT 1 FROM main.Employee_Details_Export LIMIT 1").Eof()) return false;
  std::vector<ExportStaging::Part> parts = ExportDetailLists::StageLists(temp);
  if (choice.allowanceChosen) parts.push_back(ExportDetailLists::StageAllowances(temp, choice.allowanceTypes));
  for (ExportStaging::Part& part : ExportHistory::Stage(temp)) parts.push_back(std::move(part));
  ExportStaging::Apply(temp, parts);
  temp.ExecuteNative("DROP TABLE main.BreltPayrollExport");
  const QString rows = request.withoutPayslip
                           ? QString()
                           : " WHERE \"PaySlip No\" <> ''" +
                                 ExportConditions::Condition(request, ExportConditions::Names::kWorkTable);
  temp.ExecuteNative("CREATE TABLE main.BreltPayrollExport AS SELECT DISTINCT " + NameList(choice.columns) +
                     " FROM main.Employee_Details_Export" + rows);
  transaction.Commit();
  return true;
}

}  // namespace ExportRun
