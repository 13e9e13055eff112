/*
 * Builds the floor statements for the payslip bench. PayslipLinesInsert empties
 * Payslip_Detail_Temp and refills it for one month and employee range with a single INSERT over a
 * UNION ALL of the seven payslip detail tables. PayslipPrintQueries then reads that table back as
 * slip headers, earning lines and deduction lines. Because the print queries read only what the
 * insert left, the insert's statements must run first.
 */
#include "PayslipBenchQueries.h"

#include "platform/db/SqlText.h"

namespace {

// Each field is an SQL fragment pasted into the select, so code, description and voucher may be
// literals or expressions rather than columns.
struct LineKind {
  const char* table;
  const char* code;         // the line's pay code column
  const char* description;  // the line's description
  const char* join;         // the table of its descriptions, joined as t
  const char* voucher;
  const char* type;
};

// One entry per detail table. Basic has no description table, so its join is empty and its text
// depends on whether the payslip's pay mode is 'D'. Only Advance carries a real voucher.
constexpr LineKind kKinds[] = {
    {"Payslip_Detail_Adjust_Pay", "d.Adjust_Pay_Code", "t.Description",
     "LEFT JOIN Adjust_Pay_Type t ON t.AP_Code = d.Adjust_Pay_Code", "''", "Adjust Pay"},
    {"Payslip_Detail_Advance", "d.Advance_Code", "t.Description",
     "LEFT JOIN Advance_Type t ON t.Advance_Code = d.Advance_Code", "d.Voucher", "Advance"},
    {"Payslip_Detail_Allowance", "d.Allowance_Code", "t.Description",
     "LEFT JOIN Allowance_Type t ON t.Allowance_Code = d.Allowance_Code", "''", "Allowance"},
    {"Payslip_Detail_Basic", "'BASIC'", "CASE WHEN p.Pay_Mode = 'D' THEN 'Days Worked' ELSE 'Basic Pay' END", "",
     "''", "Basic"},
    {"Payslip_Detail_Bonus_Pay", "d.Bonus_Code", "t.Description",
     "LEFT JOIN Bonus_Type t ON t.Bonus_Code = d.Bonus_Code", "''", "Bonus"},
    {"Payslip_Detail_Leave_Pay", "d.Leave_Pay_Code", "t.Description",
     "LEFT JOIN Leave_Pay_Type t ON t.LP_Code = d.Leave_Pay_Code", "''", "Leave Pay"},
    {"Payslip_Detail_Overtime", "d.OT_Type", "t.Description", "LEFT JOIN OT_Type t ON t.OT_Code = d.OT_Type", "''",
     "Overtime"},
};

// ifnull makes a missing column count as zero; otherwise one null would make the whole sum null.
const QString kStatutory = QStringLiteral(
    "ifnull(p.EESEPF, 0) + ifnull(p.EESSOCSO, 0) + ifnull(p.EESSIP, 0) + ifnull(p.TaxAfterZakat, 0) + "
    "ifnull(p.CP38, 0) + ifnull(p.ThisZakat, 0) + ifnull(p.BF, 0) + ifnull(p.Deduction, 0)");

}  // namespace

QStringList PayslipLinesInsert(const QDate& month, const QString& employeeFrom, const QString& employeeTo) {
  const QString iso = QStringLiteral("yyyy-MM-dd");
  // The month is half-open, from its first day up to the next month's first day, so the last day
  // is included whatever its time. The employee range is inclusive, with both ends quoted through
  // SqlLiteral.
  const QString condition = "p.Pay_Date >= '" + month.toString(iso) + "' AND p.Pay_Date < '" +
                            month.addMonths(1).toString(iso) + "' AND d.Employee_No BETWEEN " +
                            db::SqlLiteral(employeeFrom) + " AND " + db::SqlLiteral(employeeTo);
  QStringList selects;
  for (const LineKind& kind : kKinds) {
    // Each select yields nine values in the insert's column order. The line's ID fills both ID and
    // SorID.
    selects << QStringLiteral("SELECT d.PaySlip_No, d.Employee_No, %1, %2, d.Amount, %3, d.ID, '%4', d.ID "
                              "FROM Payslip p JOIN %5 d ON d.PaySlip_No = p.PaySlip_No %6 WHERE ")
                       .arg(kind.code, kind.description, kind.voucher, kind.type, kind.table, kind.join) +
                   condition;
  }
  // The DELETE comes first so lines from an earlier run are not counted twice.
  return {QStringLiteral("DELETE FROM Payslip_Detail_Temp"),
          "INSERT INTO Payslip_Detail_Temp (PaySlip_No, Employee_No, Adjust_Pay_Code, Description, Amount, Voucher, "
          "ID, Type, SorID) " +
              selects.join(QStringLiteral(" UNION ALL "))};
}

