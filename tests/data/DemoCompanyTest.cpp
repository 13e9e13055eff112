#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include "DemoCompanyFixture.h"
#include "EmployeeRecords.h"
#include "Schemas.h"
#include "platform/db/DataSources.h"
#include "platform/db/DbError.h"
#include "platform/winenv/WinEnv.h"

namespace {

using demotest::Scalar;
using demotest::Small;
using demotest::SmallCompany;

class DemoCompanyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Small();
    company.OpenDataSource("DEMO");
  }
  int Count(const QString& sql) { return Scalar(company, sql).toInt(); }
  db::Connection company;
};

TEST_F(DemoCompanyTest, WritesTheFilesWhereTheProgramLooksAndNamesThem) {
  const demo::DemoResult& result = Small().result;
  EXPECT_EQ(result.companyDatabase, winenv::MapPath("C:\\BreltPay\\Data\\DEMO.mdb"));
  EXPECT_EQ(result.tempTemplate, winenv::MapPath("C:\\BreltPay\\TempData\\TempDB.mdb"));
  EXPECT_EQ(result.tempDatabase, winenv::MapPath("C:\\BreltPay\\TempData\\Temp.mdb"));
  EXPECT_EQ(QFileInfo(result.tempDatabase).size(), QFileInfo(result.tempTemplate).size());

  EXPECT_EQ(db::DataSources::DatabaseFile("DEMO"), result.companyDatabase);
  EXPECT_EQ(db::DataSources::DatabaseFile("Temp"), result.tempDatabase);
  // The section that was there before is kept, and so is its comment.
  EXPECT_EQ(db::DataSources::DatabaseFile("Payroll2019"), "/srv/old/payroll2019.db");
  QFile ini(result.odbcIni);
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly | QIODevice::Text));
  EXPECT_TRUE(ini.readAll().startsWith("; set up by hand\n"));

  db::Connection temp;
  temp.OpenDataSource("Temp");
  EXPECT_FALSE(temp.ColumnsOf("Employee_Details_Export").isEmpty());
}

TEST_F(DemoCompanyTest, EveryStoredQueryReturnsRows) {
  db::Recordset views = company.OpenNative("SELECT name FROM sqlite_master WHERE type = 'view'");
  for (; !views.Eof(); views.MoveNext()) {
    const QString view = views.Fields(0).toString();
    db::Recordset rows = company.OpenNative("SELECT * FROM \"" + view + "\" LIMIT 3");
    EXPECT_GT(rows.RecordCount(), 0) << view.toStdString();
  }
  company.ExecuteNative(
      "INSERT INTO Monthly_Manpower_Cost_Report SELECT * FROM MONTHLY_MANPOWER_COST_SUMMARY_BY_BUSINESS_UNIT_CODES_REPORT");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Monthly_Manpower_Cost_Report WHERE Employee_Name <> '' AND TotalCost > 0"),
            Count("SELECT COUNT(*) FROM Payslip"));
}

