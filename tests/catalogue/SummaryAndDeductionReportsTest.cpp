#include <gtest/gtest.h>

#include "PayslipDataStepsFixture.h"

namespace {

const std::string kCompany = "DEMO PLANTATION & ENGINEERING SDN BHD";
const std::string kAddress = "LOT 1234, JALAN DATUK ABANG ABDUL RAHIM";

const QString kDailySelection =
    "{View_Monthly_PaySlip_Summary.Pay_Mode} = {?PayMode} and {@PayDate} in {?PayDateFrom} to {?PayDateTo} and "
    "{View_Monthly_PaySlip_Summary.Employee_No} in {?EmployeeNoFrom} to {?EmployeeNoTo}";

struct GradeCase {
  const char* from;
  const char* to;
  QString selection;
};

// Only Grade From decides whether the grade range selects; both grades are
// passed as typed either way.
TEST_F(PayslipDataStepsTest, DailyPayslipSummarySelectsTheGradeRangeWhenGradeFromIsGiven) {
  const GradeCase cases[] = {
      {"", "G9", kDailySelection},
      {"G1", "", kDailySelection + " and {View_Monthly_PaySlip_Summary.Grade} in {?GradeFrom} to {?GradeTo}"},
  };
  frmReport& launcher = Launch("Daily PaySlip Summary");
  AddDefinition("Daily PaySlip Summary", 8);
  launcher.TextField(1).SetText("1-3-2024");
  launcher.TextField(2).SetText("31-03-2024");
  launcher.ComboBoxField(1).SetText("00000000");
  launcher.ComboBoxField(2).SetText("ZZZZZZZZ");
  for (const GradeCase& c : cases) {
    SCOPED_TRACE(c.from);
    launcher.ComboBoxField(3).SetText(c.from);
    launcher.ComboBoxField(4).SetText(c.to);
    Request("Daily PaySlip Summary");
    EXPECT_EQ(SelectionFormula(), c.selection);
    EXPECT_EQ(PassedParameters(), (Parameters{kCompany, "D", "2024-03-01", "2024-03-31", "00000000", "ZZZZZZZZ",
                                              c.from, c.to}));
  }
}

TEST_F(PayslipDataStepsTest, DailyPayslipExpenseSummaryPassesTheCompanyTheDailyModeAndTheDates) {
  frmReport& launcher = Launch("Daily PaySlip Expense Summary");
  AddDefinition("Daily PaySlip Expense Summary", 4);
  launcher.TextField(1).SetText("05-03-2024");
  launcher.TextField(2).SetText("5-4-2024");
  Request("Daily PaySlip Expense Summary");
  EXPECT_EQ(PassedParameters(), (Parameters{kCompany, "D", "2024-03-05", "2024-04-05"}));
  EXPECT_EQ(SelectionFormula(), "");
}

struct AverageCase {
  const char* month;
  const char* from;
  const char* to;
  const char* total;
};

// POS1 is paid 1000 and 2000 in March 2024 (1500 a payslip), POS2 500 three
// times (500 a payslip); POS9 lies outside the range and April is another
// month: March's total is 1500 + 500. A payslip without a position (300, a
// blank code; 700, none) is the blank position's, 500 a payslip, in every
// range that takes the blank code: one open at its start, or one from "".
TEST_F(PayslipDataStepsTest, AveragePayByPositionAddsTheAveragesOfThePositionsInTheRange) {
  const AverageCase cases[] = {
      {"03-2024", "POS1", "POS2", "2000"},
      {"03-2024", "POS2", "POS2", "500"},
      // Typed texts stay texts: POS2' sorts after POS2.
      {"03-2024", "POS1", "POS2'", "2000"},
      // POS3's payslip has no basic pay: no average, nothing added.
      {"03-2024", "POS1", "POS3", "2000"},
      {"02-2024", "POS1", "POS9", "0"},
      {"03-2024", "00000000", "ZZZZZZZZ", "11500"},
      // The blank code sorts first, and a payslip without one is of it.
      {"03-2024", "00000000", "POS2", "2500"},
      {"03-2024", "", "POS1", "2000"},
      {"03-2024", "POS2", "ZZZZZZZZ", "9500"},
  };
  frmReport& launcher = Launch("Average-Pay By Position Report");
  AddDefinition("Average-Pay By Position Report", 5);
  DBConnection::CompanyConnection().ExecuteNative(
      "DELETE FROM Payslip;"
      "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, Position_Code, Basic) VALUES"
      " ('A1', 'E1', 'M', '2024-03-31 00:00:00', 'POS1', 1000),"
      " ('A2', 'E2', 'D', '2024-03-15 00:00:00', 'POS1', 2000),"
      " ('A3', 'E3', 'M', '2024-03-31 00:00:00', 'POS2', 500),"
      " ('A4', 'E4', 'M', '2024-03-31 00:00:00', 'POS2', 500),"
      " ('A5', 'E5', 'D', '2024-03-01 00:00:00', 'POS2', 500),"
      " ('A6', 'E6', 'M', '2024-03-31 00:00:00', 'POS9', 9000),"
      " ('A8', 'E8', 'M', '2024-03-31 00:00:00', 'POS3', NULL),"
      " ('A7', 'E1', 'M', '2024-04-30 00:00:00', 'POS1', 7000),"
      " ('A9', 'E9', 'M', '2024-03-31 00:00:00', '', 300),"
      " ('A10', 'E10', 'M', '2024-03-31 00:00:00', NULL, 700)");
  for (const AverageCase& c : cases) {
    SCOPED_TRACE(std::string(c.month) + " " + c.from + " " + c.to);
    launcher.TextField(1).SetText(c.month);
    launcher.ComboBoxField(1).SetText(c.from);
    launcher.ComboBoxField(2).SetText(c.to);
    Request("Average-Pay By Position Report");
    EXPECT_EQ(PassedParameters(), (Parameters{c.month, kCompany, c.total, c.from, c.to}));
  }
}

struct AdvanceCase {
  const char* voucher;
  const char* payMode;
  const char* selectionMiddle;  // between the period test and the exclusion
  Parameters parameters;
};

TEST_F(PayslipDataStepsTest, MonthlyAdvanceSummarySelectsByVoucherAndPayMode) {
  const AdvanceCase cases[] = {
      {"", "ALL", "{Payslip.Advance} > 0.00 ", {"03-2024", kCompany, kNoValue, "ALL"}},
      {"", "D", "{Payslip.Advance} > 0.00 and {Payslip.Pay_Mode} = 'D' ", {"03-2024", kCompany, kNoValue, "D"}},
      {"V7", "ALL", "{Payslip.Advance} > 0.00 and {Payslip_Detail_Advance.Voucher} = {?Voucher} ",
       {"03-2024", kCompany, "V7", "ALL"}},
      {"V7", "Monthly",
       "{Payslip.Advance} > 0.00 and {Payslip_Detail_Advance.Voucher} = {?Voucher} and {Payslip.Pay_Mode} = 'M' ",
       {"03-2024", kCompany, "V7", "M"}},
      // Only "ALL" in capitals takes every pay mode; a blank is a voucher.
      {" ", "all",
       "{Payslip.Advance} > 0.00 and {Payslip_Detail_Advance.Voucher} = {?Voucher} and {Payslip.Pay_Mode} = 'a' ",
       {"03-2024", kCompany, " ", "a"}},
      {"", "", "{Payslip.Advance} > 0.00 and {Payslip.Pay_Mode} = '' ", {"03-2024", kCompany, kNoValue, ""}},
  };
  frmReport& launcher = Launch("Monthly Advance Summary");
  AddDefinition("Monthly Advance Summary", 4);
  launcher.TextField(1).SetText("03-2024");
  for (const AdvanceCase& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.voucher + "\" " + c.payMode);
    launcher.TextField(2).SetText(c.voucher);
    launcher.ComboBoxField(1).SetText(c.payMode);
    Request("Monthly Advance Summary");
    EXPECT_EQ(SelectionFormula(),
              "Totext({Payslip.Pay_Date}, 'MM-yyyy') = {?PayDate} and " + QString(c.selectionMiddle) +
                  "AND IIf({Advance_Type.Description} in ['Bank Rakyat Loan', 'PTPTN', 'Tabung Haji'], 1, 0) = 0 ");
    EXPECT_EQ(PassedParameters(), c.parameters);
  }
}

