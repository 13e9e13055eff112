// Payment to disk by real mouse and keyboard input: on both tabs, the row a
// clerk chooses, however he chooses it, is the row the edit boxes show, the
// row highlighted and the row Update writes; the row chosen before is left
// as it is stored.
#include <QApplication>
#include <QScreen>
#include <cstdlib>

#include "AmountTexts.h"
#include "BoxRoads.h"
#include "ListViewInput.h"
#include "PaymentToDiskFixture.h"
#include "diskfiles/SenAmount.h"
#include "payments/PaymentToDiskAmounts.h"

namespace {

using F = frmPaymentToDisk;

struct Tab {
  const char* name;
  forms::ListView& list;
  int payslipColumn;
  forms::TextBox& amount;
  forms::TextBox& remark;
  forms::CommandButton& update;
  void (F::*press)();
};

int RowNumberOf(forms::ListView& list, int column, const QString& payslip) {
  for (int i = 1; i <= list.ListItems().Count(); ++i)
    if (list.ListItems()(i).SubItems(column) == payslip) return i;
  return 0;
}

TEST_F(PaymentToDiskTest, TheRowUpdateWritesIsTheRowTheClerkChose) {
  struct Case {
    const char* name;
    bool heldTab;
    const char* before;  // clicked first
    const char* chosen;  // then chosen
    bool editable;       // the second tab edits only the payments held back
  };
  const Case cases[] = {
      {"the payments", false, "P001", "P002", true},
      {"the payments held back, another held", true, "P003", "P008", true},
      {"the payments held back, one not held", true, "P003", "P001", false},
  };
  for (const Case& c : cases) {
    for (const RowChoice how : {RowChoice::Text, RowChoice::TickBox, RowChoice::ArrowKeys}) {
      SCOPED_TRACE(std::string(c.name) + ", chosen by " + RowChoiceName(how));
      frmPaymentToDisk& screen = Screen();
      if (c.heldTab) {
        HeldRow("P003", "0.00", false);
        HeldRow("P008", "0.00", false);
        HeldRow("P001", "1030.00", false);
        screen.SSTab1.SetSelectedItem(screen.SSTab1.Tabs()(2));
      } else {
        ASSERT_TRUE(Load("M"));
      }
      const Tab tab = c.heldTab ? Tab{"held", screen.ListViewPaymentToDisk2, F::kHeldPayslipNo, screen.txtDiskAmount2,
                                      screen.txtRemark2, screen.cmdAdd2, &F::cmdAdd2_Click}
                                : Tab{"payments", screen.ListViewPaymentToDisk, F::kPayslipNo, screen.txtDiskAmount,
                                      screen.txtRemark, screen.cmdAdd, &F::cmdAdd_Click};
      screen.Show();
      QApplication::setActiveWindow(&screen);
      const QString storedBefore = Stored(c.before, "Amount") + "|" + Stored(c.before, "Remark");
      const QString storedChosen = Stored(c.chosen, "Amount") + "|" + Stored(c.chosen, "Remark");

      ChooseRow(tab.list, RowNumberOf(tab.list, tab.payslipColumn, c.before), RowChoice::Text);
      ChooseRow(tab.list, RowNumberOf(tab.list, tab.payslipColumn, c.chosen), how);
      ASSERT_NE(tab.list.SelectedItem(), nullptr);
      EXPECT_EQ(tab.list.SelectedItem()->SubItems(tab.payslipColumn), c.chosen) << "the highlight";
      EXPECT_EQ(tab.update.Enabled(), c.editable);
      if (c.editable) {
        const forms::ListItem& chosen = *tab.list.SelectedItem();
        EXPECT_EQ(tab.amount.Text(), chosen.SubItems(c.heldTab ? F::kHeldDiskAmount : F::kDiskAmount))
            << "the boxes show the chosen row";
      }
      tab.amount.SetText("400.00");
      tab.remark.SetText("checked by hand");
      (screen.*tab.press)();

      EXPECT_EQ(Stored(c.before, "Amount") + "|" + Stored(c.before, "Remark"), storedBefore)
          << "the row chosen before is untouched";
      EXPECT_EQ(Stored(c.chosen, "Amount") + "|" + Stored(c.chosen, "Remark"),
                c.editable ? QString("400|checked by hand") : storedChosen);
      forms::Forms::Unload<frmPaymentToDisk>();
      Exec("DELETE FROM Payment_To_Disk");
      Ui().Clear();
    }
  }
}

// With no row left chosen, by a click on the list's empty space or a
// Ctrl+click on the highlighted row, the tab's boxes show none and Update is
// off: the clerk's figure is never taken for an Update that stores nothing.
// An Update with no row chosen says so.
TEST_F(PaymentToDiskTest, NoRowLeftChosenEmptiesTheBoxesAndTurnsUpdateOff) {
  for (const bool heldTab : {false, true}) {
    for (const ChoiceClearing how : {ChoiceClearing::EmptySpace, ChoiceClearing::CtrlClick}) {
      SCOPED_TRACE(std::string(heldTab ? "Tab 1, " : "Payment, ") + ChoiceClearingName(how));
      frmPaymentToDisk& screen = Screen();
      if (heldTab) {
        HeldRow("P003", "0.00", false);
        screen.SSTab1.SetSelectedItem(screen.SSTab1.Tabs()(2));
      } else {
        ASSERT_TRUE(Load("M"));
      }
      const Tab tab = heldTab ? Tab{"held", screen.ListViewPaymentToDisk2, F::kHeldPayslipNo, screen.txtDiskAmount2,
                                    screen.txtRemark2, screen.cmdAdd2, &F::cmdAdd2_Click}
                              : Tab{"payments", screen.ListViewPaymentToDisk, F::kPayslipNo, screen.txtDiskAmount,
                                    screen.txtRemark, screen.cmdAdd, &F::cmdAdd_Click};
      screen.Show();
      QApplication::setActiveWindow(&screen);
      const char* payslip = heldTab ? "P003" : "P002";
      const QString stored = Stored(payslip, "Amount") + "|" + Stored(payslip, "Remark");
      ChooseRow(tab.list, RowNumberOf(tab.list, tab.payslipColumn, payslip), RowChoice::Text);
      ASSERT_TRUE(tab.update.Enabled());
      tab.amount.SetText("0.00");
      tab.remark.SetText("checked by hand");
      ClearChoice(tab.list, how);
      EXPECT_EQ(tab.list.SelectedItem(), nullptr);
      EXPECT_FALSE(tab.update.Enabled());
      EXPECT_EQ(tab.amount.Text(), "0.00");
      EXPECT_EQ(tab.remark.Text(), "");

      // Left on by other means, Update asks for a row.
      tab.update.SetEnabled(true);
      tab.remark.SetText("checked by hand");
      Ui().Clear();
      (screen.*tab.press)();
      EXPECT_EQ(Messages(), QStringList{"Please choose a payment in the list first."});
      EXPECT_EQ(Stored(payslip, "Amount") + "|" + Stored(payslip, "Remark"), stored);
      forms::Forms::Unload<frmPaymentToDisk>();
      Exec("DELETE FROM Payment_To_Disk");
      Ui().Clear();
    }
  }
}

// Update writes what the clerk changed only over what the row showed when
// clicked: a value another station stored since is refused by name, the row
// then shows it as stored, and a second Update stores the clerk's figure.
TEST_F(PaymentToDiskTest, UpdateRefusesAValueStoredOtherwiseSinceTheClick) {
  ASSERT_TRUE(Load("M"));
  frmPaymentToDisk& screen = Screen();
  forms::ListView& list = screen.ListViewPaymentToDisk;
  forms::ListItem& row = list.ListItems()(RowNumberOf(list, F::kPayslipNo, "P002"));
  list.SetSelectedItem(&row);
  screen.ListViewPaymentToDisk_ItemClick(row);
  const QString shown = row.SubItems(F::kDiskAmount);
  Exec("UPDATE Payment_To_Disk SET Amount = 99.5 WHERE Payslip_No = 'P002'");
  screen.txtDiskAmount.SetText("400.00");
  Ui().Clear();
  screen.cmdAdd_Click();
  EXPECT_EQ(Messages(), QStringList{"The payment of payslip P002 was changed by another station since its row was "
                                    "clicked: its Disk Amount is RM 99.50 in the payroll now, not RM " + shown +
                                    " as when the list was loaded. "
                                    "Nothing was written, and the row now shows it as stored: press Update again to "
                                    "store what the boxes hold over it, or click the row to start from what is "
                                    "stored."});
  EXPECT_EQ(Stored("P002", "Amount"), "99.5");
  EXPECT_EQ(row.SubItems(F::kDiskAmount), "99.50");
  EXPECT_EQ(screen.txtDiskAmount.Text(), "400.00") << "the clerk's figure stays";
  Ui().Clear();
  screen.cmdAdd_Click();
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
  EXPECT_EQ(Stored("P002", "Amount"), "400");
}

// One click on the tick box of a Tab 1 row paid above zero is told once,
// and the screen opens centred, as its messages are: they stand over it.
TEST_F(PaymentToDiskTest, OneTickBoxClickOnAPaidRowIsToldOnceOverTheScreen) {
  frmPaymentToDisk& screen = Screen();
  HeldRow("P003", "0.00", false);
  HeldRow("P001", "1030.00", false);
  screen.SSTab1.SetSelectedItem(screen.SSTab1.Tabs()(2));
  screen.Show();
  QApplication::setActiveWindow(&screen);
  QApplication::processEvents();
  const QPoint offset = screen.frameGeometry().center() - screen.screen()->availableGeometry().center();
  EXPECT_LE(std::abs(offset.x()), 12);
  EXPECT_LE(std::abs(offset.y()), 12);
  forms::ListView& held = screen.ListViewPaymentToDisk2;
  for (const char* chosenFirst : {"P003", "P001"}) {
    SCOPED_TRACE(std::string("highlighted first: ") + chosenFirst);
    ChooseRow(held, RowNumberOf(held, F::kHeldPayslipNo, chosenFirst), RowChoice::Text);
    Ui().Clear();
    const int paid = RowNumberOf(held, F::kHeldPayslipNo, "P001");
    ChooseRow(held, paid, RowChoice::TickBox);
    EXPECT_EQ(Messages(), QStringList{"Only negative payslip amount allow to select."});
    EXPECT_FALSE(held.ListItems()(paid).Checked());
    EXPECT_FALSE(screen.cmdAdd2.Enabled());
    Ui().Clear();
    ChooseRow(held, paid, RowChoice::Text);
    EXPECT_EQ(Messages(), QStringList{"Only negative payslip amount allow to update."}) << "a click on its text";
  }
}

// The Disk Amount pasted into with Ctrl+V, then every road from it to
// Update (Tab, a click, Enter; the button has no access key): the payment
// stores the figure the box shows once left, or the box refuses its text by
// name, keeping it and the focus, and nothing is stored. A figure below
// zero is the button's to refuse.
TEST_F(PaymentToDiskTest, EveryRoadToUpdateStoresWhatTheDiskAmountShowsOrRefusesItByName) {
  for (const AmountText& c : kAmountTexts) {
    for (const Road road : kRoads) {
      SCOPED_TRACE(std::string(c.typed) + ", " + RoadName(road));
      Exec("DELETE FROM Payment_To_Disk");
      ASSERT_TRUE(Load("M"));
      frmPaymentToDisk& screen = Screen();
      screen.Show();
      QApplication::setActiveWindow(&screen);
      forms::ListView& list = screen.ListViewPaymentToDisk;
      ChooseRow(list, RowNumberOf(list, F::kPayslipNo, "P002"), RowChoice::Text);
      ASSERT_TRUE(screen.cmdAdd.Enabled());
      PasteWithCtrlV(screen.txtDiskAmount, c.typed);
      ASSERT_EQ(screen.txtDiskAmount.Text(), c.typed) << "the paste reached the box";
      Ui().Clear();
      if (TakeRoad(road, screen.txtDiskAmount, screen.cmdAdd)) {
        const qint64 stored = diskfiles::SenOf(Scalar("SELECT Amount FROM Payment_To_Disk WHERE Payslip_No = 'P002'"));
        if (c.shown && c.sen >= 0) {
          EXPECT_EQ(stored, c.sen);
          EXPECT_EQ(RowOf(list, F::kPayslipNo, "P002").SubItems(F::kDiskAmount), PaymentToDiskAmounts::StandardSen(c.sen));
          EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
        } else if (c.shown) {
          EXPECT_EQ(stored, 221325);
          EXPECT_EQ(Messages(), QStringList{"Disk amount must greater or equal to 0."});
        } else {
          EXPECT_EQ(stored, 221325);
          EXPECT_TRUE(RefusedByName(screen.txtDiskAmount, screen.txtDiskAmount.Text(), c.typed, Messages()));
        }
      }
      forms::Forms::Unload<frmPaymentToDisk>();
      Ui().Clear();
    }
  }
}

}  // namespace
