#include "catalogue/ZakatReturnReports.h"

#include <QHash>
#include <QStringList>
#include <optional>

#include "catalogue/DataStepSupport.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/ReturnAmounts.h"
#include "catalogue/StatutoryReturnReports.h"
#include "catalogue/TickedReturnRows.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/LeftOutEmployees.h"
#include "diskfiles/LeftOutLines.h"
#include "diskfiles/EmployeeListText.h"
#include "diskfiles/ListedRows.h"
#include "diskfiles/ListedUnits.h"
#include "diskfiles/OtherUnitPayslips.h"
#include "diskfiles/ReturnList.h"
#include "diskfiles/UnreadAmounts.h"
#include "diskfiles/ZakatPaymentQueries.h"
#include "foundation/Lookup.h"
#include "foundation/DBConnection.h"
#include "foundation/Quoting.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"
#include "platform/forms/ListItem.h"
#include "platform/forms/Forms.h"
#include "platform/report/engine/ReportError.h"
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
  QStringList changedEmployees;
  for (const QString& employeeNo : employees) {
    const forms::ListItem* row = shown.Of(employeeNo);
    const ZakatPayment::Detail* detail = read.value(ReturnList::NumberKey(employeeNo));
    const QString why = detail ? ZakatPayment::ChangedSinceListed(shown, *detail, period)
                               : diskfiles::NoContributionNow(diskfiles::ListedReturn::Zakat, period);
    if (why.isEmpty()) continue;
    changed.push_back({diskfiles::EmployeeName(employeeNo, row ? row->Text() : QString()), why});
    changedEmployees << employeeNo;
  }
  diskfiles::TellMovedOut(period, screen.ListedBusinessUnits(), shown, changedEmployees, changed);
  return diskfiles::NotShownText(static_cast<std::size_t>(employees.size()), changed);
}

// The rows the return prints: one per ticked employee, his month's zakat as
// his row of the list shows it (which the comparison above holds to be the
// payroll's), the month before's zakat of his payslips in the units the list
// was displayed with, taken to whole sen as the list takes a month, and his
// name, identity and zakat account as stored; in name order, which the
// Selangor form keeps. Both zakats are whole sen, which the forms declare,
// so that they print and add to the sen however large. They are read from
// the payroll when the return is asked for: tblReport_Zakat, which Display
// rebuilds, is the company's one table, and another station's Display
// rewrites it for its own month and units.
db::Recordset PrintedRows(const frmMonthly_Zakat_Return& screen, const TickedReturnRows& ticked) {
  const QString monthBefore = frmMonthly_Zakat_Return::MonthBefore(screen.txtPay_Period.Text().trimmed());
  const QString employees = diskfiles::SqlInList(ticked.employees);
  const QString earlierPayslips = "Format(Payslip.Pay_Date, 'MM-yyyy') = " + db::SqlLiteral(monthBefore) +
                                  " AND Payslip.Employee_No IN (" + employees + ")" +
                                  diskfiles::ListedUnitsCondition(screen.ListedBusinessUnits());
  db::Recordset rows;
  try {
    rows = DBConnection::CompanyConnection().OpenRecordset(
        "SELECT Employee.Employee_No, Employee.Employee_Name, "
        "IIf(Nz(Employee.New_IC_No, '') = '', Employee.Old_IC_No, Employee.New_IC_No) AS IC_Number, "
        "Employee.Zakat_Account, amount_sen(Earlier.Zakat, Employee.Employee_No, Null, 'ThisZakat') AS Previous_Zakat "
        "FROM Employee LEFT JOIN (SELECT Payslip.Employee_No, stored_sum(Payslip.ThisZakat) AS Zakat FROM Payslip "
        "WHERE Payslip.ThisZakat <> 0 AND " + earlierPayslips +
        " GROUP BY Payslip.Employee_No) AS Earlier ON Earlier.Employee_No = Employee.Employee_No "
        "WHERE Employee.Employee_No IN (" + employees + ") ORDER BY Employee.Employee_Name, Employee.Employee_No");
  } catch (const db::DbError& error) {
    diskfiles::ThrowNamingUnread(error, earlierPayslips, diskfiles::kZakatAmounts, diskfiles::NoFigureDeclared());
  }
  const diskfiles::TickedRows shown(screen.ListViewAdvance);
  std::vector<db::Recordset::Column> columns = rows.Columns();
  columns.push_back({QStringLiteral("This_Zakat"), {}, {}});
  std::vector<db::Recordset::Row> printed;
  printed.reserve(rows.Rows().size());
  for (db::Recordset::Row row : rows.Rows()) {
    const forms::ListItem* listed = shown.Of(row[0].toString());
    const std::optional<long long> sen =
        listed ? ReturnAmounts::ToSen(listed->SubItems(ReturnList::kAmount).remove(QLatin1Char(','))) : std::nullopt;
    row.push_back(sen ? QVariant(static_cast<qint64>(*sen)) : QVariant());
    printed.push_back(std::move(row));
  }
  return db::Recordset(std::move(columns), std::move(printed));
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
  try {
    ReportDeclare::OpenedReport().SetDataSource(PrintedRows(screen, ticked));
  } catch (const db::DbError& error) {
    return ReturnShown(QStringLiteral("The return is not shown: %1").arg(error.Text()));
  } catch (const diskfiles::DiskFileError& error) {
    return ReturnShown(QStringLiteral("The return is not shown: %1").arg(error.Text()));
  } catch (const report::ReportError&) {
    // No report was opened: the runner names the file it could not open.
  }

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
  Pass(10, ReturnAmounts::TotalText(ticked.totalSen));
  Pass(11, OrEmpty(signatory, "Name"));
  Pass(12, OrEmpty(signatory, "IC_No"));
  Pass(13, OrEmpty(signatory, "Contact_No"));
  Pass(14, OrEmpty(signatory, "Email_No"));
  return true;
}