// Each statement counts the rows holding a value the program compares with;
// the comparisons are exact (case included) where the program's are.
TEST_F(DemoCompanyTest, HoldsTheValuesTheProgramComparesWith) {
  const char* const cases[] = {
      "SELECT COUNT(*) FROM Monthly_EPF_Return WHERE TYPE = 'EPF RETURN' COLLATE BINARY",
      "SELECT COUNT(*) FROM Monthly_EPF_Return WHERE TYPE = 'BBCD' COLLATE BINARY",
      "SELECT COUNT(*) FROM SSP_Yes_No WHERE Description = 'Yes' COLLATE BINARY",
      "SELECT COUNT(*) FROM SSP_Yes_No WHERE Description = 'No' COLLATE BINARY",
      "SELECT COUNT(*) FROM Active_Inactive_Status WHERE Status = 'Active' COLLATE BINARY",
      "SELECT COUNT(*) = 6 FROM Active_Inactive_Type WHERE Report IN ('Active Employees Report 1', "
      "'Active Employees Report 2', 'Active Employees Report 3', 'Inactive Employees Report 1', "
      "'Inactive Employees Report 2', 'Inactive Employees Report 3')",
      "SELECT COUNT(*) FROM Active_Inactive_Type WHERE Active_Inactive = 'Active' COLLATE BINARY",
      "SELECT COUNT(*) = 3 FROM Employee_Listing_Type WHERE Employee_Listing IN "
      "('Employee Listing', 'Employee Listing A', 'Employee Allowance Listing')",
      "SELECT COUNT(*) = 3 FROM Report_Monthly_Manpower_Cost WHERE Report_Name IN "
      "('Monthly Manpower Cost Summary By Business Unit Codes', 'Monthly Manpower Cost Summary By Position', "
      "'Monthly Manpower Cost Summary By Employee')",
      "SELECT COUNT(*) FROM tblStatistic_Report WHERE Report_Name = 'Race And Sex Statistics Report'",
      "SELECT COUNT(*) = 4 FROM Tax_Area WHERE Tax_Area_Code IN ('KUC', 'KK', 'KL', 'MIRI')",
      "SELECT COUNT(*) = 2 FROM Pay_Mode WHERE (Pay_Mode = 'D' AND Description LIKE 'Daily') OR "
      "(Pay_Mode = 'M' AND Description LIKE 'Monthly')",
      "SELECT COUNT(*) FROM Pay_Type WHERE Description GLOB '*BANK*'",
      "SELECT COUNT(*) FROM Pay_Type WHERE Description GLOB '*CASH*'",
      "SELECT COUNT(*) FROM Bank WHERE Description LIKE 'MALAYAN%'",
      "SELECT COUNT(*) FROM Bank WHERE Online_Bank_Code = 'RHBBMYKL'",
      "SELECT COUNT(*) FROM Bank WHERE Is_Company_Bank_Account = 'YES' COLLATE BINARY",
      // Every bank of the demo, its ODBC bank too, has the codes the bank files route a payment by.
      "SELECT COUNT(*) = 7 FROM Bank WHERE Online_Bank_Code <> '' AND ACH_Code <> '' AND Rounting_ID <> ''",
      "SELECT COUNT(*) = 4 FROM Nationality WHERE Country_Code IN ('ID', 'NP', 'BD', 'PH')",
      "SELECT COUNT(*) FROM tblPerson_In_Charge WHERE Name = 'ZORV KELU ANIX' COLLATE BINARY",
      "SELECT COUNT(*) = 9 FROM tblPerson_In_Charge_Screen WHERE Screen_Type IN ('TAX', 'EPF', 'SOCSO', 'BF', "
      "'ZAKAT', 'EA FORM', 'BANK MONTHLY', 'BANK DAILY', 'PAYMENT LISTING') AND Name IN (SELECT Name FROM tblPerson_In_Charge)",
      "SELECT COUNT(*) FROM SA_Users WHERE cid = '*' AND User_Id = 'admin' COLLATE BINARY AND Pay_Mode = 'B'",
      "SELECT COUNT(*) FROM SA_Users WHERE cid = 'DEMO' AND User_Id = 'clerk1' AND Pay_Mode = 'M'",
      "SELECT COUNT(*) FROM tblSystem_Parameter WHERE Allow_Access_Control = 'YES' COLLATE BINARY AND "
      "Att_Period_From = '21' AND Att_Period_To = '20' AND Annual_Gross_Remuneration > 0 AND ShowMTDMoreThan0 = 'YES'",
      "SELECT COUNT(*) = 1 FROM SA_SYSTEM_DATETIME",
      "SELECT COUNT(*) FROM SA_Company_Profile WHERE Company_Id = 'DEMO' AND Company_Address_Province LIKE "
      "'%SARAWAK%' AND Kuching_Tax_Code <> '' AND Kuala_Lumpur_Tax_Code <> '' AND Kota_Kinabalu_Tax_Code <> '' AND "
      "Kuching_Address <> '' AND Kuala_Lumpur_Address <> '' AND Kota_Kinabalu_Address <> '' AND EPF_Code <> '' AND "
      "SOCSO_Code <> '' AND BF_Code <> ''",
      "SELECT COUNT(*) FROM Business_Unit_Summary_Field WHERE OneManyField = 'Allowance' COLLATE BINARY",
      "SELECT COUNT(*) = 3 FROM Advance_Type WHERE Description IN ('Bank Rakyat Loan', 'PTPTN', 'Tabung Haji')",
      "SELECT COUNT(*) >= 4 FROM Category",
      "SELECT COUNT(*) FROM Employee WHERE Foreigner_New = 'YES' AND Foreign_Workers = -1 AND Passport_No <> '' "
      "AND IC_No = '-' AND Nationality <> 'MAL'",
      "SELECT COUNT(*) FROM Employee WHERE Foreigner_New = 'NO' AND Foreign_Workers = 0",
      "SELECT COUNT(*) FROM Employee WHERE Terminate_Date IS NULL",
      "SELECT COUNT(*) FROM Employee WHERE Terminate_Date = ''",
      "SELECT COUNT(*) FROM Employee WHERE Terminate_Date <> ''",
      "SELECT COUNT(*) FROM Employee WHERE Old_IC_No <> ''",
      "SELECT COUNT(*) FROM Employee WHERE Sex = 'F'",
      "SELECT COUNT(*) FROM Employee WHERE M_Status IN ('S', 'D')",
      "SELECT COUNT(*) FROM Employee WHERE Pay_Type = '2'",
      "SELECT COUNT(*) FROM Employee WHERE Bank_Account_Name_Holder <> Employee_Name",
      "SELECT COUNT(*) FROM Payslip WHERE ThisZakat > 0",
      "SELECT COUNT(*) FROM Payslip WHERE CP38 > 0 AND CP38MontlyDeductionIDD > 0",
      "SELECT COUNT(*) FROM Payslip WHERE BF > 0",
      "SELECT COUNT(*) FROM Payslip WHERE ThisTax = 0 AND Pay_Mode = 'M'",
      "SELECT COUNT(*) FROM Payslip WHERE Payslip.Advance < 0",
      "SELECT COUNT(*) FROM Payslip_Details WHERE Pay_Type = 'Bonus Pay'",
      "SELECT COUNT(*) FROM tblStatutory WHERE TAX = 'NO' COLLATE BINARY",
      "SELECT COUNT(*) FROM Payslip_Detail_Advance WHERE Voucher <> ''",
      "SELECT COUNT(*) FROM Employee_Home_Allotment WHERE Allotment_Amount > 0",
      "SELECT COUNT(*) FROM Employee_Home_Allotment WHERE Percentage > 0",
      "SELECT COUNT(*) FROM Home_Allotment",
      "SELECT COUNT(*) FROM Employee_Family_Members WHERE Child = 'Yes' COLLATE BINARY",
      "SELECT COUNT(*) FROM Employee_Education",
      "SELECT COUNT(*) FROM Employee_Course",
      "SELECT COUNT(*) FROM Employee_Emergency_Contact",
      "SELECT COUNT(*) FROM Employment_History WHERE IDD = 2",
      "SELECT COUNT(*) FROM Employment_History WHERE Date_Renew_Contract <> ''",
      "SELECT COUNT(*) FROM Employment_History WHERE Date_Promotion <> '' AND Date_Contract_To_Permanent <> ''",
      "SELECT COUNT(*) FROM (SELECT Employee_No FROM Employment_History WHERE Terminate_Date <> '' "
      "GROUP BY Employee_No HAVING COUNT(*) >= 3)",
      "SELECT COUNT(*) FROM Business_Unit_Summary_Profile_Details WHERE Profile_No = 'STAFF'",
      "SELECT COUNT(*) FROM \"Allowance\"",
      "SELECT COUNT(*) FROM TAX_Table_New WHERE MMNWW2 > 0",
  };
  for (const char* sql : cases) EXPECT_GT(Count(sql), 0) << sql;
  EXPECT_EQ(Count("SELECT COUNT(*) FROM tblTimeSheet_Rate_Formula"), 0);
}

