#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

#include "DemoCompanyFixture.h"
#include "annual/EaGeneration.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace {

const char* const kComputedColumns =
    "Employee_No || '|' || TAX_Area || '|' || Gross_Salary_Amt || '|' || Bonus_Amt || '|' || Monthly_Tax_Amt || '|' "
    "|| CP_38_Amt || '|' || Zakat_Amt || '|' || Number_Of_Children || '|' || Qualifying_Child_Relief_Amt || '|' || "
    "Amount_Compulsory_EPF || '|' || SOCSO_Amt || '|' || Name_Provident_Fund || '|' || Tax_Borne_By_Employee || '|' "
    "|| Category_Of_Employee || '|' || Tax_Exempt_Amt";

QStringList Texts(db::Connection& company, const QString& sql) {
  QStringList texts;
  for (db::Recordset rows = company.OpenNative(sql); !rows.Eof(); rows.MoveNext()) texts << rows.Fields(0).toString();
  return texts;
}

// A demo company of 60 employees paid over ten months, up to June 2025.
void WriteTenMonthDemo(const TempFolder& folder) {
  demo::DemoOptions options;
  options.employees = 60;
  options.months = 10;
  demotest::WriteCompanyIn(folder, options);
}

// The demo's statements of the last full year are those the computation
// makes from the demo's payslips, so that regenerating them changes nothing.
TEST(DemoStatements, AreWhatTheComputationMakesOfTheYearsPayslips) {
  TempFolder folder;
  WriteTenMonthDemo(folder);
  db::Connection company;
  company.OpenFile(demo::CompanyDatabasePath("DEMO"));

  const QString statements = "SELECT " + QString(kComputedColumns) +
                             " FROM EA_Form_New WHERE EA_Year = '2024' ORDER BY TAX_Area, Employee_No";
  const QStringList seeded = Texts(company, statements);
  ASSERT_GT(seeded.size(), 20);
  EXPECT_GT(demotest::Scalar(company, "SELECT COUNT(*) FROM EA_Form_New WHERE CP_38_Amt > 0").toInt(), 0);
  EXPECT_GT(demotest::Scalar(company, "SELECT COUNT(*) FROM EA_Form_New WHERE Tax_Exempt_Amt > 0").toInt(), 0);
  EXPECT_GT(demotest::Scalar(company, "SELECT COUNT(DISTINCT Category_Of_Employee) FROM EA_Form_New").toInt(), 2);

  company.ExecuteNative("UPDATE EA_Form_New SET Gross_Salary_Amt = NULL, Name_Provident_Fund = NULL");
  for (const QString& area : Texts(company, "SELECT DISTINCT TAX_Area FROM EA_Form_New WHERE EA_Year = '2024'")) {
    annual::StatementRun run;
    run.year = "2024";
    run.taxArea = area;
    run.taxBorne = "2";
    run.employees = Texts(company, "SELECT Employee_No FROM EA_Form_New WHERE TAX_Area = '" + area + "'");
    annual::ComputeStatements(company, run);
  }
  EXPECT_EQ(Texts(company, statements), seeded);
}

// The demo's statements of the last full year are those the launcher's
// first seed makes: one per employee paid in the year and not gone before
// it, under his tax area, the staff hired into the written company after
// the rest of it included.
TEST(DemoStatements, CoverEveryEmployeePaidInTheYear) {
  TempFolder folder;
  WriteTenMonthDemo(folder);
  db::Connection company;
  company.OpenFile(demo::CompanyDatabasePath("DEMO"));

  const QStringList paid = Texts(
      company,
      "SELECT e.Employee_No || '|' || e.Tax_Area FROM Employee e WHERE EXISTS (SELECT 1 FROM Payslip p "
      "WHERE p.Employee_No = e.Employee_No AND p.Pay_Date >= '2024-01-01' AND p.Pay_Date < '2025-01-01') "
      "AND (ifnull(e.Terminate_Date, '') = '' OR substr(e.Terminate_Date, 7, 4) >= '2024') ORDER BY 1");
  ASSERT_GT(paid.size(), 20);
  ASSERT_TRUE(std::any_of(paid.cbegin(), paid.cend(), [](const QString& e) { return e.startsWith("E00061|"); }));
  EXPECT_EQ(Texts(company, "SELECT Employee_No || '|' || TAX_Area FROM EA_Form_New WHERE EA_Year = '2024' ORDER BY 1"),
            paid);
}

// The boxes of the demo's statements that no one filled print 0.00, as on
// the statements the program makes: each amount entered on the statement
// screen only is 0 where the demo enters none, and what it enters stays.
TEST(DemoStatements, HoldEveryAmountTheProgramWouldPrintAsAFigure) {
  TempFolder folder;
  WriteTenMonthDemo(folder);
  db::Connection company;
  company.OpenFile(demo::CompanyDatabasePath("DEMO"));

  ASSERT_GT(demotest::Scalar(company, "SELECT COUNT(*) FROM EA_Form_New WHERE EA_Year = '2024'").toInt(), 20);
  const char* const screenOnly[] = {
      "Gross_Tip_Amt",      "Income_Tax_Amt",       "Employee_Share_Amt",   "Gratuity_Amt",
      "Type_Of_Income_Amt", "Refund_From_Amt",      "Compensation_Amt",     "Pension_Amt",
      "Annuities_Amt",      "Total_Pension",        "Relief_Amt",           "Zakat_Other_Amt",
      "Benefit_Of_Leave_Passage_For_Travel",        "Tax_Exempted_Amout_2", "Tax_Exempted_Amout_3",
      "Tax_Exempted_Amout_4"};
  for (const char* column : screenOnly)
    EXPECT_EQ(demotest::Scalar(company, QString("SELECT COUNT(*) FROM EA_Form_New WHERE %1 IS NULL OR %1 <> 0").arg(column))
                  .toInt(),
              0)
        << column;
  EXPECT_GT(demotest::Scalar(company, "SELECT COUNT(*) FROM EA_Form_New WHERE Benefits_Amt + Values_Of_Living_Amt + "
                                     "Approved_Donations > 0")
                .toInt(),
            0);
}

}  // namespace
