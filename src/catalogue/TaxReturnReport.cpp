#include "catalogue/TaxReturnReport.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "catalogue/DataStepSupport.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/StatutoryReturnReports.h"
#include "catalogue/TickedReturnRows.h"
#include "diskfiles/Cp39Queries.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/LeftOutEmployees.h"
#include "diskfiles/LeftOutLines.h"
#include "diskfiles/ListedRows.h"
#include "diskfiles/OtherUnitPayslips.h"
#include "diskfiles/ReturnList.h"
#include "diskfiles/ShownValue.h"
#include "foundation/Quoting.h"
#include "platform/forms/Forms.h"
#include "returns/frmMonthly_Tax_Return.h"

namespace {

using DataStep::ColumnText;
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

// The ticked employees as the payroll holds them now and as the printed
// return and the CP39 file declare them: those of the tax area with
// payslips of the month in the units the return reads (the ticked ones,
// those of the list's Display), each once.
struct Declared {
  std::vector<Cp39::Employee> employees;  // whose tax and CP38 added are above zero
  QString notShown;                       // why the return is not shown; "" when it is
};

// Of the employees declared, those with tax deducted and those with CP38
// deducted, as the CP39 file counts them.
HeadCounts CountEmployees(const std::vector<Cp39::Employee>& employees) {
  HeadCounts counts;
  for (const Cp39::Employee& e : employees) {
    if (e.taxSen > 0) ++counts.tax;
    if (e.cp38Sen > 0) ++counts.cp38;
  }
  return counts;
}

// Each ticked employee is printed as the list shows the employee, or the
// return is not shown, naming each the payroll holds otherwise since Display
// (the monthly tax or the CP38, the name, identity or tax reference), no
// longer holds with tax or CP38 of the area in the units listed, or whose
// payslip moved out of those units. A list no Display filled has no rows to
// compare with.
Declared ReadDeclared(const frmMonthly_Tax_Return& screen, const QStringList& employees, const QString& period,
                      const QString& taxArea) {
  Declared declared;
  std::vector<Cp39::Employee> withoutTax;
  try {
    declared.employees =
        Cp39::PeriodEmployees(period, employees, taxArea, screen.TickedBusinessUnits(), &withoutTax);
  } catch (const diskfiles::DiskFileError& error) {
    declared.notShown = QStringLiteral("The return is not shown: %1").arg(error.Text());
    return declared;
  }
  if (!screen.Listed()) return declared;
  QHash<QString, const Cp39::Employee*> read;
  for (const auto* group : {&declared.employees, &withoutTax})
    for (const Cp39::Employee& e : *group) read.insert(ReturnList::NumberKey(e.employeeNo), &e);
  const diskfiles::TickedRows shown(screen.ListViewAdvance);
  // One not read may be of another tax area now, or of none, which the CP39
  // file tells alike.
  QStringList unread;
  for (const QString& employeeNo : employees)
    if (!read.contains(ReturnList::NumberKey(employeeNo))) unread << employeeNo;
  const QHash<QString, Cp39::StoredTaxArea> areas = Cp39::TaxAreasOf(unread);
  const auto notRead = [&](const QString& employeeNo) {
    const auto area = areas.constFind(ReturnList::NumberKey(employeeNo));
    if (area != areas.cend() && ReturnList::NumberKey(area->area) != ReturnList::NumberKey(taxArea))
      return Cp39::OutsideTaxArea(taxArea, *area);
    return QStringLiteral("the payroll holds no payslip of the employee of %1 in the units listed that deducts "
                          "monthly tax or CP38 under the tax area %2 now")
               .arg(period, diskfiles::QuotedValue(taxArea)) +
           diskfiles::DisplayAgain();
  };
  std::vector<diskfiles::LeftOutLine> changed;
  QStringList changedEmployees;
  for (const QString& employeeNo : employees) {
    const forms::ListItem* row = shown.Of(employeeNo);
    const Cp39::Employee* e = read.value(ReturnList::NumberKey(employeeNo));
    const QString why = e ? Cp39::ChangedSinceListed(shown, *e, period) : notRead(employeeNo);
    if (why.isEmpty()) continue;
    changed.push_back({diskfiles::EmployeeName(employeeNo, row ? row->Text() : QString()), why});
    changedEmployees << employeeNo;
  }
  diskfiles::TellMovedOut(period, screen.ListedBusinessUnits(), shown, changedEmployees, changed);
  declared.notShown = diskfiles::NotShownText(static_cast<std::size_t>(employees.size()), changed);
  return declared;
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
  const Declared declared = ReadDeclared(screen, ticked.employees, period, taxArea);
  if (!ReturnShown(declared.notShown)) return false;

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
  const HeadCounts counts = CountEmployees(declared.employees);
  // The units whose payslips the screen's list summed.
  const QStringList units = screen.TickedBusinessUnits();
  Pass(13, std::optional<QVariant>(counts.tax));
  Pass(14, std::optional<QVariant>(counts.cp38));
  PassSignatory(screen.cboPerson_In_Charge.Text());
  Pass(20, screen.cboSort_By.Text());
  PassList(21, units);
  return true;
}