// The restricted user sees two business units and one grade; the rights name
// real codes and leave some employees visible.
TEST_F(DemoCompanyTest, RestrictedUserSeesSomeEmployees) {
  EXPECT_EQ(Count("SELECT COUNT(*) FROM tblBU_Control WHERE User_ID = 'clerk1'"), 3);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM tblBU_Control b WHERE b.User_ID = 'clerk1' AND b.Category_Code NOT IN "
                  "(SELECT Category_Code FROM Category UNION SELECT Grade_Code FROM Grade)"),
            0);
  const int visible = Count(
      "SELECT COUNT(*) FROM Employee WHERE Category IN (SELECT Category_Code FROM tblBU_Control WHERE User_ID = "
      "'clerk1' AND Category_Type = 'Payroll Station') AND Grade IN (SELECT Category_Code FROM tblBU_Control WHERE "
      "User_ID = 'clerk1' AND Category_Type = 'Grade')");
  EXPECT_GT(visible, 0);
  EXPECT_LT(visible, SmallCompany::kEmployees);
}

// Staff whose names carry their Han or Tamil characters after the romanised
// name: monthly-paid every month in the company's own monthly batches (no
// batch written twice, no payslip number twice), their banks knowing them by
// the romanised name, and counted in the summary.
TEST_F(DemoCompanyTest, StaffNamedInHanAndTamilArePaidInTheCompanysBatches) {
  const struct {
    const char* romanised;
    const char* script;
  } names[] = {{"TAN WEI MING", "陈伟明"},
               {"LIM MEI LING", "林美玲"},
               {"GOPAL A/L SEKAR", "கோபால் சேகர்"},
               {"DEVI A/P MUTHU", "தேவி முத்து"}};
  for (const auto& name : names) {
    const QString full = QString::fromUtf8(name.romanised) + ' ' + QString::fromUtf8(name.script);
    db::Recordset employee = company.OpenNative(
        "SELECT Employee_No, Pay_Mode, Bank_Account_Name_Holder FROM Employee WHERE Employee_Name = '" + full + "'");
    ASSERT_FALSE(employee.Eof()) << full.toStdString();
    const QString number = employee.Fields("Employee_No").toString();
    EXPECT_EQ(employee.Fields("Pay_Mode").toString(), "M");
    EXPECT_EQ(employee.Fields("Bank_Account_Name_Holder").toString(), name.romanised);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Payslip WHERE Employee_No = '" + number +
                    "' AND Batch = 'M' || strftime('%Y%m', Pay_Date) AND Batch IN (SELECT Batch FROM Batch)"),
              SmallCompany::kMonths)
        << full.toStdString();
  }
  EXPECT_EQ(Count("SELECT COUNT(*) FROM (SELECT Batch FROM Batch GROUP BY Batch HAVING COUNT(*) > 1)"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) - COUNT(DISTINCT PaySlip_No) FROM Payslip"), 0);
  EXPECT_EQ(Small().result.employees, SmallCompany::kEmployees + 4);
  EXPECT_EQ(Small().result.payslips, Count("SELECT COUNT(*) FROM Payslip"));
}

