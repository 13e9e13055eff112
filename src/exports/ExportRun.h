#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "exports/ExportDetailLists.h"
#include "exports/ExportRequest.h"

namespace db {
class Connection;
}

// The business-unit summary export's run on the databases: the result's
// columns, then the work table Employee_Details_Export and the result table
// BreltPayrollExport in the temporary database, built by a handful of
// statements per stage from the company database attached to it.
namespace ExportRun {

// The result table's columns: the chosen fields' work-table columns in list
// order, the allowance field standing for every allowance type's column in
// code order. No columns when nothing was chosen (or only the allowance
// field while there is no allowance type).
struct ColumnChoice {
  QStringList columns;  // plain column names
  std::vector<ExportDetailLists::AllowanceType> allowanceTypes;
  bool allowanceChosen = false;
};
ColumnChoice ChooseColumns(db::Connection& company, const QStringList& hiddenFields);

// The allowance types in code order, each naming its work-table column.
std::vector<ExportDetailLists::AllowanceType> AllowanceTypes(db::Connection& company);

// Adds to the work table one text column per allowance type, as the export
// screen does when it opens; the first that fails (a column that exists)
// stops it and passes to the caller.
void AddAllowanceColumns(db::Connection& temp, const std::vector<ExportDetailLists::AllowanceType>& types);

// Empties and fills the work table, then drops and re-creates the result
// table, all in one transaction: a failure leaves both tables as they were
// and passes to the caller. False, with both tables as they were, when no
// row passes the request: an export of nothing would only replace the last
// one. The request's pay dates must be dates and a business unit must be
// ticked.
bool Build(db::Connection& temp, const QString& companyDatabase, const ExportRequest& request,
           const ColumnChoice& choice);

}  // namespace ExportRun
