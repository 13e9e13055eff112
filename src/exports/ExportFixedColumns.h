#pragma once

#include <QString>

namespace db {
class Connection;
}

// The first stage of the export: one work-table row per source row with its
// 105 fixed columns, taken from the attached company database's view.
namespace ExportFixedColumns {

// Inserts the rows of the source view that pass the condition (written with
// the view's column names, each part beginning " AND "), in the view's order.
// Without payslips the 22 amounts are 0.
void Insert(db::Connection& temp, bool withoutPayslip, const QString& sourceCondition);

}  // namespace ExportFixedColumns