// yymmdd-PB-###G: the birth date, a real state code, and a last digit odd for
// men and even for women.
TEST_F(DemoCompanyTest, IdentityCardNumbersHaveTheirRealShape) {
  static const QSet<QString> stateCodes{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13",
                                        "14", "15", "16", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30",
                                        "31", "32", "33", "34", "35", "36", "37", "38", "39", "40", "41", "42", "43",
                                        "44", "45", "46", "47", "48", "49", "50", "51", "52", "53", "54", "55", "56",
                                        "57", "58", "59"};
  const QRegularExpression shape("^(\\d{6})-(\\d{2})-\\d{3}(\\d)$");
  const QRegularExpression oldShape("^[AKH]\\d{7}$");
  db::Recordset rows = company.OpenNative("SELECT IC_No, New_IC_No, Old_IC_No, Sex, DOB, Foreign_Workers FROM Employee");
  QSet<QString> seen;
  int locals = 0;
  for (; !rows.Eof(); rows.MoveNext()) {
    const QString ic = rows.Fields("IC_No").toString();
    if (rows.Fields("Foreign_Workers").toBool()) {
      EXPECT_EQ(ic, "-");
      continue;
    }
    ++locals;
    const QRegularExpressionMatch match = shape.match(ic);
    ASSERT_TRUE(match.hasMatch()) << ic.toStdString();
    EXPECT_EQ(rows.Fields("New_IC_No").toString(), ic);
    const QDate birth = QDate::fromString(rows.Fields("DOB").toString(), "dd-MM-yyyy");
    ASSERT_TRUE(birth.isValid());
    EXPECT_EQ(match.captured(1), birth.toString("yyMMdd"));
    EXPECT_TRUE(stateCodes.contains(match.captured(2))) << ic.toStdString();
    const bool odd = match.captured(3).toInt() % 2 == 1;
    EXPECT_EQ(odd, rows.Fields("Sex").toString() == "M") << ic.toStdString();
    const QString old = rows.Fields("Old_IC_No").toString();
    if (!old.isEmpty()) {
      EXPECT_TRUE(oldShape.match(old).hasMatch()) << old.toStdString();
    }
    EXPECT_FALSE(seen.contains(ic));
    seen.insert(ic);
  }
  EXPECT_GT(locals, SmallCompany::kEmployees / 2);
}

// The SOCSO files clean the employee's SOCSO number field by field, so the
// demo holds it in every form they meet: the identity-card digits, with
// dashes in three or five groups, with blanks, the older numbers of eight to
// ten digits, and a foreign worker's passport number.
TEST_F(DemoCompanyTest, SocsoNumbersComeInEveryFormTheFilesMeet) {
  const QString digits12 = QString("[0-9]").repeated(12);
  const struct {
    const char* form;
    QString condition;
  } forms[] = {
      {"twelve digits", "SOCSO_Code GLOB '" + digits12 + "'"},
      {"three groups", "SOCSO_Code GLOB '[0-9][0-9][0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9][0-9][0-9]'"},
      {"five groups", "SOCSO_Code GLOB '[0-9][0-9]-[0-9][0-9]-[0-9][0-9]-[0-9][0-9]-[0-9][0-9][0-9][0-9]'"},
      {"blanks", "SOCSO_Code GLOB '[0-9]* [0-9]* [0-9]*'"},
      {"eight digits", "SOCSO_Code GLOB '" + QString("[0-9]").repeated(8) + "'"},
      {"nine digits", "SOCSO_Code GLOB '" + QString("[0-9]").repeated(9) + "'"},
      {"ten digits", "SOCSO_Code GLOB '" + QString("[0-9]").repeated(10) + "'"},
      {"passport", "Foreign_Workers = -1 AND SOCSO_Code = Passport_No"},
  };
  for (const auto& f : forms)
    EXPECT_GT(Count("SELECT COUNT(*) FROM Employee WHERE " + f.condition), 0) << f.form;
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Employee WHERE SOCSO_Code IS NULL OR SOCSO_Code = ''"), 0);
}

