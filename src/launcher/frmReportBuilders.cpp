/*
 * Implements the launcher's report data builders as thin adapters. Each reads the parameter fields
 * it needs (TextField 1 and 2 as the dates, other combo fields by index, the ticked business
 * units) and passes them, with the right connection, to a builder module. The methods that return
 * bool catch database errors themselves (the bank listing silently). The others let failures reach
 * the caller. The variance methods write Variance_Report through the temporary connection and turn
 * amount text into whole sen first.
 */
#include "builders/BankListingRows.h"
#include "builders/BonusAllowanceLines.h"
#include "builders/BonusMonthRows.h"
#include "builders/ManpowerPositionTables.h"
#include "builders/MonthlyTaxTable.h"
#include "builders/PayrollSummaryCopy.h"
#include "builders/PayrollSummaryKinds.h"
#include "builders/VarianceRowWriters.h"
#include "builders/VarianceTable.h"
#include "builders/frmVariance_Report.h"
#include "diskfiles/SenAmount.h"
#include "diskfiles/ShownValue.h"
#include "foundation/DBConnection.h"
#include "foundation/SystemGlobals.h"
#include "launcher/frmReport.h"
#include "platform/db/DbError.h"
#include "platform/db/PlainAmount.h"
#include "platform/forms/ControlError.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"

double frmReport::GetTAXForReport(double TaxBaseIn, const QString& PayDate, const QString& EmployeeNo) {
  return MonthlyTaxTable::TaxFor(TaxBaseIn, PayDate, EmployeeNo);
}

// The dates are the text of TextField 1 and 2 as they stand; a DbError is shown in an exclamation
// box and becomes false, while other exceptions pass.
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

// Only exactly "A" picks TempA; any other text, such as "" or lower-case "a", picks TempB.
void frmReport::RunUpdateSQL(const QString& GetType) {
  PayrollSummaryKinds::Rebuild(GetType == QLatin1String("A") ? QStringLiteral("Report_Payslip_Summary_TempA")
                                                              : QStringLiteral("Report_Payslip_Summary_TempB"));
}

// Only exactly "SPECIAL" (case-sensitive) reads the other company's connection; any other text
// reads the company's own.
void frmReport::InsertIntoTempBonusAllowance(const QString& ConnectionType) {
  BonusAllowanceLines::Rebuild(ConnectionType == QLatin1String("SPECIAL") ? DBConnection::OtherCompanyConnection()
                                                                          : DBConnection::CompanyConnection(),
                               TextField(1).Text(), TextField(2).Text());
}

// The criteria go in this order: dates 1 and 2, combo 2, PayMode, then combos 4 to 7. A DbError or
// ControlError leaves any false, so the button is disabled and false is returned.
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

// Starts at 1 to leave the template, element 0, untouched.
void frmReport::LockField(bool ObjLock) {
  for (int index = 1; index < TextField.Count(); ++index) TextField(index).SetLocked(ObjLock);
  for (int index = 1; index < ComboBoxField.Count(); ++index) ComboBoxField(index).SetLocked(ObjLock);
}

// Goes from the highest index down to 1, so the template at 0 stays; with only the template
// loaded, neither loop runs.
void frmReport::UnloadField() {
  for (int index = TextField.Count() - 1; index >= 1; --index) TextField.Unload(index);
  for (int index = ComboBoxField.Count() - 1; index >= 1; --index) ComboBoxField.Unload(index);
}

// The temporary connection opens before the sister company's, whose data source GroupOf gives. If
// Rebuild returns false, the user is warned but the report still proceeds with this company's
// staff, so true is returned; only a DbError gives false.
bool frmReport::ManPowerPositionReport() {
  try {
    DBConnection::OpenTempConnection(QStringLiteral("Temp"));
    const ManpowerPositionTables::GroupCompany group = ManpowerPositionTables::GroupOf(SystemFunction::CompanyId);
    DBConnection::OpenOtherCompanyConnection(group.sisterDataSource);
    if (!ManpowerPositionTables::Rebuild(SystemFunction::CompanyId, TextField(1).Text(), TextField(2).Text()))
      forms::Ui::Current().MsgBox("The sister company's database " + diskfiles::ShownValue(group.sisterDataSource) +
                                      " could not be opened: the report counts this company's staff only.",
                                  forms::vbOKOnly + forms::vbExclamation);
    return true;
  } catch (const db::DbError& error) {
    forms::Ui::Current().MsgBox("The manpower position report could not be prepared, so it is not shown: " +
                                    error.Text(),
                                forms::vbOKOnly + forms::vbExclamation);
    return false;
  }
}

