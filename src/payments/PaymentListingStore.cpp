// The saved payment listings of the listing screen: Save and Update, the
// running reference, the stored lines, Delete and loading a saved listing.
// A save or a delete is one transaction, so a listing is never stored in
// part; the reference is numbered inside it, so two programs saving at once
// never share one.
#include <QStringList>
#include <algorithm>

#include "foundation/BracketCode.h"
#include "foundation/Clocks.h"
#include "foundation/DBConnection.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/NumericText.h"
#include "foundation/ShownErrors.h"
#include "foundation/ShownValue.h"
#include "foundation/SystemGlobals.h"
#include "foundation/ValueText.h"
#include "payments/ListingAmounts.h"
#include "payments/PayslipWrittenTwoWays.h"
#include "payments/frmPayment_Listing.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlText.h"
#include "platform/forms/Ui.h"

namespace {

using db::Recordset;

const QString kRequired = QStringLiteral("Required");

db::Connection& Company() { return DBConnection::CompanyConnection(); }

QString Text(const Recordset& rows, const char* field) { return SystemFunction::DatabaseValueText(rows.Fields(field)); }

// The number a reference's suffix stands for: the suffix itself, or, as
// older references were written, the suffix after its first two characters.
long long SuffixNumber(const QString& suffix) {
  // When the whole suffix does not read as digits, the text after its first two characters is
  // tried; if neither reads, the suffix counts as 0 and never raises the next number.
  if (const auto number = SystemFunction::NumericText::DigitsValue(suffix)) return *number;
  if (const auto number = SystemFunction::NumericText::DigitsValue(suffix.mid(2))) return *number;
  return 0;
}

// defaultButton is added to the Yes/No flags to choose the focused button; the answer counts only
// when it is Yes.
bool Ask(const QString& question, const QString& title, int defaultButton = 0) {
  return forms::Ui::Current().MsgBox(question, forms::vbYesNo + defaultButton, title) == forms::vbYes;
}

// A reference of only blanks counts as missing; the clerk is told and nothing is done.
bool RequireReference(const QString& reference) {
  if (!reference.trimmed().isEmpty()) return true;
  forms::Ui::Current().MsgBox("Payment Ref. No. is required.", forms::vbInformation, kRequired);
  return false;
}

// Ends at the equals sign, so the caller appends the quoted reference and the ordering. The inner
// join drops lines whose employee no longer exists, while the left joins keep lines whose bank or
// pay type has no row, leaving their descriptions empty.
const char* const kLinesSql =
    "SELECT tblPayment_Listing_Details.Payment_Ref_No, tblPayment_Listing_Details.IDD, "
    "tblPayment_Listing_Details.Payslip_No, Employee.Employee_No, Employee.Employee_Name, "
    "tblPayment_Listing_Details.Amount, tblPayment_Listing_Details.Relationship, tblPayment_Listing_Details.Bank, "
    "Bank.Description AS Bank_Desc, tblPayment_Listing_Details.Account_No, tblPayment_Listing_Details.Account_Holder, "
    "tblPayment_Listing_Details.Account_Holder_Old_NRIC, tblPayment_Listing_Details.Account_Holder_New_NRIC, "
    "tblPayment_Listing_Details.Pay_Type, Pay_Type.Description AS Pay_Type_Desc, "
    "tblPayment_Listing_Details.Foreigner_New "
    "FROM ((tblPayment_Listing_Details INNER JOIN Employee ON tblPayment_Listing_Details.Employee_No = "
    "Employee.Employee_No) LEFT JOIN Bank ON tblPayment_Listing_Details.Bank = Bank.Bank_Code) LEFT JOIN Pay_Type "
    "ON tblPayment_Listing_Details.Pay_Type = Pay_Type.Pay_Type WHERE tblPayment_Listing_Details.Payment_Ref_No = ";

// Gives the twelve columns in the order AddLine writes them, so loaded and computed rows read
// alike. The pay type is shown as its description with the code in brackets, and the bank the same
// way unless no bank code is stored; the amount is rounded to sen from the stored figure.
QStringList LoadedColumns(const Recordset& rows) {
  const QString bank = Text(rows, "Bank");
  return {Text(rows, "Payslip_No"),
          Text(rows, "Employee_No"),
          Text(rows, "Employee_Name"),
          payments::AmountText(payments::ToSen(rows.Fields("Amount"))),
          Text(rows, "Relationship"),
          Text(rows, "Pay_Type_Desc") + " (" + Text(rows, "Pay_Type") + ")",
          bank.isEmpty() ? QString() : Text(rows, "Bank_Desc") + " (" + bank + ")",
          Text(rows, "Account_No"),
          Text(rows, "Account_Holder"),
          Text(rows, "Account_Holder_Old_NRIC"),
          Text(rows, "Account_Holder_New_NRIC"),
          Text(rows, "Foreigner_New")};
}

// A list that pays a payslip twice, under two numbers the database takes for
// one, is refused with each such payslip and its lines named; the listing
// made anew from the payslips writes each number one way.
bool PaysNoPayslipTwice(const forms::ListView& list, const QString& button) {
  // Pairs each row's payslip number (column 1) with a text naming its position, employee, name and
  // shown amount, for PayslipsWrittenTwoWays to report; an empty report means no payslip is paid
  // twice.
  std::vector<payments::NamedPayslipLine> lines;
  const forms::ListItemCollection& rows = list.ListItems();
  for (int i = 1; i <= rows.Count(); ++i)
    lines.push_back({rows(i).SubItems(1), QStringLiteral("line No. %1 of employee %2 (%3), RM %4")
                                              .arg(rows(i).Text(), SystemFunction::ShownValue(rows(i).SubItems(2)),
                                                   SystemFunction::ShownValue(rows(i).SubItems(3).trimmed()),
                                                   rows(i).SubItems(4))});
  const QString twice = payments::PayslipsWrittenTwoWays(lines);
  if (twice.isEmpty()) return true;
  forms::Ui::Current().MsgBox(
      QStringLiteral("The listing cannot be saved: it would pay a payslip twice, as the database takes payslip "
                     "numbers that differ only in their letters' case for one payslip: %1. Press Process Payment "
                     "to make the listing anew from the payslips, then %2. Nothing was saved.")
          .arg(twice, button),
      forms::vbExclamation, QStringLiteral("Save"));
  return false;
}

}  // namespace

