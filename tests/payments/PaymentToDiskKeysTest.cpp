// Payment to disk takes each payslip by its number exactly as stored: two
// payslips whose numbers differ by a trailing blank or a NUL are two rows,
// two payments and two lines of every file, each its own employee's.
#include <QDir>
#include <map>

#include "BoundStatement.h"
#include "DriveFiles.h"
#include "LauncherFixture.h"
#include "LayoutTexts.h"
#include "catalogue/frmCrystal_Report.h"
#include "payments/frmPaymentToDisk.h"
#include "platform/db/BoundQuery.h"
#include "platform/db/Connection.h"

namespace {

using F = frmPaymentToDisk;
using forms::Forms;

const QString kNul = QString(QChar(0));

// A payslip of the test's own, in February 2031, which the demo's payslips
// leave alone, and the disk amount its payment is held at: each pair of
// numbers differs by a trailing blank or a NUL alone, each payslip is
// another employee's.
struct KeyedPayslip {
  QString payslipNo;
  const char* employeeNo;
  const char* name;
  const char* account;
  const char* ic;
  int basic;
};
const KeyedPayslip kPayslips[] = {
    {"QT ", "KD1", "KEY ALI", "514011110001", "800101-14-0001", 100},
    {"QT", "KD2", "KEY BAKAR", "514011110002", "800101-14-0002", 200},
    {"QN" + kNul, "KD3", "KEY CHE", "514011110003", "800101-14-0003", 300},
    {"QN", "KD4", "KEY DIN", "514011110004", "800101-14-0004", 400},
};

// The payslips with a NUL shown as "<NUL>", for a reader of a failure.
QStringList Readable(QStringList payslips) {
  for (QString& payslip : payslips) payslip.replace(QChar(0), QStringLiteral("<NUL>"));
  return payslips;
}

class PaymentToDiskKeysTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    QDir().mkpath(folder.File("drives/a"));
    QDir().mkpath(folder.File("drives/c"));
    frmReport& launcher = Launch("Bank Listing (Monthly)");
    DBConnection::CompanyConnection().ExecuteNative(
        "INSERT INTO Bank (Bank_Code, Description, Online_Bank_Code) VALUES "
        "('KYM', 'MALAYAN BANKING BERHAD', '001')");
    // Every payment is held back at first: the clerk gives each its amount.
    for (const KeyedPayslip& p : kPayslips) {
      RunBound(
          "INSERT INTO Employee (Employee_No, Employee_Name, Pay_Type, Pay_Mode, Bank, Bank_Account_No, "
          "Bank_Account_Name_Holder, Account_Holder_Old_IC, Account_Holder_New_IC) VALUES (?, ?, '2', 'M', 'KYM', ?, "
          "?, '', ?)",
          {p.employeeNo, p.name, p.account, p.name, p.ic});
      RunBound(
          "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, Basic, Overtime, Allowance, LeavePay, "
          "Bonus, AdjPay, Others, Advance, EESEPF, EESSOCSO, TaxAfterZakat, BF, Deduction, CP38, ThisZakat) VALUES "
          "(?, ?, 'M', '2031-02-28 00:00:00', ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
          {p.payslipNo, p.employeeNo, p.basic});
      RunBound(
          "INSERT INTO Payment_To_Disk VALUES (?, 'N', 0, '', 'clerk', '01-03-2031', '08:00:00', 'clerk', "
          "'01-03-2031', '08:00:00')",
          {p.payslipNo});
    }
    launcher.TextField(1).SetText("01-02-2031");
    launcher.TextField(2).SetText("28-02-2031");
    launcher.ComboBoxField(3).SetText("KEY ");
    launcher.ComboBoxField(4).SetText("KEY ZZZ");
    ui->Clear();
    launcher.mnMaybankOld.Click();
  }

  static F& Screen() { return Forms::get<F>(); }

  QStringList Messages() const {
    QStringList texts;
    for (const auto& prompt : ui->Prompts(forms::PromptKind::MsgBox)) texts << prompt.text;
    return texts;
  }

  // A column of every row of a list, in list order.
  static QStringList Column(const forms::ListView& list, int column) {
    QStringList texts;
    for (int i = 1; i <= list.ListItems().Count(); ++i) texts << list.ListItems()(i).SubItems(column);
    return texts;
  }

  // The row of the payslip, found by its number exactly.
  static forms::ListItem& RowOf(forms::ListView& list, int column, const QString& payslip) {
    for (int i = 1; i <= list.ListItems().Count(); ++i)
      if (list.ListItems()(i).SubItems(column) == payslip) return list.ListItems()(i);
    throw std::runtime_error("no row " + Readable({payslip}).join("").toStdString());
  }

  // What is stored of each payslip's payment, read by its number exactly:
  // "status amount".
  static std::map<QString, QString> Payments() {
    std::map<QString, QString> stored;
    for (const KeyedPayslip& p : kPayslips) {
      const db::Recordset read = db::OpenBound(
          DBConnection::CompanyConnection(), "SELECT Status, Amount FROM Payment_To_Disk WHERE Payslip_No = ?",
          {p.payslipNo});
      stored[p.payslipNo] = read.RecordCount() != 1 ? QStringLiteral("<%1 rows>").arg(read.RecordCount())
                                                     : read.Fields(0).toString() + " " + read.Fields(1).toString();
    }
    return stored;
  }

  // The clerk ticks exactly the rows of the payslips given.
  static void TickOnly(forms::ListView& list, int column, const QStringList& payslips) {
    for (int i = 1; i <= list.ListItems().Count(); ++i)
      list.ListItems()(i).SetChecked(payslips.contains(list.ListItems()(i).SubItems(column)));
  }

  QByteArray Drive(const QString& relative) const { return drivefiles::Drive(folder, relative); }
  static QByteArray Expected(const QString& name) { return drivefiles::Expected(name); }
};

