#pragma once

#include <QStringList>
#include <string>
#include <vector>

#include "CompanyDatabase.h"
#include "Schemas.h"
#include "UnloadAllForms.h"
#include "foundation/SystemGlobals.h"
#include "platform/forms/ListView.h"
#include "platform/winenv/Clock.h"

// A small company on the company schema: two business units, the three pay
// types, three banks, and one employee per way of being paid, each with a
// June 2025 payslip in batch "B2506". The clock stands at 15-06-2025 and the
// user is "admin" unless a test says otherwise.
class PaymentListingTest : public CompanyDatabaseTest {
 protected:
  void SetUp() override {
    CompanyDatabaseTest::SetUp();
    winenv::Clock::Fix(QDateTime(QDate(2025, 6, 15), QTime(9, 30, 5)));
    SystemFunction::UserId = "admin";
    Exec(demo::schemas::CompanySql());
    Exec("INSERT INTO Category VALUES ('BU1', 'HEAD OFFICE', 1), ('BU2', 'KUCHING PLANT', 2);"
         "INSERT INTO Project VALUES ('P1', 'OFFICE');"
         "INSERT INTO \"Position\" VALUES ('CLK', 'CLERK');"
         "INSERT INTO Pay_Mode VALUES ('M', 'MONTHLY'), ('D', 'DAILY');"
         "INSERT INTO Pay_Type VALUES ('1', 'CASH'), ('2', 'BANK'), ('3', 'CHEQUE');"
         "INSERT INTO Bank (Bank_Code, Description) VALUES ('MBB', 'MAYBANK'), ('RHB', 'RHB BANK'), "
         "('PBB', 'PUBLIC BANK');"
         "INSERT INTO tblSystem_Parameter (Allow_Access_Control) VALUES ('YES');");
  }
  void TearDown() override {
    UnloadAllForms();
    winenv::Clock::Release();
    CompanyDatabaseTest::TearDown();
  }

  static void AddEmployee(const QString& number, const QString& name, const QString& payType, const QString& bank,
                          const QString& category = "BU1", const QString& foreigner = "NO") {
    Exec("INSERT INTO Employee (Employee_No, Employee_Name, Pay_Type, Bank, Bank_Account_No, "
         "Bank_Account_Name_Holder, Account_Holder_New_IC, Foreigner_New, Category) VALUES ('" +
         number + "', '" + name + "', '" + payType + "', '" + bank + "', '" + (bank.isEmpty() ? "" : "5" + number) +
         "', '" + name + "', 'IC" + number + "', '" + foreigner + "', '" + category + "')");
  }
  // A payslip of basic pay alone, paid on the date ("yyyy-MM-dd").
  static void AddPayslip(const QString& payslip, const QString& employee, double basic,
                         const QString& batch = "B2506", const QString& payDate = "2025-06-30",
                         const QString& buCode = "BU1", const QString& project = "P1") {
    Exec("INSERT INTO Payslip (PaySlip_No, Employee_No, Batch, Pay_Mode, Pay_Date, Project, Position_Code, BU_Code, "
         "Basic) VALUES ('" + payslip + "', '" + employee + "', '" + batch + "', 'M', '" + payDate + " 00:00:00', '" +
         project + "', 'CLK', '" + buCode + "', " + QString::number(basic, 'f', 2) + ")");
  }
  // A standing allotment: a fixed amount, or a percentage when the amount
  // is 0; the account is "7" followed by the employee and the order.
  static void AddAllotment(const QString& employee, int order, double amount, double percentage,
                           const QString& relationship = "WIFE", const QString& bank = "RHB") {
    Exec(QString("INSERT INTO Employee_Home_Allotment VALUES ('%1', %2, '%3', '2', '%4', '7%1%2', 'HOLDER %1 %2', "
                 "'AIC%1%2', %5, %6)")
             .arg(employee)
             .arg(order)
             .arg(relationship, bank)
             .arg(amount)
             .arg(percentage));
  }
  static void GrantBusinessUnit(const QString& user, const QString& unit) {
    Exec("INSERT INTO tblBU_Control VALUES ('" + user + "', 'Payroll Station', '" + unit + "')");
  }

  // The rows of a list view, each as its texts from column 0.
  static std::vector<std::vector<std::string>> Rows(const forms::ListView& list) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 1; i <= list.ListItems().Count(); ++i) {
      std::vector<std::string> row{list.ListItems()(i).Text().toStdString()};
      for (int column = 1; column < list.ColumnHeaders().Count(); ++column)
        row.push_back(list.ListItems()(i).SubItems(column).toStdString());
      rows.push_back(row);
    }
    return rows;
  }
  // One column of every row of a list view.
  static std::vector<std::string> Column(const forms::ListView& list, int column) {
    std::vector<std::string> texts;
    for (int i = 1; i <= list.ListItems().Count(); ++i)
      texts.push_back((column == 0 ? list.ListItems()(i).Text() : list.ListItems()(i).SubItems(column)).toStdString());
    return texts;
  }
  static QString NativeText(const QString& sql) {
    db::Recordset rows = DBConnection::CompanyConnection().OpenNative(sql);
    QStringList texts;
    for (const auto& row : rows.Rows()) {
      QStringList values;
      for (const QVariant& value : row) values << (value.isNull() ? "<null>" : value.toString());
      texts << values.join('|');
    }
    return texts.join('\n');
  }
  static forms::ScriptedUi& Ui() { return dynamic_cast<forms::ScriptedUi&>(forms::Ui::Current()); }
};
