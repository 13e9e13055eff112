// Payment to disk by real mouse and keyboard input: on both tabs, the row a
// clerk chooses, however he chooses it, is the row the edit boxes show, the
// row highlighted and the row Update writes; the row chosen before is left
// as it is stored.
#include <QApplication>

#include "ListViewInput.h"
#include "PaymentToDiskFixture.h"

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

}  // namespace