// The demo company can make every file it offers: its banks carry the
// two-character routing code the CIMB file takes, and the company's and the
// employees' identifiers fit whole into the fields of the files that carry
// them (the registration number's 20 places of the SOCSO files; CP39's 12 of
// an identity card or passport and 10 of an employee number).
TEST_F(DemoCompanyTest, ItsValuesFitTheFieldsOfItsFiles) {
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Bank WHERE length(Rounting_ID) > 2"), 0);
  EXPECT_GT(Count("SELECT COUNT(*) FROM Bank WHERE length(Rounting_ID) = 2"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SA_Company_Profile WHERE length(Company_Registration_Number) > 20"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Employee WHERE length(Employee_No) > 10 OR length(Old_IC_No) > 12 OR "
                  "length(replace(New_IC_No, '-', '')) > 12 OR length(Passport_No) > 12"),
            0);
}

// The demo makes every bank file it offers: every home allotment batch's
// Maybank lines fit the diskette file's 12-character account field; the
// company's organisation id at the bank (address line 2) is a code that
// fits HSBC's 11-character Connect ID and can stand in a file name, while
// the street stays in the address; and the RHB files have their payroll
// code and running number.
TEST_F(DemoCompanyTest, ItsBankFilesFindWhatTheyRead) {
  EXPECT_GE(Count("SELECT COUNT(DISTINCT Reference_No) FROM Home_Allotment"), 3);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Home_Allotment h JOIN Employee e USING (Employee_No) JOIN Bank b ON "
                  "b.Bank_Code = e.Bank WHERE b.Description LIKE 'MALAYAN%' AND length(h.Ac_No) > 12"),
            0);
  const QString organisationId = Scalar(company, "SELECT Company_Address_Line_2 FROM SA_Company_Profile").toString();
  EXPECT_TRUE(QRegularExpression("^[A-Z0-9]{1,11}$").match(organisationId).hasMatch()) << organisationId.toStdString();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SA_Company_Profile WHERE Company_Address_Province LIKE "
                  "'KAWASAN PERINDUSTRIAN PENDING, % SARAWAK'"),
            1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM W_Payslip_Code WHERE Payslip_Code <> '' AND length(Last_Date) = 8 AND "
                  "Last_No BETWEEN '1' AND '9'"),
            1);
}

// The older home allotment batches pay an employee banking with Maybank only
// at an account the Maybank diskette file takes (12 characters): one whose
// standing allotment goes to a 14-digit account is left out of them, while
// an employee of another bank is paid at such an account.
TEST(DemoHomeAllotmentBatches, PayMaybankEmployeesOnlyAtAccountsTheDisketteTakes) {
  TempFolder folder;
  const QString path = folder.File("company.db");
  demo::schemas::CreateDatabase(path, demo::schemas::CompanySql());
  db::Connection connection;
  connection.OpenFile(path);
  const auto employee = [](const QString& number, const QString& bank, const QString& allotmentAccount) {
    demo::Employee e;
    e.number = number;
    e.bank = bank;
    e.commenced = QDate(2020, 1, 1);
    demo::Allotment allotment;
    allotment.accountNo = allotmentAccount;
    allotment.holder = "HOLDER " + number;
    allotment.holderIc = "-";
    allotment.amount = 30000;
    e.allotments.push_back(allotment);
    return e;
  };
  demo::WriteHomeAllotmentBatches(connection,
                                  {employee("E1", "MBB", "12345678901234"), employee("E2", "MBB", "123456789012"),
                                   employee("E3", "CIMB", "12345678901234")},
                                  QDate(2026, 12, 31));
  const db::Recordset rows =
      connection.OpenNative("SELECT Reference_No, Employee_No, Ac_No FROM Home_Allotment ORDER BY Reference_No, ID");
  QStringList lines;
  for (const auto& row : rows.Rows()) lines << row[0].toString() + " " + row[1].toString() + " " + row[2].toString();
  EXPECT_EQ(lines.join('\n').toStdString(),
            "HA202610 E2 123456789012\nHA202610 E3 12345678901234\n"
            "HA202611 E2 123456789012\nHA202611 E3 12345678901234");
}

