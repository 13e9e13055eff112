#include "exports/ExportRun.h"

#include <exception>
#include <utility>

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

// How the temporary database is written while the export runs. It is the
// program's scratch file, made afresh from its template each time the program
// starts, and the export rewrites all of it: its commit need not wait for the
// disk, nor copy every page once into a write-ahead log and once more into the
// file. A rollback journal beside the file still undoes a failed run and, after
// a crash, is rolled back when the file is next opened. The pages freed (the
// last export's tables, emptied and dropped) go to the free list as they are
// rather than first overwritten with zeros, which wrote every freed page once
// more; so do those of the rows staged in the connection's own temporary
// schema. Only the temporary database's own settings change; the clerk's
// company database, attached to it, keeps its own. Each setting the
// connection had is put back afterwards, in the reverse order: the journal
// goes back to the log before the disk is waited for again, as changing it
// writes the file's header, whose sync would wait for every page the export
// wrote.
struct ScratchSetting {
  const char* pragma;
  const char* value;
};
constexpr ScratchSetting kScratchSettings[] = {
    {"main.secure_delete", "0"},
    {"temp.secure_delete", "0"},
    {"main.synchronous", "OFF"},
    {"main.journal_mode", "DELETE"},
};

class ScratchSettings {
 public:
  explicit ScratchSettings(db::Connection& temp) : temp_(temp) {
    for (const ScratchSetting& setting : kScratchSettings) {
      const QString pragma = "PRAGMA " + QString::fromUtf8(setting.pragma);
      try {
        const QString before = temp_.OpenNative(pragma).Fields(0).toString();
        temp_.ExecuteNative(pragma + " = " + QString::fromUtf8(setting.value));
        before_.push_back({pragma, before});
      } catch (const std::exception&) {
        // A setting the connection cannot take now (another connection
        // holds the file, or a transaction is open) only leaves the run
        // slower; the run itself is the same.
      }
    }
  }
  ~ScratchSettings() {
    for (auto setting = before_.rbegin(); setting != before_.rend(); ++setting) {
      try {
        temp_.ExecuteNative(setting->first + " = " + setting->second);
      } catch (...) {
        // The settings decide only how the file is written; a connection
        // that cannot be told keeps the export's.
      }
    }
  }
  ScratchSettings(const ScratchSettings&) = delete;
  ScratchSettings& operator=(const ScratchSettings&) = delete;

 private:
  db::Connection& temp_;
  std::vector<std::pair<QString, QString>> before_;  // each pragma and its value before the run
};

// Columns that tell the work rows apart in most exports: a payslip's number
// (a row per payslip) and an employee's (a row per employee, as without
// payslips or in a month's export).
const char* const kRowKeys[] = {"PaySlip No", "Employee No"};

// Whether the rows of the result can hold no two alike: a chosen column
// has a value of its own on every row, compared as the result's DISTINCT
// compares it (the column's collation; a Null counts as a value there and
// is not counted here, so a Null makes the rows undecided). The DISTINCT
// then removes nothing and its sort over every chosen column can be spared.
bool ChosenKeyIsUnique(db::Connection& temp, const QStringList& columns, const QString& rows) {
  for (const char* key : kRowKeys) {
    const QString column = QString::fromUtf8(key);
    if (!columns.contains(column, Qt::CaseInsensitive)) continue;
    const QString name = ExportSql::Name(column);
    if (temp.OpenNative("SELECT COUNT(*) = COUNT(DISTINCT " + name + ") FROM main.Employee_Details_Export" + rows)
            .Fields(0)
            .toInt() == 1)
      return true;
  }
  return false;
}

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
  const ScratchSettings scratchSettings(temp);
  db::Transaction transaction(temp);
  temp.ExecuteNative("DELETE FROM main.Employee_Details_Export");
  ExportStaging::CreateRows(temp);
  ExportFixedColumns::Insert(temp, request.withoutPayslip,
                             ExportConditions::Condition(request, ExportConditions::Names::kSourceView),
                             ExportConditions::StoredPayDates(request));
  if (temp.OpenNative("SELECT 1 FROM " + QString::fromUtf8(ExportSql::kStagedRows) + " LIMIT 1").Eof()) return false;
  std::vector<ExportStaging::Part> parts = ExportDetailLists::StageLists(temp);
  if (choice.allowanceChosen) parts.push_back(ExportDetailLists::StageAllowances(temp, choice.allowanceTypes));
  for (ExportStaging::Part& part : ExportHistory::Stage(temp)) parts.push_back(std::move(part));
  ExportStaging::Write(temp, parts);
  temp.ExecuteNative("DROP TABLE main.BreltPayrollExport");
  const QString rows = request.withoutPayslip
                           ? QString()
                           : " WHERE \"PaySlip No\" <> ''" +
                                 ExportConditions::Condition(request, ExportConditions::Names::kWorkTable);
  const QString distinct = ChosenKeyIsUnique(temp, choice.columns, rows) ? QString() : QStringLiteral("DISTINCT ");
  temp.ExecuteNative("CREATE TABLE main.BreltPayrollExport AS SELECT " + distinct + NameList(choice.columns) +
                     " FROM main.Employee_Details_Export" + rows);
  transaction.Commit();
  return true;
}

}  // namespace ExportRun