// The checks run in screen order and stop at the first empty one, whose box gets the focus; text
// of only blanks counts as empty.
bool frmPayment_Listing::SaveChecksPass() {
  struct Check {
    forms::Field* field;
    forms::Control* control;
    const char* message;
  };
  const Check checks[] = {
      {&txtDescription, &txtDescription, "Description is required."},
      {&txtPay_Date_From, &txtPay_Date_From, "Pay Date From is required."},
      {&txtPay_Date_To, &txtPay_Date_To, "Pay Date To is required."},
      {&cboBatch, &cboBatch, "Batch is required."},
  };
  for (const Check& check : checks) {
    if (!check.field->Text().trimmed().isEmpty()) continue;
    forms::Ui::Current().MsgBox(check.message, forms::vbInformation, kRequired);
    check.control->SetFocus();
    return false;
  }
  return true;
}

void frmPayment_Listing::cmdSave_Click() {
  SystemFunction::RunShowingErrors([this] {
    if (!SaveChecksPass()) return;
    SystemFunction::GetLocalDateTime();
    // The button's caption holds the mode: "&Save" stores a new listing, and anything else updates
    // the one whose reference is shown, which must then be present.
    const bool isNew = cmdSave.Caption() == QLatin1String("&Save");
    if (!isNew && !RequireReference(txtPayment_Ref_No.Text())) return;
    const ListSource current = CurrentSource();
    // The list is computed anew only when it came from a known source whose batch or either date
    // now differs from the boxes; a list left as computed or loaded is saved as it stands.
    const bool computeAnew = listSource_.known && (listSource_.batch != current.batch ||
                                                   listSource_.from != current.from || listSource_.to != current.to);
    // A list computed anew writes each payslip's number as stored.
    if (!computeAnew &&
        !PaysNoPayslipTwice(ListViewPaymentToDisk, isNew ? QStringLiteral("Save") : QStringLiteral("Update")))
      return;
    if (!Ask("Are you want to save the record ?", "Save")) return;
    // Recomputing waits for the clerk's Yes, so answering No leaves the list on screen unchanged.
    if (computeAnew) ComputeList();
    // The reference is numbered, the header written and the details replaced before the single
    // Commit, so numbering and storing happen in one transaction.
    db::Transaction transaction(Company());
    // An existing listing keeps its shown reference; a new one is numbered from the creation date.
    const QString reference = isNew ? AutomaticNumber(txtDate_Create.Text()) : txtPayment_Ref_No.Text();
    WriteHeader(reference, isNew);
    InsertIntoDetails(reference);
    transaction.Commit();
    // Once saved, the listing on the screen is that listing: saving again
    // updates it rather than storing it a second time.
    txtPayment_Ref_No.SetText(reference);
    cmdSave.SetCaption("&Update");
    EnablePrintByList();
  });
}

