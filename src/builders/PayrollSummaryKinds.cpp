/*
 * Rebuilds the bonus, allowance and advance summary tables in the temporary database from its
 * payslip lines, then carries their amounts into a staging table named by the caller. kSummaries
 * drives both statements: RefillStatement builds one INSERT…SELECT per summary, with one SUM
 * column per kind, and MergeStatement builds a single UPDATE that LEFT JOINs all three summaries
 * onto the staging rows. Rebuild runs everything in one transaction, in this order: clear the
 * summaries, refill them, merge, and replace the staging payslips' rows in
 * Report_Payslip_Summary_Temp.
 */
#include "builders/PayrollSummaryKinds.h"

#include <QStringList>
#include <vector>

#include "builders/SenAmountSql.h"
#include "foundation/DBConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlText.h"

namespace PayrollSummaryKinds {
namespace {

struct Kind {
  // The description is matched by SQL equality, so spelling and blanks must agree exactly.
  const char* description;    // the kind's description in its type table
  const char* summaryColumn;  // in the summary table
  const char* stagingColumn;  // in the staging table; null: not carried into it
};

struct Summary {
  const char* table;
  const char* lines;       // the copied lines of the kinds
  const char* types;       // their type table
  const char* codeColumn;  // of both
  const char* dateColumn;
  std::vector<Kind> kinds;
};

// Summary column names such as "13th_Month_Bonus" and "Dynamic Positioning (DP) Allowance" need
// the double quotes that Quoted adds.
const Summary kSummaries[] = {
    {"Bonus_Summary", "Payslip_Detail_Bonus_Pay", "Bonus_Type", "Bonus_Code", "Bonus_Date",
     {{"13th Month Bonus", "13th_Month_Bonus", "13th_Month_Bonus"},
      {"Annual Performance Bonus", "Annual_Performance_Bonus", "Annual_Performance_Bonus"},
      {"CROP Incentive", "CROP_Incentive", "CROP_Incentive"},
      {"Merit Performance Bonus", "Merit_Performance_Bonus", "Merit_Performance_Bonus"},
      {"Project Bonus", "Project_Bonus", "Project_Bonus"},
      {"Gawai Incentive", "Gawai_Incentive", nullptr}}},
    {"Allowance_Summary", "Payslip_Detail_Allowance", "Allowance_Type", "Allowance_Code", "AllowanceDate",
     {{"Accommodation Allowance", "Accommodation_Allowance", "Accommodation_Allowance"},
      {"Allowance", "Allowance", "Allowance_A"},
      {"Car Allowance", "Car_Allowance", "Car_Allowance"},
      {"Cost Of Living Allowance", "Cost_Of_Living_Allowance", "Cost_Of_Living_Allowance"},
      {"DMT Allowance", "DMT_Allowance", "DMT_Allowance"},
      {"Hardship Allowance", "Hardship_Allowance", "Hardship_Allowance"},
      {"Housing Allowance", "Housing_Allowance", "Housing_Allowance"},
      {"Meal Allowance", "Meal_Allowance", "Meal_Allowance"},
      {"Motorcycle Allowance", "Motorcycle_Allowance", "Motorcycle_Allowance"},
      {"OffShore Allowance", "OffShore_Allowance", "OffShore_Allowance"},
      {"Outstation Allowance", "Outstation_Allowance", "Outstation_Allowance"},
      {"Oversea Allowance", "Oversea_Allowance", "Oversea_Allowance"},
      {"Regional Allowance", "Regional_Allowance", "Regional_Allowance"},
      {"Relocation Allowance", "Relocation_Allowance", "Relocation_Allowance"},
      {"Rigging Allowance", "Rigging_Allowance", "Rigging_Allowance"},
      {"Saturation Bonus", "Saturation_Bonus", "Saturation_Bonus"},
      {"Transportation Allowance", "Transportation_Allowance", "Transportation_Allowance"},
      {"Travelling Allowance - Home Office", "Travelling_Allowance_Home_Office", "Travelling_Allowance_Home_Office"},
      {"Travelling Allowance - Officer", "Travelling_Allowance_Officer", "Travelling_Allowance_Officer"},
      {"Dynamic Positioning (DP) Allowance", "Dynamic Positioning (DP) Allowance", "Dynamic_Positioning_Allowance"}}},
    {"Advance_Summary", "Payslip_Detail_Advance", "Advance_Type", "Advance_Code", "AdvanceDate",
     {{"PTPTN", "PTPTN", "PTPTN"},
      {"Tabung Haji", "Tabung_Haji", "Tabung_Haji"},
      {"Bank Rakyat Loan", "Bank_Rakyat", "Bank_Rakyat"}}},
};

// Wraps the name without escaping it, which is enough for the fixed names in kSummaries.
QString Quoted(const QString& name) { return '"' + name + '"'; }

// Each payslip's lines of each kind added up, each line's amount read in
// whole sen by the one reading of a stored amount, as the kinds' views add
// them up of the stored amounts.
QString RefillStatement(const Summary& summary) {
  QStringList into{"PaySlip_No", summary.dateColumn, "Employee_No"};
  // This per-line expression is placed inside every kind's SUM, so each kind adds up the same
  // reading of an amount.
  const QString lineAmount =
      SenAmountSql(QStringLiteral("d.Amount"), QString::fromLatin1(summary.lines) + ".Amount", QStringLiteral("d"));
  QStringList sums;
  for (const Kind& kind : summary.kinds) {
    into << kind.summaryColumn;
    // A line whose description matches no kind still makes a row for its payslip, with 0 in that
    // kind's column.
    sums << "SUM(CASE WHEN t.Description = " + db::SqlLiteral(QString::fromLatin1(kind.description)) + " THEN " +
                lineAmount + " ELSE 0 END)";
  }
  // The names are quoted after the list is built, so the date and number columns are quoted as
  // well.
  for (QString& column : into) column = Quoted(column);
  // The inner joins drop lines whose payslip or type code is missing, and a payslip with no lines
  // gets no summary row.
  return "INSERT INTO " + QString(summary.table) + " (" + into.join(", ") +
         ") SELECT d.PaySlip_No, p.Pay_Date, d.Employee_No, " + sums.join(", ") + " FROM " + summary.lines +
         " d INNER JOIN Payslip p ON p.PaySlip_No = d.PaySlip_No INNER JOIN " + summary.types + " t ON t." +
         summary.codeColumn + " = d." + summary.codeColumn + " GROUP BY d.PaySlip_No, p.Pay_Date, d.Employee_No";
}

// Every staging row takes the amounts of its payslip's summaries, in whole
// sen, and none where a summary has no row of the payslip.
QString MergeStatement(const QString& staging) {
  QStringList assignments, merged;
  QStringList joins;
  for (const Summary& summary : kSummaries) {
    // Each summary table serves as its own alias in the joins and the select list.
    const QString alias = summary.table;
    joins << QStringLiteral("LEFT JOIN %1 ON %1.PaySlip_No = s.PaySlip_No").arg(alias);
    for (const Kind& kind : summary.kinds) {
      // A kind without a staging column, such as "Gawai Incentive", stays in its summary only.
      if (!kind.stagingColumn) continue;
      merged << alias + "." + Quoted(kind.summaryColumn) + " AS " + Quoted(kind.stagingColumn);
      assignments << Quoted(kind.stagingColumn) + " = m." + Quoted(kind.stagingColumn);
    }
  }
  // The derived table m carries each staging row's rowid, and the WHERE clause pairs every staging
  // row with its own merged values.
  return "UPDATE " + staging + " SET " + assignments.join(", ") + " FROM (SELECT s.rowid AS staged, " +
         merged.join(", ") + " FROM " + staging + " s " + joins.join(" ") + ") m WHERE " + staging +
         ".rowid = m.staged";
}

}  // namespace

void Rebuild(const QString& stagingTable) {
  db::Connection& temp = DBConnection::TempDbConnection();
  // Every step runs inside this one transaction, and nothing is committed until the last insert.
  db::Transaction transaction(temp);
  // All three summaries are cleared before any refill.
  for (const Summary& summary : kSummaries) temp.ExecuteNative("DELETE FROM " + QString(summary.table));
  for (const Summary& summary : kSummaries) temp.ExecuteNative(RefillStatement(summary));
  // The merge must follow the refills, because it reads all three summaries.
  temp.ExecuteNative(MergeStatement(stagingTable));
  // A second run replaces the staging rows it copied before.
  temp.ExecuteNative("DELETE FROM Report_Payslip_Summary_Temp WHERE PaySlip_No IN (SELECT PaySlip_No FROM " +
                     stagingTable + ")");
  // The insert is positional, so the staging table's columns must match
  // Report_Payslip_Summary_Temp's in count and order.
  temp.ExecuteNative("INSERT INTO Report_Payslip_Summary_Temp SELECT * FROM " + stagingTable);
  transaction.Commit();
}

}  // namespace PayrollSummaryKinds
