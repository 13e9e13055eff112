/*
 * Probes whether the company database can read tblTimeSheet_Rate_Formula by opening a query on it
 * and catching any failure.
 */
#include "foundation/TimeSheetRateFormula.h"

#include <exception>

#include "foundation/DBConnection.h"

namespace SystemFunction {

QString HasTimeSheetRateFormula() {
  try {
    DBConnection::CompanyConnection().OpenRecordset("SELECT * FROM tblTimeSheet_Rate_Formula");
    return QStringLiteral("YES");
  } catch (const std::exception&) {
    return QStringLiteral("NO");
  }
}

}  // namespace SystemFunction
