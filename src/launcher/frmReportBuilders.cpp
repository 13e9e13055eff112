#include "builders/BankListingRows.h"
#include "builders/BonusAllowanceLines.h"
#include "builders/ManpowerPositionTables.h"
#include "builders/MonthlyTaxTable.h"
#include "builders/PayrollSummaryCopy.h"
#include "builders/PayrollSummaryKinds.h"
#include "foundation/DBConnection.h"
#include "foundation/SystemGlobals.h"
#include "launcher/frmReport.h"
#include "platform/db/DbError.h"
#include "platform/forms/ControlError.h"
#include "platform/forms/Ui.h"

double frmReport::GetTAXForReport(double TaxBaseIn, const QString& PayDate, const QString& EmployeeNo) {
  return MonthlyTaxTable::TaxFor(TaxBaseIn, PayDate, EmployeeNo);
}

bool frmReport::InsertIntoMonthlyPayrollSummaryTemp(QString& GetPayMode, QString& BUNo) {
  try {
    PayrollSummaryCopy::Copy(GetPayMode, BUNo, TextField(1).Text(), TextField(2).Text());
    return true;
  } catch (const db::DbError& error) {
    forms::Ui::Current().MsgBox("The payroll could not be copied for the summary: " + error.Text(),
                                forms::vbOKOnly + forms::vbExclamation);
    return false;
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

bool frmReport::BankListingViewReport(const QString& PayMode) {
  bool any = false;
  try {
    any = BankListingRows::AnyRow({TextField(1).Text(), TextField(2).Text(), ComboBoxField(2).Text(), PayMode,
                                   ComboBoxField(4).Text(), ComboBoxField(5).Text(), ComboBoxField(6).Text(),
                                   ComboBoxField(7).Text()});
  } catch (const db::DbError&) {
  } catch (const forms::ControlError&) {
  }
  cmdViewReport.SetEnabled(any);
  return any;
}

void frmReport::LockField(bool ObjLock) {
  for (int index = 1; index < TextField.Count(); ++index) TextField(index).SetLocked(ObjLock);
  for (int index = 1; index < ComboBoxField.Count(); ++index) ComboBoxField(index).SetLocked(ObjLock);
}

void frmReport::UnloadField() {
  for (int index = TextField.Count() - 1; index >= 1; --index) TextField.Unload(index);
  for (int index = ComboBoxField.Count() - 1; index >= 1; --index) ComboBoxField.Unload(index);
}

void frmReport::ManPowerPositionReport() {
  try {
    DBConnection::OpenTempConnection(QStringLiteral("Temp"));
    const ManpowerPositionTables::GroupCompany group = ManpowerPositionTables::GroupOf(SystemFunction::CompanyId);
    DBConnection::OpenOtherCompanyConnection(group.sisterDataSource);
    if (!ManpowerPositionTables::Rebuild(SystemFunction::CompanyId, TextField(1).Text(), TextField(2).Text()))
      forms::Ui::Current().MsgBox("The sister company's database " + group.sisterDataSource +
                                      " could not be opened: the report counts this company's staff only.",
                                  forms::vbOKOnly + forms::vbExclamation);
  } catch (const db::DbError& error) {
    forms::Ui::Current().MsgBox("The manpower position report could not be prepared: " + error.Text(),
                                forms::vbOKOnly + forms::vbExclamation);
  }
}