// Both statements take the six screen fields in one order, then the audit stamp. The insert puts
// the reference first and the stamp twice, for Add and Update, to fill its 13 placeholders; the
// update fills its 10 with the fields, one stamp and the reference last.
void frmPayment_Listing::WriteHeader(const QString& reference, bool isNew) {
  const QVariantList fields{txtDate_Create.Text(),        txtDescription.Text().trimmed(),
                            txtPay_Date_From.Text().trimmed(), txtPay_Date_To.Text().trimmed(),
                            cboBatch.Text(),              cboPerson_In_Charge.Text().trimmed()};
  const QVariantList stamp{SystemFunction::AuditUserId, SystemFunction::TodayDate, SystemFunction::NowTime};
  std::unique_ptr<db::Statement> statement;
  QVariantList values;
  if (isNew) {
    statement = Company().Prepare(
        "INSERT INTO tblPayment_Listing_Header (Payment_Ref_No, Date_Create, Description, Pay_Date_From, "
        "Pay_Date_To, Batch, Person_In_Charge, Add_User, Add_Date, Add_Time, Update_User, Update_Date, Update_Time) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    values = QVariantList{reference} + fields + stamp + stamp;
  } else {
    statement = Company().Prepare(
        "UPDATE tblPayment_Listing_Header SET Date_Create = ?, Description = ?, Pay_Date_From = ?, "
        "Pay_Date_To = ?, Batch = ?, Person_In_Charge = ?, Update_User = ?, Update_Date = ?, Update_Time = ? "
        "WHERE Payment_Ref_No = ?");
    values = fields + stamp + QVariantList{reference};
  }
  // Placeholders are numbered from 1, so value i binds to position i + 1.
  for (int i = 0; i < values.size(); ++i) statement->Bind(i + 1, values[i]);
  statement->Run();
}

// Takes the year from the last four characters and the month from characters 4 and 5, so a date
// written dd/MM/yyyy gives the prefix yyyy/MM/. The next number is one past the largest suffix
// stored under that prefix, zero-filled to three digits: suffixes 001 and 012 give 013, and no
// listing gives 001. Past 999 the number grows to four digits.
QString frmPayment_Listing::AutomaticNumber(const QString& DateCreated) {
  const QString prefix = DateCreated.right(4) + '/' + DateCreated.mid(3, 2) + '/';
  Recordset suffixes = Company().OpenNative(
      "SELECT substr(Payment_Ref_No, " + QString::number(prefix.size() + 1) +
      ") FROM tblPayment_Listing_Header WHERE substr(Payment_Ref_No, 1, " + QString::number(prefix.size()) +
      ") = " + db::SqlLiteral(prefix));
  long long last = 0;
  for (; !suffixes.Eof(); suffixes.MoveNext())
    last = std::max(last, SuffixNumber(SystemFunction::DatabaseValueText(suffixes.Fields(0))));
  return prefix + QString::number(last + 1).rightJustified(3, '0');
}

// Each line is stored as its row shows it: its payslip, employee and codes
// are the keys it is found by, and "QT " is another payslip than "QT".
void frmPayment_Listing::InsertIntoDetails(const QString& refno) {
  // All stored details of the reference are deleted first, so an update replaces the lines rather
  // than adding to them.
  std::unique_ptr<db::Statement> remove =
      Company().Prepare("DELETE FROM tblPayment_Listing_Details WHERE Payment_Ref_No = ?");
  remove->Bind(1, refno);
  remove->Run();
  std::unique_ptr<db::Statement> insert = Company().Prepare(
      "INSERT INTO tblPayment_Listing_Details (Payment_Ref_No, Payslip_No, Employee_No, Amount, Relationship, Bank, "
      "Account_No, Account_Holder, Account_Holder_Old_NRIC, Account_Holder_New_NRIC, IDD, Pay_Type, Foreigner_New) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  const forms::ListItemCollection& rows = ListViewPaymentToDisk.ListItems();
  for (int i = 1; i <= rows.Count(); ++i) {
    const forms::ListItem& row = rows(i);
    const auto column = [&row](int index) { return row.SubItems(index); };
    // Column 3, the name, is not stored, since loading takes it from Employee. The amount goes
    // back from its shown text to ringgit through whole sen. An empty bank column stays empty
    // rather than being read for a bracketed code, and IDD is the row's position zero-filled to
    // eight digits, the order DisplayResult loads lines back in.
    const QVariantList values{refno,
                              column(1),
                              column(2),
                              static_cast<double>(payments::SenOfText(column(4))) / 100.0,
                              column(5),
                              column(7).isEmpty() ? QString() : SystemFunction::GetBracketCodeAsWritten(column(7)),
                              column(8),
                              column(9),
                              column(10),
                              column(11),
                              QString::number(i).rightJustified(8, '0'),
                              SystemFunction::GetBracketCodeAsWritten(column(6)),
                              column(12)};
    for (int v = 0; v < values.size(); ++v) insert->Bind(v + 1, values[v]);
    insert->Run();
  }
}

// Header and details are deleted in one transaction, and the screen returns to its normal state
// only after the commit.
void frmPayment_Listing::cmdDelete_Click() {
  SystemFunction::RunShowingErrors([this] {
    const QString reference = txtPayment_Ref_No.Text();
    if (!RequireReference(reference)) return;
    // No is the default: Enter at the question keeps the listing.
    if (!Ask("Are you sure to delete this record ?", "Delete", forms::vbDefaultButton2)) return;
    db::Transaction transaction(Company());
    for (const char* table : {"tblPayment_Listing_Header", "tblPayment_Listing_Details"}) {
      std::unique_ptr<db::Statement> remove =
          Company().Prepare(QString("DELETE FROM %1 WHERE Payment_Ref_No = ?").arg(table));
      remove->Bind(1, reference);
      remove->Run();
    }
    transaction.Commit();
    BackToNormal();
  });
}

// Looks the listing up by its reference, quoted by db::SqlLiteral; the lines are then read by the
// header's own stored reference.
void frmPayment_Listing::DisplayResult(QString& PaymentRefNo) {
  const QString reference = db::SqlLiteral(PaymentRefNo);
  Recordset header = Company().OpenRecordset(
      "SELECT Payment_Ref_No, Date_Create, Description, Pay_Date_From, Pay_Date_To, Batch, Person_In_Charge "
      "FROM tblPayment_Listing_Header WHERE Payment_Ref_No = " + reference);
  // A listing that is no longer stored leaves nothing open: Update would
  // otherwise rewrite the listing shown before with an empty list.
  if (header.Eof()) {
    BackToNormal();
    forms::Ui::Current().MsgBox("Record not found.", forms::vbInformation, "Search");
    return;
  }
  ListViewPaymentToDisk.ListItems().Clear();
  txtPayment_Ref_No.SetText(Text(header, "Payment_Ref_No"));
  txtDate_Create.SetText(Text(header, "Date_Create"));
  txtDescription.SetText(Text(header, "Description"));
  txtPay_Date_From.SetText(Text(header, "Pay_Date_From"));
  txtPay_Date_To.SetText(Text(header, "Pay_Date_To"));
  cboBatch.SetText(Text(header, "Batch"));
  cboPerson_In_Charge.SetText(Text(header, "Person_In_Charge"));
  // The loaded batch and dates become the list's source, so saving without changing them keeps
  // these stored lines rather than computing anew.
  listSource_ = CurrentSource();
  // Lines come back ordered by IDD, the position they were saved in.
  Recordset lines = Company().OpenRecordset(kLinesSql + db::SqlLiteral(Text(header, "Payment_Ref_No")) +
                                            " ORDER BY tblPayment_Listing_Details.IDD;");
  for (; !lines.Eof(); lines.MoveNext()) {
    forms::ListItem& item =
        ListViewPaymentToDisk.ListItems().Add(QString::number(ListViewPaymentToDisk.ListItems().Count() + 1));
    const QStringList columns = LoadedColumns(lines);
    for (int column = 1; column <= columns.size(); ++column) item.SetSubItems(column, columns[column - 1]);
  }
  // The total and the Print button follow the rows just loaded.
  CalculateTotalPayslipAmount();
  EnablePrintByList();
}

// Print is enabled only when the list holds at least one row.
void frmPayment_Listing::EnablePrintByList() { cmdPrint.SetEnabled(ListViewPaymentToDisk.ListItems().Count() > 0); }