// Employee 11%; employer 13% on wages up to RM5,000 and 12% above; both on the
// wage band's upper limit, in whole ringgit. None for foreign workers.
TEST_F(DemoCompanyTest, EpfSharesFollowTheRates) {
  db::Recordset rows = company.OpenNative(
      "SELECT p.EPF_Base, p.EESEPF, p.EEREPF, e.Foreign_Workers FROM Payslip p JOIN Employee e USING (Employee_No)");
  ASSERT_GT(rows.RecordCount(), 0);
  int checked = 0;
  for (; !rows.Eof(); rows.MoveNext()) {
    const double base = rows.Fields("EPF_Base").toDouble();
    const double employee = rows.Fields("EESEPF").toDouble();
    const double employer = rows.Fields("EEREPF").toDouble();
    if (rows.Fields("Foreign_Workers").toBool() || base <= 10) {
      EXPECT_EQ(employee, 0);
      EXPECT_EQ(employer, 0);
      continue;
    }
    const double employerRate = base <= 5000 ? 0.13 : 0.12;
    const double band = base <= 5000 ? 20 : 100;
    EXPECT_EQ(employee, std::floor(employee)) << base;
    EXPECT_GE(employee, 0.11 * base - 0.005) << base;
    EXPECT_LE(employee, 0.11 * (base + band) + 1) << base;
    EXPECT_GE(employer, employerRate * base - 0.005) << base;
    EXPECT_LE(employer, employerRate * (base + band) + 1) << base;
    ++checked;
  }
  EXPECT_GT(checked, 100);
}

// SOCSO and EIS follow the wage bands up to the ceiling; a foreign worker pays
// neither, and only the employer pays SOCSO for one.
TEST_F(DemoCompanyTest, SocsoAndEisFollowTheBands) {
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Payslip WHERE EESSIP <> EERSIP OR EESSIP > 11.90 OR EESSOCSO > 29.75"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Payslip p JOIN Employee e USING (Employee_No) WHERE e.Foreign_Workers = -1 "
                  "AND (p.EESSIP <> 0 OR p.EESSOCSO <> 0 OR p.EERSOCSO <= 0)"),
            0);
  // The ceiling wage rose from RM5,000 to RM6,000 in October 2024.
  const QString wages = "MIN(p.SOCSO_Base, CASE WHEN p.Pay_Date < '2024-10-01' THEN 5000 ELSE 6000 END)";
  EXPECT_EQ(Count(QString("SELECT COUNT(*) FROM Payslip p JOIN Employee e USING (Employee_No) WHERE "
                          "e.Foreign_Workers = 0 AND p.SOCSO_Base > 0 AND (ABS(p.EESSIP - 0.002 * %1) > 0.2 OR "
                          "ABS(p.EESSOCSO - 0.005 * %1) > 0.5)")
                      .arg(wages)),
            0);
  EXPECT_GT(Count("SELECT COUNT(*) FROM Payslip WHERE Pay_Date < '2024-10-01' AND EESSIP = 9.90"), 0);
  EXPECT_GT(Count("SELECT COUNT(*) FROM Payslip WHERE Pay_Date > '2024-10-01' AND EESSIP = 11.90"), 0);
}

TEST_F(DemoCompanyTest, PayslipLinesAddUpToTheirPayslip) {
  EXPECT_EQ(Count("SELECT COUNT(*) FROM View_Payslip_Totals WHERE NettPay < 0"), 0);
  const char* const kinds[][2] = {{"Basic Pay", "Basic"},   {"Overtime", "Overtime"}, {"Allowance", "Allowance"},
                                  {"Bonus Pay", "Bonus"},   {"Leave Pay", "LeavePay"}, {"Adjust Pay", "AdjPay"},
                                  {"Advance", "Advance"}};
  for (const auto& kind : kinds) {
    const QString sql = QString(
                            "SELECT COUNT(*) FROM Payslip p WHERE ABS(p.\"%2\" - IFNULL((SELECT SUM(d.Amount) FROM "
                            "Payslip_Details d WHERE d.PaySlip_No = p.PaySlip_No AND d.Pay_Type = '%1'), 0)) > 0.001")
                            .arg(kind[0], kind[1]);
    EXPECT_EQ(Count(sql), 0) << kind[0];
  }
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Payslip p WHERE ABS(p.Overtime - IFNULL((SELECT SUM(Amount) FROM "
                  "Payslip_Detail_Overtime o WHERE o.PaySlip_No = p.PaySlip_No), 0)) > 0.001"),
            0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Payslip p LEFT JOIN Payslip_Employee pe ON pe.Payslip_No = p.PaySlip_No "
                  "WHERE pe.Employee_No IS NULL OR pe.Employee_No <> p.Employee_No"),
            0);
}