// The variance screen's Choice is read as it stands now; SideNamed turns the side text into the
// side whose rows are replaced.
void frmReport::PrintVarianceReport(const QString& Present_Previous) {
  const VarianceChoice choice = forms::Forms::get<frmVariance_Report>().Choice();
  VarianceTable::Build(DBConnection::TempDbConnection(), DBConnection::CompanyConnection().DatabasePath(), choice,
                       VarianceTable::SideNamed(Present_Previous), SystemFunction::CompanyId);
}

namespace {

// A typed amount in whole sen, as Variance_Report holds it: read as every
// amount box reads one ("1,200.00", "-12.5"), to the sen half a sen away
// from nothing.
qint64 AmountOf(const QString& text) {
  const std::optional<QString> plain = db::PlainAmountText(text);
  // Text that is not an amount becomes a DbError naming it; otherwise "1,200.00" is held as
  // 120000.
  if (!plain) throw db::DbError(QStringLiteral("%1 is not an amount.").arg(diskfiles::QuotedValue(text)));
  return diskfiles::SenOfText(*plain);
}

}  // namespace

void frmReport::InsertIntoVarianceTemp(const QString& BU_Code, const QString& BU_Description,
                                       const QString& Company_Code, const QString& Employee_No,
                                       const QString& Employee_Name, const QString& Element_Sort,
                                       const QString& Element_Decription, const QString& VarianceType,
                                       const QString& Present_Month, const QString& Previous_Month,
                                       const QString& Variance) {
  // All three amounts are converted while the argument is built, before WriteRow runs, so one bad
  // amount writes nothing.
  VarianceRowWriters::WriteRow(
      DBConnection::TempDbConnection(),
      {{BU_Code, BU_Description, Company_Code, Employee_No, Employee_Name}, Element_Sort, Element_Decription,
       VarianceType, AmountOf(Present_Month), AmountOf(Previous_Month), AmountOf(Variance)},
      QString());
}

void frmReport::InsertDetailsIntoVarianceTemp(const QString& GetType, const QString& PayslipNo,
                                              const QString& PayDetailsCode, const QString& BU_Code,
                                              const QString& BU_Description, const QString& Company_Code,
                                              const QString& Employee_No, const QString& Employee_Name,
                                              const QString& SorID, const QString& Present_Previous) {
  // An unknown kind name is a DbError raised before either connection is touched.
  const VarianceElements::DetailKind* kind = VarianceElements::KindNamed(GetType);
  if (kind == nullptr)
    throw db::DbError(QStringLiteral("%1 is not a kind of payslip line.").arg(diskfiles::QuotedValue(GetType)));
  // Lines are read from the company database and written to the temporary one; CodesOf turns the
  // IN-list text into codes, and the last two arguments are left empty.
  VarianceRowWriters::WriteDetailRows(DBConnection::CompanyConnection(), DBConnection::TempDbConnection(), *kind,
                                      PayslipNo, VarianceConditions::CodesOf(PayDetailsCode),
                                      {BU_Code, BU_Description, Company_Code, Employee_No, Employee_Name}, SorID,
                                      VarianceTable::SideNamed(Present_Previous), std::nullopt, QString());
}

// ListItems is indexed from 1 to Count; each ticked row's text is taken as a unit, and an empty
// list is passed on as it is.
void frmReport::InsertVariancePeriodRecord() {
  QStringList units;
  for (int row = 1; row <= ListViewBusinessUnit.ListItems().Count(); ++row)
    if (ListViewBusinessUnit.ListItems()(row).Checked()) units << ListViewBusinessUnit.ListItems()(row).Text();
  BonusMonthRows::Build(DBConnection::CompanyConnection(), DBConnection::TempDbConnection(),
                        {TextField(1).Text(), ComboBoxField(1).Text(), ComboBoxField(2).Text(), units,
                         SystemFunction::CompanyId});
}
