#include <QDir>
#include <QFile>

#include "ReturnScreenFixture.h"
#include "diskfiles/ReturnList.h"
#include "returns/ReturnReportRequest.h"
#include "returns/frmMonthly_Tax_Return.h"

namespace {

using forms::PromptKind;
namespace col = ReturnList;

// January 2024, which the small demo company does not pay, in the tax area
// KUC: T01 two payslips with tax (one with CP38), T02 CP38 only, T03 nothing
// deducted, T04 of the tax area KK, T05 a foreign worker with a short old
// IC number, T06 a payslip whose CP38 is Null (its tax counts, as the
// printed return and the CP39 file count it), T07 daily-paid, T08 of the
// tax area "KK ", which is not KK.
constexpr const char* kTaxPayslips =
    "INSERT INTO Employee (Employee_No, Employee_Name, Category, Grade, Pay_Mode, Tax_Area, New_IC_No, Old_IC_No, "
    "Passport_No, IC_No, Foreign_Workers, Nationality, Tax_Code, Sex, M_Status) VALUES "
    "('T01', 'TAX AHMAD', 'KCH', 'G5', 'M', 'KUC', '800101-13-5001', NULL, NULL, '800101-13 5001', 0, 'MAL', "
    "'SG 1023-4567', 'M', 'M'), "
    "('T02', 'TAX BADRUL', 'KCH', 'G5', 'M', 'KUC', '810101-13-5002', NULL, NULL, NULL, 0, 'MAL', 'SG 2', 'M', 'S'), "
    "('T03', 'TAX CHONG', 'KCH', 'G5', 'M', 'KUC', '820101-13-5003', NULL, NULL, NULL, 0, 'MAL', 'SG 3', 'M', 'S'), "
    "('T04', 'TAX DAVID', 'KCH', 'G5', 'M', 'KK', '830101-13-5004', NULL, NULL, NULL, 0, 'MAL', 'SG 4', 'M', 'S'), "
    "('T05', 'TAX EKO', 'KCH', 'G5', 'M', 'KUC', NULL, 'A1234', 'B7537889', NULL, -1, 'IDN', 'SG 5', 'M', 'S'), "
    "('T06', 'TAX FATIMAH', 'KCH', 'G5', 'M', 'KUC', '850101-13-5006', NULL, NULL, NULL, 0, 'MAL', 'SG 6', 'F', 'M'), "
    "('T07', 'TAX GANESH', 'KCH', 'G5', 'D', 'KUC', '860101-13-5007', NULL, NULL, NULL, 0, 'MAL', 'SG 7', 'M', 'S'), "
    "('T08', 'TAX HAFIZ', 'KCH', 'G5', 'M', 'KK ', '870101-13-5008', NULL, NULL, NULL, 0, 'MAL', 'SG 8', 'M', 'S');"
    "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, TaxAfterZakat, CP38, Tax_Base) VALUES "
    "('TP1', 'T01', '2024-01-15 00:00:00', 'KCH', 1000, 0, 1500), "
    "('TP2', 'T01', '2024-01-31 00:00:00', 'KCH', 200, 34.5, 500), "
    "('TP3', 'T02', '2024-01-31 00:00:00', 'KCH', 0, 50, 900), "
    "('TP4', 'T03', '2024-01-31 00:00:00', 'KCH', 0, 0, 800), "
    "('TP5', 'T04', '2024-01-31 00:00:00', 'KCH', 70, 0, 700), "
    "('TP6', 'T05', '2024-01-31 00:00:00', 'KCH', 60.25, 0, NULL), "
    "('TP7', 'T06', '2024-01-31 00:00:00', 'KCH', 100, NULL, 1000), "
    "('TP8', 'T07', '2024-01-31 00:00:00', 'KCH', 10, 0, 300), "
    "('TP9', 'T01', '2023-12-31 00:00:00', 'KCH', 999, 999, 999), "
    "('TPA', 'T08', '2024-01-31 00:00:00', 'KCH', 80, 0, 800)";

// T08's tax of the month, which no area of the Tax Area list lists ("KK " is
// none of them): every Display of the month's monthly pay names him.
const QString kHafizOnNoList = QStringLiteral(
    "Employee T08 (TAX HAFIZ) had RM 80.00 of monthly tax and CP38 deducted in 01-2024, but the payroll's employee "
    "records give the employee the tax area \"KK \", which the list does not offer, so that no area of the Tax Area "
    "list lists the employee, and no return or CP39 file of those areas declares the deduction. Give the employee "
    "one of the tax areas the Tax Area list offers, in the employee's record in the payroll, then press Display.");

class TaxReturnScreenTest : public ReturnScreenTest {
 protected:
  void SetUp() override {
    ReturnScreenTest::SetUp();
    MoveHome(folder.Path());
    screen = &OpenScreen<frmMonthly_Tax_Return>("Monthly TAX Return", "01-2024", "admin");
    DBConnection::CompanyConnection().ExecuteNative(kTaxPayslips);
  }

