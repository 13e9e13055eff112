#include "catalogue/ZakatReturnReports.h"

#include <QHash>
#include <optional>

#include "catalogue/DataStepSupport.h"
#include "catalogue/ReturnAmounts.h"
#include "catalogue/StatutoryReturnReports.h"
#include "catalogue/TickedReturnRows.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/LeftOutEmployees.h"
#include "diskfiles/LeftOutLines.h"
#include "diskfiles/ListedRows.h"
#include "diskfiles/ReturnList.h"
#include "diskfiles/ZakatPaymentQueries.h"
#include "foundation/Lookup.h"
#include "foundation/Quoting.h"
#include "platform/forms/Forms.h"
#include "returns/frmMonthly_Zakat_Return.h"

namespace {

using DataStep::ColumnText;
using DataStep::FirstRow;
using DataStep::Guarded;
using DataStep::Pass;

const QString kCompanyQuery = QStringLiteral(
    "SELECT Company_Id, Company_Name, Company_Address_Line_1, Person_In_Charge, IC_No, [Position], SOCSO_Code, "
    "Tax_Code FROM SA_Company_Profile ");

// A column joined to "": Null gives "", and so does a missing row.
QString OrEmpty(const std::optional<db::Recordset>& rows, const char* column) {
  return ColumnText(rows, column).value_or(QString());
}

// Each ticked employee is printed as the list shows him, or the return is
// not shown, naming each the payroll holds otherwise since Display (his
// zakat, name or identity) or no longer holds with zakat of the month in the
// units listed: the report prints the zakat Display wrote, and the names and
// identities as stored. A list no Display filled has no rows to compare
// with.
QString NotShownAsListed(const frmMonthly_Zakat_Return& screen, const QStringList& employees) {
  if (!screen.Listed()) return {};
  const QString period = screen.txtPay_Period.Text();
  std::vector<ZakatPayment::Detail> details;
  try {
    details = ZakatPayment::PeriodDetails(period, employees, screen.ListedBusinessUnits());
  } catch (const diskfiles::DiskFileError& error) {
    return QStringLiteral("The return is not shown: %1").arg(error.Text());
  }
  QHash<QString, const ZakatPayment::Detail*> read;
  for (const ZakatPayment::Detail& detail : details) read.insert(ReturnList::NumberKey(detail.employeeNo), &detail);
  const diskfiles::TickedRows shown(screen.ListViewAdvance);
  std::vector<diskfiles::LeftOutLine> changed;
  for (const QString& employeeNo : employees) {
    const forms::ListItem* row = shown.Of(employeeNo);
    const ZakatPayment::Detail* detail = read.value(ReturnList::NumberKey(employeeNo));
    const QString why = detail ? ZakatPayment::ChangedSinceListed(shown, *detail, period)
                               : diskfiles::NoContributionNow(diskfiles::ListedReturn::Zakat, period);
    if (!why.isEmpty()) changed.push_back({diskfiles::EmployeeName(employeeNo, row ? row->Text() : QString()), why});
  }
  return diskfiles::NotShownText(static_cast<std::size_t>(employees.size()), changed);
}

bool SarawakForm() {
  bool sarawak = false;
  Guarded([&] {
    sarawak = SystemFunction::LookupValue("Company_Address_Province", "SA_Company_Profile", QString())
                  .toUpper()
                  .contains(QLatin1String("SARAWAK"));
  });
  return sarawak;
}

}  // namespace

bool PrepareZakatReturnReport() {
  if (!forms::Forms::IsLoaded<frmMonthly_Zakat_Return>()) return false;
  auto& screen = forms::Forms::get<frmMonthly_Zakat_Return>();
  const TickedReturnRows ticked = ReadTickedRows(screen.ListViewAdvance);
  if (ticked.count == 0) return false;
  if (!ReturnShown(NotShownAsListed(screen, ticked.employees))) return false;

  const std::optional<db::Recordset> company = FirstRow(kCompanyQuery);
  QString signatoryName = screen.cboPerson_In_Charge.Text();
  const std::optional<db::Recordset> signatory = FirstRow("SELECT * FROM tblPerson_In_Charge WHERE Name = '" +
                                                          SystemFunction::DoubleApostrophe2(signatoryName) + "' ");
  Pass(1, screen.txtPay_Period.Text());
  for (const QString& employee : ticked.employees) Pass(2, employee);
  Pass(3, ColumnText(company, "Company_Name"));
  Pass(4, ColumnText(company, "Company_Address_Line_1"));
  Pass(5, OrEmpty(signatory, "Position"));
  Pass(6, screen.cboSort_By.Text());
  if (SarawakForm()) return true;

  // Position 6 takes a second value, the employer's tax number.
  if (company) Pass(6, OrEmpty(company, "Tax_Code"));
  Pass(7, screen.txtName_Bank.Text());
  Pass(8, screen.txtCheque_No.Text());
  Pass(9, QString::number(ticked.count));
  Pass(10, ReturnAmounts::SenText(ticked.totalSen));
  Pass(11, OrEmpty(signatory, "Name"));
  Pass(12, OrEmpty(signatory, "IC_No"));
  Pass(13, OrEmpty(signatory, "Contact_No"));
  Pass(14, OrEmpty(signatory, "Email_No"));
  return true;
}
