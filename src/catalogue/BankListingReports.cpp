#include "catalogue/BankListingReports.h"

#include <QStringList>

#include "catalogue/DataStepSupport.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/TickedListingLines.h"
#include "catalogue/frmCrystal_Report.h"
#include "diskfiles/DiskFileError.h"
#include "foundation/AccessFilter.h"
#include "foundation/BracketCode.h"
#include "foundation/SystemGlobals.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "platform/db/SqlTextList.h"
#include "platform/forms/Forms.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Ui.h"
#include "platform/report/engine/QueryCondition.h"

namespace {

using DataStep::Guarded;
using DataStep::Pass;

const QString kCompanyQuery = QStringLiteral("SELECT Company_Name FROM SA_Company_Profile ");

// The listing's lines with their payslips, employees, banks and pay types;
// each line's amount in whole sen, as the bank files pay it, which the
// listings declare.
const QString kDailyQuery = QStringLiteral(
    "SELECT Payslip.BU_Code, Category.Description, tblPayment_Listing_Details.Employee_No, Employee.Employee_Name, "
    "Employee.IC_No, "
    "tblPayment_Listing_Details.Account_No, amount_sen(tblPayment_Listing_Details.Amount, "
    "tblPayment_Listing_Details.Employee_No, tblPayment_Listing_Details.Payslip_No, "
    "'tblPayment_Listing_Details.Amount') AS Amount, Pay_Type.Description, "
    "tblPayment_Listing_Header.Pay_Date_From, "
    "tblPayment_Listing_Header.Pay_Date_To, tblPayment_Listing_Header.Payment_Ref_No, "
    "tblPayment_Listing_Details.Account_Holder, "
    "tblPayment_Listing_Details.Account_Holder_New_NRIC, Bank.Description, tblPayment_Listing_Details.Bank, "
    "Bank.Bank_Code, tblPayment_Listing_Details.Pay_Type, Pay_Type.Pay_Type "
    "FROM   (((((tblPayment_Listing_Details tblPayment_Listing_Details INNER JOIN tblPayment_Listing_Header "
    "tblPayment_Listing_Header ON "
    "tblPayment_Listing_Details.Payment_Ref_No=tblPayment_Listing_Header.Payment_Ref_No) INNER JOIN Payslip Payslip ON "
    "(tblPayment_Listing_Details.Payslip_No=Payslip.PaySlip_No) AND "
    "(tblPayment_Listing_Details.Employee_No=Payslip.Employee_No)) INNER JOIN "
    "Employee Employee ON tblPayment_Listing_Details.Employee_No=Employee.Employee_No) LEFT OUTER JOIN Bank Bank ON "
    "tblPayment_Listing_Details.Bank=Bank.Bank_Code) LEFT OUTER JOIN Pay_Type Pay_Type ON "
    "tblPayment_Listing_Details.Pay_Type=Pay_Type.Pay_Type) LEFT OUTER JOIN "
    "Category Category ON Payslip.BU_Code=Category.Category_Code WHERE tblPayment_Listing_Details.Employee_No <> ''  ");

// The print screen's formula as a condition of the company database,
// written as the report writes it into the query it reads: a payslip
// without a unit is the blank unit's, so the print takes the lines the
// screen lists. A formula without such a form narrows nothing here; the
// report then selects by the formula row by row.
QString ConvertedFilter(const QString& formula) {
  const std::optional<QString> condition = report::SelectionCondition(formula);
  return condition ? " AND " + *condition : QString();
}

// The lines the print screen's rows show, the ticked ones (every row when
// none is ticked): a payslip split over several accounts prints the lines
// chosen, never the payslip's others.
QString ChosenLinesCondition(const frmPrint_Payment_Listing& screen) {
  QStringList idds = TickedListingLines(screen);
  // Rows that show no line of the listing choose none.
  if (idds.isEmpty()) idds << QString();
  return " AND tblPayment_Listing_Details.IDD IN (" + db::SqlTextList(idds) + ") ";
}

// The listing prints its rows as the list shows them, or nothing: a row
// the files would refuse as changed since the list was shown refuses it.
bool ListingOnScreen(const LauncherValues& launcher) {
  frmPrint_Payment_Listing& screen = forms::Forms::get<frmPrint_Payment_Listing>();
  QString lines;
  try {
    lines = ChosenLinesCondition(screen);
  } catch (const diskfiles::DiskFileError& error) {
    forms::Forms::Unload<frmCrystal_Report>();
    forms::Ui::Current().MsgBox(error.Text(), forms::vbInformation, QStringLiteral("Print"));
    return false;
  }
  Pass(1, DataStep::FirstRowText(kCompanyQuery, "Company_Name"));
  Guarded([&] { Pass(2, screen.cboSortBy.Text()); });
  if (launcher.tag == QLatin1String("Bank Listing B.rpt"))
    Guarded([&] { Pass(3, SystemFunction::RemoveBracketCode(screen.cboBank.Text())); });

  QString filter;
  Guarded([&] { filter = ConvertedFilter(SystemFunction::ReportSelectionFormula); });
  Guarded([&] {
    SystemFunction::UserEmployeeFilter = SystemFunction::GetAccessFilter("Employee_No", SystemFunction::UserId);
    if (!SystemFunction::UserEmployeeFilter.trimmed().isEmpty())
      filter += " AND tblPayment_Listing_Details.Employee_No  " + SystemFunction::UserEmployeeFilter;
  });

  Guarded([&] {
    ReportDeclare::OpenedReport().SetSQLQueryString(kDailyQuery + filter + " " + lines +
                                                    " ORDER BY Payslip.BU_Code, Employee.Employee_Name");
  });
  Guarded([] { ReportDeclare::OpenedReport().SetRecordSelectionFormula(SystemFunction::ReportSelectionFormula); });
  return true;
}

}  // namespace

// Both names print the listing the print screen shows: the monthly one too,
// whose launcher stays hidden with fields the clerk never set.
bool PrepareBankListingReport(const QString& reportName, const LauncherValues& launcher) {
  if (reportName == QLatin1String("Bank Listing (Daily)") || reportName == QLatin1String("Bank Listing (Monthly)"))
    return ListingOnScreen(launcher);
  return true;
}
