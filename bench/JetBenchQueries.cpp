/*
 * Supplies a fixed table of three payroll queries for June 2026 or the year 2026. Each is written
 * once as Jet text and once as direct SQL meant to return the same rows. The direct forms make
 * these swaps: Jet's Format and Year on dates become ranges of the stored date text, & becomes ||
 * with ifnull (Jet's & treats NULL as empty), and Format(…, "###0.00") becomes printf('%.2f', …).
 */
#include "JetBenchQueries.h"

// The table is a function-local static, built on the first call and kept for the program's life.
// Each caller therefore gets the same vector, and the string pointers it holds stay valid.
const std::vector<BenchQuery>& BenchQueries() {
  // Each entry gives the name, Jet text and direct text in BenchQuery's field order. The Jet date
  // #06/01/2026# is month first, matching '2026-06-01' in the direct form.
  static const std::vector<BenchQuery> queries = {
      {"a month's EPF list",
       "SELECT Payslip.Employee_No, Employee.Employee_Name, Employee.IC_No, Employee.EPF_Code, "
       "Sum(Payslip.EPF_Base) AS Wages, Sum(Payslip.EESEPF) AS EE_Share, Sum(Payslip.EEREPF) AS ER_Share "
       "FROM Payslip INNER JOIN Employee ON Payslip.Employee_No = Employee.Employee_No "
       "WHERE Format(Payslip.Pay_Date, \"MM-yyyy\") = '06-2026' AND Payslip.EEREPF > 0 "
       "AND Payslip.BU_Code IN ('KCH', 'MRI', 'KUL', 'BKI') AND [Employee].[Terminate_Date] & '' = '' "
       "GROUP BY Payslip.Employee_No, Employee.Employee_Name, Employee.IC_No, Employee.EPF_Code "
       "ORDER BY Payslip.Employee_No;",
       "SELECT Payslip.Employee_No, Employee.Employee_Name, Employee.IC_No, Employee.EPF_Code, "
       "sum(Payslip.EPF_Base) AS Wages, sum(Payslip.EESEPF) AS EE_Share, sum(Payslip.EEREPF) AS ER_Share "
       "FROM Payslip INNER JOIN Employee ON Payslip.Employee_No = Employee.Employee_No "
       "WHERE Payslip.Pay_Date >= '2026-06-01' AND Payslip.Pay_Date < '2026-07-01' AND Payslip.EEREPF > 0 "
       "AND Payslip.BU_Code IN ('KCH', 'MRI', 'KUL', 'BKI') AND ifnull(Employee.Terminate_Date, '') = '' "
       "GROUP BY Payslip.Employee_No, Employee.Employee_Name, Employee.IC_No, Employee.EPF_Code "
       "ORDER BY Payslip.Employee_No"},
      {"a year's sums per employee",
       "SELECT Employee_No, Sum(Basic) AS Basic, Sum(Overtime) AS Overtime, Sum(EESEPF) AS EPF, "
       "Sum(ThisTax) AS Tax FROM Payslip WHERE Year(Pay_Date) = '2026' GROUP BY Employee_No ORDER BY Employee_No",
       "SELECT Employee_No, sum(Basic) AS Basic, sum(Overtime) AS Overtime, sum(EESEPF) AS EPF, "
       "sum(ThisTax) AS Tax FROM Payslip WHERE Pay_Date >= '2026-01-01' AND Pay_Date < '2027-01-01' "
       "GROUP BY Employee_No ORDER BY Employee_No"},
      {"a bank listing join",
       "SELECT Employee.Employee_No, Employee.Employee_Name & ' (' & Employee.IC_No & ')' AS Payee, "
       "Bank.Description, Employee.Bank_Account_No, "
       "Format(Payslip.Basic + Payslip.Overtime + Payslip.Allowance, \"###0.00\") AS Amount "
       "FROM (Payslip INNER JOIN Employee ON Payslip.Employee_No = Employee.Employee_No) "
       "INNER JOIN Bank ON Employee.Bank = Bank.Bank_Code "
       "WHERE Payslip.Pay_Date BETWEEN #06/01/2026# AND #06/30/2026# AND Bank.Description LIKE 'MALAYAN%' "
       "ORDER BY Employee.Employee_Name",
       "SELECT Employee.Employee_No, ifnull(Employee.Employee_Name, '') || ' (' || ifnull(Employee.IC_No, '') || ')' "
       "AS Payee, Bank.Description, Employee.Bank_Account_No, "
       "printf('%.2f', Payslip.Basic + Payslip.Overtime + Payslip.Allowance) AS Amount "
       "FROM Payslip INNER JOIN Employee ON Payslip.Employee_No = Employee.Employee_No "
       "INNER JOIN Bank ON Employee.Bank = Bank.Bank_Code "
       "WHERE Payslip.Pay_Date BETWEEN '2026-06-01 00:00:00' AND '2026-06-30 00:00:00' "
       "AND Bank.Description LIKE 'MALAYAN%' ORDER BY Employee.Employee_Name"},
  };
  return queries;
}
