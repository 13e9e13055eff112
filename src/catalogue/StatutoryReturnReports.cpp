#include "catalogue/StatutoryReturnReports.h"

#include <QStringList>
#include <QVariant>
#include <optional>
#include <span>
#include <stdexcept>

#include "catalogue/ReportDeclare.h"
#include "catalogue/ReturnAmounts.h"
#include "catalogue/SocsoReturnReport.h"
#include "catalogue/TickedReturnRows.h"
#include "catalogue/frmCrystal_Report.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/ReturnList.h"
#include "foundation/DBConnection.h"
#include "foundation/Quoting.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"
#include "returns/frmMonthly_BF_Return.h"
#include "returns/StoredTickedRows.h"
#include "returns/frmMonthly_EPF_Return.h"

namespace {

// A parameter's value, a text or (for a list parameter) a QStringList;
// none is handed over as Null, which the report prints empty.
using Value = std::optional<QVariant>;

// Everything the EPF return reports take, each set once.
struct EpfReturnValues {
  Value payPeriod, employees, businessUnits, tickedCount, total, chequeNo, sortBy;
  Value companyName, companyAddress, employerEpf, employerEpfOrEmpty;
  Value personName, personIc, personPosition, personContact;
};

using EpfValue = Value EpfReturnValues::*;
using V = EpfReturnValues;

// The parameters by position, from 1, of the return itself ...
constexpr EpfValue kEpfReturnParameters[] = {
    &V::payPeriod,          &V::employees,      &V::companyName, &V::companyAddress, &V::personName,
    &V::personIc,           &V::personPosition, &V::tickedCount, &V::total,          &V::chequeNo,
    &V::employerEpfOrEmpty, &V::personContact,  &V::sortBy,      &V::businessUnits,
};

// ... and of every other report type (Borang BBCD), which counts and totals
// on its own and carries the employer's number twice.
constexpr EpfValue kOtherTypeParameters[] = {
    &V::payPeriod,      &V::employees,   &V::companyName, &V::companyAddress, &V::personName,
    &V::personIc,       &V::personPosition, &V::employerEpf, &V::chequeNo,    &V::personContact,
    &V::employerEpfOrEmpty, &V::businessUnits,
};

const QString kEpfReturnType = QStringLiteral("EPF RETURN");
const QString kCompanyQuery =
    QStringLiteral("SELECT Company_Name, Company_Address_Line_1, EPF_Code FROM SA_Company_Profile");

// Each operation of the step stands alone: one that fails is passed over and
// the step goes on, as the runner does with its own steps.
template <class Operation>
void Guarded(Operation operation) {
  try {
    operation();
  } catch (const std::runtime_error&) {
  }
}

// A column that must hold a text: Null stays Null.
Value ColumnText(const db::Recordset& rows, const char* column) {
  const QVariant value = rows.Fields(QLatin1String(column));
  if (db::Recordset::IsNull(value)) return std::nullopt;
  return value.toString();
}

// A column that may be empty: Null gives "".
QString ColumnTextOrEmpty(const db::Recordset& rows, const char* column) {
  return ColumnText(rows, column).value_or(QString()).toString();
}

// The first company row; without one the company's positions are Null.
void ReadCompany(EpfReturnValues& values) {
  const db::Recordset company = DBConnection::CompanyConnection().OpenRecordset(kCompanyQuery);
  if (company.RecordCount() == 0) return;
  values.companyName = ColumnText(company, "Company_Name");
  values.companyAddress = ColumnText(company, "Company_Address_Line_1");
  values.employerEpf = ColumnText(company, "EPF_Code");
  values.employerEpfOrEmpty = ColumnTextOrEmpty(company, "EPF_Code");
}

// The signatory named in the screen's box, blanks around it ignored; a name
// that matches nobody gives "" for each of the person's values.
void ReadPersonInCharge(QString name, EpfReturnValues& values) {
  const db::Recordset person = DBConnection::CompanyConnection().OpenRecordset(
      QStringLiteral("SELECT Name, IC_No, [Position], Contact_No FROM tblPerson_In_Charge WHERE Name = '") +
      SystemFunction::DoubleApostrophe3(name) + QLatin1Char('\''));
  const bool found = person.RecordCount() > 0;
  values.personName = found ? ColumnTextOrEmpty(person, "Name") : QString();
  values.personIc = found ? ColumnTextOrEmpty(person, "IC_No") : QString();
  values.personPosition = found ? ColumnTextOrEmpty(person, "Position") : QString();
  values.personContact = found ? ColumnTextOrEmpty(person, "Contact_No") : QString();
}

// A list goes into its parameter value by value.
void PassParameter(report::ParameterField& parameter, const QVariant& value) {
  if (value.typeId() != QMetaType::QStringList) return parameter.SetValue(value);
  parameter.ClearValues();
  for (const QString& each : value.toStringList()) parameter.AddValue(each);
}

void PassParameters(std::span<const EpfValue> positions, const EpfReturnValues& values) {
  for (size_t index = 0; index < positions.size(); ++index) {
    const Value& value = values.*positions[index];
    Guarded([&] {
      PassParameter(ReportDeclare::OpenedReport().ParameterFields(static_cast<int>(index) + 1),
                    value.value_or(QVariant()));
    });
  }
}

bool PrepareEpfReturn() {
  if (!forms::Forms::IsLoaded<frmMonthly_EPF_Return>()) return false;
  auto& screen = forms::Forms::get<frmMonthly_EPF_Return>();
  const TickedReturnRows ticked = ReadTickedRows(screen.ListViewAdvance);
  if (ticked.count == 0) return false;
  // The EPF return and Borang BBCD print each member's EPF and IC numbers,
  // name, wages and shares.
  if (!PrintsAsListed(true, screen,
                      {ReturnList::kAmount, ReturnList::kEmployeeAmount, ReturnList::kEmployerAmount, ReturnList::kBase,
                       0, ReturnList::kNewIcNo, ReturnList::kIcNo, ReturnList::kAgencyNo}))
    return false;

  EpfReturnValues values;
  values.payPeriod = screen.txtPay_Period.Text();
  values.employees = ticked.employees;
  values.businessUnits = screen.TickedBusinessUnits();
  values.tickedCount = QString::number(ticked.count);
  values.total = ReturnAmounts::TotalText(ticked.totalSen);
  values.chequeNo = screen.txtCheque_No.Text();
  values.sortBy = screen.cboSort_By.Text();
  Guarded([&] { ReadCompany(values); });
  Guarded([&] { ReadPersonInCharge(screen.cboPerson_In_Charge.Text(), values); });
  PassParameters(screen.cboReport_Type.Text() == kEpfReturnType ? std::span<const EpfValue>(kEpfReturnParameters)
                                                                : std::span<const EpfValue>(kOtherTypeParameters),
                 values);
  return true;
}

// Everything the Baitumal fund return takes, by position from 1: the range
// of months as "yyyy-MM", the ticked rows' employees (one per ticked month),
// the company, its Baitumal fund number, the signatory's position, the sort,
// the ticked business units and the signatory's name.
struct BaitumalFundValues {
  Value periodFrom, employees, companyName, companyAddress, employerBf, personPosition, periodTo, sortBy,
      businessUnits, personName;
};

void ReadBaitumalCompany(BaitumalFundValues& values) {
  const db::Recordset company = DBConnection::CompanyConnection().OpenRecordset(
      QStringLiteral("SELECT Company_Name, Company_Address_Line_1, BF_Code FROM SA_Company_Profile"));
  if (company.RecordCount() == 0) return;
  values.companyName = ColumnText(company, "Company_Name");
  values.companyAddress = ColumnText(company, "Company_Address_Line_1");
  values.employerBf = ColumnText(company, "BF_Code");
}

void ReadBaitumalSignatory(QString name, BaitumalFundValues& values) {
  const db::Recordset person = DBConnection::CompanyConnection().OpenRecordset(
      QStringLiteral("SELECT Name, [Position] FROM tblPerson_In_Charge WHERE [Name] = '") +
      SystemFunction::DoubleApostrophe3(name) + QLatin1Char('\''));
  const bool found = person.RecordCount() > 0;
  values.personName = found ? ColumnTextOrEmpty(person, "Name") : QString();
  values.personPosition = found ? ColumnTextOrEmpty(person, "Position") : QString();
}

bool PrepareBaitumalFundReturn() {
  if (!forms::Forms::IsLoaded<frmMonthly_BF_Return>()) return false;
  auto& screen = forms::Forms::get<frmMonthly_BF_Return>();
  const TickedReturnRows ticked = ReadTickedEmployees(screen.ListViewAdvance);
  if (ticked.count == 0) return false;
  if (!ReturnShown(screen.NotPrintedAsListed(ticked.employees))) return false;

  BaitumalFundValues values;
  values.periodFrom = frmMonthly_BF_Return::YearMonth(screen.txtPay_Period.Text());
  values.periodTo = frmMonthly_BF_Return::YearMonth(screen.txtPay_Period_To.Text());
  values.employees = ticked.employees;
  values.businessUnits = screen.TickedBusinessUnits();
  values.sortBy = screen.cboSort_By.Text();
  Guarded([&] { ReadBaitumalCompany(values); });
  Guarded([&] { ReadBaitumalSignatory(screen.cboPerson_In_Charge.Text(), values); });
  const Value* const positions[] = {&values.periodFrom,     &values.employees, &values.companyName,
                                    &values.companyAddress, &values.employerBf, &values.personPosition,
                                    &values.periodTo,       &values.sortBy,    &values.businessUnits,
                                    &values.personName};
  int position = 1;
  for (const Value* value : positions) {
    Guarded([&] {
      PassParameter(ReportDeclare::OpenedReport().ParameterFields(position), value->value_or(QVariant()));
    });
    ++position;
  }
  return true;
}

}  // namespace

