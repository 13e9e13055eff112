// The print screen's lines of the saved listing: the filters as the report's
// selection formula and as SQL, the list and its total.
#include <QStringList>
#include <algorithm>

#include "foundation/AccessFilter.h"
#include "foundation/BracketCode.h"
#include "foundation/DBConnection.h"
#include "foundation/Quoting.h"
#include "foundation/SystemGlobals.h"
#include "foundation/ValueText.h"
#include "payments/BankFileLines.h"
#include "payments/ListingAmounts.h"
#include "payments/frmPayment_Listing.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlText.h"
#include "platform/forms/Forms.h"
#include "platform/report/engine/QueryCondition.h"
#include "platform/report/engine/ReportError.h"

namespace {

// The amount filter takes only its own entries: its text goes into the
// statement as it stands.
bool IsAmountCondition(const QString& text) {
  for (const char* entry : {">0", ">=0", "<>0", "<0", "<=0"})
    if (text == QLatin1String(entry)) return true;
  return false;
}

QString Quoted(QString text) { return SystemFunction::DoubleApostrophe2(text); }

// The screen's conditions, written once as the report's selection formula
// (field names in braces, a list in square brackets).
struct Filter {
  QString formula;
  void Add(const QString& field, const QString& condition) { formula += " AND {" + field + "} " + condition; }
};

// The list reads the lines the printed listing selects: its SQL is the
// formula's condition as the report writes it into the query it reads, so
// that a line whose payslip has no unit is listed where the blank unit is
// ticked, as it is printed.
QString ListCondition(const QString& formula) {
  const std::optional<QString> condition = report::SelectionCondition(formula);
  if (!condition)
    throw report::ReportError(QStringLiteral("The listing's conditions have no SQL form: %1").arg(formula));
  return *condition;
}

const char* const kLinesSql =
    "SELECT tblPayment_Listing_Details.Payment_Ref_No, tblPayment_Listing_Details.IDD, "
    "tblPayment_Listing_Details.Payslip_No, Employee.Employee_No, Employee.Employee_Name, "
    "tblPayment_Listing_Details.Amount, tblPayment_Listing_Details.Relationship, tblPayment_Listing_Details.Bank, "
    "Bank.Description AS Bank_Desc, Bank.Online_Bank_Code, Bank.ACH_Code, Bank.Rounting_ID, "
    "tblPayment_Listing_Details.Account_No, tblPayment_Listing_Details.Account_Holder, "
    "tblPayment_Listing_Details.Account_Holder_Old_NRIC, tblPayment_Listing_Details.Account_Holder_New_NRIC, "
    "tblPayment_Listing_Details.Pay_Type, Pay_Type.Description AS Pay_Type_Desc, "
    "tblPayment_Listing_Details.Foreigner_New "
    "FROM (((tblPayment_Listing_Details INNER JOIN Employee ON tblPayment_Listing_Details.Employee_No = "
    "Employee.Employee_No) LEFT JOIN Bank ON tblPayment_Listing_Details.Bank = Bank.Bank_Code) LEFT JOIN Pay_Type "
    "ON tblPayment_Listing_Details.Pay_Type = Pay_Type.Pay_Type) INNER JOIN Payslip ON "
    "(tblPayment_Listing_Details.Payslip_No = Payslip.PaySlip_No) AND (tblPayment_Listing_Details.Employee_No = "
    "Payslip.Employee_No) ";

}  // namespace