// The launcher's clock reads 14 March 2025.
TEST_F(PayslipDataStepsTest, PtptnPassesTheCompanyTheSignatoryTodayAndThePeriod) {
  frmReport& launcher = Launch("PTPTN");
  AddDefinition("PTPTN", 8, 6);
  launcher.TextField(1).SetText("03-2024");
  Request("PTPTN");
  EXPECT_EQ(PassedParameters(), (Parameters{kCompany, kAddress, "ZORV KELU ANIX", "680921-13-5233",
                                            "HUMAN RESOURCE MANAGER", "082-333801|14-03-2025", "03", "2024"}));
}

// Who signs is a setting.
TEST_F(PayslipDataStepsTest, PtptnSignatoryIsTheOneTheSettingsName) {
  frmReport& launcher = Launch("PTPTN");
  AddDefinition("PTPTN", 8, 6);
  launcher.TextField(1).SetText("11-2024");
  WriteProgramFile("breltpay.ini", "[PTPTN]\nSignatory=\"LIM SOON HOCK\"\n");
  Request("PTPTN");
  EXPECT_EQ(PassedParameters(), (Parameters{kCompany, kAddress, "LIM SOON HOCK", "700415-13-5021", "FINANCE MANAGER",
                                            "082-333802|14-03-2025", "11", "2024"}));
}

