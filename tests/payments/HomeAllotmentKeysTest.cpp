// Home allotment takes each batch by its reference and each line's employee
// by his number exactly as stored: "HA01 " is another batch than "HA01", and
// "E9 " another employee than "E9".
#include "BoundStatement.h"
#include "HomeAllotmentFixture.h"

namespace {

using H = frmHomeAllotment;

// CHE ("E9 ") and DIN ("E9"), both at Maybank; batch "HA01 " pays CHE 300.00
// and batch "HA01" pays DIN 400.00.
class HomeAllotmentKeysTest : public HomeAllotmentTest {
 protected:
  void SetUp() override {
    HomeAllotmentTest::SetUp();
    struct Person {
      const char* employeeNo;
      const char* name;
      const char* account;
      const char* ic;
      const char* reference;
      int amount;
    };
    const Person people[] = {{"E9 ", "CHE", "514011110003", "800101-14-0003", "HA01 ", 300},
                             {"E9", "DIN", "514011110004", "800101-14-0004", "HA01", 400}};
    for (const Person& p : people) {
      RunBound("INSERT INTO Employee (Employee_No, Employee_Name, Bank, \"Position\", Pay_Mode, Bank_Account_No, "
               "Bank_Account_Name_Holder, Account_Holder_Old_IC, Account_Holder_New_IC, Terminate_Date) VALUES "
               "(?, ?, 'MBB', 'CLK', 'M', ?, ?, '', ?, '')",
               {p.employeeNo, p.name, p.account, p.name, p.ic});
      RunBound("INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Advance_Remark, Employee_No, Amount, "
               "Remark, Ac_Holder, Ac_Holder_Old_IC, Ac_Holder_New_IC, Ac_No) VALUES "
               "(1, ?, '05-12-2022', 'MONTHLY', ?, ?, 'DECEMBER', ?, '', ?, ?)",
               {p.reference, p.employeeNo, p.amount, p.name, p.ic, p.account});
    }
  }

  // The lines of a batch as stored, each "employee/holder/account/amount".
  static QStringList StoredLines(const QString& reference) {
    const auto read = DBConnection::CompanyConnection().OpenNative(
        "SELECT Employee_No, Ac_Holder, Ac_No, Amount, Reference_No FROM Home_Allotment ORDER BY rowid");
    QStringList lines;
    for (const auto& row : read.Rows())
      if (row[4].toString() == reference)
        lines << row[0].toString() + "/" + row[1].toString() + "/" + row[2].toString() + "/" + row[3].toString();
    return lines;
  }