  QStringList Column(int subItem) const { return ReturnScreenTest::Column(screen->ListViewAdvance, subItem); }
  QStringList RowTexts(int index) const { return ReturnScreenTest::RowTexts(screen->ListViewAdvance, index); }

  frmMonthly_Tax_Return* screen = nullptr;
};

// Every column of a row; the amount shows grouped, the employee's and
// employer's columns plain, the tax reference without dashes and blanks.
TEST_F(TaxReturnScreenTest, DisplayListsTheAreasEmployeesWithTaxOrCp38SummedOverTheMonth) {
  screen->cmdView.Click();

  EXPECT_EQ(Column(col::kEmployeeNo), (QStringList{"T01", "T02", "T05", "T06", "T07"}));
  EXPECT_EQ(RowTexts(1), (QStringList{"TAX AHMAD", "T01", "No", "No", "1,234.50", "1", "", "800101135001", "",
                                      "1234.5", "1234.5", "Y", "MY", "800101135001", "2000.00", "SG10234567", "1"}));
  EXPECT_EQ(RowTexts(3), (QStringList{"TAX EKO", "T05", "No", "No", "60.25", "3", "", "", "B7537889", "60.25",
                                      "60.25", "N", "ID", "", "0.00", "SG5", "3"}));
  EXPECT_EQ(Column(col::kAmount), (QStringList{"1,234.50", "50.00", "60.25", "100.00", "10.00"}));
  ASSERT_EQ(ui->Prompts().size(), 1u);
  EXPECT_EQ(ui->Prompts()[0].text, kHafizOnNoList);
}

// The tax area (a code, as stored), the pay mode and the required fields
// decide who is listed.
TEST_F(TaxReturnScreenTest, TheTaxAreaPayModeAndRequiredFieldsChooseTheList) {
  const struct {
    const char* period;
    const char* taxArea;
    const char* payMode;
    QStringList listed;
  } cases[] = {
      {"01-2024", "KK", "", {"T04"}},
      {"01-2024", "KK ", "", {"T08"}},
      {"01-2024", "KUC", "Daily", {"T07"}},
      {"01-2024", "KUC", "Monthly", {"T01", "T02", "T05", "T06"}},
      {"01-2024", "KUC", "D", {"T01", "T02", "T05", "T06", "T07"}},
      {"01-2024", "", "", {}},
      {"", "KUC", "", {}},
      {"01-2024", "KUC' OR '1' = '1", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.period) + " " + c.taxArea + " " + c.payMode);
    screen->txtPay_Period.SetText("01-2024");
    screen->cboTax_Area.SetText("KUC");
    screen->cboPay_Mode.SetText("");
    screen->cmdView.Click();
    screen->txtPay_Period.SetText(c.period);
    screen->cboTax_Area.SetText(c.taxArea);
    screen->cboPay_Mode.SetText(c.payMode);
    screen->cmdView.Click();
    EXPECT_EQ(Column(col::kEmployeeNo), c.listed);
  }
  for (const auto& prompt : ui->Prompts())
    EXPECT_TRUE(prompt.text.startsWith("No record for ") || prompt.text == kHafizOnNoList)
        << "only a period listing nobody, and T08 on no list, are told";
}

