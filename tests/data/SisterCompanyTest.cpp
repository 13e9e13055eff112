/*
 * Checks the demo data's group sister company. The data source names KDT_RN and KDT_RN_PZ must
 * both lead to one database file apart from the small demo company's. That file must hold its own
 * company profile, sixteen employees who differ from the demo's, payslips over the same span of
 * months and a filled cost summary by business unit. A second test writes a company under each
 * group code and checks that its ODBC ini holds, in order, the company's own section, Temp and the
 * sister data sources its reports read.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "DemoCompanyFixture.h"
#include "QtPrint.h"
#include "platform/db/DataSources.h"

namespace {

using demotest::Scalar;
using demotest::Small;

// Orders the names by Employee_No, so two databases compare name by name at the same positions.
QStringList Names(db::Connection& connection) {
  QStringList names;
  const db::Recordset rows = connection.OpenNative("SELECT Employee_Name FROM Employee ORDER BY Employee_No");
  for (const auto& row : rows.Rows()) names << row[0].toString();
  return names;
}

// The demo company's sister of the group is a company of its own, written
// once and named by the data sources both group reports read beside DEMO.
TEST(SisterCompanyTest, TheDemosSisterIsACompanyOfItsOwnUnderBothGroupDataSources) {
  // Small() is the shared demo fixture; its companyDatabase is the file the sister's must differ
  // from.
  const demo::DemoResult& demoCompany = Small().result;
  const QString sisterFile = db::DataSources::DatabaseFile("KDT_RN");
  EXPECT_EQ(sisterFile, demo::CompanyDatabasePath("KDT_RN"));
  // Both group data sources must name the one sister file, which is written once.
  EXPECT_EQ(db::DataSources::DatabaseFile("KDT_RN_PZ"), sisterFile);
  EXPECT_NE(sisterFile, demoCompany.companyDatabase);

  db::Connection sister;
  sister.OpenFile(sisterFile);
  db::Connection own;
  own.OpenFile(demoCompany.companyDatabase);
  EXPECT_EQ(Scalar(sister, "SELECT Company_Name FROM SA_Company_Profile").toString(),
            "DEMO ENGINEERING SERVICES SDN BHD");
  EXPECT_EQ(Scalar(sister, "SELECT Company_Id FROM SA_Company_Profile").toString(), "KDT_RN");
  EXPECT_EQ(Scalar(sister, "SELECT COUNT(*) FROM Employee").toInt(), 16);
  // Its people are drawn apart from the demo's, over the same months.
  EXPECT_NE(Names(sister), Names(own).mid(0, 16));
  // Joins the first and last payslip month into one string, so a single comparison checks both
  // ends of the span.
  const char* months = "SELECT strftime('%Y-%m', MIN(Pay_Date)) || ' ' || strftime('%Y-%m', MAX(Pay_Date)) FROM Payslip";
  EXPECT_EQ(Scalar(sister, months), Scalar(own, months));
  // Any row in the report table shows that the sister's report data was written, not just its
  // employees.
  EXPECT_GT(Scalar(sister, "SELECT COUNT(*) FROM MONTHLY_MANPOWER_COST_SUMMARY_BY_BUSINESS_UNIT_CODES_REPORT").toInt(), 0);
}

struct GroupCase {
  const char* company;
  QStringList sisters;  // the data sources written beside it
};

TEST(SisterCompanyTest, EachGroupCompanyGetsTheSistersItsReportsRead) {
  // For each company code, the sister sections expected after the company's own section and Temp,
  // in that order.
  const GroupCase cases[] = {
      {"KDT_RN", {"KDT_WQ"}},
      {"KDT_WQ", {"KDT_RN"}},
      {"KDT_RN_PZ", {"KDT_RN", "KDT_WQ_PZ"}},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.company);
    // Each case writes into a folder of its own, so one case's ini is never read by another.
    TempFolder folder;
    demo::DemoOptions options;
    options.companyCode = c.company;
    // Only the ini is read back, so one month of twenty employees is enough.
    options.employees = 20;
    options.months = 1;
    const demo::DemoResult result = demotest::WriteCompanyIn(folder, options);
    QFile ini(result.odbcIni);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList sections;
    for (const QString& line : QString::fromUtf8(ini.readAll()).split('\n'))
      if (line.startsWith('[')) sections << line.mid(1, line.size() - 2);
    // The list must match in both content and order.
    EXPECT_EQ(sections, (QStringList{c.company, "Temp"} + c.sisters));
  }
  Small();
}

}  // namespace
