#include "catalogue/TaxReturnReport.h"

#include <QStringList>
#include <QVariant>
#include <optional>

#include "catalogue/DataStepSupport.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/TickedReturnRows.h"
#include "diskfiles/SenAmount.h"
#include "foundation/DBConnection.h"
#include "foundation/Quoting.h"
#include "foundation/UnitsWithoutRow.h"
#include "platform/db/SqlText.h"
#include "platform/db/SqlTextList.h"
#include "platform/forms/Forms.h"
#include "returns/frmMonthly_Tax_Return.h"

namespace {

using DataStep::ColumnText;
using DataStep::Guarded;
using DataStep::Pass;
using DataStep::PassList;

// The employer's tax number and the branch's address of a tax area: "KK"
// and "KL" (compared exactly) have their own, every other area Kuching's.
struct TaxBranch {
  const char* taxNumberColumn;
  const char* addressColumn;
};

TaxBranch BranchOf(const QString& taxArea) {
  if (taxArea == QLatin1String("KK")) return {"Kota_Kinabalu_Tax_Code", "Kota_Kinabalu_Address"};
  if (taxArea == QLatin1String("KL")) return {"Kuala_Lumpur_Tax_Code", "Kuala_Lumpur_Address"};
  return {"Kuching_Tax_Code", "Kuching_Address"};
}

struct HeadCounts {
  int tax = 0;
  int cp38 = 0;
};

// The ticked employees of the tax area with payslips in the month in the
// ticked units, counted once each: with tax deducted, and with CP38
// deducted. An employee counts when the two added are above zero, a Null
// amount adding nothing, as the CP39 file counts them.
HeadCounts CountEmployees(const QStringList& employees, const QString& period, const QString& taxArea,
                          const QStringList& units) {
  HeadCounts counts;
  if (employees.isEmpty() || units.isEmpty()) return counts;
  const db::Recordset rows = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT Payslip.Employee_No, Sum(Payslip.TaxAfterZakat) AS SumTax, Sum(Payslip.CP38) AS SumCP38 "
      "FROM Payslip, Employee WHERE Payslip.Employee_No = Employee.Employee_No AND Payslip.Employee_No IN (" +
      db::SqlTextList(employees) + ") AND Format(Payslip.Pay_Date, 'MM-yyyy') = " + db::SqlLiteral(period) +
      " AND Employee.Tax_Area = " + db::SqlLiteral(taxArea) + " AND " +
      SystemFunction::ChosenCodesCondition(QStringLiteral("Payslip.BU_Code"), units) + " GROUP BY Payslip.Employee_No");
  for (const db::Recordset::Row& row : rows.Rows()) {
    const qint64 tax = diskfiles::SenOf(row[1]);
    const qint64 cp38 = diskfiles::SenOf(row[2]);
    if (tax + cp38 <= 0) continue;
    if (tax > 0) ++counts.tax;
    if (cp38 > 0) ++counts.cp38;
  }
  return counts;
}

// The signatory named in the screen's box; a name that matches nobody
// gives "" for each of the person's values.
void PassSignatory(QString name) {
  const std::optional<db::Recordset> person = DataStep::FirstRow(
      "SELECT Name, IC_No, [Position], Contact_No, Fax_No FROM tblPerson_In_Charge WHERE Name = '" +
      SystemFunction::DoubleApostrophe3(name) + "'");
  int position = 15;
  for (const char* column : {"Name", "IC_No", "Position", "Contact_No", "Fax_No"})
    Pass(position++, person ? ColumnText(person, column) : std::optional<QString>(QString()));
}

}  // namespace

bool PrepareTaxReturnReport() {
  if (!forms::Forms::IsLoaded<frmMonthly_Tax_Return>()) return false;
  auto& screen = forms::Forms::get<frmMonthly_Tax_Return>();
  const TickedReturnRows ticked = ReadTickedEmployees(screen.ListViewAdvance);
  if (ticked.count == 0) return false;

  const QString period = screen.FormattedPeriod();
  const QString taxArea = screen.cboTax_Area.Text();
  const std::optional<db::Recordset> company = DataStep::FirstRow(
      "SELECT Company_Name, Company_Address_Line_1, Tax_Code, Kuching_Tax_Code, Kuala_Lumpur_Tax_Code, "
      "Kota_Kinabalu_Tax_Code, Kota_Kinabalu_Address, Kuala_Lumpur_Address, Kuching_Address, "
      "Company_Registration_Number FROM SA_Company_Profile ");
  const TaxBranch branch = BranchOf(taxArea);

  Pass(1, period);
  PassList(2, ticked.employees);
  Pass(3, QStringLiteral("Null"));
  Pass(4, taxArea);
  Pass(5, ColumnText(company, "Company_Name"));
  Pass(6, ColumnText(company, "Company_Address_Line_1"));
  Pass(7, ColumnText(company, branch.taxNumberColumn));
  Pass(8, ColumnText(company, branch.addressColumn));
  Pass(9, ColumnText(company, "Company_Registration_Number"));
  Pass(10, screen.txtNo_Cek.Text());
  Pass(11, screen.txtCawangan.Text());
  Pass(12, screen.txtTarikh.Text());
  HeadCounts counts;
  // The units whose payslips the screen's list summed.
  const QStringList units = screen.TickedBusinessUnits();
  Guarded([&] { counts = CountEmployees(ticked.employees, period, taxArea, units); });
  Pass(13, std::optional<QVariant>(counts.tax));
  Pass(14, std::optional<QVariant>(counts.cp38));
  PassSignatory(screen.cboPerson_In_Charge.Text());
  Pass(20, screen.cboSort_By.Text());
  PassList(21, units);
  return true;
}
