// The payment-to-disk loader and screen on a small company: what a load
// lists and stores, and the screen's rules for edits, ticks and totals.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>
#include <functional>

#include "PaymentToDiskFixture.h"
#include "payments/PaymentToDiskAmounts.h"
#include "platform/forms/Colors.h"
#include "platform/forms/Ui.h"

namespace {

using F = frmPaymentToDisk;

const long kDarkBlue = forms::RGB(0, 0, 128);
const long kRed = forms::RGB(255, 0, 0);

struct LoadCase {
  const char* name;
  const char* payMode;
  const char* batch;
  const char* from;
  const char* to;
  const char* employeeFrom;
  const char* employeeTo;
  QStringList payslips;  // first tab, in list order
};

TEST_F(PaymentToDiskTest, LoadListsTheBankPaymentsOfTheListing) {
  // RAVI's second payslip of February, of the batch "W'09 ", which is not W'09.
  Exec("INSERT INTO Payslip (PaySlip_No, Employee_No, Batch, Pay_Date, BU_Code, Basic, Overtime, Allowance, LeavePay, "
       "Bonus, AdjPay, Others, Advance, EESEPF, EESSOCSO, TaxAfterZakat, BF, Deduction, CP38, ThisZakat) VALUES "
       "('P009', 'E005', 'W''09 ', '2024-02-23 00:00:00', 'EST''1', 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
  const LoadCase cases[] = {
      {"the monthly-paid of February, a bank code without a row too", "M", "", "2024-02-01", "2024-02-29", "A",
       "ZZZ", {"P001", "P004", "P003", "P002", "P008"}},
      {"the daily-paid only for the daily listing", "D", "", "2024-02-01", "2024-02-29", "A", "ZZZ",
       {"P005", "P009"}},
      {"a batch with an apostrophe, bound", "D", "W'09", "2024-02-01", "2024-02-29", "A", "ZZZ", {"P005"}},
      {"a batch as stored, its trailing blank and all", "D", "W'09 ", "2024-02-01", "2024-02-29", "A", "ZZZ",
       {"P009"}},
      {"a batch of blanks is every batch", "M", "   ", "2024-02-01", "2024-02-29", "A", "ZZZ",
       {"P001", "P004", "P003", "P002", "P008"}},
      {"both ends of the range count", "M", "", "2024-01-31", "2024-01-31", "A", "ZZZ", {"P007"}},
      {"a name range with an apostrophe", "M", "", "2024-02-01", "2024-02-29", "N", "T'", {"P003"}},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Load(c.payMode, "", c.batch, c.from, c.to, c.employeeFrom, c.employeeTo));
    EXPECT_EQ(Payslips(Screen().ListViewPaymentToDisk, F::kPayslipNo), c.payslips);
    EXPECT_EQ(Screen().lblBatch.Caption(), c.batch);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
    forms::Forms::Unload<frmPaymentToDisk>();
    Exec("DELETE FROM Payment_To_Disk");
  }
}

// A payslip without a stored payment gets one, its net pay as the payslip
// prints it: the advance is paid out with the pay, the EIS share is
// deducted, Others, which the payslip does not print, is not paid, and an
// amount that holds nothing counts as nothing.
TEST_F(PaymentToDiskTest, FirstLoadStoresTheNewPaymentsAndMarksTheRows) {
  Exec("UPDATE Payslip SET Others = 0.567, EESSIP = 9.9 WHERE PaySlip_No = 'P008'");
  Exec("UPDATE Payslip SET Bonus = NULL WHERE PaySlip_No = 'P002'");
  ASSERT_TRUE(Load("M"));
  forms::ListView& list = Screen().ListViewPaymentToDisk;
  struct Row {
    const char* payslip;
    const char* diskAmount;
    const char* stored;
    bool blueHolder;
    bool redAmount;
  };
  const Row rows[] = {
      {"P001", "1,030.00", "1030", false, false},
      {"P003", "-20.00", "-20", false, true},
      {"P002", "2,213.25", "2213.25", true, false},
      {"P008", "1,990.10", "1990.1", false, false},
      {"P004", "1,500.00", "1500", false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.payslip);
    const forms::ListItem& row = RowOf(list, F::kPayslipNo, r.payslip);
    EXPECT_EQ(row.SubItems(F::kStatus), "N");
    EXPECT_TRUE(row.Checked());
    EXPECT_EQ(row.SubItems(F::kDiskAmount), r.diskAmount);
    EXPECT_EQ(row.SubItems(F::kPayslipAmount), r.diskAmount);
    EXPECT_EQ(Stored(r.payslip, "Amount"), r.stored);
    EXPECT_EQ(Stored(r.payslip, "Add_Date"), "07-03-2024");
    EXPECT_EQ(row.SubItems(F::kUpdateUser), "admin");
    EXPECT_EQ(row.ForeColorOf(F::kHolder) == kDarkBlue, r.blueHolder);
    EXPECT_EQ(row.ForeColorOf(F::kPayslipAmount) == kRed, r.redAmount);
  }
  EXPECT_EQ(Screen().lblTotalPayslipAmt.Caption(), "6,713.35");
  EXPECT_EQ(Screen().lblTotalDiskAmt.Caption(), "6,713.35");
  EXPECT_EQ(Screen().txtTotalDiskAmountSelected.Caption(), "6,713.35");
  EXPECT_EQ(Screen().txtPayment_Date.Text(), "07-03-2024");
  EXPECT_TRUE(Screen().Visible());
}

// A load again shows the range once: no payslip twice, the totals not
// doubled, no second stored row; a sent payment keeps what is stored.
TEST_F(PaymentToDiskTest, LoadingAgainReplacesTheListInsteadOfAppending) {
  Exec("INSERT INTO Payment_To_Disk VALUES ('P002', 'Y', 2000, '?-', 'clerk', '01-03-2024', '08:00:00', 'clerk', "
       "'02-03-2024', '09:00:00')");
  ASSERT_TRUE(Load("M"));
  ASSERT_TRUE(Load("M"));
  forms::ListView& list = Screen().ListViewPaymentToDisk;
  EXPECT_EQ(Payslips(list, F::kPayslipNo), QStringList({"P001", "P004", "P003", "P002", "P008"}));
  EXPECT_EQ(list.ListItems()(5).Text(), "5");
  EXPECT_EQ(Screen().lblTotalPayslipAmt.Caption(), "6,723.25");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Payment_To_Disk").toInt(), 5);
  const forms::ListItem& sent = RowOf(list, F::kPayslipNo, "P002");
  EXPECT_FALSE(sent.Checked());
  EXPECT_EQ(sent.SubItems(F::kStatus), "Y");
  EXPECT_EQ(sent.SubItems(F::kDiskAmount), "2,000.00");
  EXPECT_EQ(sent.SubItems(F::kRemark), "");
  EXPECT_EQ(sent.SubItems(F::kUpdateUser + 1), "02-03-2024");
}

// The second tab lists the payments held back: a stored disk amount of
// zero or less.
TEST_F(PaymentToDiskTest, SecondTabListsThePaymentsHeldBack) {
  ASSERT_TRUE(Load("M"));
  Exec("UPDATE Payment_To_Disk SET Amount = 0, Remark = '?-' WHERE Payslip_No = 'P008'");
  ASSERT_TRUE(Load("M", "Tab2"));
  forms::ListView& held = Screen().ListViewPaymentToDisk2;
  EXPECT_EQ(Payslips(held, F::kHeldPayslipNo), QStringList({"P003", "P008"}));
  EXPECT_EQ(RowOf(held, F::kHeldPayslipNo, "P008").SubItems(F::kHeldRemark), "?-");
  EXPECT_EQ(RowOf(held, F::kHeldPayslipNo, "P003").ForeColorOf(F::kHeldDiskAmount), kRed);
  EXPECT_FALSE(RowOf(held, F::kHeldPayslipNo, "P003").Checked());
  EXPECT_EQ(Screen().lblTotalPayslipAmt2.Caption(), "1,980.00");
  EXPECT_EQ(Screen().lblTotalDiskAmt2.Caption(), "-20.00");
}

// A failure is told once, in words that say what failed; nothing is
// stored and the load returns false.
TEST_F(PaymentToDiskTest, AFailedLoadIsToldOnceAndStoresNothing) {
  struct Case {
    const char* name;
    const char* breakIt;
    const char* message;
    bool tableLeft;
  };
  const Case cases[] = {
      {"an amount stored as no amount", "UPDATE Payslip SET Bonus = '1,2,3' WHERE PaySlip_No = 'P002'",
       "An amount of a payslip of the range is stored as no amount, so its net pay cannot be worked out:", true},
      {"a table missing", "DROP TABLE Payment_To_Disk", "The payments could not be loaded: ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exec(c.breakIt);
    EXPECT_FALSE(Load("M"));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].startsWith(c.message)) << Messages()[0].toStdString();
    if (c.tableLeft) {
      EXPECT_TRUE(Messages()[0].contains("payslip P002: the bonus (Bonus) holds \"1,2,3\"")) << Messages()[0].toStdString();
      EXPECT_TRUE(Messages()[0].endsWith("then load the payments again.\nNothing was loaded."))
          << Messages()[0].toStdString();
    }
    EXPECT_EQ(Screen().ListViewPaymentToDisk.ListItems().Count(), 0);
    EXPECT_FALSE(Screen().Visible());
    if (c.tableLeft) {
      EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Payment_To_Disk").toInt(), 0);
    }
    Ui().Clear();
  }
}

