#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>

#include "LauncherFixture.h"
#include "LayoutTexts.h"
#include "catalogue/frmCrystal_Report.h"
#include "diskfiles/SenAmount.h"
#include "payments/PaymentToDiskAmounts.h"
#include "payments/PaymentToDiskReportRequest.h"
#include "payments/frmPaymentToDisk.h"

namespace {

using F = frmPaymentToDisk;
using forms::Forms;

// Payslips of the test's own on the demo company, in January 2031, which the
// demo's payslips leave alone: ADAM has two of the month of 500.00 each,
// BADRUL two of 300.00 and 450.00, CHANDRA one whose deductions pass his pay
// (-50.00), and ELLA one whose stored disk amount is a fifth of a sen.
constexpr const char* kPayroll = R"(
  INSERT INTO Bank (Bank_Code, Description, Online_Bank_Code) VALUES ('PDM', 'MALAYAN BANKING BERHAD', 'MBBEMYKL');
  INSERT INTO Employee (Employee_No, Employee_Name, Pay_Type, Pay_Mode, Bank, Bank_Account_No,
                        Bank_Account_Name_Holder, Account_Holder_Old_IC, Account_Holder_New_IC) VALUES
    ('PD1', 'ADAM BIN YUSOF', '2', 'M', 'PDM', '514012345671', 'ADAM BIN YUSOF', '', '800101-14-5671'),
    ('PD2', 'BADRUL BIN HASHIM', '2', 'M', 'PDM', '514012345672', 'BADRUL BIN HASHIM', '', '800101-14-5672'),
    ('PD3', 'CHANDRA A/L RAJU', '2', 'M', 'PDM', '514012345673', 'CHANDRA A/L RAJU', '', '800101-14-5673'),
    ('PD4', 'ELLA ANAK JOHN', '2', 'M', 'PDM', '514012345674', 'ELLA ANAK JOHN', '', '800101-14-5674');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, Basic, Deduction) VALUES
    ('PDP1', 'PD1', 'M', '2031-01-15 00:00:00', 500, 0), ('PDP2', 'PD1', 'M', '2031-01-31 00:00:00', 500, 0),
    ('PDP3', 'PD2', 'M', '2031-01-15 00:00:00', 300, 0), ('PDP4', 'PD2', 'M', '2031-01-31 00:00:00', 450, 0),
    ('PDP5', 'PD3', 'M', '2031-01-31 00:00:00', 100, 150), ('PDP6', 'PD4', 'M', '2031-01-31 00:00:00', 10, 0);
  UPDATE Payslip SET Overtime = 0, Allowance = 0, LeavePay = 0, Bonus = 0, AdjPay = 0, Others = 0, Advance = 0,
                     EESEPF = 0, EESSOCSO = 0, TaxAfterZakat = 0, BF = 0, CP38 = 0, ThisZakat = 0
   WHERE PaySlip_No LIKE 'PDP%';
  INSERT INTO Payment_To_Disk VALUES ('PDP6', 'N', 0.002, '', 'clerk', '01-01-2031', '08:00:00', 'clerk',
                                      '01-01-2031', '08:00:00');
)";

// What one output took: the disk amounts it printed or paid, as the list
// shows them, and its total; or the message that refused it, or that names
// what it left out.
struct Taken {
  QStringList amounts;
  QString total;
  QString told;
};

