#include <QStringList>

#include "LauncherFixture.h"
#include "QtPrint.h"
#include "QueryRows.h"
#include "foundation/DBConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace {

// In the temporary database: payslips P1 (E1) and P2 (E2); P1 has a 13th
// month bonus of 100, a Gawai incentive of 50, an allowance of 20 and a
// Dynamic Positioning allowance of 7; P2 an allowance of 5 (stored as the
// text "5.00") and PTPTN of -30. The summaries hold them in whole sen.
// P2 has no bonus row, so its bonus columns stay empty of value.
// Staging A holds P1, P2 and P3 (no summary rows, an old allowance of 99);
// staging B holds P9; the payroll summary already holds OLD.
const char* const kTemp[] = {
    "INSERT INTO Bonus_Type VALUES ('B13', '13th Month Bonus'), ('BG', 'Gawai Incentive')",
    "INSERT INTO Allowance_Type VALUES ('AA', 'Allowance'), ('DP', 'Dynamic Positioning (DP) Allowance')",
    "INSERT INTO Advance_Type VALUES ('PT', 'PTPTN')",
    "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date) VALUES "
    "('P1', 'E1', '2030-01-31 00:00:00'), ('P2', 'E2', '2030-01-31 00:00:00')",
    "INSERT INTO Payslip_Detail_Bonus_Pay (ID, PaySlip_No, Employee_No, Bonus_Code, Amount) VALUES "
    "(1, 'P1', 'E1', 'B13', 100), (2, 'P1', 'E1', 'BG', 50)",
    "INSERT INTO Payslip_Detail_Allowance (ID, PaySlip_No, Employee_No, Allowance_Code, Amount) VALUES "
    "(3, 'P1', 'E1', 'AA', 20), (4, 'P1', 'E1', 'DP', 7), (5, 'P2', 'E2', 'AA', '5.00')",
    "INSERT INTO Payslip_Detail_Advance (ID, PaySlip_No, Employee_No, Advance_Code, Amount) VALUES "
    "(6, 'P2', 'E2', 'PT', -30)",
    "INSERT INTO Report_Payslip_Summary_TempA (PaySlip_No, Allowance_A) VALUES ('P1', 0), ('P2', 0), ('P3', 99)",
    "INSERT INTO Report_Payslip_Summary_TempB (PaySlip_No) VALUES ('P9')",
    "INSERT INTO Report_Payslip_Summary_Temp (PaySlip_No) VALUES ('OLD')",
};

class PayrollSummaryKindsTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    Launch("Monthly Payroll Summary");
    DBConnection::OpenTempConnection("Temp");
    for (const char* sql : kTemp) DBConnection::TempDbConnection().ExecuteNative(sql);
  }

  static QStringList Temp(const QString& sql) { return QueryRows(DBConnection::TempDbConnection(), sql); }
};

TEST_F(PayrollSummaryKindsTest, TheStagingRowsTakeTheirPayslipsAmountsAndReplaceTheirEarlierCopies) {
  frmReport& launcher = forms::Forms::get<frmReport>();
  launcher.RunUpdateSQL("A");
  EXPECT_EQ(Temp("SELECT PaySlip_No, \"13th_Month_Bonus\", Gawai_Incentive FROM Bonus_Summary"),
            QStringList{"P1|10000|5000"});
  const QStringList staged{"P1|10000|2000|700|NULL", "P2|NULL|500|0|-3000", "P3|NULL|NULL|NULL|NULL"};
  const QString columns = "PaySlip_No, \"13th_Month_Bonus\", Allowance_A, Dynamic_Positioning_Allowance, PTPTN";
  EXPECT_EQ(Temp("SELECT " + columns + " FROM Report_Payslip_Summary_TempA ORDER BY 1"), staged);
  EXPECT_EQ(Temp("SELECT " + columns + " FROM Report_Payslip_Summary_Temp WHERE PaySlip_No <> 'OLD' ORDER BY 1"),
            staged);

  launcher.RunUpdateSQL("A");
  launcher.RunUpdateSQL("a");  // anything but "A" is the B staging table
  EXPECT_EQ(Temp("SELECT PaySlip_No FROM Report_Payslip_Summary_Temp ORDER BY 1"),
            (QStringList{"OLD", "P1", "P2", "P3", "P9"}));
}

TEST_F(PayrollSummaryKindsTest, AFailureLeavesTheSummariesAsTheyWere) {
  frmReport& launcher = forms::Forms::get<frmReport>();
  launcher.RunUpdateSQL("A");
  DBConnection::TempDbConnection().ExecuteNative("DROP TABLE Report_Payslip_Summary_TempB");
  DBConnection::TempDbConnection().ExecuteNative("DELETE FROM Payslip_Detail_Bonus_Pay");
  EXPECT_THROW(launcher.RunUpdateSQL("B"), db::DbError);
  EXPECT_EQ(Temp("SELECT PaySlip_No FROM Bonus_Summary"), QStringList{"P1"});
}

// A line that holds no amount fails the rebuild naming it where it is
// stored, and leaves the summaries as they were.
TEST_F(PayrollSummaryKindsTest, ALineThatIsNoAmountIsNamedAndChangesNothing) {
  frmReport& launcher = forms::Forms::get<frmReport>();
  DBConnection::TempDbConnection().ExecuteNative("UPDATE Payslip_Detail_Allowance SET Amount = 'abc' WHERE ID = 4");
  try {
    launcher.RunUpdateSQL("A");
    ADD_FAILURE();
  } catch (const db::DbError& error) {
    ASSERT_EQ(error.NoAmounts().size(), 1u) << error.Text().toStdString();
    const db::StoredNoAmount& named = error.NoAmounts()[0];
    EXPECT_EQ((QStringList{named.employeeNo, named.payslipNo, named.column, named.shown}),
              (QStringList{"E1", "P1", "Payslip_Detail_Allowance.Amount", "abc"}));
  }
  EXPECT_EQ(Temp("SELECT PaySlip_No FROM Report_Payslip_Summary_Temp"), QStringList{"OLD"});
  EXPECT_EQ(Temp("SELECT count(*) FROM Allowance_Summary"), QStringList{"0"});
}

}  // namespace