// Marks are read back by period and tax area: a print mark under KK does
// not show on the KUC list.
TEST_F(TaxReturnScreenTest, MarksAreReadBackByPeriodAndTaxArea) {
  DBConnection::CompanyConnection().ExecuteNative(
      "INSERT INTO MonthlyTaxReport VALUES ('T01', '01-2024', 'KUC', 'Yes'), ('T02', '01-2024', 'KK', 'Yes');"
      "INSERT INTO MonthlyTaxDisk VALUES ('T05', '01-2024', 'KUC', 'Yes'), ('T07', '02-2024', 'KUC', 'Yes')");
  screen->cmdView.Click();

  EXPECT_EQ(Column(col::kPrinted), (QStringList{"Yes", "No", "No", "No", "No"}));
  EXPECT_EQ(Column(col::kDisk), (QStringList{"No", "No", "Yes", "No", "No"}));
}

// Disk asks nothing of an empty list, tells of no tick, and otherwise hands
// the ticked rows to the CP39 writer, which marks those written.
TEST_F(TaxReturnScreenTest, DiskWritesTheCp39FileOfTheTickedRows) {
  screen->cmdDisk.Click();
  EXPECT_TRUE(ui->Prompts().empty());

  screen->cmdView.Click();
  ui->Clear();
  screen->cmdDisk.Click();
  ASSERT_EQ(ui->Prompts().size(), 1u);
  EXPECT_EQ(ui->Prompts()[0].text, "No record to export to disk: no employee is ticked. Tick in the list the employees to export.");
  EXPECT_EQ(ui->Prompts()[0].style, forms::vbInformation);

  ui->Clear();
  screen->ListViewAdvance.ListItems()(1).SetChecked(true);
  screen->ListViewAdvance.ListItems()(2).SetChecked(true);
  screen->cmdDisk.Click();

  const auto messages = ui->Prompts(PromptKind::MsgBox);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_TRUE(messages[1].text.startsWith("Operation completed.\n\nThe file was written to:\n/"));
  EXPECT_EQ(Column(col::kDisk), (QStringList{"Yes", "Yes", "No", "No", "No"}));
  const QDir desktop(QDir(folder.Path()).filePath("Desktop"));
  const QStringList files = desktop.entryList(QDir::Files);
  ASSERT_EQ(files, QStringList{"CP39_14032025100000.TXT"});
  QFile file(desktop.filePath(files.first()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0].mid(21, 6), "202401");
  EXPECT_EQ(lines[1].mid(110, 16), "00120000" "00003450");
  EXPECT_EQ(lines[2].mid(110, 16), "00000000" "00005000");
  EXPECT_EQ(CompanyValue("SELECT group_concat(Employee_No || Pay_Period || Tax_Area, ',') FROM MonthlyTaxDisk"),
            "T0101-2024KUC,T0201-2024KUC");
}

// View Report prints the ticked employees only: with none, it says why and
// what to do, before Display (an empty list) and after it (nothing ticked).
TEST_F(TaxReturnScreenTest, ViewReportWithNothingTickedSaysToDisplayAndTick) {
  int requests = 0;
  ReturnReportRequest::Install([&requests] { ++requests; });
  screen->cmdViewReport.Click();
  screen->cmdView.Click();
  ASSERT_EQ(screen->ListViewAdvance.ListItems().Count(), 5);
  screen->cmdViewReport.Click();
  const auto messages = ui->Prompts(PromptKind::MsgBox);
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].text,
            "No record to print: the list holds no employee. Display lists the employees of the pay period; then tick "
            "those to print.");
  EXPECT_EQ(messages[1].text, kHafizOnNoList);
  EXPECT_EQ(messages[2].text, "No record to print: no employee is ticked. Tick in the list the employees to print.");
  EXPECT_EQ(messages[2].style, forms::vbInformation);
  EXPECT_EQ(requests, 0);

  screen->ListViewAdvance.ListItems()(2).SetChecked(true);
  screen->cmdViewReport.Click();
  EXPECT_EQ(requests, 1);
}

