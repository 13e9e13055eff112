// The home allotment screen by real mouse and keyboard input: the line a
// clerk chooses, however he chooses it, is the line the entry boxes show,
// the line highlighted and the line Update or the Delete key writes; the
// line chosen before, and a line sharing its ID, are left as they are stored.
#include <QApplication>
#include <QTest>

#include "HomeAllotmentFixture.h"
#include "ListViewInput.h"

namespace {

enum class Action { Update, DeleteKey };

// The stored lines of the batch's employee: ID, amount, holder and account.
QString Lines(const QString& employeeNo) {
  const db::Recordset rows = DBConnection::CompanyConnection().OpenNative(
      "SELECT group_concat(ID || '|' || printf('%.2f', Amount) || '|' || Ac_Holder || '|' || Ac_No, ',') FROM "
      "Home_Allotment WHERE Reference_No = 'HA/DEC' AND Employee_No = '" + employeeNo + "'");
  return rows.Eof() ? QString() : rows.Fields(0).toString();
}

TEST_F(HomeAllotmentTest, TheLineWrittenIsTheLineTheClerkChose) {
  for (const Action action : {Action::Update, Action::DeleteKey}) {
    for (const RowChoice how : {RowChoice::Text, RowChoice::TickBox, RowChoice::ArrowKeys}) {
      SCOPED_TRACE(std::string(action == Action::Update ? "Update" : "the Delete key") + ", chosen by " +
                   RowChoiceName(how));
      Exec("DELETE FROM Home_Allotment");
      Exec("INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Employee_No, Amount, Remark, Ac_Holder, "
           "Ac_No) VALUES "
           "(1, 'HA/DEC', '25-12-2022', 'E001', 100, 'DECEMBER', 'AHMAD BIN ALI', '1234-5678-9012'),"
           "(2, 'HA/DEC', '25-12-2022', 'E002', 200, 'DECEMBER', 'TAN MEI LING', '3012345678'),"
           "(2, 'HA/DEC', '25-12-2022', 'E004', 300, 'DECEMBER', 'LIM KOK WAI', '7788990011')");
      frmHomeAllotment& screen = Screen();
      LoadBatch("HA/DEC");
      forms::ListView& list = screen.ListViewHomeAllotment;
      ASSERT_EQ(list.ListItems().Count(), 3);
      screen.Show();
      QApplication::setActiveWindow(&screen);

      // The list shows the lines by name: AHMAD (1), LIM (2), TAN (2): two
      // lines share an ID, as lines stored by another program may.
      ASSERT_EQ(list.ListItems()(3).SubItems(frmHomeAllotment::kEmployeeNo), "E002");
      const QString untouched = Lines("E001") + Lines("E004");

      ChooseRow(list, 1, RowChoice::Text);
      ChooseRow(list, 3, how);
      ASSERT_NE(list.SelectedItem(), nullptr);
      EXPECT_EQ(list.SelectedItem()->Index(), 3) << "the highlight";
      EXPECT_EQ(screen.cboEmployeeNo.Text(), "E002") << "the boxes";
      EXPECT_EQ(screen.txtAccountHolder.Text(), "TAN MEI LING");
      if (action == Action::Update) {
        screen.txtAmount.SetText("350.00");
        screen.cmdAdd_Click();
        EXPECT_EQ(Lines("E002"), "2|350.00|TAN MEI LING|3012345678");
      } else {
        QTest::keyClick(list.Tree(), Qt::Key_Delete);
        EXPECT_EQ(Lines("E002"), "");
      }
      EXPECT_EQ(Lines("E001") + Lines("E004"), untouched) << "the line chosen before and the one sharing the ID";
      forms::Forms::Unload<frmHomeAllotment>();
      Ui().Clear();
    }
  }
}

}  // namespace
