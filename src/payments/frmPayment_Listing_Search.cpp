/*
 * Lists the saved payment listing headers the user may see and hands a chosen one to the payment
 * listing screen. The constructor lays out the dialog with one column per caption in kColumns, the
 * number column narrower than the rest. Loading runs DisplayResult, which reads the header rows
 * joined with Payslip on the batch, limited by the user's employee access filter and grouped so
 * each header comes back once, newest reference first. A double click passes the chosen row's
 * reference to the listing screen and closes the dialog.
 */
#include "payments/frmPayment_Listing_Search.h"

#include <QStringList>

#include "foundation/AccessFilter.h"
#include "foundation/DBConnection.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/SystemGlobals.h"
#include "foundation/ValueText.h"
#include "payments/frmPayment_Listing.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Forms.h"

namespace {

const char* const kColumns[] = {"No.",         "Payment Ref. No.", "Date Created", "Description",  "Pay Date From",
                                "Pay Date To", "Batch",            "Person In Charge", "Add User", "Add Date",
                                "Add Time",    "Update User",      "Update Date",  "Update Time"};

// Serves as both the select list and the GROUP BY list, so a header joined to many payslips yields
// one row; its thirteen fields are the 13 read per row and match kColumns after "No.". The
// trailing space lets FROM and ORDER BY follow directly.
const QString kHeaderColumns = QStringLiteral(
    "tblPayment_Listing_Header.Payment_Ref_No, tblPayment_Listing_Header.Date_Create, "
    "tblPayment_Listing_Header.Description, tblPayment_Listing_Header.Pay_Date_From, "
    "tblPayment_Listing_Header.Pay_Date_To, tblPayment_Listing_Header.Batch, "
    "tblPayment_Listing_Header.Person_In_Charge, tblPayment_Listing_Header.Add_User, "
    "tblPayment_Listing_Header.Add_Date, tblPayment_Listing_Header.Add_Time, "
    "tblPayment_Listing_Header.Update_User, tblPayment_Listing_Header.Update_Date, "
    "tblPayment_Listing_Header.Update_Time ");

}  // namespace

frmPayment_Listing_Search::frmPayment_Listing_Search() : Form("frmPayment_Listing_Search") {
  SetCaption("Search");
  SetBorderStyle(forms::vbFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(forms::vbStartUpScreen);
  Move(0, 0, 11500, 6200);
  Frame1.Move(120, 60, 11160, 5580);
  ListViewSearch.Move(120, 240, 10920, 5220);
  ListViewSearch.SetFullRowSelect(true);
  ListViewSearch.SetGridLines(true);
  ListViewSearch.SetLabelEdit(forms::lvwManual);
  for (const char* caption : kColumns)
    ListViewSearch.ColumnHeaders().Add(caption, QLatin1String(caption) == QLatin1String("No.") ? 600 : 1440);
  ListViewSearch.DblClick = [this] { ListViewSearch_DblClick(); };
}

void frmPayment_Listing_Search::Form_Load() { DisplayResult(); }

// A listing is listed while its batch has a payslip of an employee the user
// may see.
void frmPayment_Listing_Search::DisplayResult() {
  // The filter is also kept in the shared UserEmployeeFilter; a blank one adds no condition, so
  // any header with a non-empty reference and a payslip in its batch is listed.
  SystemFunction::UserEmployeeFilter = SystemFunction::GetAccessFilter("Employee_No", SystemFunction::UserId);
  const QString access = SystemFunction::UserEmployeeFilter.trimmed().isEmpty()
                             ? QString()
                             : " AND Payslip.Employee_No  " + SystemFunction::UserEmployeeFilter;
  db::Recordset rows = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT " + kHeaderColumns +
      "FROM tblPayment_Listing_Header INNER JOIN Payslip ON tblPayment_Listing_Header.Batch = Payslip.Batch "
      "WHERE tblPayment_Listing_Header.Payment_Ref_No <> ''  " + access + "GROUP BY " + kHeaderColumns +
      "ORDER BY tblPayment_Listing_Header.Payment_Ref_No DESC;");
  for (; !rows.Eof(); rows.MoveNext()) {
    QStringList values;
    for (int column = 0; column < 13; ++column) values << SystemFunction::DatabaseValueText(rows.Fields(column));
    forms::ListItem& item = ListViewSearch.ListItems().Add(QString::number(ListViewSearch.ListItems().Count() + 1));
    // SubItems 1 to 13 take values[0] to values[12], so subitem 1 holds Payment_Ref_No, which the
    // double click reads back.
    for (int column = 1; column <= values.size(); ++column) item.SetSubItems(column, values[column - 1]);
  }
}

void frmPayment_Listing_Search::ListViewSearch_DblClick() {
  forms::ListItem* chosen = ListViewSearch.SelectedItem();
  // A double click with no selected row does nothing and leaves the dialog open.
  if (!chosen) return;
  QString reference = chosen->SubItems(1);
  frmPayment_Listing& listing = forms::Forms::get<frmPayment_Listing>();
  listing.DisplayResult(reference);
  // The caption turns to Update only when the listing screen now shows a reference.
  if (!listing.txtPayment_Ref_No.Text().isEmpty()) listing.cmdSave.SetCaption("&Update");
  Unload();
}