// Employees paid in the month whose records give no tax area (none stored,
// or blanks): T09 with tax and CP38, T10 with CP38 alone, T11 with nothing
// deducted.
constexpr const char* kWithoutTaxArea =
    "INSERT INTO Employee (Employee_No, Employee_Name, Category, Grade, Pay_Mode, Tax_Area, New_IC_No, Nationality, "
    "Foreign_Workers) VALUES "
    "('T09', 'TAX IRFAN', 'KCH', 'G5', 'M', NULL, '880101-13-5009', 'MAL', 0), "
    "('T10', 'TAX JAMAL', 'KCH', 'G5', 'M', '  ', '890101-13-5010', 'MAL', 0), "
    "('T11', 'TAX KAMAL', 'KCH', 'G5', 'M', NULL, '900101-13-5011', 'MAL', 0);"
    "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, TaxAfterZakat, CP38, Tax_Base) VALUES "
    "('TPB', 'T09', '2024-01-31 00:00:00', 'KCH', 900, 16.30, 5000), "
    "('TPC', 'T10', '2024-01-31 00:00:00', 'KCH', 0, 12.5, 900), "
    "('TPD', 'T11', '2024-01-31 00:00:00', 'KCH', 0, 0, 800)";

// An employee of the month without a tax area the Tax Area list offers is
// on no area's list, print or file: Display of any area keeps its own list
// and names each such employee with tax or CP38 (T08 of "KK ", T09 and T10
// of none), with his area, the figure and where an area is given.
TEST_F(TaxReturnScreenTest, DisplayOfAnyAreaNamesTheEmployeesWithoutATaxArea) {
  DBConnection::CompanyConnection().ExecuteNative(kWithoutTaxArea);
  const struct {
    const char* taxArea;
    QStringList listed;
  } cases[] = {{"KUC", {"T01", "T02", "T05", "T06", "T07"}}, {"KK", {"T04"}}, {"MIRI", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.taxArea);
    screen->cboTax_Area.SetText(c.taxArea);
    ui->Clear();
    screen->cmdView.Click();
    EXPECT_EQ(Column(col::kEmployeeNo), c.listed);
    const auto messages = ui->Prompts(PromptKind::MsgBox);
    ASSERT_EQ(messages.size(), c.listed.isEmpty() ? 2u : 1u);
    EXPECT_EQ(messages[0].text,
              "These 3 employees had monthly tax and CP38 deducted in 01-2024, but the payroll's employee records "
              "give them no tax area the Tax Area list offers, so that no area of the list lists them, and no return "
              "or CP39 file of those areas declares their deductions:\nemployee T08 (TAX HAFIZ), tax area \"KK \", "
              "RM 80.00;\nemployee T09 (TAX IRFAN), no tax area, RM 916.30;\nemployee T10 (TAX JAMAL), no tax area, "
              "RM 12.50.\nGive each one of the tax areas the Tax Area list offers, in the employee's record in the "
              "payroll, then press Display.");
    EXPECT_EQ(messages[0].style, forms::vbInformation);
  }
  DBConnection::CompanyConnection().ExecuteNative(
      "UPDATE Employee SET Tax_Area = 'KUC' WHERE Employee_No = 'T10';"
      "UPDATE Employee SET Tax_Area = 'KK' WHERE Employee_No = 'T08'");
  screen->cboTax_Area.SetText("KUC");
  ui->Clear();
  screen->cmdView.Click();
  EXPECT_EQ(Column(col::kEmployeeNo), (QStringList{"T01", "T02", "T05", "T06", "T07", "T10"}));
  const auto messages = ui->Prompts(PromptKind::MsgBox);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            "Employee T09 (TAX IRFAN) had RM 916.30 of monthly tax and CP38 deducted in 01-2024, but the payroll's "
            "employee records give the employee no tax area, so that no area of the Tax Area list lists the "
            "employee, and no return or CP39 file of those areas declares the deduction. Give the employee one of "
            "the tax areas the Tax Area list offers, in the employee's record in the payroll, then press Display.");

  // One whose tax is stored as no amount is named where it is stored, and
  // Display lists the area all the same.
  DBConnection::CompanyConnection().ExecuteNative("UPDATE Payslip SET CP38 = 'abc' WHERE PaySlip_No = 'TPB'");
  ui->Clear();
  screen->cmdView.Click();
  EXPECT_EQ(Column(col::kEmployeeNo), (QStringList{"T01", "T02", "T05", "T06", "T07", "T10"}));
  ASSERT_EQ(ui->Prompts(PromptKind::MsgBox).size(), 1u);
  EXPECT_TRUE(ui->Prompts(PromptKind::MsgBox)[0].text.startsWith(
      "These employees have no tax area the Tax Area list offers in the payroll's employee records, so that no area "
      "of the list lists them (give each one of its areas in the employee's record), and an amount of theirs is "
      "stored as no amount:\nemployee T09 (TAX IRFAN), payslip TPB: the CP38 (CP38) holds \"abc\"\n"))
      << ui->Prompts(PromptKind::MsgBox)[0].text.toStdString();
}

