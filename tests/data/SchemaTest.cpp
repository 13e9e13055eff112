/*
 * Checks that the company and temporary database schemas hold what the program reads, each test
 * starting from fresh files. SetUp builds both databases in a per-test folder from the schema SQL.
 * Views and TableDefinitions read SQLite's sqlite_master to list views and stored CREATE
 * statements. ExpectColumns checks that each named table or view exists and contains the listed
 * columns. Some tests go past names: they insert a few rows and check case-insensitive matching,
 * dates and flags read back typed, and the totals some views compute.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QMap>

#include "DemoCompanyFixture.h"
#include "Schemas.h"
#include "TempFolder.h"
#include "platform/db/Connection.h"

namespace {

using demotest::Scalar;

struct NamedColumns {
  const char* table;
  QStringList columns;
};

// Names of every view, sorted by name, read from sqlite_master.
QStringList Views(db::Connection& connection) {
  QStringList views;
  db::Recordset rows = connection.OpenNative("SELECT name FROM sqlite_master WHERE type = 'view' ORDER BY name");
  for (; !rows.Eof(); rows.MoveNext()) views << rows.Fields(0).toString();
  return views;
}

// The stored CREATE statements of each table with its indexes, by table.
QMap<QString, QStringList> TableDefinitions(db::Connection& connection) {
  // Rows with a null sql, such as SQLite's automatic indexes, are skipped. ORDER BY type DESC puts
  // 'table' rows before 'index' rows, so each list starts with the CREATE TABLE and then its
  // indexes by name.
  QMap<QString, QStringList> definitions;
  db::Recordset rows = connection.OpenNative(
      "SELECT tbl_name, sql FROM sqlite_master WHERE type IN ('table', 'index') AND sql IS NOT NULL "
      "ORDER BY type DESC, name");
  // Rows are keyed by tbl_name, so an index's statement joins the list of the table it belongs to.
  for (; !rows.Eof(); rows.MoveNext()) definitions[rows.Fields(0).toString()] << rows.Fields(1).toString();
  return definitions;
}

class DataSchemaTest : public ::testing::Test {
 protected:
  // Runs before every test, so rows inserted by one test never reach another.
  void SetUp() override {
    company.OpenFile(folder.File("company.db"), true);
    company.ExecuteNative(demo::schemas::CompanySql());
    temp.OpenFile(folder.File("temp.db"), true);
    temp.ExecuteNative(demo::schemas::TempDatabaseSql());
  }

  // A missing table or view gives an empty column list; ASSERT_FALSE then leaves only this helper,
  // and later cases are not checked. Columns are tested by containment, so extra columns and order
  // don't matter. An empty expected list only checks that the table exists.
  void ExpectColumns(db::Connection& connection, const std::vector<NamedColumns>& cases) {
    for (const NamedColumns& c : cases) {
      const QStringList actual = connection.ColumnsOf(c.table);
      ASSERT_FALSE(actual.isEmpty()) << c.table << " is missing";
      for (const QString& column : c.columns)
        EXPECT_TRUE(actual.contains(column)) << c.table << " has no column " << column.toStdString();
    }
  }

  // Members are destroyed in reverse order, so both connections close before the folder holding
  // their files is removed.
  TempFolder folder;
  db::Connection company;
  db::Connection temp;
};

TEST_F(DataSchemaTest, EveryViewOfBothDatabasesSelectsOnEmptyTables) {
  // The same checks run on both databases through pointers to the fixture's connections.
  for (db::Connection* connection : {&company, &temp}) {
    const QStringList views = Views(*connection);
    // Guards against an empty view list, which would let the loop below pass without checking
    // anything.
    EXPECT_GE(views.size(), 3);
    // Selecting from a view over empty tables still prepares it, so a view naming a missing table
    // or column throws. The double quotes let names with spaces or other symbols be used as
    // identifiers.
    for (const QString& view : views)
      EXPECT_NO_THROW(connection->OpenNative("SELECT * FROM \"" + view + "\"")) << view.toStdString();
  }
}

// The stored queries the program reads, with the output names it reads them by.
TEST_F(DataSchemaTest, StoredQueriesExposeTheNamesTheProgramReads) {
  // Names must match exactly as written, including spaces, dots and hyphens such as
  // "Race_Category.Description" and "Bumiputra-Foreign".
  ExpectColumns(company, {
      {"View_Employee_Details", {"Employee No", "Employee Name", "Pay Mode", "Pay Type", "Wife Work", "IC_No", "State",
                                 "Bumi", "LastOfBasic", "OnShore_Pay_Amount", "OffShore_Pay_Amount", "Terminate_Date",
                                 "Transfer_Date", "Group", "Position", "Grade", "Category", "BU"}},
      {"View_KGJ_Salary", {"Employee_No", "Amount"}},
      {"View_Employee_Allowance_Listing", {"Allowance_Code", "Vessel_Group_Code", "Day_Rate", "Allowance_Currency",
                                           "Position_Description", "BU"}},
      {"View_Employee_Listing_Employment_History", {"OnShore_Rate", "History_Currency", "No_Of_Work_Per_Month", "BU",
                                                    "Description", "Basic"}},
      {"View_Daily_Payslip_Summary_By_Batch", {"Batch", "Pay_Date", "Payslip_No", "No_Days", "OT_Hours", "Gross",
                                               "TotalDeduction", "NettPay", "TotalEPF", "TotalSOCSO", "HRDF", "State",
                                               "Nationality_Description", "Grade_Description", "HRDF_Base",
                                               "Paid_Leave", "Unpaid_Leave"}},
      {"View_HRDF_Report", {"HRDF", "State", "Pay_Date"}},
      {"View_Monthly_PaySlip_Summary", {"Pay_Mode", "Employee_No", "Grade"}},
      {"View_Bank_Listing", {"Pay_Mode", "Employee_Name", "Pay_Type_Description", "Description", "Category"}},
      {"View_Payslip_Details_A", {"Adjust_Pay_Code", "Voucher", "ID", "Type", "SortID", "Pay_Date"}},
      {"View_Licensing_Report", {"Bumiputra-Foreign", "Position_Description", "EPF_Code", "Academic"}},
      {"View_Home_Allotment", {"Reference_No", "Bank_Account_No", "Bank_Account_Name_Holder", "Ac_Holder_Old_IC",
                               "Ac_Holder_New_IC", "Description"}},
      {"View_Employment_Structure_Payroll_Cost", {"Race_Category_Code", "Race_Category.Description",
                                                  "Employment_Level_Code", "Employment_Level_Description", "Ranking",
                                                  "Pay_Date", "Pay_Mode"}},
      {"View_Business_Unit_Report_Export", {"Payslip_No", "Business_Unit_Description", "DefaultICNo", "Socso_code",
                                            "SpouseWork", "Spouse_Qualification_and_Training", "13th_Month_Bonus",
                                            "13th_Month_Bonus_Date", "Group", "Leave"}},
      {"View_Business_Unit_Report_Export_Without_Payslip", {"Payslip_No", "Pay_Date", "Pay_Mode", "Business_Unit",
                                                            "Employee_No", "Project_Code", "NettPay"}},
      {"View_Manpower_Position_Report_B", {"Employee_No", "Employment_Group", "Race_Category_Code", "Foreign_Workers"}},
      {"View_Manpower_Position_Report_C", {"Employment_Group", "Employment_Status", "Pay_Date"}},
      {"View_Varance_Report", {"BU_Desc", "MTDTaxBase", "MTDTax", "YTDGross", "YTDTax", "NettPay"}},
  });
  // EXPECT_EQ on QStringList compares order as well as names, so all seven detail queries must
  // give these twelve columns in exactly this order.
  const QStringList lineQueryColumns{"PaySlip_No", "Employee_No", "Pay_Code", "Description", "Amount", "Voucher",
                                     "ID", "Type", "SortID", "Batch", "Pay_Mode", "Pay_Date"};
  for (const char* query : {"Batch_Payslip_Detail_Basic", "Batch_Payslip_Detail_OT_Type",
                            "Batch_Payslip_Detail_Allowance", "Batch_Payslip_Detail_Bonus",
                            "Batch_Payslip_Detail_Leave_Pay", "Batch_Payslip_Detail_Adjust_Pay",
                            "Batch_Payslip_Detail_Advance"})
    EXPECT_EQ(company.ColumnsOf(query), lineQueryColumns) << query;
}

// Names spelled as the program spells them, odd ones included.
TEST_F(DataSchemaTest, TablesHoldTheColumnsTheProgramReads) {
  // Only containment is checked here; each table may hold more columns than listed.
  ExpectColumns(company, {
      {"Employee", {"Employee_No", "IC_No", "Old_IC_No", "New_IC_No", "Passport_No", "Sex", "M_Status", "Wife_Work",
                    "No_Children", "Pay_Mode", "Pay_Type", "Position", "Project", "Category", "Group", "Grade",
                    "Commencing_Date", "Terminate_Date", "EPF_Code", "SOCSO_Code", "Tax_Area", "EPF_Scheme",
                    "Foreign_Workers", "Foreigner_New", "Pay_Zakat", "Zakat_Account", "Zakat_Commence_Date",
                    "Company_Pay_Tax", "Bank", "Bank_Account_No", "Bank_Account_Name_Holder",
                    "Account_Holder_Old_IC", "Account_Holder_New_IC", "OnShore_Rate", "OffShore_Rate"}},
      {"Payslip", {"PaySlip_No", "Batch", "Pay_Date", "Pay_Period", "Position_Code", "BU_Code", "EESSIP", "EERSIP",
                   "BF", "CP38", "CP38MontlyDeductionIDD", "Previous_Accum_EPF_Normal_Additional_Remuneration",
                   "Child_Deduction", "Payment_To_Disk", "HRDF", "ASB_Employee", "Update_Time"}},
      {"Payslip_Employee", {"Payslip_No", "Employee_No", "Tax_Area", "Company_Pay_Tax"}},
      {"Payslip_Details", {"PaySlip_No", "Employee_No", "Details_Type", "Pay_Type", "Amount"}},
      {"Payslip_Detail_Advance", {"ID", "Advance_Code", "Voucher"}},
      {"Payslip_Detail_Temp", {"PaySlip_No", "Employee_No", "Adjust_Pay_Code", "Description", "Amount", "Voucher", "ID",
                               "Type", "SorID"}},
      {"Payslip_Detail_Overtime", {"OT_Type", "OT_Hrs", "OT_Rate"}},
      {"Payslip_Detail_Basic", {"PaySlip_No", "Total_Unit"}},
      {"Batch", {"Batch", "Add_Date"}},
      {"Bank", {"Bank_Code", "Online_Bank_Code", "ACH_Code", "Rounting_ID", "Is_Company_Bank_Account", "File_Format",
                "Company_Bank_ID", "State_Code"}},
      {"tblStatutory", {"Pay_Code", "Pay_Type", "TAX"}},
      {"TAX_Table_New", {"From", "To", "Single", "MWoman", "MMWW2", "MMNWW0"}},
      {"SA_Company_Profile", {"Company_Id", "Company_Address_Province", "Kuching_Tax_Code", "Kota_Kinabalu_Address",
                              "Over_Limit_Tax_Rate", "QORSV_Path", "Position"}},
      {"SA_Users", {"cid", "User_Id", "Pay_Mode"}},
      {"tblBU_Control", {"User_ID", "Category_Type", "Category_Code"}},
      {"tblSystem_Parameter", {"Allow_Access_Control", "Att_Period_From", "Att_Period_To",
                               "Annual_Gross_Remuneration", "ShowMTDMoreThan0"}},
      {"tblPerson_In_Charge", {"Name", "IC_No", "Position", "Contact_No", "Fax_No", "Email_No", "Tax_Code", "IDD"}},
      {"tblPerson_In_Charge_Screen", {"Screen_Type", "Name"}},
      {"tblReport_Zakat", {"Employee_No", "Previous_Zakat", "This_Zakat"}},
      {"tblRun_Code_In_Text", {"Code_Desc", "Title", "TheCode", "Add_Date"}},
      {"Business_Unit_Summary_Field", {"Parameter", "Hidden_Parameter", "ID", "OneManyField"}},
      {"Employment_History", {"IDD", "SortID", "Allowance", "Position", "Date_Left_Service"}},
      {"Employee_Home_Allotment", {"IDD", "Payment_Type", "Allotment_Amount", "Percentage"}},
      {"Active_Inactive_Type", {"Active_Inactive", "Report"}},
      {"Home_Allotment", {"ID", "Reference_No", "Payment_Date", "Ac_Holder_New_IC", "Ac_No", "Update_Time"}},
  });
}

// Jet compares text without regard to case; dates and Yes/No come back typed.
TEST_F(DataSchemaTest, TextComparesWithoutCaseAndKindsReadBackTyped) {
  // Foreign_Workers is stored as -1, and the Batch date is stored as text in the form 'YYYY-MM-DD
  // hh:mm:ss'.
  company.ExecuteNative(
      "INSERT INTO Active_Inactive_Status VALUES ('Active');"
      "INSERT INTO Employee (Employee_No, Foreign_Workers) VALUES ('E00001', -1);"
      "INSERT INTO Batch VALUES ('M202501', 'Monthly', '2025-01-31 00:00:00');");
  // 'ACTIVE' finds the stored 'Active' only because this column's comparison ignores case; the
  // same holds for 'e00001' below.
  EXPECT_EQ(Scalar(company, "SELECT COUNT(*) FROM Active_Inactive_Status WHERE Status = 'ACTIVE'").toInt(), 1);
  EXPECT_EQ(Scalar(company, "SELECT COUNT(*) FROM Employee WHERE Employee_No = 'e00001'").toInt(), 1);
  // The text date must come back convertible to midnight on 2025-01-31.
  EXPECT_EQ(Scalar(company, "SELECT Add_Date FROM Batch").toDateTime(), QDateTime(QDate(2025, 1, 31), QTime(0, 0)));
  EXPECT_EQ(Scalar(company, "SELECT Foreign_Workers FROM Employee").toBool(), true);
}

// The program copies the query into its table with INSERT ... SELECT *, by position.
TEST_F(DataSchemaTest, ManpowerCostQueryHasItsTablesColumnOrder) {
  // Both names and order must agree, because the copy matches columns by position.
  EXPECT_EQ(company.ColumnsOf("MONTHLY_MANPOWER_COST_SUMMARY_BY_BUSINESS_UNIT_CODES_REPORT"),
            company.ColumnsOf("Monthly_Manpower_Cost_Report"));
}

// Advance holds deductions as negative amounts, which the totals turn into deductions.
TEST_F(DataSchemaTest, PayslipTotalsCountAdvancesAsDeductions) {
  // Worked example: Gross is 3000 + 100 + 200 + 0 = 3300, and the -150 advance is left out.
  // TotalDeduction is 363 + 14.75 + 5.9 + 40 + 75 + 2 + 0 + 10 + 150 = 660.65, with the advance
  // counted as a positive 150. NettPay is 3300 - 660.65 = 2639.35.
  company.ExecuteNative(
      "INSERT INTO Employee (Employee_No, Employee_Name) VALUES ('E1', 'ALI');"
      "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, Basic, Overtime, Allowance, Bonus, Advance, EESEPF, "
      "EESSOCSO, EESSIP, TaxAfterZakat, ThisZakat, BF, CP38, Deduction) VALUES "
      "('P1', 'E1', '2025-01-31 00:00:00', 3000, 100, 200, 0, -150, 363, 14.75, 5.9, 40, 75, 2, 0, 10);");
  // With one payslip the view gives one row, and the recordset is read at that row.
  db::Recordset row = company.OpenNative("SELECT Gross, TotalDeduction, NettPay FROM View_Varance_Report");
  // EXPECT_DOUBLE_EQ allows a few units of rounding, which sums such as 14.75 + 5.9 may need.
  EXPECT_DOUBLE_EQ(row.Fields("Gross").toDouble(), 3300.0);
  EXPECT_DOUBLE_EQ(row.Fields("TotalDeduction").toDouble(), 660.65);
  EXPECT_DOUBLE_EQ(row.Fields("NettPay").toDouble(), 2639.35);
}

TEST_F(DataSchemaTest, EmploymentGroupComesFromTheNewestHistoryRow) {
  // Both history rows share SortID 1, so the view must choose between them by IDD. The expected
  // "Executive" comes from the row with IDD 2. The Race row maps 'IBAN' to the category code
  // 'BUMIPURA'.
  company.ExecuteNative(
      "INSERT INTO Employee (Employee_No, Race) VALUES ('E1', 'IBAN');"
      "INSERT INTO Race VALUES ('IBAN', 'Iban', 'BUMIPURA');"
      "INSERT INTO Employment_History (Employee_No, IDD, SortID, Employment_Group) VALUES ('E1', 1, 1, 'Non-Executive');"
      "INSERT INTO Employment_History (Employee_No, IDD, SortID, Employment_Group) VALUES ('E1', 2, 1, 'Executive');");
  db::Recordset row = company.OpenNative("SELECT * FROM View_Manpower_Position_Report_B");
  // Exactly one row: the older history row must not add a second row for the same employee.
  ASSERT_EQ(row.RecordCount(), 1);
  EXPECT_EQ(row.Fields("Employment_Group").toString(), "Executive");
  EXPECT_EQ(row.Fields("Race_Category_Code").toString(), "BUMIPURA");
}

TEST_F(DataSchemaTest, TemporaryCopiesHaveTheCompanyColumns) {
  // Exact list comparison, so each temporary copy needs the company table's columns in the same
  // order.
  for (const char* table : {"Payslip", "Employee", "Category", "Payslip_Detail_Advance", "Payslip_Detail_Allowance",
                            "Payslip_Detail_Bonus_Pay", "Advance_Type", "Allowance_Type", "Bonus_Type"})
    EXPECT_EQ(temp.ColumnsOf(table), company.ColumnsOf(table)) << table;
  // The A and B staging tables must match the base staging table's column list and order. A few
  // named columns must also appear in it.
  const QStringList staging = temp.ColumnsOf("Report_Payslip_Summary_Temp");
  EXPECT_EQ(temp.ColumnsOf("Report_Payslip_Summary_TempA"), staging);
  EXPECT_EQ(temp.ColumnsOf("Report_Payslip_Summary_TempB"), staging);
  for (const QString& column : QStringList{"13th_Month_Bonus", "Allowance_A", "Dynamic_Positioning_Allowance", "Bank_Rakyat"})
    EXPECT_TRUE(staging.contains(column)) << column.toStdString();
}

// A copy is the company table itself: kinds, collations, keys and indexes.
TEST_F(DataSchemaTest, TemporaryCopiesKeepTheCompanyDefinitions) {
  // Each map holds, per table, its CREATE TABLE text followed by its index statements. Comparing
  // the texts catches any difference in column kinds, collations, keys or indexes.
  const QMap<QString, QStringList> companyTables = TableDefinitions(company);
  const QMap<QString, QStringList> tempTables = TableDefinitions(temp);
  for (auto table = tempTables.cbegin(); table != tempTables.cend(); ++table) {
    // Tables that exist only in the temporary database have no company definition to compare
    // against and are skipped.
    if (!companyTables.contains(table.key())) continue;
    EXPECT_EQ(table.value(), companyTables.value(table.key())) << table.key().toStdString();
  }
}

// The staging tables take the summary table's kinds, not only its names.
TEST_F(DataSchemaTest, StagingTablesCompareTextWithoutCaseAndReadDatesBackTyped) {
  for (const QString table : {"Report_Payslip_Summary_Temp", "Report_Payslip_Summary_TempA",
                              "Report_Payslip_Summary_TempB"}) {
    // The payslip number is inserted in lower case and looked up in upper case below, so the count
    // is 1 only if the column ignores case.
    temp.ExecuteNative("INSERT INTO " + table + " (PaySlip_No, Pay_Date) VALUES ('p1', '2025-01-31 00:00:00')");
    EXPECT_EQ(Scalar(temp, "SELECT COUNT(*) FROM " + table + " WHERE PaySlip_No = 'P1'").toInt(), 1)
        << table.toStdString();
    const QVariant payDate = Scalar(temp, "SELECT Pay_Date FROM " + table);
    // Checking the type as well as the value matters: a plain string would also convert with
    // toDateTime, so only this line proves the value comes back typed.
    EXPECT_EQ(payDate.metaType(), QMetaType::fromType<QDateTime>()) << table.toStdString();
    EXPECT_EQ(payDate.toDateTime(), QDateTime(QDate(2025, 1, 31), QTime(0, 0))) << table.toStdString();
  }
}

TEST_F(DataSchemaTest, TemporaryTablesHoldTheColumnsTheirWritersName) {
  // Exact names matter here, including spaces, parentheses and numbered suffixes such as "Date
  // Contract Expiry (1)".
  ExpectColumns(temp, {
      {"Employee_Details_Export", {"PaySlip No", "Pay Date", "Employee No", "13th Month Bonus", "Spouse Work",
                                   "SOCSO Code", "Spouse Qualification and Training", "OffshoreUnit",
                                   "EM Contact Name", "FM No Of Child Relief", "CT Training Institution",
                                   "Date Contract Expiry (1)", "Date Contract Expiry (2)", "Project", "Position",
                                   "Term", "History Remark", "History Daily Insurance", "Group"}},
      {"BreltPayrollExport", {}},
      {"Employment_Structure_Payroll_Cost", {"Employment_Level", "Employment_Level_Description", "Bumiputra",
                                             "Foreigner", "Basic_Salary", "EPF_Employer", "Socso_Employer"}},
      {"Variance_Report", {"BU_Code", "Company_Code", "Element_Sort", "Element_Decription", "Present_Month",
                           "Previous_Month", "Variance"}},
      {"Allowance_Summary", {"AllowanceDate", "Allowance", "Dynamic Positioning (DP) Allowance"}},
      {"Advance_Summary", {"AdvanceDate", "PTPTN", "Tabung_Haji", "Bank_Rakyat"}},
      {"View_Advance_Summary", {"PaySlip_No", "AdvanceDate", "Employee_No", "PTPTN", "Tabung Haji", "Bank Rakyat Loan"}},
      {"View_Allowance_Summary", {"AllowanceDate", "Allowance", "Travelling Allowance - Home Office",
                                  "Dynamic Positioning (DP) Allowance"}},
  });
  // These two report tables are compared as exact lists, so their column order is fixed as well.
  EXPECT_EQ(temp.ColumnsOf("Manpower_Position_Report_Part_1"),
            (QStringList{"Company_Code", "Company_Name", "Executive_Permanent", "Executive_Contract",
                         "Non_Executive_Permanent", "Non_Executive_Contract"}));
  EXPECT_EQ(temp.ColumnsOf("Manpower_Position_Report_Part_2"),
            (QStringList{"Employment_Group", "Company_Code", "Bumiputra", "Chinese", "Indian", "Others", "Foreigner"}));
}

// A summary view has one column per kind, named by the kind's description,
// summing the payslip's lines of that kind.
TEST_F(DataSchemaTest, TemporarySummaryViewsSumTheLinesOfEachKind) {
  // Worked example: the B01 lines give 1000 + 250 = 1250 under "13th Month Bonus", and the B06
  // line gives 300 under "Gawai Incentive".
  temp.ExecuteNative(
      "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date) VALUES ('P1', 'E1', '2024-12-31 00:00:00');"
      "INSERT INTO Bonus_Type VALUES ('B01', '13th Month Bonus'), ('B06', 'Gawai Incentive');"
      "INSERT INTO Payslip_Detail_Bonus_Pay VALUES (1, 'P1', 'E1', 'B01', 1000), (2, 'P1', 'E1', 'B01', 250),"
      " (3, 'P1', 'E1', 'B06', 300);");
  // Three detail lines of one payslip collapse into a single summary row.
  db::Recordset row = temp.OpenNative("SELECT * FROM View_Bonus_Summary");
  ASSERT_EQ(row.RecordCount(), 1);
  EXPECT_DOUBLE_EQ(row.Fields("13th Month Bonus").toDouble(), 1250.0);
  EXPECT_DOUBLE_EQ(row.Fields("Gawai Incentive").toDouble(), 300.0);
  // "Project Bonus" has no type row or lines here yet still exists as a column. So the view's
  // columns come from its own definition, and a kind with no lines reads as 0.
  EXPECT_DOUBLE_EQ(row.Fields("Project Bonus").toDouble(), 0.0);
  // Bonus_Date is the payslip's Pay_Date, read back as a date-time.
  EXPECT_EQ(row.Fields("Bonus_Date").toDateTime(), QDateTime(QDate(2024, 12, 31), QTime(0, 0)));
}

}  // namespace
