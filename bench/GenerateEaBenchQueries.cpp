/*
 * Builds the SQL text that the Generate EA bench runs and checks. GenerateEaFloor returns its
 * statements in the order they must run, and StatementsDigest returns one query whose single value
 * sums up the stored statements of a year and area, so two results can be compared. Every value
 * placed in the SQL passes through Literal first. Each DELETE comes before the INSERT that refills
 * the same year (and area), so running the list again replaces rows instead of adding to them.
 */
#include "GenerateEaBenchQueries.h"

namespace {

// Quotes text as an SQL string literal by doubling each single quote, so O'Neil becomes 'O''Neil'.
// The copy is needed because replace changes the string it is called on, and text is const.
QString Literal(const QString& text) { return "'" + QString(text).replace('\'', "''") + "'"; }

}  // namespace

QStringList GenerateEaFloor(const QString& year, const QString& taxArea, const QString& statementDate) {
  // The year becomes a half-open range of ISO dates. For year "2025", from is '2025-01-01' and to
  // is '2026-01-01', so every pay date of that year compares at or above the first and below the
  // second as text.
  const QString from = Literal(year + "-01-01");
  const QString to = Literal(QString::number(year.toInt() + 1) + "-01-01");
  const QString area = Literal(taxArea);
  // The leading space lets this text follow "WHERE" directly. Where it follows "p." it is trimmed
  // first, so the column reads p.Pay_Date.
  const QString inYear = " Pay_Date >= " + from + " AND Pay_Date < " + to;
  // Keeps employees who were never terminated (null or empty date) or who were terminated in or
  // after the year. substr(…, 7, 4) reads the year of a dd-mm-yyyy date, so '15-03-2025' gives
  // '2025', and four-digit years compare in order as text.
  const QString notGone =
      "(ifnull(e.Terminate_Date, '') = '' OR substr(e.Terminate_Date, 7, 4) >= " + Literal(year) + ")";
  // The sums are taken for the tax area's employees only, the year's
  // payslips found by the pay date's index and each payslip's lines by its
  // number (the unary plus keeps the engine from seeking the lines by the
  // employee, which walks the employee's whole history for each payslip):
  // no SQL reads fewer rows for these statements.
  const QString areaEmployees = "(SELECT Employee_No FROM Employee WHERE Tax_Area = " + area + ")";
  // In the statements INSERT, a holds each employee's sums for the year, and x holds the year's
  // non-taxable, non-bonus pay lines, clamped at zero by max. Gross pay is a.Gross less x.Exempt.
  // An area employee with no payslips in the year still gets a row if they have a position, with
  // the a-derived and CASE columns left NULL. Child relief is 2000 per child, so 3 children give
  // 6000. The final UPDATE stamps the area onto the year's payslip employees of that area.
  return {
      "DELETE FROM tblEA_Position WHERE EA_Year = " + Literal(year),
      "INSERT INTO tblEA_Position (Employee_No, Position_Description, EA_Year) SELECT e.Employee_No, "
      "pos.Position_Description, " +
          Literal(year) + " FROM Employee e JOIN \"Position\" pos ON pos.Position_Code = e.\"Position\"",
      "DELETE FROM EA_Form_New WHERE EA_Year = " + Literal(year) + " AND TAX_Area = " + area,
      "INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, IC_No, Job_Designation, EPF_No, "
      "SOCSO_No, Payroll_No, Passport_No, EA_Date, Department, Gross_Salary_Amt, Bonus_Amt, Monthly_Tax_Amt, "
      "CP_38_Amt, Zakat_Amt, Number_Of_Children, Qualifying_Child_Relief_Amt, Amount_Compulsory_EPF, SOCSO_Amt, "
      "Name_Provident_Fund, Tax_Borne_By_Employee, Category_Of_Employee, Tax_Exempt_Amt) "
      "SELECT e.Employee_No, " +
          Literal(year) + ", " + area +
          ", e.Employee_Name, CASE WHEN ifnull(e.New_IC_No, '') = '' THEN e.Old_IC_No ELSE e.New_IC_No END, "
          "ifnull(pos.Position_Description, ''), e.EPF_Code, CASE WHEN ifnull(e.SOCSO_Code, '') = '' THEN "
          "e.New_IC_No ELSE e.SOCSO_Code END, e.Employee_No, e.Passport_No, " +
          Literal(statementDate) +
          ", ifnull(pr.Description, ''), a.Gross - ifnull(x.Exempt, 0), a.Bonus, a.Tax, a.CP38, a.Zakat, "
          "CASE WHEN a.Employee_No IS NULL THEN NULL ELSE ifnull(e.No_Children, 0) END, "
          "CASE WHEN a.Employee_No IS NULL THEN NULL ELSE ifnull(e.No_Children, 0) * 2000 END, a.EPF, a.SOCSO, "
          "CASE WHEN a.Employee_No IS NULL THEN NULL ELSE 'KWSP' END, "
          "CASE WHEN a.Employee_No IS NULL THEN NULL ELSE '2' END, "
          "CASE WHEN a.Employee_No IS NULL THEN NULL WHEN e.M_Status = 'S' THEN CASE WHEN e.No_Children > 0 "
          "THEN '3' ELSE '1' END WHEN e.M_Status = 'M' THEN CASE WHEN e.Wife_Work THEN '3' ELSE '2' END "
          "ELSE '3' END, CASE WHEN a.Employee_No IS NULL THEN NULL ELSE ifnull(x.Exempt, 0) END "
          "FROM Employee e LEFT JOIN \"Position\" pos ON pos.Position_Code = e.\"Position\" "
          "LEFT JOIN Project pr ON pr.Project_Code = e.Project "
          "LEFT JOIN (SELECT Employee_No, total(Basic) + total(Overtime) + total(\"Allowance\") + total(AdjPay) + "
          "total(LeavePay) + total(Others) AS Gross, total(Bonus) AS Bonus, total(TaxAfterZakat) AS Tax, "
          "total(CP38) AS CP38, total(ThisZakat) AS Zakat, total(EESEPF) AS EPF, total(EESSOCSO) AS SOCSO "
          "FROM Payslip WHERE" +
          inYear + " AND Employee_No IN " + areaEmployees +
          " GROUP BY Employee_No) a ON a.Employee_No = e.Employee_No "
          "LEFT JOIN (SELECT p.Employee_No, max(total(d.Amount), 0) AS Exempt FROM Payslip p "
          "JOIN Payslip_Details d ON d.PaySlip_No = p.PaySlip_No AND +d.Employee_No = p.Employee_No "
          "JOIN tblStatutory s ON s.Pay_Code = d.Details_Type AND s.Pay_Type = d.Pay_Type WHERE p." +
          inYear.trimmed() + " AND p.Employee_No IN " + areaEmployees +
          " AND d.Pay_Type <> 'Bonus Pay' AND s.TAX = 'NO' GROUP BY p.Employee_No) x "
          "ON x.Employee_No = e.Employee_No "
          "WHERE e.Tax_Area = " +
          area + " AND " + notGone + " AND (pos.Position_Code IS NOT NULL OR a.Employee_No IS NOT NULL)",
      "UPDATE Payslip_Employee SET Tax_Area = e.Tax_Area FROM Employee e, Payslip p "
      "WHERE e.Employee_No = Payslip_Employee.Employee_No AND p.Employee_No = Payslip_Employee.Employee_No "
      "AND p.PaySlip_No = Payslip_Employee.Payslip_No AND p." +
          inYear.trimmed() + " AND e.Tax_Area = " + area + " AND " + notGone,
  };
}