// The area the Tax Area list offers is matched as the payroll stores it and
// Display compares it: one of the employee's tax of the month that is none
// of the list's (none at all, blanks, a trailing blank, a code deleted from
// the tax areas) is named with it; one the list offers in other letters'
// case is listed under it, and named by no one.
TEST_F(TaxReturnScreenTest, DisplayNamesAnEmployeeWhoseAreaTheListDoesNotOffer) {
  DBConnection::CompanyConnection().ExecuteNative(
      "UPDATE Employee SET Tax_Area = 'KK' WHERE Employee_No = 'T08';" + QString::fromLatin1(kWithoutTaxArea) +
      "; DELETE FROM Employee WHERE Employee_No IN ('T10', 'T11')");
  const QString irfan = QStringLiteral(
      "Employee T09 (TAX IRFAN) had RM 916.30 of monthly tax and CP38 deducted in 01-2024, but the payroll's "
      "employee records give the employee %1, so that no area of the Tax Area list lists the employee, and no return "
      "or CP39 file of those areas declares the deduction. Give the employee one of the tax areas the Tax Area list "
      "offers, in the employee's record in the payroll, then press Display.");
  const QString none = QStringLiteral("no tax area");
  const struct {
    const char* area;      // T09's, as stored
    const char* deleted;   // from the tax areas, then put back
    QString given;         // none: listed under KUC
  } cases[] = {
      {"NULL", "", none},
      {"''", "", none},
      {"'  '", "", none},
      {"'KUC '", "", "the tax area \"KUC \", which the list does not offer"},
      {"'MIRI'", "MIRI", "the tax area \"MIRI\", which the list does not offer"},
      {"'kuc'", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.area);
    DBConnection::CompanyConnection().ExecuteNative(
        QStringLiteral("UPDATE Employee SET Tax_Area = %1 WHERE Employee_No = 'T09'").arg(QLatin1String(c.area)));
    if (*c.deleted)
      DBConnection::CompanyConnection().ExecuteNative(
          QStringLiteral("DELETE FROM Tax_Area WHERE Tax_Area_Code = '%1'").arg(QLatin1String(c.deleted)));
    screen->cboTax_Area.SetText("KUC");
    ui->Clear();
    screen->cmdView.Click();
    QStringList listed{"T01", "T02", "T05", "T06", "T07"};
    if (c.given.isEmpty()) listed << "T09";
    EXPECT_EQ(Column(col::kEmployeeNo), listed);
    const auto messages = ui->Prompts(PromptKind::MsgBox);
    if (c.given.isEmpty()) {
      EXPECT_TRUE(messages.empty());
    } else {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].text, irfan.arg(c.given));
    }
    if (*c.deleted)
      DBConnection::CompanyConnection().ExecuteNative(
          QStringLiteral("INSERT INTO Tax_Area (Tax_Area_Code) VALUES ('%1')").arg(QLatin1String(c.deleted)));
  }
}