TEST_F(PaymentToDiskTest, NothingFoundIsSaid) {
  EXPECT_FALSE(Load("M", "", "", "2030-01-01", "2030-01-31"));
  EXPECT_EQ(Messages(), QStringList({"No record to proceed with.  Operation cancelled."}));
  EXPECT_FALSE(Load("M", "Tab2", "", "2030-01-01", "2030-01-31"));
  EXPECT_EQ(Messages().size(), 1);
}

// Update writes the clicked row only; before a click it writes nothing.
TEST_F(PaymentToDiskTest, UpdateWritesTheClickedRowOnly) {
  ASSERT_TRUE(Load("M"));
  frmPaymentToDisk& screen = Screen();
  forms::ListView& list = screen.ListViewPaymentToDisk;
  list.SetSelectedItem(&RowOf(list, F::kPayslipNo, "P002"));
  screen.cmdAdd_Click();
  EXPECT_EQ(Stored("P002", "Amount"), "2213.25");
  EXPECT_EQ(RowOf(list, F::kPayslipNo, "P002").SubItems(F::kDiskAmount), "2,213.25");

  forms::ListItem& row = RowOf(list, F::kPayslipNo, "P001");
  list.SetSelectedItem(&row);
  screen.ListViewPaymentToDisk_ItemClick(row);
  EXPECT_EQ(screen.txtDiskAmount.Text(), "1,030.00");
  screen.txtRemark.SetText("  dept's advance ");
  screen.cmdAdd_Click();
  EXPECT_EQ(Stored("P001", "Remark"), "dept's advance");
  EXPECT_EQ(Stored("P001", "Amount"), "1030");
  EXPECT_EQ(Stored("P001", "Update_Time"), "10:15:30");
  EXPECT_EQ(row.SubItems(F::kRemark), "dept's advance");
  EXPECT_EQ(screen.txtDiskAmount.Text(), "0.00");
  EXPECT_FALSE(screen.cmdAdd.Enabled());
  // The button waits for the next row click.
  screen.cmdAdd_Click();
  EXPECT_EQ(Stored("P001", "Amount"), "1030");
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(PaymentToDiskTest, UpdateRefusesANegativeDiskAmount) {
  ASSERT_TRUE(Load("M"));
  forms::ListView& list = Screen().ListViewPaymentToDisk;
  forms::ListItem& row = RowOf(list, F::kPayslipNo, "P003");
  list.SetSelectedItem(&row);
  Screen().ListViewPaymentToDisk_ItemClick(row);
  Screen().txtRemark.SetText("held");
  Screen().cmdAdd_Click();
  EXPECT_EQ(Messages(), QStringList({"Disk amount must greater or equal to 0."}));
  EXPECT_EQ(Stored("P003", "Remark"), "");
}

// A Disk Amount that is not an amount is refused, naming it, and nothing
// of the row is stored: read as 0.00 it held the payment back without a
// word. An amount with the list's thousands separators is taken.
TEST_F(PaymentToDiskTest, UpdateRefusesADiskAmountThatIsNoAmount) {
  ASSERT_TRUE(Load("M"));
  forms::ListView& list = Screen().ListViewPaymentToDisk;
  struct Case {
    const char* typed;
    const char* stored;  // the amount stored after Update; P002's was 2213.25; nullptr: refused
    const char* listed;
  };
  // A comma is a thousands separator only between groups of three digits;
  // an amount is taken to the sen its box shows on leaving it, and stored,
  // listed and paid as that.
  const Case cases[] = {{"abc", nullptr, nullptr},        {"3955.25.", nullptr, nullptr},
                        {"", nullptr, nullptr},           {"1.2.3", nullptr, nullptr},
                        {"12abc", nullptr, nullptr},      {"- 5", nullptr, nullptr},
                        {"1e3", nullptr, nullptr},        {"3955,25", nullptr, nullptr},
                        {"1,2,3", nullptr, nullptr},      {",5", nullptr, nullptr},
                        {"5,", nullptr, nullptr},         {"0,123", nullptr, nullptr},
                        {"0,050", nullptr, nullptr},      {"3,955.25", "3955.25", "3,955.25"},
                        {"1,000.00", "1000", "1,000.00"}, {"12,345", "12345", "12,345.00"},
                        {" 40 ", "40", "40.00"},          {" 12 ", "12", "12.00"},
                        {"104.00499999999998", "104", "104.00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Exec("UPDATE Payment_To_Disk SET Amount = 2213.25, Remark = '' WHERE Payslip_No = 'P002'");
    OutputEPFSOCSOTAXToDisk::ShowStoredPayments({"P002"});
    forms::ListItem& row = RowOf(list, F::kPayslipNo, "P002");
    list.SetSelectedItem(&row);
    Screen().ListViewPaymentToDisk_ItemClick(row);
    Screen().txtDiskAmount.SetText(c.typed);
    Screen().txtRemark.SetText("checked");
    Ui().Clear();
    Screen().cmdAdd_Click();
    if (c.stored) {
      EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
      EXPECT_EQ(Stored("P002", "Amount"), c.stored);
      EXPECT_EQ(row.SubItems(F::kDiskAmount), c.listed);
      // What a file pays: the stored amount, read as every file reads it.
      EXPECT_EQ(PaymentToDiskAmounts::ShownStored(Stored("P002", "Amount")), c.listed);
    } else {
      EXPECT_EQ(Messages(), QStringList({"The Disk Amount \"" + QString::fromLatin1(c.typed) +
                                         "\" is not an amount: type it in digits with at most one decimal point, "
                                         "such as 3955.25, and a comma only between groups of three digits, such as "
                                         "1,000.00, and press Update again. Nothing was stored."}));
      EXPECT_EQ(Stored("P002", "Amount"), "2213.25");
      EXPECT_EQ(Stored("P002", "Remark"), "");
      EXPECT_EQ(Screen().txtDiskAmount.Text(), c.typed);
      EXPECT_EQ(row.SubItems(F::kDiskAmount), "2,213.25");
    }
  }
}

// A Disk Amount longer than a stored amount keeps is refused by name, not
// stored as another (1234567890123456 as 1.23456789012346e+15); the longest
// that a stored amount keeps is taken.
TEST_F(PaymentToDiskTest, UpdateRefusesADiskAmountLongerThanAStoredAmountKeeps) {
  ASSERT_TRUE(Load("M"));
  forms::ListView& list = Screen().ListViewPaymentToDisk;
  forms::ListItem& row = RowOf(list, F::kPayslipNo, "P002");
  for (const char* typed : {"1234567890123456", "12345678901234567890", "10000000000000"}) {
    SCOPED_TRACE(typed);
    list.SetSelectedItem(&row);
    Screen().ListViewPaymentToDisk_ItemClick(row);
    Screen().txtDiskAmount.SetText(typed);
    Ui().Clear();
    Screen().cmdAdd_Click();
    EXPECT_EQ(Messages(), QStringList({"The Disk Amount \"" + QString::fromLatin1(typed) +
                                       "\" has more digits than an amount keeps: type at most 13 digits before the "
                                       "decimal point, up to 9,999,999,999,999.99, and press Update again. Nothing "
                                       "was stored."}));
    EXPECT_EQ(row.SubItems(F::kDiskAmount), "2,213.25");
  }
  list.SetSelectedItem(&row);
  Screen().ListViewPaymentToDisk_ItemClick(row);
  Screen().txtDiskAmount.SetText("9999999999999.99");
  Ui().Clear();
  Screen().cmdAdd_Click();
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
  EXPECT_EQ(row.SubItems(F::kDiskAmount), "9,999,999,999,999.99");
  EXPECT_EQ(PaymentToDiskAmounts::ShownStored(Stored("P002", "Amount")), "9,999,999,999,999.99");
}

// A stored disk amount the sen does not end (1.0049999999999, as another
// program may store it) is shown to the sen as the files read it, so that
// the file pays the row as it shows and does not refuse it for a change
// nobody made.
TEST_F(PaymentToDiskTest, AStoredAmountShowsAsTheFilesReadIt) {
  Exec("INSERT INTO Payment_To_Disk VALUES ('P001', 'N', 1.0049999999999, '', 'clerk', '01-03-2024', '08:00:00', "
       "'clerk', '01-03-2024', '08:00:00'), ('P002', 'N', 2.005, '', 'clerk', '01-03-2024', '08:00:00', 'clerk', "
       "'01-03-2024', '08:00:00')");
  ASSERT_TRUE(Load("M"));
  forms::ListView& list = Screen().ListViewPaymentToDisk;
  EXPECT_EQ(RowOf(list, F::kPayslipNo, "P001").SubItems(F::kDiskAmount), "1.00");
  EXPECT_EQ(RowOf(list, F::kPayslipNo, "P002").SubItems(F::kDiskAmount), "2.01");
  Screen().txtPayment_Date.SetText("31-05-2024");
  Ui().Answer(forms::vbOK);
  Screen().cmdConfirm_New_Click();
  EXPECT_TRUE(Messages().constLast().startsWith("Operation completed.")) << Messages().constLast().toStdString();
  EXPECT_EQ(Stored("P001"), "Y");
  EXPECT_EQ(RowOf(list, F::kPayslipNo, "P001").SubItems(F::kDiskAmount), "1.00");
}

// On the second tab only the payments held back are clicked into the edit
// boxes and ticked.
TEST_F(PaymentToDiskTest, SecondTabKeepsToThePaymentsHeldBack) {
  frmPaymentToDisk& screen = Screen();
  HeldRow("P001", "1030.00", false);
  HeldRow("P003", "0.00", false);
  forms::ListView& held = screen.ListViewPaymentToDisk2;
  struct Case {
    const char* payslip;
    bool editable;
  };
  for (const Case c : {Case{"P001", false}, Case{"P003", true}}) {
    SCOPED_TRACE(c.payslip);
    Ui().Clear();
    forms::ListItem& row = RowOf(held, F::kHeldPayslipNo, c.payslip);
    screen.cmdAdd2.SetEnabled(false);
    screen.ListViewPaymentToDisk2_ItemClick(row);
    row.SetChecked(true);
    screen.ListViewPaymentToDisk2_ItemCheck(row);
    EXPECT_EQ(screen.cmdAdd2.Enabled(), c.editable);
    EXPECT_EQ(row.Checked(), c.editable);
    EXPECT_EQ(Messages(), c.editable ? QStringList() : QStringList({"Only negative payslip amount allow to update.",
                                                                    "Only negative payslip amount allow to select."}));
  }
  EXPECT_EQ(screen.txtTotalDiskAmountSelected2.Caption(), "0.00");
  EXPECT_EQ(screen.lblTotalDiskAmt2.Caption(), "1,030.00");
}

// A held payment open for Update, then the Down arrow onto a payment not
// held back: that row cannot be edited, and Update writes nothing into it,
// neither the boxes of the row before.
TEST_F(PaymentToDiskTest, ArrowingFromAHeldPaymentLeavesNothingOpenForUpdate) {
  frmPaymentToDisk& screen = Screen();
  HeldRow("P003", "0.00", false);
  HeldRow("P001", "1030.00", false);
  forms::ListView& held = screen.ListViewPaymentToDisk2;
  forms::ListItem& open = RowOf(held, F::kHeldPayslipNo, "P003");
  held.SetSelectedItem(&open);
  screen.ListViewPaymentToDisk2_ItemClick(open);
  ASSERT_TRUE(screen.cmdAdd2.Enabled());
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QCoreApplication::sendEvent(held.Tree(), &down);
  ASSERT_EQ(held.SelectedItem(), &RowOf(held, F::kHeldPayslipNo, "P001"));
  EXPECT_EQ(Messages(), QStringList({"Only negative payslip amount allow to update."}));
  EXPECT_FALSE(screen.cmdAdd2.Enabled());
  EXPECT_EQ(screen.txtDiskAmount2.Text(), "0.00");
  screen.cmdAdd2_Click();
  EXPECT_EQ(Stored("P001", "Amount").toDouble(), 1030.0);
}

// The totals add the rows to the sen, every digit shown: the shown totals'
// labels hold the widest total whole, past ten million million ringgit too.
// The rows other than P001 and P002 hold 3,480.00.
TEST_F(PaymentToDiskTest, TheTotalsShowEveryDigit) {
  Exec("INSERT INTO Payment_To_Disk VALUES ('P001', 'N', 9999999999999.99, '', 'clerk', '01-03-2024', '08:00:00', "
       "'clerk', '01-03-2024', '08:00:00'), ('P002', 'N', 1002.69, '', 'clerk', '01-03-2024', '08:00:00', 'clerk', "
       "'01-03-2024', '08:00:00')");
  ASSERT_TRUE(Load("M"));
  frmPaymentToDisk& screen = Screen();
  screen.mnSelectAll.Click();
  EXPECT_EQ(screen.lblTotalDiskAmt.Caption(), "10,000,000,004,482.68");
  for (forms::Label* total : {&screen.lblTotalDiskAmt, &screen.lblTotalDiskAmt2}) {
    total->SetCaption(PaymentToDiskAmounts::ShownTotal::Widest());
    auto* label = qobject_cast<QLabel*>(total->Widget());
    ASSERT_NE(label, nullptr);
    label->ensurePolished();
    EXPECT_LE(label->sizeHint().width(), label->width()) << total->Name().toStdString();
  }
}

// The Select menus and the totals they leave.
TEST_F(PaymentToDiskTest, SelectMenusSetTheTicksAndTheTotals) {
  Exec("INSERT INTO Payment_To_Disk VALUES ('P002', 'n', 2000, '', 'clerk', '01-03-2024', '08:00:00', 'clerk', "
       "'02-03-2024', '09:00:00')");
  ASSERT_TRUE(Load("M"));
  frmPaymentToDisk& screen = Screen();
  struct Case {
    forms::MenuItem* item;
    const char* ticked;
  };
  const Case cases[] = {
      {&screen.mnClearAll, "0.00"},
      {&screen.mnSelectAll, "6,510.00"},
      {&screen.mnSelectThoseStatusEqualtoN, "4,510.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item->Name().toStdString());
    c.item->Click();
    EXPECT_EQ(screen.txtTotalDiskAmountSelected.Caption(), c.ticked);
    EXPECT_EQ(screen.lblTotalDiskAmt.Caption(), "6,510.00");
  }
  EXPECT_FALSE(RowOf(screen.ListViewPaymentToDisk, F::kPayslipNo, "P002").Checked());
  Ui().AnswerMenu("mnSelectAll");
  screen.cmdSelect.Click();
  EXPECT_EQ(screen.txtTotalDiskAmountSelected.Caption(), "6,510.00");
}

// A held payment open on both tabs: its Disk Amount released on the Payment
// tab and a remark given on Tab 1, in either order. Each Update writes only
// what the clerk changed on its row, never the other tab's stale box over
// the other's change; after each, both tabs show what is stored; the daily
// file pays the amount both show, and both show it sent.
TEST_F(PaymentToDiskTest, BothTabsShowWhatIsStoredAfterEachUpdateAndTheDailyFile) {
  const bool paymentTabFirst[] = {true, false};
  for (const bool paymentFirst : paymentTabFirst) {
    SCOPED_TRACE(paymentFirst ? "the Payment tab's Update first" : "Tab 1's Update first");
    ASSERT_TRUE(Load("M"));
    Exec("UPDATE Payment_To_Disk SET Amount = 0 WHERE Payslip_No = 'P008'");
    ASSERT_TRUE(Load("M"));
    ASSERT_TRUE(Load("M", "Tab2"));
    frmPaymentToDisk& screen = Screen();
    screen.txtPayment_Date.SetText("29-02-2024");
    forms::ListView& payments = screen.ListViewPaymentToDisk;
    forms::ListView& held = screen.ListViewPaymentToDisk2;
    forms::ListItem& paymentRow = RowOf(payments, F::kPayslipNo, "P008");
    forms::ListItem& heldRow = RowOf(held, F::kHeldPayslipNo, "P008");
    // Both rows open for Update before either is pressed.
    payments.SetSelectedItem(&paymentRow);
    screen.ListViewPaymentToDisk_ItemClick(paymentRow);
    held.SetSelectedItem(&heldRow);
    screen.ListViewPaymentToDisk2_ItemClick(heldRow);
    ASSERT_EQ(screen.txtDiskAmount2.Text(), "0.00");
    const std::function<void()> release = [&] {
      screen.txtDiskAmount.SetText("2,000.00");
      screen.cmdAdd_Click();
    };
    const std::function<void()> remark = [&] {
      screen.txtRemark2.SetText("released by hand");
      screen.cmdAdd2_Click();
    };
    (paymentFirst ? release : remark)();
    const char* const firstAmount = paymentFirst ? "2,000.00" : "0.00";
    const char* const firstRemark = paymentFirst ? "" : "released by hand";
    EXPECT_EQ(paymentRow.SubItems(F::kDiskAmount), firstAmount);
    EXPECT_EQ(heldRow.SubItems(F::kHeldDiskAmount), firstAmount);
    EXPECT_EQ(paymentRow.SubItems(F::kRemark), firstRemark);
    EXPECT_EQ(heldRow.SubItems(F::kHeldRemark), firstRemark);
    (paymentFirst ? remark : release)();
    EXPECT_EQ(Stored("P008", "Amount"), "2000");
    EXPECT_EQ(Stored("P008", "Remark"), "released by hand");
    for (forms::ListItem* row : {&paymentRow, &heldRow}) {
      const bool first = row == &paymentRow;
      EXPECT_EQ(row->SubItems(first ? F::kDiskAmount : F::kHeldDiskAmount), "2,000.00");
      EXPECT_EQ(row->SubItems(first ? F::kRemark : F::kHeldRemark), "released by hand");
      EXPECT_EQ(row->SubItems((first ? F::kUpdateUser : F::kHeldUpdateUser) + 2), "10:15:30");
    }
    EXPECT_EQ(screen.lblTotalDiskAmt2.Caption(), "1,980.00");
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();

    // The daily file of Tab 1's rows pays what both tabs show, and both show
    // the payment sent and unticked, so that no file pays it again.
    Ui().AnswerMenu("mnSelectAll2");
    screen.cmdSelect2.Click();
    Ui().Answer(forms::vbOK);
    screen.cmdSave2_Click();
    EXPECT_EQ(Drive("a/Daily_07032024.TXT"), Expected("Daily_07032024-released.TXT"));
    EXPECT_TRUE(Messages().constLast().startsWith("Operation completed.")) << Messages().constLast().toStdString();
    EXPECT_EQ(Stored("P008"), "Y");
    EXPECT_EQ(paymentRow.SubItems(F::kStatus), "Y");
    EXPECT_EQ(heldRow.SubItems(F::kHeldStatus), "Y");
    EXPECT_FALSE(paymentRow.Checked());
    EXPECT_FALSE(heldRow.Checked());
    EXPECT_EQ(heldRow.SubItems(F::kHeldDiskAmount), "2,000.00");
    EXPECT_EQ(screen.txtTotalDiskAmountSelected.Caption(), "4,723.25");
    QFile::remove(folder.File("drives/a/Daily_07032024.TXT"));
    forms::Forms::Unload<frmPaymentToDisk>();
    Exec("DELETE FROM Payment_To_Disk");
    Ui().Clear();
  }
}

// An Update on a payment another clerk deleted meanwhile says so, and the
// boxes keep what the clerk typed.
TEST_F(PaymentToDiskTest, UpdateOfAPaymentNoLongerStoredSaysSo) {
  ASSERT_TRUE(Load("M"));
  forms::ListView& list = Screen().ListViewPaymentToDisk;
  forms::ListItem& row = RowOf(list, F::kPayslipNo, "P001");
  list.SetSelectedItem(&row);
  Screen().ListViewPaymentToDisk_ItemClick(row);
  Exec("DELETE FROM Payment_To_Disk WHERE Payslip_No = 'P001'");
  Screen().txtRemark.SetText("held");
  Screen().cmdAdd_Click();
  EXPECT_EQ(Messages(), QStringList({"The payment of payslip P001 is no longer stored, so nothing was written. Its "
                                     "row shows it as it was listed; the files leave it out and name it."}));
  EXPECT_EQ(Screen().txtRemark.Text(), "held");
  EXPECT_EQ(row.SubItems(F::kRemark), "");
}

// Both tabs can be chosen, each showing its own controls.
TEST_F(PaymentToDiskTest, EachTabShowsItsOwnControls) {
  frmPaymentToDisk& screen = Screen();
  EXPECT_TRUE(screen.ListViewPaymentToDisk.Visible());
  EXPECT_FALSE(screen.cmdSave2.Visible());
  screen.SSTab1.SetSelectedItem(screen.SSTab1.Tabs()(2));
  EXPECT_EQ(screen.SSTab1.SelectedItem()->Index(), 2);
  EXPECT_TRUE(screen.ListViewPaymentToDisk2.Visible());
  EXPECT_TRUE(screen.cmdSave2.Visible());
  EXPECT_FALSE(screen.cmdSave.Visible());
  EXPECT_FALSE(screen.cmdConfirm_New.Visible());
  EXPECT_FALSE(screen.cmdSelect2.Visible());
}

}  // namespace