bool PrintsAsListed(bool epf, const MonthlyReturnScreen& screen, std::initializer_list<int> columns) {
  // Nothing committed since Display: the list is the payroll as stored.
  if (!screen.PayrollChangedSinceDisplay()) return true;
  try {
    const StoredTickedRows::Rows rows(epf ? StoredReturnRows::Return::Epf : StoredReturnRows::Return::Socso, screen);
    return ReturnShown(rows.NotPrintedAsListed(columns));
  } catch (const diskfiles::DiskFileError& error) {
    return ReturnShown(QStringLiteral("The return is not shown: %1").arg(error.Text()));
  }
}

bool ReturnShown(const QString& notShown) {
  if (notShown.isEmpty()) return true;
  forms::Forms::Unload<frmCrystal_Report>();
  forms::Ui::Current().MsgBox(notShown, forms::vbOKOnly + forms::vbInformation);
  return false;
}

bool PrepareStatutoryReturnReport(const QString& reportName) {
  if (reportName == QLatin1String("Monthly EPF Return")) return PrepareEpfReturn();
  if (reportName == QLatin1String("Monthly SOCSO Return")) return PrepareSocsoReturnReport();
  if (reportName == QLatin1String("Monthly BF Return")) return PrepareBaitumalFundReturn();
  return true;
}
