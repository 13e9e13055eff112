#include <QFile>
#include <QStringList>

#include "LauncherFixture.h"
#include "QtPrint.h"
#include "QueryRows.h"
#include "OdbcIni.h"
#include "builders/ManpowerPositionTables.h"
#include "catalogue/frmCrystal_Report.h"
#include "foundation/DBConnection.h"
#include "platform/db/Connection.h"

namespace {

// January 2030, in the demo company (DEMO: the marine firm, KQLC) and its
// sister company (data source KDT_RN_PZ: the engineering firm, KWNC):
//   M1 executive, permanent, Chinese, paid on the From date;
//   M2 non-executive on contract, a Chinese foreign worker;
//   M3 executive on contract, of a race outside the five categories: one
//      of "Others";
//   D1 daily-paid Indian without an employment history, paid twice, once on
//      the To date: counted once, as daily-paid only;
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

// The launcher's "Manpower Position Report" screen on January 2030, the
// demo company and its sister company (data source KDT_RN_PZ) each holding
// the rows given.
class ManpowerGroupTest : public LauncherTest {
 protected:
  template <size_t CompanyRows, size_t SisterRows>
  void Prepare(const char* const (&companyRows)[CompanyRows], const char* const (&sisterRows)[SisterRows]) {
    const QString sister = folder.File("sister.db");
    QFile::copy(company.companyDatabase, sister);
    demo::odbcini::WriteDataSources(company.odbcIni, {{"KDT_RN_PZ", sister}});
    db::Connection connection;
    connection.OpenFile(sister);
    for (const char* sql : kRaces) connection.ExecuteNative(sql);
    for (const char* sql : sisterRows) connection.ExecuteNative(sql);

    frmReport& launcher = Launch("Manpower Position Report");
    for (const char* sql : kRaces) DBConnection::CompanyConnection().ExecuteNative(sql);
    for (const char* sql : companyRows) DBConnection::CompanyConnection().ExecuteNative(sql);
    launcher.TextField(1).SetText("01-01-2030");
    launcher.TextField(2).SetText("31-01-2030");
  }