// The payment-to-disk screen's list, its report and its data and online
// files, for the same payslips: every output holds the list's payments, each
// with the figure the list shows, or names each one it cannot take as the
// list shows it.
class PaymentToDiskOutputsTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    QDir().mkpath(folder.File("drives/a"));
    QDir().mkpath(folder.File("drives/c"));
    frmReport& launcher = Launch("Bank Listing (Monthly)");
    DBConnection::CompanyConnection().ExecuteNative(QString::fromLatin1(kPayroll));
    launcher.TextField(1).SetText("01-01-2031");
    launcher.TextField(2).SetText("31-01-2031");
    ui->Clear();
    launcher.mnMaybankOld.Click();
  }
  void TearDown() override {
    PaymentToDiskReportRequest::Install(nullptr);
    LauncherTest::TearDown();
  }

  static F& Screen() { return Forms::get<F>(); }

  QStringList Messages() const {
    QStringList texts;
    for (const auto& prompt : ui->Prompts(forms::PromptKind::MsgBox)) texts << prompt.text;
    return texts;
  }

  // The first tab's row of the payslip as every message names it.
  static QString Named(const QString& payslip) {
    const forms::ListItemCollection& rows = Screen().ListViewPaymentToDisk.ListItems();
    for (int i = 1; i <= rows.Count(); ++i)
      if (rows(i).SubItems(F::kPayslipNo) == payslip)
        return QStringLiteral("line No. %1 of employee %2, payslip %3 (%4)")
            .arg(rows(i).Text(), rows(i).SubItems(F::kEmployeeNo), payslip, rows(i).SubItems(F::kEmployeeName));
    return "(no row of " + payslip + ")";
  }

  static QStringList ListedAmounts() {
    QStringList amounts;
    const forms::ListItemCollection& rows = Screen().ListViewPaymentToDisk.ListItems();
    for (int i = 1; i <= rows.Count(); ++i) amounts << rows(i).SubItems(F::kDiskAmount);
    return amounts;
  }

  // The first tab's report: each payment's Paid (RM) and the total paid.
  Taken Print() {
    ui->Clear();
    Screen().cmdPrint.Click();
    Taken taken;
    if (!Forms::IsLoaded<frmCrystal_Report>() || !Forms::get<frmCrystal_Report>().Content()) {
      taken.told = Messages().join('\n');
      return taken;
    }
    const report::ReportContent& content = *Forms::get<frmCrystal_Report>().Content();
    for (const QStringList& line : BandTexts(content, report::BandKind::Detail)) taken.amounts << line.value(9);
    for (const QStringList& footer : BandTexts(content, report::BandKind::ReportFooter))
      if (const qsizetype label = footer.indexOf("Total"); label >= 0) taken.total = footer.value(label + 3);
    Forms::Unload<frmCrystal_Report>();
    return taken;
  }

  // The data file of every listed payment: each detail record's amount, the
  // trailer's total, and the completion or the refusal.
  Taken DataFile() {
    const QString path = folder.File("drives/a/DATAFILE");
    QFile::remove(path);
    ui->Clear();
    Screen().cmdSave.Click();
    Taken taken;
    taken.told = Messages().join('\n');
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return taken;
    const auto ringgit = [](const QByteArray& sen) {
      return QLocale(QLocale::English).toString(static_cast<double>(sen.toLongLong()) / 100, 'f', 2);
    };
    qint64 total = 0;
    for (const QByteArray& record : file.readAll().split('\n'))
      if (record.startsWith("774038516043288")) {
        taken.amounts << ringgit(record.mid(29, 15));
        total += record.mid(29, 15).toLongLong();
      }
    taken.total = ringgit(QByteArray::number(total));
    return taken;
  }
};

// ADAM's two equal payments and BADRUL's unequal ones are listed, printed
// and paid each with its own figure; CHANDRA's below zero and ELLA's of
// nothing to the sen are listed and printed as the list shows them, and the
// file leaves each out, naming it. A payment stored otherwise since the list
// was shown, or whose employee's account is, refuses the report and the file
// alike, naming its row and what changed.
TEST_F(PaymentToDiskOutputsTest, TheListsPaymentsAreReportedAndPaidEachWithItsFigureOrNamed) {
  ASSERT_EQ(Screen().ListViewPaymentToDisk.ListItems().Count(), 6);
  EXPECT_EQ(ListedAmounts(), (QStringList{"500.00", "500.00", "300.00", "450.00", "-50.00", "0.00"}));
  struct Case {
    const char* what;
    const char* meanwhile;  // another clerk's change once the list is shown
    Taken report, data;
    QStringList named;  // the payslips each output names, with what it says of them
  };
  const Case cases[] = {
      {"as listed", "",
       {{"500.00", "500.00", "300.00", "450.00", "-50.00", "0.00"}, "1,700.00", {}},
       {{"500.00", "500.00", "300.00", "450.00"}, "1,750.00", "2 of the 6 listed payslips are not in the file"},
       {"PDP5|its Disk Amount is below zero", "PDP6|its Disk Amount comes to 0.00 to the sen"}},
      {"a disk amount stored otherwise", "UPDATE Payment_To_Disk SET Amount = 310 WHERE Payslip_No = 'PDP3'",
       {{}, {}, "The report cannot be printed"}, {{}, {}, "The file cannot be written"},
       {"PDP3|its Disk Amount is RM 310.00 in the payroll now, not RM 300.00 as when the list was loaded"}},
      {"an account stored otherwise", "UPDATE Employee SET Bank_Account_No = '514099999999' WHERE Employee_No = 'PD1'",
       {{}, {}, "The report cannot be printed"}, {{}, {}, "The file cannot be written"},
       {"PDP1|its A/c No. is \"514099999999\" in the payroll now, not \"514012345671\" as when the list was loaded",
        "PDP2|its A/c No. is \"514099999999\" in the payroll now, not \"514012345671\" as when the list was loaded"}},
  };
  const auto output = [this](int i) { return i == 0 ? Print() : DataFile(); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Taken* expected[] = {&c.report, &c.data};
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i == 0 ? "report" : "data file");
      // The list shows what is stored, and another clerk changes it.
      DBConnection::CompanyConnection().ExecuteNative(
          "UPDATE Payment_To_Disk SET Amount = 300 WHERE Payslip_No = 'PDP3'; UPDATE Employee SET Bank_Account_No = "
          "'514012345671' WHERE Employee_No = 'PD1'");
      OutputEPFSOCSOTAXToDisk::ShowStoredPayments(OutputEPFSOCSOTAXToDisk::ListedPayslips());
      DBConnection::CompanyConnection().ExecuteNative(QString::fromLatin1(c.meanwhile));
      const Taken taken = output(i);
      EXPECT_EQ(taken.amounts, expected[i]->amounts);
      EXPECT_EQ(taken.total, expected[i]->total);
      if (expected[i]->told.isEmpty()) {
        EXPECT_TRUE(taken.told.isEmpty()) << taken.told.toStdString();
        continue;
      }
      EXPECT_TRUE(taken.told.contains(expected[i]->told)) << taken.told.toStdString();
      for (const QString& named : c.named) {
        EXPECT_TRUE(taken.told.contains(Named(named.section('|', 0, 0)))) << taken.told.toStdString();
        EXPECT_TRUE(taken.told.contains(named.section('|', 1), Qt::CaseInsensitive)) << taken.told.toStdString();
      }
    }
  }
}

