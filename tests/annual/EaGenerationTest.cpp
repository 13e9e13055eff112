#include <QVariant>

#include "StatementFixture.h"
#include "annual/EaGeneration.h"
#include "platform/db/DbError.h"

namespace {

using forms::PromptKind;

const QStringList kEveryStatement = {"T01", "T02", "T03", "T04", "T05", "T06", "T07",
                                     "T08", "T09", "T10", "T11", "T12", "T13"};

class EaGenerationTest : public StatementTest {
 public:
  void ListEveryoneButT11() {
    std::vector<Row> rows;
    for (const QString& employeeNo : kEveryStatement) rows.push_back({employeeNo, employeeNo != "T11"});
    List(rows);
  }
};

TEST_F(EaGenerationTest, TickedStatementsGetTheYearsAmountsCategoryAndReliefs) {
  SeedStatements(kEveryStatement);
  ListEveryoneButT11();
  QString employees = "'T01', 'T02', 'T03', 'T04', 'T05', 'T06', 'T07', 'T08', 'T09', 'T10', 'T11', 'T12', 'T13'";
  screen->GenerateEARecord(employees);

  EXPECT_EQ(ComputedColumns(), kComputedStatements);
  EXPECT_EQ(employees, " AND Employee.Employee_No IN ('T01', 'T02', 'T03', 'T04', 'T05', 'T06', 'T07', 'T08', "
                       "'T09', 'T10', 'T11', 'T12', 'T13')");
  EXPECT_TRUE(ui->Prompts().empty());
  // The computation never creates a statement.
  EXPECT_EQ(Value("SELECT COUNT(*) FROM EA_Form_New").toInt(), kEveryStatement.size());
}

TEST_F(EaGenerationTest, OnlyListedEmployeesAreComputedAndABlankListNothing) {
  SeedStatements(kEveryStatement);
  ListEveryoneButT11();
  for (const char* blank : {"", "   "}) {
    QString employees = blank;
    screen->GenerateEARecord(employees);
    EXPECT_EQ(employees, blank);
  }
  EXPECT_EQ(Value("SELECT COUNT(*) FROM EA_Form_New WHERE Name_Provident_Fund IS NOT NULL").toInt(), 0);

  QString employees = "'T04'";
  screen->GenerateEARecord(employees);
  EXPECT_EQ(Value("SELECT group_concat(Employee_No) FROM EA_Form_New WHERE Name_Provident_Fund = 'KWSP'").toString(),
            "T04");
}

struct TaxBorneCase {
  const char* shown;
  const char* stored;
};

TEST_F(EaGenerationTest, TaxBorneFlagFollowsTheScreensChoiceExactly) {
  SeedStatements({"T01", "T03"});
  List({{"T01", true}, {"T03", true}});
  for (const TaxBorneCase& c : {TaxBorneCase{"No", "2"}, {"Yes", "1"}, {"no", "1"}, {"", "1"}}) {
    SCOPED_TRACE(c.shown);
    screen->cboTax_Borne_By_Employer.SetText(c.shown);
    QString employees = "'T01', 'T03'";
    screen->GenerateEARecord(employees);
    EXPECT_EQ(Value("SELECT group_concat(DISTINCT Tax_Borne_By_Employee) FROM EA_Form_New").toString(), c.stored);
  }
}

TEST_F(EaGenerationTest, AFailedUpdateLeavesEveryStatementAsItWas) {
  SeedStatements({"T01", "T02", "T03"});
  List({{"T01", true}, {"T02", true}, {"T03", true}});
  Company().ExecuteNative(
      "CREATE TRIGGER refuse_t03 BEFORE UPDATE ON EA_Form_New WHEN NEW.Employee_No = 'T03' "
      "BEGIN SELECT RAISE(ABORT, 'statement refused'); END");
  QString employees = "'T01', 'T02', 'T03'";
  EXPECT_THROW(screen->GenerateEARecord(employees), db::DbError);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM EA_Form_New WHERE Name_Provident_Fund IS NOT NULL").toInt(), 0);
  EXPECT_FALSE(Company().InTransaction());
}

// The exemption work table is dropped, to be built afresh, unless the older
// statements of the screen's year whose employee is now of the tax area
// hold a positive exemption in sum; nothing is told either way. An
// apostrophe in the tax area is a part of the area sought.
TEST_F(EaGenerationTest, TheExemptionWorkTableIsDroppedUnlessTheYearsAreaHoldsAnExemption) {
  struct Case {
    const char* name;
    const char* taxArea;
    const char* statements;  // older statements (employee, year, exemption), "" for none
    bool kept;
  };
  const Case cases[] = {
      {"an exemption of the year and area", "TST", "('T01', '2023', 150), ('T02', '2023', 0)", true},
      {"exemptions of the area summing to nothing", "TST", "('T01', '2023', 150), ('T02', '2023', -150)", false},
      {"an exemption of another year only", "TST", "('T01', '2022', 150)", false},
      {"an exemption of an employee now of another area", "TST", "('T10', '2023', 150)", false},
      {"no older statement", "TST", "", false},
      {"an exemption of the area named with an apostrophe", "K'L", "('T12', '2023', 80)", true},
      {"the area named with an apostrophe holding none", "K'L", "('T01', '2023', 80)", false},
  };
  Company().ExecuteNative("UPDATE Employee SET Tax_Area = 'K''L' WHERE Employee_No = 'T12'");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Company().ExecuteNative("DELETE FROM EA_Form");
    Company().ExecuteNative("DROP TABLE IF EXISTS Tax_Exemption_Update");
    Company().ExecuteNative("CREATE TABLE Tax_Exemption_Update (Employee_No TEXT, Tax_Exemption REAL)");
    if (*c.statements)
      Company().ExecuteNative(QString("INSERT INTO EA_Form (Employee_No, EA_Year, Tax_Exemption) VALUES ") +
                              c.statements);
    ui->Clear();
    QString taxArea = c.taxArea;
    screen->RunUpdateExemption(taxArea);
    EXPECT_EQ(Company().ColumnsOf("Tax_Exemption_Update").isEmpty(), !c.kept);
    EXPECT_EQ(taxArea, c.taxArea);
    EXPECT_TRUE(ui->Prompts().empty());
  }
  // Without a work table there is nothing to drop, and nothing is told.
  Company().ExecuteNative("DELETE FROM EA_Form");
  QString taxArea = "TST";
  screen->RunUpdateExemption(taxArea);
  EXPECT_TRUE(Company().ColumnsOf("Tax_Exemption_Update").isEmpty());
  EXPECT_TRUE(ui->Prompts().empty());
}

