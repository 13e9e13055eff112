#include "catalogue/SocsoReturnReport.h"

#include <QStringList>
#include <QVariant>
#include <optional>

#include "catalogue/DataStepSupport.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/ReturnAmounts.h"
#include "catalogue/StatutoryReturnReports.h"
#include "catalogue/TickedReturnRows.h"
#include "diskfiles/ReturnList.h"
#include "foundation/Quoting.h"
#include "platform/forms/Forms.h"
#include "returns/frmMonthly_SOCSO_Return.h"

namespace {

using DataStep::ColumnText;
using DataStep::FirstRow;
using DataStep::Guarded;
using DataStep::PassList;

// Sets a position to its value, or to Null when there is none (a company
// without a row, a Null column), which the report prints empty.
void Set(int position, const std::optional<QString>& value) {
  Guarded([&] {
    ReportDeclare::OpenedReport().ParameterFields(position).SetValue(value ? QVariant(*value) : QVariant());
  });
}

}  // namespace

bool PrepareSocsoReturnReport() {
  if (!forms::Forms::IsLoaded<frmMonthly_SOCSO_Return>()) return false;
  auto& screen = forms::Forms::get<frmMonthly_SOCSO_Return>();
  const TickedReturnRows ticked = ReadTickedRows(screen.ListViewAdvance);
  if (ticked.count == 0) return false;
  // Of the five returns, each prints some of each member's identity number,
  // name, wages, SOCSO and EIS shares and contributions.
  if (!PrintsAsListed(false, screen,
                      {ReturnList::kAmount, ReturnList::kEmployeeAmount, ReturnList::kEmployerAmount, ReturnList::kBase,
                       ReturnList::kEisAmount, ReturnList::kEmployeeEis, ReturnList::kEmployerEis, 0,
                       ReturnList::kNewIcNo, ReturnList::kOldIcNo, ReturnList::kPassportNo}))
    return false;

  const std::optional<db::Recordset> company = FirstRow(
      "SELECT Company_Id, Company_Name, Company_Address_Line_1, Person_In_Charge, IC_No, [Position], SOCSO_Code, "
      "Company_Registration_Number FROM SA_Company_Profile");
  // The signatory named in the screen's box, blanks around it ignored; a
  // name that matches nobody gives "" for each of the person's values.
  QString personName = screen.cboPerson_In_Charge.Text();
  const std::optional<db::Recordset> person =
      FirstRow("SELECT Name, IC_No, [Position], Contact_No, Fax_No FROM tblPerson_In_Charge WHERE Name = '" +
               SystemFunction::DoubleApostrophe3(personName) + "'");
  const auto personText = [&](const char* column) {
    return person ? ColumnText(person, column) : std::optional<QString>(QString());
  };

  Set(1, screen.txtPay_Period.Text());
  PassList(2, ticked.employees);
  Set(3, ColumnText(company, "Company_Name"));
  Set(4, ColumnText(company, "Company_Address_Line_1"));
  Set(5, personText("Name"));
  Set(6, personText("IC_No"));
  Set(7, personText("Position"));
  Set(8, ColumnText(company, "SOCSO_Code"));
  Set(9, QString::number(ticked.count));
  Set(10, ReturnAmounts::TotalText(ticked.totalSen));
  Set(11, screen.txtCheque_No.Text());
  Set(12, company ? std::optional<QString>(ColumnText(company, "Company_Registration_Number").value_or(QString()))
                  : std::nullopt);
  Set(13, screen.cboSort_By.Text());
  PassList(14, screen.TickedBusinessUnits());
  return true;
}