QString StatementsDigest(const QString& year, const QString& taxArea) {
  // Each statement becomes one '|'-joined line, with NULL amounts shown as '-' and missing IC, EPF
  // and SOCSO numbers left empty. The lines are ordered by employee number, joined by ';' and
  // preceded by a count, e.g. "2|…;…" for two statements. When the area has no statements,
  // group_concat gives NULL, and so does the whole value.
  return "SELECT count(*) || '|' || group_concat(r, ';') FROM (SELECT Employee_No || '|' || Employee_Name || '|' || "
         "ifnull(IC_No, '') || '|' || Job_Designation || '|' || ifnull(EPF_No, '') || '|' || ifnull(SOCSO_No, '') || "
         "'|' || EA_Date || '|' || Department || '|' || ifnull(Gross_Salary_Amt, '-') || '|' || "
         "ifnull(Bonus_Amt, '-') || '|' || ifnull(Monthly_Tax_Amt, '-') || '|' || ifnull(CP_38_Amt, '-') || '|' || "
         "ifnull(Zakat_Amt, '-') || '|' || ifnull(Number_Of_Children, '-') || '|' || "
         "ifnull(Qualifying_Child_Relief_Amt, '-') || '|' || ifnull(Amount_Compulsory_EPF, '-') || '|' || "
         "ifnull(SOCSO_Amt, '-') || '|' || ifnull(Name_Provident_Fund, '-') || '|' || "
         "ifnull(Tax_Borne_By_Employee, '-') || '|' || ifnull(Category_Of_Employee, '-') || '|' || "
         "ifnull(Tax_Exempt_Amt, '-') AS r FROM EA_Form_New WHERE EA_Year = " +
         Literal(year) + " AND TAX_Area = " + Literal(taxArea) + " ORDER BY Employee_No)";
}