// Whether the older statements hold an exemption cannot be told: the work
// table is left as it is.
TEST_F(EaGenerationTest, AnExemptionSumThatCannotBeReadKeepsTheWorkTable) {
  Company().ExecuteNative("DROP TABLE IF EXISTS Tax_Exemption_Update");
  Company().ExecuteNative("CREATE TABLE Tax_Exemption_Update (Employee_No TEXT, Tax_Exemption REAL)");
  Company().ExecuteNative("ALTER TABLE EA_Form RENAME TO EA_Form_Away");
  QString taxArea = "TST";
  screen->RunUpdateExemption(taxArea);
  EXPECT_FALSE(Company().ColumnsOf("Tax_Exemption_Update").isEmpty());
  EXPECT_TRUE(ui->Prompts().empty());
}

struct CategoryCase {
  const char* maritalStatus;
  QVariant spouseWorks;
  double children;
  const char* category;
};

// An amount stored as text, as another program may write one, is added up
// as the figure it reads as; one that reads as no amount stops the run
// naming its payslip, what it holds and the remedy, and no statement is
// computed of a year added up without it.
TEST_F(EaGenerationTest, AnAmountStoredAsTextIsItsFigureAndOneThatIsNoAmountIsNamed) {
  SeedStatements(kEveryStatement);
  ListEveryoneButT11();
  const QString everyone =
      "'T01', 'T02', 'T03', 'T04', 'T05', 'T06', 'T07', 'T08', 'T09', 'T10', 'T11', 'T12', 'T13'";
  struct Case {
    const char* where;
    const char* set;  // the column set to a value that is no amount
    const char* named;
  };
  // A text that reads as no amount, and a figure too long for its column,
  // which is stored as infinity: neither is a figure of the year.
  const std::pair<const char*, const char*> noAmounts[] = {{"'abc'", "\"abc\""}, {"9e999", "\"inf\""}};
  for (const Case& c :
       {Case{"Payslip WHERE PaySlip_No = 'Y04B'", "Bonus",
             "employee T04 (Devi), payslip Y04B: the bonus (Bonus) holds "},
        Case{"Payslip_Details WHERE PaySlip_No = 'Y07A' AND Details_Type = 'XMEAL'", "Amount",
             "employee T07 (Gopal), payslip Y07A: the amount of its line XMEAL (Payslip_Details.Amount) holds "}})
    for (const auto& [value, shown] : noAmounts) {
      SCOPED_TRACE(std::string(c.named) + shown);
      const auto set = [&](const QString& stored) {
        const QString update = QString("UPDATE %1").arg(c.where);
        Company().ExecuteNative(QString(update).replace(" WHERE", QString(" SET %1 = %2 WHERE").arg(c.set, stored)));
      };
      set(QString::fromLatin1(value));
      QString employees = everyone;
      try {
        screen->GenerateEARecord(employees);
        ADD_FAILURE() << "the run went on";
      } catch (const db::DbError& error) {
        EXPECT_TRUE(error.Text().contains(QString::fromLatin1(c.named) + shown)) << error.Text().toStdString();
        EXPECT_TRUE(error.Text().endsWith("then press Generate EA.")) << error.Text().toStdString();
      }
      EXPECT_EQ(Value("SELECT COUNT(*) FROM EA_Form_New WHERE Name_Provident_Fund IS NOT NULL").toInt(), 0);
      set("0");
    }

  // The seeded figures as texts, typed as a clerk types them.
  Company().ExecuteNative(
      "UPDATE Payslip SET Basic = '4,000.00', TaxAfterZakat = '150.00' WHERE PaySlip_No = 'Y04A'");
  Company().ExecuteNative("UPDATE Payslip SET Bonus = '560' WHERE PaySlip_No = 'Y07A'");
  Company().ExecuteNative(
      "UPDATE Payslip_Details SET Amount = '150.00' WHERE PaySlip_No = 'Y07A' AND Details_Type = 'XMEAL'");
  QString employees = everyone;
  screen->GenerateEARecord(employees);
  EXPECT_EQ(ComputedColumns(), kComputedStatements);
}

