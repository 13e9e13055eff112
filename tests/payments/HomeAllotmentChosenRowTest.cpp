// The home allotment screen by real mouse and keyboard input: the line a
// clerk chooses, however he chooses it, is the line the entry boxes show,
// the line highlighted and the line Update or the Delete key writes; the
// line chosen before, and a line sharing its ID, are left as they are stored.
#include <QApplication>
#include <QTest>

#include "AmountTexts.h"
#include "BoxRoads.h"
#include "HomeAllotmentFixture.h"
#include "ListViewInput.h"
#include "diskfiles/SenAmount.h"
#include "payments/PaymentToDiskAmounts.h"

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

class HomeAllotmentChoiceTest : public HomeAllotmentTest {
 protected:
  // A batch of two lines loaded on the screen, shown and active.
  static frmHomeAllotment& ShownBatch() {
  Exec("DELETE FROM Home_Allotment");
  Exec("INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Employee_No, Amount, Remark, Ac_Holder, "
            "Ac_No) VALUES "
            "(1, 'HA/DEC', '25-12-2022', 'E001', 100, 'DECEMBER', 'AHMAD BIN ALI', '1234-5678-9012'),"
            "(2, 'HA/DEC', '25-12-2022', 'E002', 200, 'DECEMBER', 'TAN MEI LING', '3012345678')");
  frmHomeAllotment& screen = Screen();
  LoadBatch("HA/DEC");
  screen.Show();
  QApplication::setActiveWindow(&screen);
  return screen;
  }
};

// A click on the list's empty space, or a Ctrl+click on the highlighted
// line, leaves no line chosen: the boxes then show none and the button adds,
// so that the clerk's figure is never taken for an Update that stores
// nothing; an Update with no line chosen says so.
TEST_F(HomeAllotmentChoiceTest, NoLineLeftChosenEmptiesTheBoxesAndUpdateAsksForOne) {
  for (const ChoiceClearing how : {ChoiceClearing::EmptySpace, ChoiceClearing::CtrlClick}) {
    SCOPED_TRACE(ChoiceClearingName(how));
    frmHomeAllotment& screen = ShownBatch();
    forms::ListView& list = screen.ListViewHomeAllotment;
    ChooseRow(list, 2, RowChoice::Text);
    ASSERT_EQ(screen.cmdAdd.Caption(), "Update");
    screen.txtAmount.SetText("350.00");
    ClearChoice(list, how);
    EXPECT_EQ(list.SelectedItem(), nullptr);
    EXPECT_EQ(screen.cmdAdd.Caption(), "Add");
    EXPECT_EQ(screen.cboEmployeeNo.Text(), "");
    EXPECT_EQ(screen.txtAmount.Text(), "0.00");

    // Left open for Update by other means, it asks for a line.
    screen.cmdAdd.SetCaption("Update");
    screen.cboEmployeeNo.SetText("E002");
    screen.txtAmount.SetText("350.00");
    Ui().Clear();
    screen.cmdAdd_Click();
    EXPECT_EQ(Messages(), QStringList{"Please choose a line in the list first."});
    EXPECT_EQ(Lines("E001") + Lines("E002"), "1|100.00|AHMAD BIN ALI|1234-5678-9012" "2|200.00|TAN MEI LING|3012345678");
    forms::Forms::Unload<frmHomeAllotment>();
    Ui().Clear();
  }
}