// The clerk's road over the four payslips: both tabs list each with its own
// number and employee; Update stores each amount under its own payslip and
// both tabs show it; the report of two ticked rows prints those two; the
// daily, online and data files pay exactly the rows they take, worked out by
// hand, and the two files that mark mark exactly the payslips they paid.
TEST_F(PaymentToDiskKeysTest, EveryOutputTakesEachPayslipByItsNumberAsStored) {
  const QStringList numbers{"QT ", "QT", "QN" + kNul, "QN"};
  const QStringList names{"KEY ALI", "KEY BAKAR", "KEY CHE", "KEY DIN"};
  F& screen = Screen();
  forms::ListView& payments = screen.ListViewPaymentToDisk;
  forms::ListView& held = screen.ListViewPaymentToDisk2;
  ASSERT_EQ(Readable(Column(payments, F::kPayslipNo)), Readable(numbers));
  EXPECT_EQ(Column(payments, F::kEmployeeName), names);
  ASSERT_EQ(Readable(Column(held, F::kHeldPayslipNo)), Readable(numbers));
  EXPECT_EQ(Column(held, F::kHeldEmployeeName), names);

  // Update stores each amount under the payslip clicked, and both tabs show
  // every payment as stored.
  for (const KeyedPayslip& p : kPayslips) {
    forms::ListItem& row = RowOf(payments, F::kPayslipNo, p.payslipNo);
    payments.SetSelectedItem(&row);
    screen.ListViewPaymentToDisk_ItemClick(row);
    screen.txtDiskAmount.SetText(QString::number(p.basic) + ".00");
    screen.cmdAdd_Click();
  }
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
  EXPECT_EQ(Payments(), (std::map<QString, QString>{
                            {"QT ", "N 100"}, {"QT", "N 200"}, {"QN" + kNul, "N 300"}, {"QN", "N 400"}}));
  const QStringList amounts{"100.00", "200.00", "300.00", "400.00"};
  EXPECT_EQ(Column(payments, F::kDiskAmount), amounts);
  EXPECT_EQ(Column(held, F::kHeldDiskAmount), amounts);

  // The report of ALI's and CHE's rows prints their two payments.
  const QStringList chosen{"QT ", "QN" + kNul};
  TickOnly(payments, F::kPayslipNo, chosen);
  ui->Clear();
  screen.cmdPrint.Click();
  ASSERT_TRUE(Forms::IsLoaded<frmCrystal_Report>() && Forms::get<frmCrystal_Report>().Content())
      << Messages().join("|").toStdString();
  QStringList printed;
  for (const QStringList& line :
       BandTexts(*Forms::get<frmCrystal_Report>().Content(), report::BandKind::Detail))
    printed << line.value(9);
  EXPECT_EQ(printed, (QStringList{"100.00", "300.00"}));
  Forms::Unload<frmCrystal_Report>();

  // The daily file of the second tab's ALI and CHE: Select All ticks every
  // row, the clerk unticks the other two.
  screen.mnSelectAll2.Click();
  TickOnly(held, F::kHeldPayslipNo, chosen);
  ui->Clear();
  screen.cmdSave2_Click();
  EXPECT_EQ(Drive("a/Daily_14032025.TXT"), Expected("Daily_14032025-keys.TXT"));
  EXPECT_EQ(Messages().size(), 2);
  EXPECT_TRUE(Messages().constLast().startsWith("Operation completed.\n\nThe file was written to:"))
      << Messages().join("|").toStdString();
  EXPECT_EQ(Payments(), (std::map<QString, QString>{
                            {"QT ", "Y 100"}, {"QT", "N 200"}, {"QN" + kNul, "Y 300"}, {"QN", "N 400"}}));
  EXPECT_EQ(Column(payments, F::kStatus), (QStringList{"Y", "N", "Y", "N"}));

  // The online file of the first tab's ALI and CHE, sent before and sent
  // again: the other two stay unsent.
  TickOnly(payments, F::kPayslipNo, chosen);
  RunBound("UPDATE Payment_To_Disk SET Status = 'N'", {});
  OutputEPFSOCSOTAXToDisk::ShowStoredPayments(OutputEPFSOCSOTAXToDisk::ListedPayslips());
  ui->Clear();
  screen.cmdConfirm_New_Click();
  EXPECT_EQ(Drive("c/3825414032025.TXT"), Expected("3825414032025-keys.TXT"));
  EXPECT_TRUE(Messages().constLast().startsWith("Operation completed.\n\nThe file was written to:"))
      << Messages().join("|").toStdString();
  EXPECT_EQ(Payments(), (std::map<QString, QString>{
                            {"QT ", "Y 100"}, {"QT", "N 200"}, {"QN" + kNul, "Y 300"}, {"QN", "N 400"}}));
  EXPECT_EQ(Column(payments, F::kStatus), (QStringList{"Y", "N", "Y", "N"}));

  // The data file of every listed row pays each payslip its own amount.
  ui->Clear();
  screen.cmdSave_Click();
  EXPECT_EQ(Drive("a/DATAFILE"), Expected("DATAFILE-keys"));
  EXPECT_TRUE(Messages().constLast().startsWith("Operation completed.\n\nThe file was written to:"))
      << Messages().join("|").toStdString();
}

}  // namespace