// One payslip a month per monthly-paid employee, dated the month's last day;
// weekly batches of the daily-paid on the weekday the company is written;
// only while employed.
TEST_F(DemoCompanyTest, PayslipsCoverThePeriodWhileEmployed) {
  EXPECT_EQ(Count("SELECT COUNT(DISTINCT strftime('%Y-%m', Pay_Date)) FROM Payslip"), SmallCompany::kMonths);
  EXPECT_EQ(Scalar(company, "SELECT strftime('%Y-%m', MAX(Pay_Date)) FROM Payslip").toString(), "2025-06");
  EXPECT_EQ(Scalar(company, "SELECT strftime('%Y-%m', MIN(Pay_Date)) FROM Payslip").toString(), "2024-05");
  EXPECT_EQ(Count("SELECT COUNT(*) - COUNT(DISTINCT Employee_No || strftime('%Y-%m', Pay_Date)) FROM Payslip "
                  "WHERE Pay_Mode = 'M'"),
            0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Payslip WHERE Pay_Mode = 'M' AND "
                  "date(Pay_Date) <> date(Pay_Date, 'start of month', '+1 month', '-1 day')"),
            0);
  const QString payDay = QString::number(demotest::FixedNow().date().dayOfWeek() % 7);  // as %w counts: Sunday 0
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Payslip WHERE Pay_Mode = 'D' AND strftime('%w', Pay_Date) <> '" + payDay + "'"),
            0);
  EXPECT_GT(Count("SELECT COUNT(*) FROM Payslip WHERE Pay_Mode = 'D' AND date(Pay_Date) = '" +
                  demotest::FixedNow().date().toString(Qt::ISODate) + "'"),
            0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Payslip p LEFT JOIN Batch b ON b.Batch = p.Batch WHERE b.Batch IS NULL "
                  "OR date(b.Add_Date) <> date(p.Pay_Date)"),
            0);
  // Commencing and terminate dates are dd-mm-yyyy text: compare them as yyyy-mm-dd.
  const QString iso = "substr(%1, 7, 4) || '-' || substr(%1, 4, 2) || '-' || substr(%1, 1, 2)";
  // A monthly payslip covers its month, a weekly one the six days to its pay day.
  EXPECT_EQ(Count(QString("SELECT COUNT(*) FROM Payslip p JOIN Employee e USING (Employee_No) WHERE "
                          "strftime('%Y-%m', p.Pay_Date) < substr(%1, 1, 7) OR (e.Terminate_Date <> '' AND "
                          "CASE p.Pay_Mode WHEN 'M' THEN date(p.Pay_Date, 'start of month') "
                          "ELSE date(p.Pay_Date, '-5 days') END > %2)")
                      .arg(iso.arg("e.Commencing_Date"), iso.arg("e.Terminate_Date"))),
            0);
}

// Zakat is deducted from the month it commences, for those who pay it, every
// month from then on: the zakat return lists payers, and a payer's first
// month shows no zakat of the month before.
TEST_F(DemoCompanyTest, ZakatIsDeductedFromTheMonthItCommences) {
  const QString commences = "substr(e.Zakat_Commence_Date, 7, 4) || '-' || substr(e.Zakat_Commence_Date, 4, 2)";
  EXPECT_GT(Count("SELECT COUNT(*) FROM Payslip WHERE ThisZakat > 0"), 0);
  EXPECT_EQ(Count(QString("SELECT COUNT(*) FROM Payslip p JOIN Employee e USING (Employee_No) WHERE p.ThisZakat > 0 "
                          "AND (e.Pay_Zakat <> 'YES' OR strftime('%Y-%m', p.Pay_Date) < %1)")
                      .arg(commences)),
            0);
  EXPECT_EQ(Count(QString("SELECT COUNT(*) FROM Payslip p JOIN Employee e USING (Employee_No) WHERE "
                          "e.Pay_Zakat = 'YES' AND strftime('%Y-%m', p.Pay_Date) >= %1 AND "
                          "ifnull(p.ThisZakat, 0) <> e.Monthly_Zakat")
                      .arg(commences)),
            0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Employee WHERE Pay_Zakat = 'YES' AND substr(Zakat_Commence_Date, 1, 3) <> '01-'"),
            0);
}