// Update and the Delete key act only on a line stored as the list shows it:
// one another station changed or deleted since the list was loaded is
// refused by name, nothing is written, and the clerk's figures stay.
TEST_F(HomeAllotmentChoiceTest, UpdateAndDeleteRefuseALineChangedOrDeletedBehindTheList) {
  struct Change {
    const char* name;
    const char* sql;
    const char* why;
  };
  const Change changes[] = {
      {"its amount changed", "UPDATE Home_Allotment SET Amount = 250 WHERE ID = 2",
       "Line No. 2 of employee E002 was changed by another station since the list was loaded: its amount is RM 250.00 "
       "in the payroll now, not RM 200.00 as when the list was loaded; %1. Click the batch in Search again to see it "
       "as stored."},
      {"its account changed", "UPDATE Home_Allotment SET Ac_No = '999' WHERE ID = 2",
       "Line No. 2 of employee E002 was changed by another station since the list was loaded: its A/c No. is \"999\" "
       "in the payroll now, not \"3012345678\" as when the list was loaded; %1. Click the batch in Search again to see "
       "it as stored."},
      {"deleted", "DELETE FROM Home_Allotment WHERE ID = 2",
       "Line No. 2 of employee E002 is no longer stored in the batch: another station deleted it since the list "
       "was loaded, so %1. Click the batch in Search again to see it as stored."},
  };
  for (const Action action : {Action::Update, Action::DeleteKey}) {
    for (const Change& change : changes) {
      SCOPED_TRACE(std::string(action == Action::Update ? "Update, " : "the Delete key, ") + change.name);
      frmHomeAllotment& screen = ShownBatch();
      forms::ListView& list = screen.ListViewHomeAllotment;
      ChooseRow(list, 2, RowChoice::Text);
      Exec(change.sql);
      const QString stored = Lines("E002");
      Ui().Clear();
      if (action == Action::Update) {
        screen.txtAmount.SetText("350.00");
        screen.cmdAdd_Click();
        EXPECT_EQ(screen.txtAmount.Text(), "350.00") << "the clerk's figure stays";
      } else {
        QTest::keyClick(list.Tree(), Qt::Key_Delete);
        EXPECT_EQ(list.ListItems().Count(), 2);
      }
      EXPECT_EQ(Messages(), QStringList{QString::fromUtf8(change.why)
                                            .arg(action == Action::Update ? "nothing was stored"
                                                                          : "nothing was deleted")});
      EXPECT_EQ(Lines("E002"), stored);
      EXPECT_EQ(Lines("E001"), "1|100.00|AHMAD BIN ALI|1234-5678-9012");
      forms::Forms::Unload<frmHomeAllotment>();
      Ui().Clear();
    }
  }
}

// The Amount pasted into with Ctrl+V, then every road from it to Update
// (Tab, a click, Enter; the button has no access key): the line stores the
// figure the box shows once left, or the box refuses its text by name,
// keeping it and the focus, and nothing is stored.
TEST_F(HomeAllotmentChoiceTest, EveryRoadToUpdateStoresWhatTheAmountShowsOrRefusesItByName) {
  for (const AmountText& c : kAmountTexts) {
    for (const Road road : kRoads) {
      SCOPED_TRACE(std::string(c.typed) + ", " + RoadName(road));
      frmHomeAllotment& screen = ShownBatch();
      forms::ListView& list = screen.ListViewHomeAllotment;
      ChooseRow(list, 2, RowChoice::Text);
      ASSERT_EQ(screen.cmdAdd.Caption(), "Update");
      PasteWithCtrlV(screen.txtAmount, c.typed);
      ASSERT_EQ(screen.txtAmount.Text(), c.typed) << "the paste reached the box";
      Ui().Clear();
      if (TakeRoad(road, screen.txtAmount, screen.cmdAdd)) {
        if (c.shown) {
          EXPECT_EQ(diskfiles::SenOf(Scalar("SELECT Amount FROM Home_Allotment WHERE ID = 2")), c.sen);
          EXPECT_EQ(list.ListItems()(2).SubItems(frmHomeAllotment::kAmount), PaymentToDiskAmounts::StandardSen(c.sen));
          EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
        } else {
          EXPECT_EQ(Lines("E002"), "2|200.00|TAN MEI LING|3012345678");
          EXPECT_TRUE(RefusedByName(screen.txtAmount, screen.txtAmount.Text(), c.typed, Messages()));
        }
      }
      forms::Forms::Unload<frmHomeAllotment>();
      Ui().Clear();
    }
  }
}

}  // namespace