  static QStringList Temp(const QString& sql) { return QueryRows(DBConnection::TempDbConnection(), sql); }
};

class ManpowerPositionTablesTest : public ManpowerGroupTest {
 protected:
  void SetUp() override {
    ManpowerGroupTest::SetUp();
    Prepare(kCompany, kSister);
  }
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
  EXPECT_EQ(Temp("SELECT * FROM Manpower_Position_Report_Part_2 ORDER BY 2, 1, 3 DESC, 4 DESC, 5 DESC, 6 DESC"),
            (QStringList{"Contract Workders|KQLC|0|0|1|0|0", "Executive|KQLC|0|1|0|0|0",
                         "Executive|KQLC|0|0|0|1|0", "Non-Executive|KQLC|0|0|0|0|1", "Executive|KWNC|1|0|0|0|0"}));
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

// Tables that cannot be made are told once and no report is shown: neither
// the last run's counts nor empty ones.
TEST_F(ManpowerPositionTablesTest, TablesThatCannotBeMadeShowNoReport) {
  frmReport& launcher = forms::Forms::get<frmReport>();
  SystemFunction::ReportName = QStringLiteral("Manpower Position Report");
  forms::Forms::get<frmCrystal_Report>().Show();
  launcher.OpenReport();  // counts of a run before, which the report must not show
  ASSERT_TRUE(forms::Forms::IsLoaded<frmCrystal_Report>());
  ASSERT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
  const struct {
    const char* from;
    const char* change;  // made in the company's database
    const char* told;
  } cases[] = {
      {"31-02-2030", "", "31-02-2030"},
      {"01-01-2030", "DROP TABLE Employment_History", "Employment_History"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.told);
    ui->Clear();
    launcher.TextField(1).SetText(c.from);
    if (*c.change) DBConnection::CompanyConnection().ExecuteNative(c.change);
    forms::Forms::get<frmCrystal_Report>().Show();
    launcher.OpenReport();
    EXPECT_FALSE(forms::Forms::IsLoaded<frmCrystal_Report>());
    const auto messages = ui->Prompts(forms::PromptKind::MsgBox);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(c.told)) << messages[0].text.toStdString();
  }
}

// January 2030 with monthly staff of several payslips, daily-paid staff
// paid weekly and a sister company; the people paid are 6 in the company
// (W1, W2, W3, D1, D2, D3) and 3 in the sister company (S1, S2, S3):
//   W1 executive, permanent, Chinese: a bonus payslip on the 15th and his pay on the 31st;
//   W2 non-executive, permanent, Bumiputra: paid on the 31st (and on 31 December, before the period);
//   W3 non-executive on contract, an Indian foreign worker: paid on the 31st;
//   D1 daily-paid, non-executive on contract, Bumiputra: four weekly payslips;
//   D2 daily-paid, non-executive, permanent, Chinese: four weekly payslips;
//   D3 executive on contract, Indian: a monthly payslip on the 3rd, then
//      daily-paid from the 28th: counted once, as daily-paid;
//   S1 (sister) executive on contract, Indian: paid on the 31st;
//   S2 (sister) daily-paid, of the other races: four weekly payslips;
//   S3 (sister) executive, permanent, Bumiputra: paid on the 15th and the 31st.
const char* const kWeeklyCompany[] = {
    "INSERT INTO Employee (Employee_No, Race, Foreign_Workers) VALUES "
    "('W1', 'RC', 0), ('W2', 'RB', 0), ('W3', 'RI', -1), ('D1', 'RB', 0), ('D2', 'RC', 0), ('D3', 'RI', 0)",
    "INSERT INTO Employment_History (Employee_No, IDD, SortID, Employment_Group, Employment_Status) VALUES "
    "('W1', 1, 1, 'Executive', 'Permanent'), ('W2', 1, 1, 'Non-Executive', 'Permanent'), "
    "('W3', 1, 1, 'Non-Executive', 'Contract'), ('D1', 1, 1, 'Non-Executive', 'Contract'), "
    "('D2', 1, 1, 'Non-Executive', 'Permanent'), ('D3', 1, 1, 'Executive', 'Contract')",
    "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date) VALUES "
    "('W11', 'W1', 'M', '2030-01-15 00:00:00'), ('W12', 'W1', 'M', '2030-01-31 00:00:00'), "
    "('W20', 'W2', 'M', '2029-12-31 00:00:00'), ('W21', 'W2', 'M', '2030-01-31 00:00:00'), "
    "('W31', 'W3', 'M', '2030-01-31 00:00:00'), "
    "('D11', 'D1', 'D', '2030-01-07 00:00:00'), ('D12', 'D1', 'D', '2030-01-14 00:00:00'), "
    "('D13', 'D1', 'D', '2030-01-21 00:00:00'), ('D14', 'D1', 'D', '2030-01-28 00:00:00'), "
    "('D21', 'D2', 'D', '2030-01-07 00:00:00'), ('D22', 'D2', 'D', '2030-01-14 00:00:00'), "
    "('D23', 'D2', 'D', '2030-01-21 00:00:00'), ('D24', 'D2', 'D', '2030-01-28 00:00:00'), "
    "('D31', 'D3', 'M', '2030-01-03 00:00:00'), ('D32', 'D3', 'D', '2030-01-28 00:00:00')",
};
const char* const kWeeklySister[] = {
    "INSERT OR IGNORE INTO Race_Category (Race_Category_Code) VALUES ('OTHERS')",
    "INSERT INTO Race (Race_Code, Category_Code) VALUES ('RO', 'OTHERS')",
    "INSERT INTO Employee (Employee_No, Race, Foreign_Workers) VALUES ('S1', 'RI', 0), ('S2', 'RO', 0), ('S3', 'RB', 0)",
    "INSERT INTO Employment_History (Employee_No, IDD, SortID, Employment_Group, Employment_Status) VALUES "
    "('S1', 1, 1, 'Executive', 'Contract'), ('S2', 1, 1, 'Non-Executive', 'Contract'), "
    "('S3', 1, 1, 'Executive', 'Permanent')",
    "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date) VALUES "
    "('S11', 'S1', 'M', '2030-01-31 00:00:00'), "
    "('S21', 'S2', 'D', '2030-01-07 00:00:00'), ('S22', 'S2', 'D', '2030-01-14 00:00:00'), "
    "('S23', 'S2', 'D', '2030-01-21 00:00:00'), ('S24', 'S2', 'D', '2030-01-28 00:00:00'), "
    "('S31', 'S3', 'M', '2030-01-15 00:00:00'), ('S32', 'S3', 'M', '2030-01-31 00:00:00')",
};

// Each person paid is counted once in each table, whatever his number of
// payslips: the daily-paid only as daily-paid and as "Contract Workders".
TEST_F(ManpowerGroupTest, BothTablesCountEachPersonPaidOnce) {
  Prepare(kWeeklyCompany, kWeeklySister);
  forms::Forms::get<frmReport>().ManPowerPositionReport();
  EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
  EXPECT_EQ(Temp("SELECT * FROM Manpower_Position_Report_Part_1 ORDER BY 1, 3 DESC, 4 DESC, 5 DESC, 6 DESC"),
            (QStringList{"KQLC|Brelt Marine Sdn Bhd|1|0|0|0", "KQLC|Brelt Marine Sdn Bhd|0|0|1|0",
                         "KQLC|Brelt Marine Sdn Bhd|0|0|0|3", "KQLC|Brelt Marine Sdn Bhd|0|0|0|1",
                         "KWNC|Brelt Engineering Service Sdn Bhd|1|0|0|0",
                         "KWNC|Brelt Engineering Service Sdn Bhd|0|1|0|0",
                         "KWNC|Brelt Engineering Service Sdn Bhd|0|0|0|1"}));
  EXPECT_EQ(Temp("SELECT * FROM Manpower_Position_Report_Part_2 ORDER BY 2, 1, 3 DESC, 4 DESC, 5 DESC, 6 DESC"),
            (QStringList{"Contract Workders|KQLC|1|0|0|0|0", "Contract Workders|KQLC|0|1|0|0|0",
                         "Contract Workders|KQLC|0|0|1|0|0", "Executive|KQLC|0|1|0|0|0",
                         "Non-Executive|KQLC|1|0|0|0|0", "Non-Executive|KQLC|0|0|0|0|1",
                         "Contract Workders|KWNC|0|0|0|1|0", "Executive|KWNC|1|0|0|0|0",
                         "Executive|KWNC|0|0|1|0|0"}));
  // Both tables add up to the people paid.
  const QString heads = QStringLiteral("Executive_Permanent + Executive_Contract + Non_Executive_Permanent + "
                                       "Non_Executive_Contract");
  EXPECT_EQ(Temp("SELECT Company_Code, Sum(" + heads + ") FROM Manpower_Position_Report_Part_1 GROUP BY 1"),
            (QStringList{"KQLC|6", "KWNC|3"}));
  EXPECT_EQ(Temp("SELECT Company_Code, Sum(Bumiputra + Chinese + Indian + Others + Foreigner) "
                 "FROM Manpower_Position_Report_Part_2 GROUP BY 1"),
            (QStringList{"KQLC|6", "KWNC|3"}));
}

// A race without a row, or with none, loses nobody from the race table: the
// person counts under "Others", and both tables still total the people paid.
TEST_F(ManpowerGroupTest, APersonWhoseRaceHasNoRowCountsUnderOthers) {
  Prepare(kWeeklyCompany, kWeeklySister);
  const struct {
    const char* change;  // made in both companies
    const char* racesOfKqlc;  // Bumiputra, Chinese, Indian, Others, Foreigner
    const char* racesOfKwnc;
  } cases[] = {
      {"UPDATE Employee SET Race = CASE Employee_No WHEN 'S1' THEN '' WHEN 'D1' THEN NULL ELSE 'GONE' END "
       "WHERE Employee_No IN ('W1', 'D1', 'S1')",
       "KQLC|1|1|1|2|1", "KWNC|1|0|0|2|0"},
      {"DELETE FROM Race WHERE Race_Code = 'RC'", "KQLC|1|0|1|3|1", "KWNC|1|0|0|2|0"},
      {"DELETE FROM Race", "KQLC|0|0|0|5|1", "KWNC|0|0|0|3|0"},
  };
  db::Connection sister;
  sister.OpenFile(folder.File("sister.db"));
  const QString heads = QStringLiteral("Executive_Permanent + Executive_Contract + Non_Executive_Permanent + "
                                       "Non_Executive_Contract");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    DBConnection::CompanyConnection().ExecuteNative(c.change);
    sister.ExecuteNative(c.change);
    forms::Forms::get<frmReport>().ManPowerPositionReport();
    EXPECT_EQ(Temp("SELECT Company_Code, Sum(" + heads + ") FROM Manpower_Position_Report_Part_1 GROUP BY 1"),
              (QStringList{"KQLC|6", "KWNC|3"}));
    EXPECT_EQ(Temp("SELECT Company_Code, Sum(Bumiputra), Sum(Chinese), Sum(Indian), Sum(Others), Sum(Foreigner) "
                   "FROM Manpower_Position_Report_Part_2 GROUP BY 1"),
              (QStringList{c.racesOfKqlc, c.racesOfKwnc}));
  }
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