QStringList PayslipPrintQueries() {
  // Sums the temp lines per payslip. Advances are negated, so an advance line of -200 gives
  // Advances 200. With Earnings 3000 and statutory 400, that makes Deductions 600 and Net_Pay
  // 2400.
  const QString slips =
      "SELECT p.PaySlip_No, p.Employee_No, e.Employee_Name, "
      "CASE WHEN ifnull(e.New_IC_No, '') = '' THEN e.IC_No ELSE e.New_IC_No END AS IC_Number, e.EPF_Code, "
      "e.SOCSO_Code, e.Tax_Code, o.Position_Description, c.Description, p.Pay_Period, p.Pay_Date, "
      "ifnull(p.EEREPF, 0) AS Employer_EPF, ifnull(p.EERSOCSO, 0) AS Employer_SOCSO, "
      "ifnull(p.EERSIP, 0) AS Employer_EIS, l.Earnings, l.Advances + " +
      kStatutory + " AS Deductions, l.Earnings - l.Advances - (" + kStatutory +
      ") AS Net_Pay "
      "FROM (SELECT PaySlip_No, sum(CASE WHEN Type = 'Advance' THEN 0 ELSE ifnull(Amount, 0) END) AS Earnings, "
      "sum(CASE WHEN Type = 'Advance' THEN -ifnull(Amount, 0) ELSE 0 END) AS Advances "
      "FROM Payslip_Detail_Temp GROUP BY PaySlip_No) l "
      "JOIN Payslip p ON p.PaySlip_No = l.PaySlip_No JOIN Employee e ON e.Employee_No = p.Employee_No "
      "LEFT JOIN \"Position\" o ON o.Position_Code = p.Position_Code "
      "LEFT JOIN Category c ON c.Category_Code = p.BU_Code "
      "ORDER BY p.Employee_No, p.Pay_Date, p.PaySlip_No";
  // Basic comes first, then Overtime, then the other types by name, each ordered by SorID and ID.
  const QString earnings = QStringLiteral(
      "SELECT PaySlip_No, Description, Amount FROM Payslip_Detail_Temp WHERE Type <> 'Advance' "
      "ORDER BY PaySlip_No, CASE Type WHEN 'Basic' THEN 0 WHEN 'Overtime' THEN 1 ELSE 2 END, Type, SorID, ID");
  // Advance lines come first, then eight statutory items crossed with each payslip from the VALUES
  // list. Items whose amount is zero are dropped.
  const QString deductions = QStringLiteral(
      "SELECT PaySlip_No, Item, Amount FROM ("
      "SELECT PaySlip_No, 0 AS Item_Order, SorID AS Line_Order, Description AS Item, -Amount AS Amount "
      "FROM Payslip_Detail_Temp WHERE Type = 'Advance' "
      "UNION ALL SELECT p.PaySlip_No, k.column1, 0, k.column2, CASE k.column1 WHEN 1 THEN ifnull(p.EESEPF, 0) "
      "WHEN 2 THEN ifnull(p.EESSOCSO, 0) WHEN 3 THEN ifnull(p.EESSIP, 0) WHEN 4 THEN ifnull(p.TaxAfterZakat, 0) "
      "WHEN 5 THEN ifnull(p.CP38, 0) WHEN 6 THEN ifnull(p.ThisZakat, 0) WHEN 7 THEN ifnull(p.BF, 0) "
      "ELSE ifnull(p.Deduction, 0) END "
      "FROM (SELECT DISTINCT PaySlip_No FROM Payslip_Detail_Temp) s JOIN Payslip p ON p.PaySlip_No = s.PaySlip_No "
      "CROSS JOIN (VALUES (1, 'EPF'), (2, 'SOCSO'), (3, 'EIS'), (4, 'Income Tax (PCB)'), (5, 'CP38'), "
      "(6, 'Zakat'), (7, 'Baitulmal'), (8, 'Other Deductions')) k) "
      "WHERE Amount <> 0 ORDER BY PaySlip_No, Item_Order, Line_Order");
  // The slips query must stay first: the bench takes its row count as the number of slips.
  return {slips, earnings, deductions};
}