// A ticked employee whose tax area is taken away after Display, or moved to
// another area, or to one no Tax Area list offers, is told alike by the
// printed return, which is not shown, and by the CP39 file, which leaves
// the employee out; the remedy is the one that lists the employee.
TEST_F(TaxReturnScreenTest, AnAreaTakenAwayAfterDisplayIsToldAlikeByThePrintAndTheFile) {
  screen->cmdView.Click();
  screen->ListViewAdvance.ListItems()(1).SetChecked(true);  // T01
  screen->ListViewAdvance.ListItems()(3).SetChecked(true);  // T05
  screen->ListViewAdvance.ListItems()(4).SetChecked(true);  // T06
  DBConnection::CompanyConnection().ExecuteNative(
      "UPDATE Employee SET Tax_Area = NULL WHERE Employee_No = 'T01';"
      "UPDATE Employee SET Tax_Area = 'KK' WHERE Employee_No = 'T05';"
      "UPDATE Employee SET Tax_Area = 'KUC ' WHERE Employee_No = 'T06'");
  const QString onNoList = QStringLiteral(
      ", so that no area of the Tax Area list holds the employee on its list, return or CP39 file: give the employee "
      "one of the tax areas that list offers, in the employee's record in the payroll, then press Display:\n");
  const QString named =
      "The employee has no tax area in the payroll's employee records" + onNoList + "employee T01 (TAX AHMAD).\n"
      "The employee's tax area in the payroll's employee records is \"KK\", not \"KUC\", the area listed: choose the "
      "tax area \"KK\" and press Display, or untick the employee:\nemployee T05 (TAX EKO).\n"
      "The employee's tax area in the payroll's employee records is \"KUC \", which the Tax Area list does not offer" +
      onNoList + "employee T06 (TAX FATIMAH).";

  ui->Clear();
  screen->cmdViewReport.Click();
  auto messages = ui->Prompts(PromptKind::MsgBox);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text.toStdString(),
            ("The return is not shown: the payroll holds 3 of the 3 ticked employees otherwise than the list shows "
             "them, and it prints what the payroll holds.\n" +
             named)
                .toStdString());

  ui->Clear();
  screen->cmdDisk.Click();
  messages = ui->Prompts(PromptKind::MsgBox);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].text.toStdString(),
            ("No record to disk.\n\nNone of the 3 ticked employees is in the file:\n" + named).toStdString());
  EXPECT_TRUE(QDir(QDir(folder.Path()).filePath("Desktop")).entryList(QDir::Files).isEmpty());
}

// The hidden payment date starts as today's and gives way to it again when
// a date typed into it is refused.
TEST_F(TaxReturnScreenTest, TheHiddenPaymentDateFallsBackToToday) {
  EXPECT_FALSE(screen->txtPayment_Date.Visible());
  EXPECT_EQ(screen->txtPayment_Date.Text(), "14-03-2025");
  screen->txtPayment_Date.SetText("31-02-2025");
  screen->txtPayment_Date.LostFocus();
  EXPECT_EQ(screen->txtPayment_Date.Text(), "14-03-2025");
  EXPECT_FALSE(ui->Prompts().empty());
}

}  // namespace
