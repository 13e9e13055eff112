#include "builders/MonthlyTaxTable.h"
#include "launcher/frmReport.h"

double frmReport::GetTAXForReport(double TaxBaseIn, const QString& PayDate, const QString& EmployeeNo) {
  return MonthlyTaxTable::TaxFor(TaxBaseIn, PayDate, EmployeeNo);
}
