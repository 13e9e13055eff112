#include <QFile>
#include <QStringList>

#include "LauncherFixture.h"
#include "QtPrint.h"
#include "QueryRows.h"
#include "OdbcIni.h"
#include "builders/ManpowerPositionTables.h"
#include "foundation/DBConnection.h"
#include "platform/db/Connection.h"

namespace {

// January 2030, in the demo company (DEMO: the marine firm, KQLC) and its
// sister company (data source KDT_RN_PZ: the engineering firm, KWNC):
//   M1 executive, permanent, Chinese, paid on the From date;
//   M2 non-executive on contract, a Chinese foreign worker;
//   M3 executive on contract, of a race outside the five categories;
//   D1 daily-paid Indian without an employment history, paid twice, once on the To date;
//   S1 (sister) executive, permanent, Bumiputra.
const char* const kRaces[] = {
    "INSERT OR IGNORE INTO Race_Category (Race_Category_Code) VALUES ('CHINESE'), ('INDIAN'), ('BUMIPURA')",
    "INSERT INTO Race (Race_Code, Category_Code) VALUES ('RC', 'CHINESE'), ('RI', 'INDIAN'), ('RB', 'BUMIPURA'), "
    "('RX', 'MARTIAN')",
};
const char* const kCompany[] = {
    "INSERT INTO Employee (Employee_No, Race, Foreign_Workers) VALUES "
    "('M1', 'RC', 0), ('M2', 'RC', -1), ('M3', 'RX', 0), ('D1', 'RI', 0)",
    "INSERT INTO Employment_History (Employee_No, IDD, SortID, Employment_Group, Employment_Status) VALUES "
    "('M1', 1, 1, 'Executive', 'Permanent'), ('M2', 1, 1, 'Non-Executive', 'Contract'), "
    "('M3', 1, 1, 'Executive', 'Contract')",
    "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date) VALUES "
    "('X1', 'M1', 'M', '2030-01-01 00:00:00'), ('X2', 'M2', 'M', '2030-01-20 00:00:00'), "
    "('X3', 'M3', 'M', '2030-01-20 00:00:00'), ('X4', 'D1', 'D', '2030-01-15 00:00:00'), "
    "('X5', 'D1', 'D', '2030-01-31 00:00:00'), ('X6', 'M1', 'M', '2030-02-01 00:00:00')",
};
const char* const kSister[] = {
    "INSERT INTO Employee (Employee_No, Race, Foreign_Workers) VALUES ('S1', 'RB', 0)",
    "INSERT INTO Employment_History (Employee_No, IDD, SortID, Employment_Group, Employment_Status) VALUES "
    "('S1', 1, 1, 'Executive', 'Permanent')",
    "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date) VALUES ('Y1', 'S1', 'M', '2030-01-10 00:00:00')",
};

class ManpowerPositionTablesTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    const QString sister = folder.File("sister.db");
    QFile::copy(company.companyDatabase, sister);
    demo::odbcini::WriteDataSources(company.odbcIni, {{"KDT_RN_PZ", sister}});
    db::Connection connection;
    connection.OpenFile(sister);
    for (const char* sql : kRaces) connection.ExecuteNative(sql);
    for (const char* sql : kSister) connection.ExecuteNative(sql);

    frmReport& launcher = Launch("Manpower Position Report");
    for (const char* sql : kRaces) DBConnection::CompanyConnection().ExecuteNative(sql);
    for (const char* sql : kCompany) DBConnection::CompanyConnection().ExecuteNative(sql);
    launcher.TextField(1).SetText("01-01-2030");
    launcher.TextField(2).SetText("31-01-2030");
  }

  static QStringList Temp(const QString& sql) { return QueryRows(DBConnection::TempDbConnection(), sql); }
};

TEST_F(ManpowerPositionTablesTest, EachCompanysCountsStayUnderItsOwnCode) {
  frmReport& launcher = forms::Forms::get<frmReport>();
  launcher.ManPowerPositionReport();
  launcher.ManPowerPositionReport();  // a second run replaces the first's rows
  EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
  EXPECT_EQ(Temp("SELECT * FROM Manpower_Position_Report_Part_1 ORDER BY 1, 3 DESC, 4 DESC, 5 DESC, 6 DESC"),
            (QStringList{"KQLC|Brelt Marine Sdn Bhd|1|0|0|0", "KQLC|Brelt Marine Sdn Bhd|0|1|0|0",
                         "KQLC|Brelt Marine Sdn Bhd|0|0|0|1", "KQLC|Brelt Marine Sdn Bhd|0|0|0|1",
                         "KWNC|Brelt Engineering Service Sdn Bhd|1|0|0|0"}));
  EXPECT_EQ(Temp("SELECT * FROM Manpower_Position_Report_Part_2 ORDER BY 2, 1"),
            (QStringList{"|KQLC|0|0|1|0|0", "Contract Workders|KQLC|0|0|1|0|0", "Executive|KQLC|0|1|0|0|0",
                         "Non-Executive|KQLC|0|0|0|0|1", "Executive|KWNC|1|0|0|0|0"}));
}

// The company's own counts still make the report; the sister's are left out
// and the clerk is told so.
TEST_F(ManpowerPositionTablesTest, AMissingSisterCompanyIsToldAndOnlyTheCompanysOwnStaffAreCounted) {
  frmReport& launcher = forms::Forms::get<frmReport>();
  launcher.ManPowerPositionReport();
  QFile::remove(folder.File("sister.db"));
  launcher.ManPowerPositionReport();
  const auto boxes = ui->Prompts(forms::PromptKind::MsgBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].text.contains("KDT_RN_PZ")) << boxes[0].text.toStdString();
  EXPECT_EQ(Temp("SELECT DISTINCT Company_Code FROM Manpower_Position_Report_Part_1"), QStringList{"KQLC"});
  EXPECT_EQ(Temp("SELECT count(*) FROM Manpower_Position_Report_Part_1"), QStringList{"4"});
  EXPECT_EQ(Temp("SELECT DISTINCT Company_Code FROM Manpower_Position_Report_Part_2"), QStringList{"KQLC"});
}

TEST(ManpowerPositionGroupTest, TheGroupTableMatchesLetterCaseExactly) {
  using ManpowerPositionTables::GroupOf;
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"KDT_RN", "KDT_WQ", "KWNC"},       {"KDT_WQ", "KDT_RN", "KQLC"},    {"KDT_RN_PZ", "KDT_WQ_PZ", "KWNC"},
      {"KDT_WQ_PZ", "KDT_RN_PZ", "KQLC"}, {"kdt_rn", "KDT_RN_PZ", "KQLC"}, {"DEMO", "KDT_RN_PZ", "KQLC"},
  };
  for (const auto& [company, sister, code] : cases) {
    EXPECT_EQ(GroupOf(company).sisterDataSource, sister) << company;
    EXPECT_EQ(GroupOf(company).code, code) << company;
  }
}

}  // namespace