// A signatory nobody in the person-in-charge list bears (the setting's, or
// the name used without one) would sign a blank block: the clerk is told
// whom to add and no report is shown.
TEST_F(PayslipDataStepsTest, PtptnWithoutTheSignatorysRowSaysSoAndShowsNoReport) {
  const struct {
    const char* signatory;
    QString setting;  // breltpay.ini
  } cases[] = {
      {"O'NEIL", "[PTPTN]\nSignatory=\"O'NEIL\"\n"},
      {"ZORV KELU ANIX", ""},
  };
  frmReport& launcher = Launch("PTPTN");
  AddDefinition("PTPTN", 8, 6);
  launcher.TextField(1).SetText("11-2024");
  Company("DELETE FROM tblPerson_In_Charge WHERE Name = 'ZORV KELU ANIX'");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.signatory);
    WriteProgramFile("breltpay.ini", c.setting);
    ui->Clear();
    Request("PTPTN");
    const auto messages = ui->Prompts(forms::PromptKind::MsgBox);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text.toStdString(),
              QStringLiteral("The PTPTN list is signed by \"%1\" (the setting PTPTN/Signatory of breltpay.ini), who "
                             "is not in the person-in-charge list. Add that person to the list, or name another "
                             "person in the setting, and ask for the report again.")
                  .arg(c.signatory)
                  .toStdString());
    EXPECT_EQ(messages[0].title, "PTPTN");
    EXPECT_FALSE(forms::Forms::IsLoaded<frmCrystal_Report>());
  }
}

TEST_F(PayslipDataStepsTest, TabungHajiPassesTheCompanyAndThePeriod) {
  frmReport& launcher = Launch("Tabung Haji");
  AddDefinition("Tabung Haji", 4);
  launcher.TextField(1).SetText("03-2024");
  Request("Tabung Haji");
  EXPECT_EQ(PassedParameters(), (Parameters{kCompany, kAddress, "03", "2024"}));

  DBConnection::CompanyConnection().ExecuteNative("UPDATE SA_Company_Profile SET Company_Address_Line_1 = NULL");
  Request("Tabung Haji");
  EXPECT_EQ(PassedParameters(), (Parameters{kCompany, kNoValue, "03", "2024"}));
}

}  // namespace
