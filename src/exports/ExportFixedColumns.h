#pragma once

#include <QString>
#include <optional>

#include "exports/ExportConditions.h"

namespace db {
class Connection;
}

// The first stage of the export: one staged row (ExportSql::kStagedRows) per
// source row with its 105 fixed columns, taken from the attached company
// database's view.
namespace ExportFixedColumns {

// Inserts the rows of the source view that pass the condition (written with
// the view's column names, each part beginning " AND "), in the view's order.
// Without payslips the 22 amounts are 0. With payslips and a range of stored
// pay dates, only the payslips of that range are looked at, found by the pay
// date's index: the condition still decides, the range only spares reading
// the payslips of other months.
void Insert(db::Connection& temp, bool withoutPayslip, const QString& sourceCondition,
            const std::optional<ExportConditions::StoredRange>& payDates);

}  // namespace ExportFixedColumns