// The demo company's payments of its last month, as the launcher's "To
// Disk" loads them: each payslip listed, reported and paid at the net pay
// its payslip prints (the payroll's NettPay, the EIS share deducted), to the
// sen; only the payments the demo's clerk held back or changed have a Disk
// Amount of their own.
TEST_F(PaymentToDiskOutputsTest, EveryOutputPaysEachPayslipOfTheMonthItsPrintedNetPay) {
  frmReport& launcher = Forms::get<frmReport>();
  const QDate month = company.lastMonth;
  launcher.TextField(1).SetText(month.toString("dd-MM-yyyy"));
  launcher.TextField(2).SetText(month.addMonths(1).addDays(-1).toString("dd-MM-yyyy"));
  ui->Clear();
  launcher.mnMaybankOld.Click();
  ASSERT_TRUE(Messages().isEmpty()) << Messages().join('\n').toStdString();

  // The net pay the payroll holds for each payslip of the month, in sen.
  QHash<QString, qint64> printed;
  db::Connection company;
  company.OpenFile(this->company.companyDatabase);
  const db::Recordset nett = company.OpenNative(
      "SELECT PaySlip_No, CAST(round(NettPay * 100) AS INTEGER) FROM View_Payslip_Totals WHERE Pay_Date >= '" +
      month.toString("yyyy-MM-dd") + "' AND Pay_Date < '" + month.addMonths(1).toString("yyyy-MM-dd") + "'");
  for (const db::Recordset::Row& row : nett.Rows()) printed.insert(row[0].toString(), row[1].toLongLong());
  EXPECT_GT(demotest::Scalar(company, "SELECT COUNT(*) FROM Payslip WHERE EESSIP > 0 AND Pay_Date >= '" +
                                          month.toString("yyyy-MM-dd") + "'")
                .toInt(),
            0);

  const forms::ListItemCollection& rows = Screen().ListViewPaymentToDisk.ListItems();
  ASSERT_GT(rows.Count(), 10);
  QStringList listedNet, reportedNet, paidNet, unequal;
  for (int i = 1; i <= rows.Count(); ++i) {
    const forms::ListItem& row = rows(i);
    const qint64 net = printed.value(row.SubItems(F::kPayslipNo), -1);
    const QString shown = diskfiles::ShownRinggit(net);
    if (row.SubItems(F::kPayslipAmount) != shown) unequal << row.SubItems(F::kPayslipNo);
    listedNet << row.SubItems(F::kEmployeeNo) + " " + shown;
    if (row.SubItems(F::kRemark).isEmpty() && row.SubItems(F::kDiskAmount) != shown) unequal << row.SubItems(F::kPayslipNo);
    if (row.Checked()) reportedNet << row.SubItems(F::kEmployeeNo) + " " + shown;
    if (row.SubItems(F::kRemark).isEmpty() && net > 0) paidNet << shown;
  }
  EXPECT_TRUE(unequal.isEmpty()) << unequal.join(", ").toStdString();

  // The report prints each ticked payslip's earnings and deductions, the one
  // less the other its net pay.
  Screen().cmdPrint.Click();
  ASSERT_TRUE(Forms::IsLoaded<frmCrystal_Report>() && Forms::get<frmCrystal_Report>().Content())
      << Messages().join('\n').toStdString();
  QStringList printedNet;
  for (const QStringList& line : BandTexts(*Forms::get<frmCrystal_Report>().Content(), report::BandKind::Detail)) {
    const qint64 earned = PaymentToDiskAmounts::SenOfShown(line.value(7));
    const qint64 deducted = PaymentToDiskAmounts::SenOfShown(line.value(8));
    printedNet << line.value(1) + " " + diskfiles::ShownRinggit(earned - deducted);
  }
  Forms::Unload<frmCrystal_Report>();
  reportedNet.sort();
  printedNet.sort();
  EXPECT_EQ(printedNet, reportedNet);

  // The data file pays every listed payment above zero at its Disk Amount.
  const Taken data = DataFile();
  QStringList fileNet;
  for (const QString& amount : data.amounts) fileNet << amount;
  fileNet.sort();
  paidNet.sort();
  EXPECT_EQ(fileNet, paidNet) << data.told.toStdString();
}

}  // namespace
