#pragma once

#include <QString>

namespace SystemFunction {

// The business units that payslips carry and Category holds no row of, as
// the UNION part of a two-column query of units: the code, and a Null
// description. The access filter's condition (" IN (...)", or "") narrows
// them as it narrows the units with a row. A list that offers only the
// units with a row would leave such payslips out of every output it chooses.
QString PaidUnitsWithoutRow(const QString& accessFilter);

}  // namespace SystemFunction