void frmPrint_Payment_Listing::DisplayRecord() {
  Filter filter;
  QStringList codes, units;
  for (int i = 1; i <= ListViewBusiness_Unit.ListItems().Count(); ++i)
    if (ListViewBusiness_Unit.ListItems()(i).Checked()) codes << ListViewBusiness_Unit.ListItems()(i).Text();
  for (const QString& code : codes) units << db::SqlLiteral(code);
  if (!units.isEmpty()) {
    // The blank unit holds the payslips without a unit code, as a report's
    // selection takes a Null code for the blank one.
    filter.formula += " AND {Payslip.BU_Code} IN [ " + units.join(",  ") + "] ";
  } else {
    filter.Add("tblPayment_Listing_Details.Payment_Ref_No", "= '' ");
  }
  // A pay type and a bank are chosen by their codes as written in their
  // entries: "MBB " is another bank than "MBB".
  if (!cboPay_Type.Text().trimmed().isEmpty())
    filter.Add("tblPayment_Listing_Details.Pay_Type",
               "= '" + db::SqlText(SystemFunction::GetBracketCodeAsWritten(cboPay_Type.Text())) + "' ");
  if (!cboBank.Text().trimmed().isEmpty())
    filter.Add("tblPayment_Listing_Details.Bank",
               "= '" + db::SqlText(SystemFunction::GetBracketCodeAsWritten(cboBank.Text())) + "' ");
  if (!cboIsForeigner.Text().trimmed().isEmpty())
    filter.Add("tblPayment_Listing_Details.Foreigner_New", "= '" + Quoted(cboIsForeigner.Text()) + "' ");
  if (IsAmountCondition(cboAmount.Text().trimmed()))
    filter.Add("tblPayment_Listing_Details.Amount", cboAmount.Text().trimmed());
  // The listing by its reference as stored.
  const QString reference = db::SqlText(forms::Forms::get<frmPayment_Listing>().txtPayment_Ref_No.Text());
  SystemFunction::ReportSelectionFormula =
      "{tblPayment_Listing_Details.Payment_Ref_No} = '" + reference + "' " + filter.formula;
  QString condition = ListCondition(SystemFunction::ReportSelectionFormula);
  SystemFunction::UserEmployeeFilter = SystemFunction::GetAccessFilter("Employee_No", SystemFunction::UserId);
  if (!SystemFunction::UserEmployeeFilter.trimmed().isEmpty())
    condition += " AND tblPayment_Listing_Details.Employee_No  " + SystemFunction::UserEmployeeFilter;
  const QString order = cboSortBy.Text() == QLatin1String("Employee Name")
                            ? " ORDER BY  Employee.Employee_Name, tblPayment_Listing_Details.IDD "
                            : " ORDER BY  Employee.Employee_No, tblPayment_Listing_Details.IDD ";
  db::Recordset lines = DBConnection::CompanyConnection().OpenRecordset(
      kLinesSql + QString("WHERE ") + condition + " " + order);

  ListViewPaymentToDisk.ListItems().Clear();
  const auto text = [&lines](const char* field) { return SystemFunction::DatabaseValueText(lines.Fields(field)); };
  for (; !lines.Eof(); lines.MoveNext()) {
    forms::ListItem& item =
        ListViewPaymentToDisk.ListItems().Add(QString::number(ListViewPaymentToDisk.ListItems().Count() + 1));
    const QStringList columns{text("Payslip_No"),
                              text("Employee_No"),
                              text("Employee_Name"),
                              payments::AmountText(payments::ToSen(lines.Fields("Amount"))),
                              text("Relationship"),
                              text("Pay_Type_Desc") + " (" + text("Pay_Type") + ")",
                              text("Bank_Desc") + " (" + text("Bank") + ")",
                              text("Account_No"),
                              text("Account_Holder"),
                              text("Account_Holder_Old_NRIC"),
                              text("Account_Holder_New_NRIC"),
                              text("Foreigner_New")};
    for (int column = 1; column <= columns.size(); ++column) item.SetSubItems(column, columns[column - 1]);
    item.SetTag(payments::ListedBankTag(text("Online_Bank_Code"), text("ACH_Code"), text("Rounting_ID")));
    item.SetChecked(true);
  }
  CalculateTotalPayslipAmount();
}

void frmPrint_Payment_Listing::CalculateTotalPayslipAmount() {
  payments::Sen total = 0;
  for (int i = 1; i <= ListViewPaymentToDisk.ListItems().Count(); ++i)
    if (ListViewPaymentToDisk.ListItems()(i).Checked())
      total += payments::SenOfText(ListViewPaymentToDisk.ListItems()(i).SubItems(4));
  lblTotalPayslipAmt.SetCaption(payments::AmountText(total));
}