TEST_F(DemoCompanyTest, DatesAreIsoTextAndTextDatesDayMonthYear) {
  const QString iso = "'[12][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9]'";
  const QString text = "'[0-3][0-9]-[01][0-9]-[12][0-9][0-9][0-9]'";
  const char* const isoColumns[][2] = {
      {"Payslip", "Pay_Date"}, {"Payslip", "Pay_Period"}, {"Batch", "Add_Date"}, {"SA_SYSTEM_DATETIME", "System_DateTime"}};
  for (const auto& c : isoColumns)
    EXPECT_EQ(Count(QString("SELECT COUNT(*) FROM %1 WHERE NOT (%2 GLOB %3)").arg(c[0], c[1], iso)), 0) << c[1];
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Payslip WHERE Pay_Date NOT LIKE '% 00:00:00'"), 0);
  const char* const textColumns[][2] = {{"Employee", "Commencing_Date"},
                                        {"Employee", "Terminate_Date"},
                                        {"Employee", "DOB"},
                                        {"Employee", "Zakat_Commence_Date"},
                                        {"Employee_Family_Members", "Date_Of_Birth"},
                                        {"Employment_History", "Commencing_Date"},
                                        {"Allowance", "Valid_From"},
                                        {"Home_Allotment", "Payment_Date"}};
  for (const auto& c : textColumns)
    EXPECT_EQ(Count(QString("SELECT COUNT(*) FROM \"%1\" WHERE %2 <> '' AND NOT (%2 GLOB %3)").arg(c[0], c[1], text)),
              0)
        << c[0] << "." << c[1];
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Employee WHERE Foreign_Workers NOT IN (-1, 0) OR Wife_Work NOT IN (-1, 0) "
                  "OR typeof(Foreign_Workers) <> 'integer'"),
            0);
  db::Recordset row = company.OpenNative("SELECT Pay_Date, Foreign_Workers FROM Payslip JOIN Employee USING "
                                         "(Employee_No) ORDER BY PaySlip_No LIMIT 1");
  EXPECT_EQ(row.Fields("Pay_Date").typeId(), QMetaType::QDateTime);
  EXPECT_EQ(row.Fields("Foreign_Workers").typeId(), QMetaType::Bool);
}

// A digest of every row of every table, in order.
QByteArray Digest(const QString& databasePath) {
  db::Connection connection;
  connection.OpenFile(databasePath);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  db::Recordset tables = connection.OpenNative("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
  for (; !tables.Eof(); tables.MoveNext()) {
    const QString table = tables.Fields(0).toString();
    hash.addData(table.toUtf8());
    db::Recordset rows = connection.OpenNative("SELECT * FROM \"" + table + "\" ORDER BY rowid");
    for (const auto& row : rows.Rows())
      for (const QVariant& value : row) hash.addData((value.toString() + '|').toUtf8());
  }
  return hash.result();
}

demo::DemoOptions SmallOptions(std::uint64_t seed) {
  demo::DemoOptions options;
  options.employees = 40;
  options.months = 3;
  options.seed = seed;
  return options;
}

TEST(DemoCompanyWriting, TheSameSeedWritesTheSameCompanyAndAnotherSeedAnother) {
  TempFolder first, second, third;
  const QByteArray a = Digest(demotest::WriteCompanyIn(first, SmallOptions(11)).companyDatabase);
  const QByteArray b = Digest(demotest::WriteCompanyIn(second, SmallOptions(11)).companyDatabase);
  const QByteArray c = Digest(demotest::WriteCompanyIn(third, SmallOptions(12)).companyDatabase);
  Small();  // points the environment back at the shared company
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST(DemoCompanyWriting, WritingAgainReplacesTheCompanyAndItsSections) {
  TempFolder folder;
  demotest::WriteCompanyIn(folder, SmallOptions(3));
  demo::DemoOptions fewer = SmallOptions(3);
  fewer.employees = 25;
  const demo::DemoResult result = demotest::WriteCompanyIn(folder, fewer);
  db::Connection connection;
  connection.OpenFile(result.companyDatabase);
  // The 25 asked for and the four staff named in Han and Tamil.
  EXPECT_EQ(Scalar(connection, "SELECT COUNT(*) FROM Employee").toInt(), 25 + 4);
  QFile ini(result.odbcIni);
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly | QIODevice::Text));
  const QString text = QString::fromUtf8(ini.readAll());
  Small();
  EXPECT_EQ(text.count("[DEMO]"), 1);
  EXPECT_EQ(text.count("[Temp]"), 1);
}

// The code becomes a file name and an odbc.ini section: anything that could
// change either is refused before a file is written.
TEST(DemoCompanyWriting, RefusesACompanyCodeThatIsNotAPlainName) {
  for (const char* code : {"../DEMO", "A]B", "", "A B", "C:\\X"}) {
    TempFolder folder;
    demo::DemoOptions options = SmallOptions(1);
    options.companyCode = code;
    EXPECT_THROW(demotest::WriteCompanyIn(folder, options), db::DbError) << code;
    EXPECT_FALSE(QFileInfo::exists(folder.File("odbc.ini"))) << code;
    EXPECT_FALSE(QFileInfo::exists(folder.File("drives"))) << code;
  }
  Small();
}

}  // namespace
