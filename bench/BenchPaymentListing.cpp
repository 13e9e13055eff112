#include "BenchPaymentListing.h"

#include <QLocale>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/forms/ListView.h"

void SaveBenchListing(db::Connection& company, const QString& reference, const BenchBank& bank, int lines) {
  if (company.OpenNative("SELECT 1 FROM tblPayment_Listing_Details WHERE Payment_Ref_No = '" + reference + "' LIMIT 1")
          .RecordCount() > 0)
    return;
  db::Transaction transaction(company);
  company.ExecuteNative(QStringLiteral("INSERT OR IGNORE INTO Bank (Bank_Code, Description, Online_Bank_Code) "
                                       "VALUES ('%1', '%2', '%3')")
                            .arg(bank.code, bank.description, bank.onlineCode));
  company.ExecuteNative("INSERT OR IGNORE INTO Pay_Type (Pay_Type, Description) VALUES ('BENCHB', 'Bank Transfer')");
  company.ExecuteNative(QStringLiteral(
      "INSERT INTO tblPayment_Listing_Details (Payment_Ref_No, Payslip_No, Employee_No, Amount, Relationship, Bank, "
      "Account_No, Account_Holder, Account_Holder_Old_NRIC, Account_Holder_New_NRIC, IDD, Pay_Type, Foreigner_New) "
      "SELECT '%1', p.PaySlip_No, p.Employee_No, 1000 + (p.rowid % 500000) / 100.0, '', '%2', "
      "printf('%3-%08d', p.rowid), e.Employee_Name, '', e.New_IC_No, "
      "printf('%08d', ROW_NUMBER() OVER (ORDER BY p.PaySlip_No)), 'BENCHB', 'NO' "
      "FROM Payslip p JOIN Employee e ON e.Employee_No = p.Employee_No ORDER BY p.PaySlip_No LIMIT %4")
                            .arg(reference, bank.code, bank.accountPrefix)
                            .arg(lines));
  transaction.Commit();
}

void ShowBenchListing(db::Connection& company, const QString& reference, forms::ListView& list) {
  list.SetCheckboxes(true);
  while (list.ColumnHeaders().Count() < 13) list.ColumnHeaders().Add("Column");
  list.ListItems().Clear();
  const db::Recordset rows = company.OpenNative(
      "SELECT d.Payslip_No, e.Employee_No, e.Employee_Name, d.Amount, d.Relationship, "
      "t.Description || ' (' || d.Pay_Type || ')', b.Description || ' (' || d.Bank || ')', "
      "d.Account_No, d.Account_Holder, d.Account_Holder_Old_NRIC, d.Account_Holder_New_NRIC, d.Foreigner_New "
      "FROM tblPayment_Listing_Details d JOIN Employee e ON e.Employee_No = d.Employee_No "
      "JOIN Pay_Type t ON t.Pay_Type = d.Pay_Type LEFT JOIN Bank b ON b.Bank_Code = d.Bank "
      "WHERE d.Payment_Ref_No = '" + reference + "' ORDER BY e.Employee_No, d.IDD");
  const QLocale english(QLocale::English);
  for (const db::Recordset::Row& row : rows.Rows()) {
    forms::ListItem& item = list.ListItems().Add(QString::number(list.ListItems().Count() + 1));
    for (int column = 0; column < 12; ++column)
      item.SetSubItems(column + 1, column == 3 ? english.toString(row[column].toDouble(), 'f', 2) : row[column].toString());
    item.SetChecked(true);
  }
}
