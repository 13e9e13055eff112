#pragma once

#include <QString>

namespace SystemFunction {

// "YES" when the company database has a readable tblTimeSheet_Rate_Formula
// (rows or none), "NO" when reading it fails for any reason.
QString HasTimeSheetRateFormula();

}  // namespace SystemFunction