  static QStringList Shown() {
    QStringList lines;
    const forms::ListItemCollection& rows = Screen().ListViewHomeAllotment.ListItems();
    for (int i = 1; i <= rows.Count(); ++i)
      lines << rows(i).SubItems(H::kEmployeeNo) + "/" + rows(i).SubItems(H::kEmployeeName) + "/" +
                   rows(i).SubItems(H::kAmount);
    return lines;
  }
};

// Each batch is loaded with its own line, and the diskette file of "HA01 ",
// worked out by hand, pays CHE alone.
TEST_F(HomeAllotmentKeysTest, EachBatchIsLoadedAndPaidByItsReferenceAsStored) {
  LoadBatch("HA01");
  EXPECT_EQ(Shown(), QStringList{"E9/DIN/400.00"});
  EXPECT_EQ(Screen().cboReferenceNo.Text(), "HA01");
  LoadBatch("HA01 ");
  EXPECT_EQ(Shown(), QStringList{"E9 /CHE/300.00"});
  EXPECT_EQ(Screen().cboReferenceNo.Text(), "HA01 ");
  Screen().txtPaymentDate.SetText("05-12-2022");
  Ui().Clear();
  Screen().cmdDisk_Click();
  EXPECT_EQ(Drive("a/ADV_05122022.TXT"), Expected("ADV_05122022-keys.TXT"));
  EXPECT_TRUE(Messages().constLast().startsWith("Operation completed.")) << Messages().join("|").toStdString();
}

// A line added to "HA01 " for "E9 " takes CHE's account and is stored under
// his number in that batch; DIN's batch keeps its one line.
TEST_F(HomeAllotmentKeysTest, ALineIsAddedForTheEmployeeAndToTheBatchAsTheyAreStored) {
  LoadBatch("HA01 ");
  frmHomeAllotment& screen = Screen();
  screen.cmdAdd.SetCaption("Add");
  screen.cboEmployeeNo_GotFocus();
  screen.cboEmployeeNo.SetText("E9 ");
  screen.cboEmployeeNo_LostFocus();
  EXPECT_EQ(screen.txtEmployeeName.Text(), "CHE");
  EXPECT_EQ(screen.txtAccountNo.Text(), "514011110003");
  screen.txtAmount.SetText("50.00");
  Ui().Clear();
  screen.cmdAdd_Click();
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
  EXPECT_EQ(StoredLines("HA01 "), (QStringList{"E9 /CHE/514011110003/300", "E9 /CHE/514011110003/50"}));
  EXPECT_EQ(StoredLines("HA01"), QStringList{"E9/DIN/514011110004/400"});
  EXPECT_EQ(Shown(), (QStringList{"E9 /CHE/300.00", "E9 /CHE/50.00"}));
}

// A batch "ha01" beside "HA01", whose references differ in their letters'
// case alone: the search lists each, and each is loaded, added to, renamed
// in its remark, paid and deleted alone.
TEST_F(HomeAllotmentKeysTest, BatchesWhoseReferencesDifferInCaseAloneAreKeptApart) {
  RunBound("INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Advance_Remark, Employee_No, Amount, "
           "Remark, Ac_Holder, Ac_Holder_Old_IC, Ac_Holder_New_IC, Ac_No) VALUES "
           "(1, 'ha01', '05-12-2022', 'MONTHLY', 'E9 ', 500, 'OTHER', 'CHE', '', '800101-14-0003', '514011110003')",
           {});
  RunBound("UPDATE Home_Allotment SET Payment_Date = '01-12-2022' WHERE Reference_No = 'HA01' COLLATE BINARY", {});
  LoadBatch("HA01");
  QStringList listed;
  for (int i = 1; i <= Screen().ListViewSearch.ListItems().Count(); ++i)
    listed << Screen().ListViewSearch.ListItems()(i).Text();
  listed.sort();
  EXPECT_EQ(listed, (QStringList{"HA01", "HA01 ", "ha01"}));
  EXPECT_EQ(Shown(), QStringList{"E9/DIN/400.00"});

  LoadBatch("ha01");
  EXPECT_EQ(Shown(), QStringList{"E9 /CHE/500.00"});
  EXPECT_EQ(Screen().cboReferenceNo.Text(), "ha01");
  frmHomeAllotment& screen = Screen();
  // Leaving the box of a batch loaded keeps its reference as stored.
  screen.cboReferenceNo_GotFocus();
  screen.cboReferenceNo_LostFocus();
  EXPECT_EQ(screen.cboReferenceNo.Text(), "ha01");
  screen.cboEmployeeNo_GotFocus();
  screen.cboEmployeeNo.SetText("E9 ");
  screen.cboEmployeeNo_LostFocus();
  screen.txtAmount.SetText("50.00");
  Ui().Clear();
  screen.cmdAdd_Click();
  screen.HeaderField_GotFocus(screen.txtRemark);
  screen.txtRemark.SetText("JANUARY");
  screen.HeaderField_LostFocus(screen.txtRemark, 0);
  EXPECT_EQ(StoredLines("ha01"), (QStringList{"E9 /CHE/514011110003/500", "E9 /CHE/514011110003/50"}));
  EXPECT_EQ(StoredLines("HA01"), QStringList{"E9/DIN/514011110004/400"});
  EXPECT_EQ(Shown(), (QStringList{"E9 /CHE/500.00", "E9 /CHE/50.00"}));
  const auto stored = [](const char* column, const char* reference) {
    return Scalar(QString("SELECT group_concat(DISTINCT %1) FROM Home_Allotment WHERE Reference_No = '%2' "
                          "COLLATE BINARY")
                      .arg(column, reference))
        .toString();
  };
  EXPECT_EQ(stored("Remark", "ha01"), "JANUARY");
  EXPECT_EQ(stored("Remark", "HA01"), "DECEMBER");

  screen.txtPaymentDate.SetText("05-12-2022");
  Ui().Clear();
  screen.cmdDisk_Click();
  EXPECT_TRUE(Messages().constLast().startsWith("Operation completed.")) << Messages().join("|").toStdString();
  const QByteArray paid = Drive("a/ADV_05122022.TXT");
  EXPECT_TRUE(paid.contains("514011110003")) << paid.toStdString();
  EXPECT_FALSE(paid.contains("514011110004")) << paid.toStdString();
  EXPECT_EQ(stored("Payment_Date", "ha01"), "05-12-2022");
  EXPECT_EQ(stored("Payment_Date", "HA01"), "01-12-2022");

  Ui().Answer(forms::vbYes);
  screen.cmdDelete_Click();
  EXPECT_TRUE(StoredLines("ha01").isEmpty());
  EXPECT_EQ(StoredLines("HA01"), QStringList{"E9/DIN/514011110004/400"});
}

}  // namespace
