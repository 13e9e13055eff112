#include "builders/BonusAllowanceLines.h"
#include "builders/MonthlyTaxTable.h"
#include "builders/PayrollSummaryCopy.h"
#include "builders/PayrollSummaryKinds.h"
#include "foundation/DBConnection.h"
#include "launcher/frmReport.h"
#include "platform/db/DbError.h"
#include "platform/forms/Ui.h"

double frmReport::GetTAXForReport(double TaxBaseIn, const QString& PayDate, const QString& EmployeeNo) {
  return MonthlyTaxTable::TaxFor(TaxBaseIn, PayDate, EmployeeNo);
}

void frmReport::InsertIntoMonthlyPayrollSummaryTemp(QString& GetPayMode, QString& BUNo) {
  try {
    PayrollSummaryCopy::Copy(GetPayMode, BUNo, TextField(1).Text(), TextField(2).Text());
  } catch (const db::DbError& error) {
    forms::Ui::Current().MsgBox("The payroll could not be copied for the summary: " + error.Text(),
                                forms::vbOKOnly + forms::vbExclamation);
  }
}

void frmReport::RunUpdateSQL(const QString& GetType) {
  PayrollSummaryKinds::Rebuild(GetType == QLatin1String("A") ? QStringLiteral("Report_Payslip_Summary_TempA")
                                                              : QStringLiteral("Report_Payslip_Summary_TempB"));
}

void frmReport::InsertIntoTempBonusAllowance(const QString& ConnectionType) {
  BonusAllowanceLines::Rebuild(ConnectionType == QLatin1String("SPECIAL") ? DBConnection::OtherCompanyConnection()
                                                                          : DBConnection::CompanyConnection(),
                               TextField(1).Text(), TextField(2).Text());
}