TEST(EmployeeCategory, FollowsMaritalStatusSpouseAndChildren) {
  const CategoryCase cases[] = {
      {"S", false, 0, "1"},     {"S", false, 2, "3"},     {"S", true, 0, "1"},  {"M", false, 0, "2"},
      {"M", true, 0, "3"},      {"M", false, 3, "2"},     {"", false, 0, "3"},  {"s", false, 0, "3"},
      {"D", false, 0, "3"},     {"M", QVariant(), 0, "2"}, {"S", false, -1, "1"}, {"M", -1, 0, "3"},
  };
  for (const CategoryCase& c : cases) {
    SCOPED_TRACE(std::string(c.maritalStatus) + " " + c.spouseWorks.toString().toStdString());
    EXPECT_EQ(annual::EmployeeCategory(c.maritalStatus, c.spouseWorks, c.children), c.category);
  }
}

TEST(StatementAmount, KeepsFifteenSignificantDigits) {
  EXPECT_EQ(annual::StatementAmount(0.1 + 0.2), 0.3);
  EXPECT_EQ(annual::StatementAmount(1234.5), 1234.5);
  EXPECT_EQ(annual::StatementAmount(123456789.125), 123456789.125);
  EXPECT_EQ(annual::StatementAmount(0), 0);
}

}  // namespace
