#include "catalogue/BankListingReports.h"

#include <QStringList>

#include "catalogue/DataStepSupport.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/TickedListingLines.h"
#include "foundation/AccessFilter.h"
#include "foundation/BracketCode.h"
#include "foundation/Lookup.h"
#include "foundation/Quoting.h"
#include "foundation/SystemGlobals.h"
#include "launcher/frmReport.h"
#include "payments/frmPayment_Listing.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "platform/db/SqlTextList.h"
#include "platform/forms/Forms.h"
#include "platform/forms/ListView.h"

namespace {

using DataStep::Guarded;
using DataStep::Pass;

const QString kCompanyQuery = QStringLiteral("SELECT Company_Name FROM SA_Company_Profile ");

const QString kDailyQuery = QStringLiteral(
    "SELECT Payslip.BU_Code, Category.Description, tblPayment_Listing_Details.Employee_No, Employee.Employee_Name, "
    "Employee.IC_No, "
    "tblPayment_Listing_Details.Account_No, tblPayment_Listing_Details.Amount, Pay_Type.Description, "
    "tblPayment_Listing_Header.Pay_Date_From, "
    "tblPayment_Listing_Header.Pay_Date_To, tblPayment_Listing_Header.Payment_Ref_No, "
    "tblPayment_Listing_Details.Account_Holder, "
    "tblPayment_Listing_Details.Account_Holder_New_NRIC, Bank.Description "
    "FROM   (((((tblPayment_Listing_Details tblPayment_Listing_Details INNER JOIN tblPayment_Listing_Header "
    "tblPayment_Listing_Header ON "
    "tblPayment_Listing_Details.Payment_Ref_No=tblPayment_Listing_Header.Payment_Ref_No) INNER JOIN Payslip Payslip ON "
    "(tblPayment_Listing_Details.Payslip_No=Payslip.PaySlip_No) AND "
    "(tblPayment_Listing_Details.Employee_No=Payslip.Employee_No)) INNER JOIN "
    "Employee Employee ON tblPayment_Listing_Details.Employee_No=Employee.Employee_No) LEFT OUTER JOIN Bank Bank ON "
    "tblPayment_Listing_Details.Bank=Bank.Bank_Code) INNER JOIN Pay_Type Pay_Type ON "
    "tblPayment_Listing_Details.Pay_Type=Pay_Type.Pay_Type) INNER JOIN "
    "Category Category ON Payslip.BU_Code=Category.Category_Code WHERE tblPayment_Listing_Details.Employee_No <> ''  ");

// The print screen's formula as a condition of the company database: its
// field names lose their braces and its value lists turn round brackets.
QString ConvertedFilter(QString formula) {
  formula.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
  formula.replace(QLatin1Char('['), QLatin1Char('(')).replace(QLatin1Char(']'), QLatin1Char(')'));
  return " AND " + formula;
}

// The lines ticked on the print screen: a payslip split over several
// accounts prints the lines chosen, never the payslip's others. With none
// ticked the whole listing prints, as the screen's conditions narrow it.
QString TickedLinesCondition(const forms::ListView& lines) {
  const QString reference = forms::Forms::get<frmPayment_Listing>().txtPayment_Ref_No.Text();
  std::optional<QStringList> idds = TickedListingLines(lines, reference);
  if (!idds) return {};
  // Ticked rows that show no line of the listing choose none.
  if (idds->isEmpty()) *idds << QString();
  return " AND tblPayment_Listing_Details.IDD IN (" + db::SqlTextList(*idds) + ") ";
}

void DailyListing(const frmReport& launcher) {
  frmPrint_Payment_Listing& screen = forms::Forms::get<frmPrint_Payment_Listing>();
  Pass(1, DataStep::FirstRowText(kCompanyQuery, "Company_Name"));
  Guarded([&] { Pass(2, screen.cboSortBy.Text()); });
  if (launcher.Tag() == QLatin1String("Bank Listing B.rpt"))
    Guarded([&] { Pass(3, SystemFunction::RemoveBracketCode(screen.cboBank.Text())); });

  QString filter = ConvertedFilter(SystemFunction::ReportSelectionFormula);
  Guarded([&] {
    SystemFunction::UserEmployeeFilter = SystemFunction::GetAccessFilter("Employee_No", SystemFunction::UserId);
    if (!SystemFunction::UserEmployeeFilter.trimmed().isEmpty())
      filter += " AND tblPayment_Listing_Details.Employee_No  " + SystemFunction::UserEmployeeFilter;
  });
  QString lines;
  Guarded([&] { lines = TickedLinesCondition(screen.ListViewPaymentToDisk); });

  Guarded([&] {
    ReportDeclare::OpenedReport().SetSQLQueryString(kDailyQuery + filter + " " + lines +
                                                    " ORDER BY Payslip.BU_Code, Employee.Employee_Name");
  });
  Guarded([] { ReportDeclare::OpenedReport().SetRecordSelectionFormula(SystemFunction::ReportSelectionFormula); });
}

// The ticked business units of the launcher's list, in the formula's form;
// "" when none is ticked.
QString BusinessUnitCondition(const frmReport& launcher) {
  QStringList units;
  const forms::ListItemCollection& rows = launcher.ListViewBusinessUnit.ListItems();
  const int count = rows.Count();
  for (int index = 1; index <= count; ++index) {
    const forms::ListItem& row = rows(index);
    if (row.Checked()) units << '\'' + row.Text() + '\'';
  }
  if (units.isEmpty()) return {};
  return " and {View_Bank_Listing.Category}  in [" + units.join(QStringLiteral(", ")) + "]";
}

// With the pay type "Bank" (exactly), the listing is of Maybank alone when
// "Maybank Only" says so, and of every other bank when it reads "No".
QString MaybankCondition(const QString& payType, const QString& maybankOnly) {
  if (payType != QLatin1String("Bank")) return {};
  if (maybankOnly.toUpper() == QLatin1String("NO"))
    return QStringLiteral("not ({View_Bank_Listing.Description} like 'MALAYAN*')  AND ");
  return QStringLiteral(" ({View_Bank_Listing.Description} like 'MALAYAN*')  AND ");
}

void MonthlyListing(const frmReport& launcher) {
  using DataStep::ComboBoxField;
  using DataStep::TextField;
  const QString units = BusinessUnitCondition(launcher);
  Pass(1, DataStep::FirstRowText(kCompanyQuery, "Company_Name"));

  const QString person = ComboBoxField(launcher, 5);
  Guarded([&] {
    QString name = person;
    Pass(2, SystemFunction::LookupValue("[Position]", "tblPerson_In_Charge",
                                        "[Name] = '" + SystemFunction::DoubleApostrophe3(name) + "'"));
  });
  Pass(3, person);
  Pass(4, QStringLiteral("M"));
  const QString payType = ComboBoxField(launcher, 1);
  Pass(5, payType);
  Pass(6, DataStep::IsoDate(TextField(launcher, 1)));
  Pass(7, DataStep::IsoDate(TextField(launcher, 2)));
  const QString bank = ComboBoxField(launcher, 2);
  Pass(8, (bank.isEmpty() ? QStringLiteral("*") : bank).trimmed());
  Pass(9, ComboBoxField(launcher, 3));
  Pass(10, ComboBoxField(launcher, 4));

  const QString formula = "{View_Bank_Listing.Pay_Mode} = {?PayMode} and "
                          "{@PayDate} in {?PayDateFrom} to {?PayDateTo} and " +
                          MaybankCondition(payType, ComboBoxField(launcher, 6)) +
                          "{View_Bank_Listing.Employee_Name} in {?EmpNameFrom} to {?EmpNameTo} and "
                          "{View_Bank_Listing.Pay_Type_Description} = {?PayType} " +
                          units;
  Guarded([&] { ReportDeclare::OpenedReport().SetRecordSelectionFormula(formula); });
}

}  // namespace

void PrepareBankListingReport(const QString& reportName, const frmReport& launcher) {
  if (reportName == QLatin1String("Bank Listing (Daily)")) return DailyListing(launcher);
  if (reportName == QLatin1String("Bank Listing (Monthly)")) return MonthlyListing(launcher);
}
