#pragma once

#include <QStringList>

#include "LauncherFixture.h"
#include "QueryRows.h"
#include "builders/VarianceChoice.h"
#include "builders/VarianceElements.h"
#include "foundation/DBConnection.h"
#include "platform/db/Connection.h"

// A small payroll of its own in place of the demo's, the variance screen
// opened by the launcher on it, and the temporary database open:
//   E1 " D'Cruz " (KCH, project PR1, monthly): P1 on 31-03-2030 with basic
//     250, overtime 50 (two lines of OT1: 2 h and 3 h at 10), allowance 300
//     (lines A2 Meal 100, A1 Car 120, A1 Car 80 in that order), an advance
//     line SA 20, YTD gross 1000 and YTD tax 40; P3 on 28-02-2030, basic 200
//   E2 "Tan" (MRI, project PR2, monthly): P2 on 15-03-2030, basic 90, no
//     allowance (empty of value); P5 on 01-04-2030 (after March), basic 10
//   E3 "Lim" (KCH, project PR1, daily): P4 on 20-03-2030, basic 70
// Allowance types A1 Car, A10 Uniform, A2 Meal; the unit MRI's description
// holds an apostrophe.
class VarianceTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    Launch("Monthly Variance Report");
    db::Connection& company = DBConnection::CompanyConnection();
    for (const char* table : {"Payslip", "Employee", "Category", "Project", "Allowance_Type", "OT_Type",
                              "Advance_Type", "Payslip_Detail_Allowance", "Payslip_Detail_Overtime",
                              "Payslip_Detail_Advance", "Payslip_Detail_Bonus_Pay", "Payslip_Detail_Adjust_Pay",
                              "Payslip_Detail_Leave_Pay"})
      company.ExecuteNative(QStringLiteral("DELETE FROM %1").arg(table));
    company.ExecuteNative(R"(
      INSERT INTO Category (Category_Code, Description) VALUES ('KCH', 'Kuching Office'), ('MRI', 'Miri''s Estate');
      INSERT INTO Project (Project_Code, Description) VALUES ('PR1', 'Plantation'), ('PR2', 'Mill');
      INSERT INTO Employee (Employee_No, Employee_Name, Pay_Mode) VALUES
        ('E1', ' D''Cruz ', 'M'), ('E2', 'Tan', 'M'), ('E3', 'Lim', 'D');
      INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, BU_Code, Project, Basic, Overtime,
          "Allowance", Advance, YTDGross, YTDTax) VALUES
        ('P1', 'E1', 'M', '2030-03-31 00:00:00', 'KCH', 'PR1', 250, 50, 300, 20, 1000, 40),
        ('P3', 'E1', 'M', '2030-02-28 00:00:00', 'KCH', 'PR1', 200, 0, 0, 0, 200, 0),
        ('P2', 'E2', 'M', '2030-03-15 00:00:00', 'MRI', 'PR2', 90, 0, NULL, 0, 90, 0),
        ('P5', 'E2', 'M', '2030-04-01 00:00:00', 'MRI', 'PR2', 10, 0, 0, 0, 100, 0),
        ('P4', 'E3', 'D', '2030-03-20 00:00:00', 'KCH', 'PR1', 70, 0, 0, 0, 70, 0);
      INSERT INTO Allowance_Type (Allowance_Code, Description) VALUES ('A1', 'Car'), ('A10', 'Uniform'), ('A2', 'Meal');
      INSERT INTO OT_Type (OT_Code, Description) VALUES ('OT1', 'Normal OT');
      INSERT INTO Advance_Type (Advance_Code, Description) VALUES ('SA', 'Salary Advance');
      INSERT INTO Payslip_Detail_Allowance (ID, PaySlip_No, Employee_No, Allowance_Code, Amount) VALUES
        (1, 'P1', 'E1', 'A2', 100), (2, 'P1', 'E1', 'A1', 120), (3, 'P1', 'E1', 'A1', 80);
      INSERT INTO Payslip_Detail_Overtime (ID, PaySlip_No, Employee_No, OT_Type, OT_Hrs, OT_Rate) VALUES
        (1, 'P1', 'E1', 'OT1', 2, 10), (2, 'P1', 'E1', 'OT1', 3, 10);
      INSERT INTO Payslip_Detail_Advance (ID, PaySlip_No, Employee_No, Advance_Code, Amount) VALUES
        (1, 'P1', 'E1', 'SA', 20);
    )");
    DBConnection::OpenTempConnection("Temp");
  }

  // March 2030 against February 2030, every list open, every pay mode, no
  // field ticked.
  static VarianceChoice March() {
    VarianceChoice choice;
    choice.periodFrom = choice.periodTo = "03-2030";
    choice.comparePeriodFrom = choice.comparePeriodTo = "02-2030";
    choice.fields.resize(VarianceElements::kCount);
    return choice;
  }

  // The table's rows: employee, sort, description, type, the three amounts
  // in sen and the side, in the order written. An amount that is no whole
  // number of sen shows as stored, so that it cannot pass for one.
  static QStringList Rows() {
    auto sen = [](const char* column) {
      return QStringLiteral("iif(%1 = CAST(%1 AS INTEGER), CAST(%1 AS INTEGER), %1)").arg(QLatin1String(column));
    };
    return QueryRows(DBConnection::TempDbConnection(),
                     "SELECT Employee_No, Element_Sort, Element_Decription, Type, " + sen("Present_Month") + ", " +
                         sen("Previous_Month") + ", " + sen("Variance") +
                         ", Variance_Side FROM Variance_Report ORDER BY rowid");
  }
};
