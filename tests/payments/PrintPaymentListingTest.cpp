/*
 * Tests the payment listing's print screen. SetUp fills the tables with employees, payslips and
 * listing lines, mostly under reference 2025/06/001 plus one line under another reference, and
 * puts that reference on the listing screen. Each test then opens the print screen and checks its
 * list, its total and the report selection formula left in SystemFunction. SetUp also swaps the
 * bank listing report request for a recorder, so a print only appends the report file and the
 * formula of that moment to printed_. TearDown puts the previous request back.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <limits>

#include "PaymentListingFixture.h"
#include "payments/BankListingReport.h"
#include "payments/ListingAmounts.h"
#include "payments/frmPayment_Listing.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "platform/forms/Forms.h"

namespace {

// Listing 2025/06/001 holds seven lines: four shown at the start, one of
// them of a pay type without its row (shown with no description), two more
// of amounts not above zero, and one of a payslip that is gone, never
// shown. ZAINAL is in the head office (BU1), BEE in the plant (BU2).
class PrintPaymentListingTest : public PaymentListingTest {
 protected:
  // Payslip amounts are 2500, 1000, 0, -50 and 100. PS02's 1000 is split over two listing lines,
  // 300 to another holder and 700 to BEE, so those lines share one employee.
  void SetUp() override {
    PaymentListingTest::SetUp();
    AddEmployee("E01", "ZAINAL", "2", "MBB");
    AddEmployee("E02", "BEE", "2", "MBB", "BU2");
    AddEmployee("E03", "CHONG", "1", "", "BU1", "YES");
    AddEmployee("E04", "DEVI", "3", "");
    AddEmployee("E05", "EVE", "2", "MBB");
    AddPayslip("PS01", "E01", 2500);
    AddPayslip("PS02", "E02", 1000, "B2506", "2025-06-30", "BU2");
    AddPayslip("PS03", "E03", 0);
    AddPayslip("PS04", "E04", -50);
    AddPayslip("PS05", "E05", 100);
    const char* const lines[] = {
        "'2025/06/001', 'PS01', 'E01', 2500, '', 'MBB', '5E01', 'ZAINAL', '', 'ICE01', '00000001', '2', 'NO'",
        "'2025/06/001', 'PS02', 'E02', 300, 'WIFE', 'RHB', '7E021', 'SITI', '', 'AIC1', '00000002', '2', 'NO'",
        "'2025/06/001', 'PS02', 'E02', 700, '', 'MBB', '5E02', 'BEE', '', 'ICE02', '00000003', '2', 'NO'",
        "'2025/06/001', 'PS03', 'E03', 0, '', '', '', 'CHONG', '', 'ICE03', '00000004', '1', 'YES'",
        "'2025/06/001', 'PS04', 'E04', -50, '', 'XYZ', '', 'DEVI', '', 'ICE04', '00000005', '3', 'NO'",
        "'2025/06/001', 'PS05', 'E05', 100, '', 'MBB', '5E05', 'EVE', '', 'ICE05', '00000006', '9', 'NO'",
        "'2025/06/001', 'PS99', 'E01', 100, '', 'MBB', '5E01', 'ZAINAL', '', 'ICE01', '00000007', '2', 'NO'",
        "'2025/06/002', 'PS01', 'E01', 999, '', 'MBB', '5E01', 'ZAINAL', '', 'ICE01', '00000001', '2', 'NO'",
    };
    // No column list is given, so each row's values must follow the table's own column order.
    for (const char* line : lines) Exec(QString("INSERT INTO tblPayment_Listing_Details VALUES (%1)").arg(line));
    forms::Forms::get<frmPayment_Listing>().txtPayment_Ref_No.SetText("2025/06/001");
    // Install returns the request it replaces, so keeping it lets TearDown restore it for the
    // tests that follow.
    previousRequest_ = BankListingReport::Install([this](const QString& file) {
      printed_.push_back(file.toStdString() + " | " + SystemFunction::ReportSelectionFormula.toStdString());
    });
  }
  // The request is restored before the base fixture tears down.
  void TearDown() override {
    BankListingReport::Install(previousRequest_);
    PaymentListingTest::TearDown();
  }

  static frmPrint_Payment_Listing& Screen() { return forms::Forms::get<frmPrint_Payment_Listing>(); }

  // Each entry is one print: the report file, " | ", then the selection formula as it stood when
  // printed.
  std::vector<std::string> printed_;
  BankListingReport::Request previousRequest_;
};

// Reads the entries in list order, from index 0 to ListCount() - 1.
std::vector<std::string> ComboEntries(const forms::ComboBox& box) {
  std::vector<std::string> entries;
  for (int i = 0; i < box.ListCount(); ++i) entries.push_back(box.List(i).toStdString());
  return entries;
}

// Every formula begins this way while both units are ticked; each filter adds its clause after the
// units, spacing included.
const char* const kFormulaStart =
    "{tblPayment_Listing_Details.Payment_Ref_No} = '2025/06/001'  AND {Payslip.BU_Code} IN [ 'BU1',  'BU2'] ";

// The default ">0" leaves out the 0 and -50 lines, so the total is 2,500 + 300 + 700 + 100 =
// 3,600.00.
TEST_F(PrintPaymentListingTest, OpensOnTheLinesAboveZeroOfEveryUnit) {
  frmPrint_Payment_Listing& screen = Screen();
  EXPECT_EQ(screen.Caption(), "Print");
  EXPECT_EQ(Column(screen.ListViewBusiness_Unit, 0), (std::vector<std::string>{"BU1", "BU2"}));
  EXPECT_EQ(Column(screen.ListViewBusiness_Unit, 1), (std::vector<std::string>{"HEAD OFFICE", "KUCHING PLANT"}));
  EXPECT_EQ(screen.cboAmount.Text(), ">0");
  // The listing's pay type without a row first, by its code, as its lines show it.
  EXPECT_EQ(ComboEntries(screen.cboPay_Type), (std::vector<std::string>{" (9)", "BANK (2)", "CASH (1)", "CHEQUE (3)"}));
  EXPECT_EQ(screen.cboBank.List(0), "MAYBANK (MBB)");
  EXPECT_EQ(Rows(screen.ListViewPaymentToDisk),
            (std::vector<std::vector<std::string>>{
                {"1", "PS01", "E01", "ZAINAL", "2,500.00", "", "BANK (2)", "MAYBANK (MBB)", "5E01", "ZAINAL", "",
                 "ICE01", "NO"},
                {"2", "PS02", "E02", "BEE", "300.00", "WIFE", "BANK (2)", "RHB BANK (RHB)", "7E021", "SITI", "", "AIC1",
                 "NO"},
                {"3", "PS02", "E02", "BEE", "700.00", "", "BANK (2)", "MAYBANK (MBB)", "5E02", "BEE", "", "ICE02",
                 "NO"},
                {"4", "PS05", "E05", "EVE", "100.00", "", " (9)", "MAYBANK (MBB)", "5E05", "EVE", "", "ICE05", "NO"}}));
  // List items are numbered from 1, and every listed line opens ticked.
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(screen.ListViewPaymentToDisk.ListItems()(i).Checked());
  EXPECT_EQ(screen.lblTotalPayslipAmt.Caption(), "3,600.00");
  EXPECT_EQ(SystemFunction::ReportSelectionFormula.toStdString(),
            std::string(kFormulaStart) + " AND {tblPayment_Listing_Details.Amount} >0");
}

// Each case sets some filters, refreshes the screen, then compares its lines, its total and the
// formula's tail.
TEST_F(PrintPaymentListingTest, EachFilterNarrowsTheListAndTheFormula) {
  struct Case {
    const char* name;
    std::function<void(frmPrint_Payment_Listing&)> choose;
    std::vector<std::string> lines;  // employee number and amount
    const char* total;
    const char* formulaEnd;          // after the business units
  };
  // Worked case: "every amount" adds the 0 and -50 lines to the default 3,600.00, giving 3,550.00,
  // and adds no amount clause. In the apostrophe case each quote is doubled inside the formula, so
  // the typed text stays one quoted value.
  const Case cases[] = {
      {"every amount", [](auto& s) { s.cboAmount.SetListIndex(0); },
       {"E01 2,500.00", "E02 300.00", "E02 700.00", "E03 0.00", "E04 -50.00", "E05 100.00"}, "3,550.00", ""},
      {"zero and below", [](auto& s) { s.cboAmount.SetText("<=0"); }, {"E03 0.00", "E04 -50.00"}, "-50.00",
       " AND {tblPayment_Listing_Details.Amount} <=0"},
      {"a pay type", [](auto& s) {
         s.cboAmount.SetListIndex(0);
         s.cboPay_Type.SetText("CASH (1)");
       },
       {"E03 0.00"}, "0.00", " AND {tblPayment_Listing_Details.Pay_Type} = '1' "},
      // Offered by its code alone, as the list shows it.
      {"a pay type without its row", [](auto& s) { s.cboPay_Type.SetText(s.cboPay_Type.List(0)); }, {"E05 100.00"},
       "100.00", " AND {tblPayment_Listing_Details.Pay_Type} = '9'  AND {tblPayment_Listing_Details.Amount} >0"},
      {"a bank", [](auto& s) { s.cboBank.SetText("RHB BANK (RHB)"); }, {"E02 300.00"}, "300.00",
       " AND {tblPayment_Listing_Details.Bank} = 'RHB'  AND {tblPayment_Listing_Details.Amount} >0"},
      {"a bank typed with an apostrophe", [](auto& s) { s.cboBank.SetText("X' OR 'A'='A"); }, {}, "0.00",
       " AND {tblPayment_Listing_Details.Bank} = 'X'' OR ''A''=''A'  AND {tblPayment_Listing_Details.Amount} >0"},
      {"foreigners", [](auto& s) {
         s.cboAmount.SetListIndex(0);
         s.cboIsForeigner.SetText("YES");
       },
       {"E03 0.00"}, "0.00", " AND {tblPayment_Listing_Details.Foreigner_New} = 'YES' "},
      {"by name", [](auto& s) {
         s.cboSortBy.SetText("Employee Name");
         s.cboBank.SetText("");
       },
       {"E02 300.00", "E02 700.00", "E05 100.00", "E01 2,500.00"}, "3,600.00",
       " AND {tblPayment_Listing_Details.Amount} >0"},
  };
  // Forms are unloaded first so one case's choices don't carry into the next. The reference is set
  // again before the screen reopens.
  for (const Case& c : cases) {
    UnloadAllForms();
    forms::Forms::get<frmPayment_Listing>().txtPayment_Ref_No.SetText("2025/06/001");
    frmPrint_Payment_Listing& screen = Screen();
    c.choose(screen);
    // DisplayRecord is called after the choices are set, so the list and formula match all of them
    // together.
    screen.DisplayRecord();
    std::vector<std::string> lines;
    // Sub-item 2 holds the employee number and sub-item 4 the amount.
    for (int i = 1; i <= screen.ListViewPaymentToDisk.ListItems().Count(); ++i)
      lines.push_back((screen.ListViewPaymentToDisk.ListItems()(i).SubItems(2) + " " +
                       screen.ListViewPaymentToDisk.ListItems()(i).SubItems(4))
                          .toStdString());
    EXPECT_EQ(lines, c.lines) << c.name;
    EXPECT_EQ(screen.lblTotalPayslipAmt.Caption(), c.total) << c.name;
    EXPECT_EQ(SystemFunction::ReportSelectionFormula.toStdString(), std::string(kFormulaStart) + c.formulaEnd)
        << c.name;
  }
}

// "<0" leaves only DEVI's -50 line. Its bank XYZ has no bank row, so column 7 shows an empty name
// and the code in brackets.
TEST_F(PrintPaymentListingTest, ALineWithoutItsBankRowKeepsItsCode) {
  Screen().cboAmount.SetText("<0");
  EXPECT_EQ(Column(Screen().ListViewPaymentToDisk, 7), std::vector<std::string>{" (XYZ)"});
}

// A sort chosen from the list applies at once, the first choice as every
// later one, without the clerk leaving the box.
TEST_F(PrintPaymentListingTest, ASortChosenFromTheListReordersTheLinesAtOnce) {
  frmPrint_Payment_Listing& screen = Screen();
  const std::vector<std::string> byNumber{"E01", "E02", "E02", "E05"};
  ASSERT_EQ(Column(screen.ListViewPaymentToDisk, 2), byNumber);
  // Index 1 of the sort list is "Employee Name". Choosing it reorders the list and renumbers
  // column 0 from 1.
  screen.cboSortBy.SetListIndex(1);
  EXPECT_EQ(screen.cboSortBy.Text(), "Employee Name");
  EXPECT_EQ(Column(screen.ListViewPaymentToDisk, 3), (std::vector<std::string>{"BEE", "BEE", "EVE", "ZAINAL"}));
  EXPECT_EQ(Column(screen.ListViewPaymentToDisk, 0), (std::vector<std::string>{"1", "2", "3", "4"}));
  // Index 0 brings back the order by employee number.
  screen.cboSortBy.SetListIndex(0);
  EXPECT_EQ(Column(screen.ListViewPaymentToDisk, 2), byNumber);
}

TEST_F(PrintPaymentListingTest, TheUnitsChooseTheLinesAndTheTicksTheTotal) {
  frmPrint_Payment_Listing& screen = Screen();
  // The tick is changed and then ItemCheck is called with the item, so the screen reacts as it
  // would to a click.
  screen.ListViewBusiness_Unit.ListItems()(2).SetChecked(false);
  screen.ListViewBusiness_Unit.ItemCheck(screen.ListViewBusiness_Unit.ListItems()(2));
  // With BU2 unticked, only the BU1 lines stay: ZAINAL and EVE.
  EXPECT_EQ(Column(screen.ListViewPaymentToDisk, 2), (std::vector<std::string>{"E01", "E05"}));
  EXPECT_EQ(SystemFunction::ReportSelectionFormula,
            "{tblPayment_Listing_Details.Payment_Ref_No} = '2025/06/001'  AND {Payslip.BU_Code} IN [ 'BU1'] "
            " AND {tblPayment_Listing_Details.Amount} >0");

  // With no unit ticked, the formula asks for an empty reference number, which matches no line.
  screen.mnClear_All.Click();
  EXPECT_EQ(screen.ListViewPaymentToDisk.ListItems().Count(), 0);
  EXPECT_EQ(screen.lblTotalPayslipAmt.Caption(), "0.00");
  EXPECT_EQ(SystemFunction::ReportSelectionFormula,
            "{tblPayment_Listing_Details.Payment_Ref_No} = '2025/06/001'  AND "
            "{tblPayment_Listing_Details.Payment_Ref_No} = ''  AND {tblPayment_Listing_Details.Amount} >0");

  screen.mnSelect_All.Click();
  EXPECT_EQ(screen.ListViewPaymentToDisk.ListItems().Count(), 4);
  screen.ListViewPaymentToDisk.ListItems()(1).SetChecked(false);
  screen.ListViewPaymentToDisk.ItemCheck(screen.ListViewPaymentToDisk.ListItems()(1));
  EXPECT_EQ(screen.lblTotalPayslipAmt.Caption(), "1,100.00");
  // The detail menus change the ticks only. The lines stay listed, and the total follows the
  // ticks.
  screen.mnDetail_Clear_All.Click();
  EXPECT_EQ(screen.lblTotalPayslipAmt.Caption(), "0.00");
  screen.mnDetail_Select_All.Click();
  EXPECT_EQ(screen.lblTotalPayslipAmt.Caption(), "3,600.00");
}

// The listing's and the print screen's totals show every digit of the
// largest total whole.
TEST_F(PrintPaymentListingTest, BothListingTotalsShowTheLargestTotalWhole) {
  frmPayment_Listing& listing = forms::Forms::get<frmPayment_Listing>();
  for (forms::Label* total : {&listing.lblTotalPayslipAmt, &Screen().lblTotalPayslipAmt}) {
    // The most negative Sen, with its sign and every group separator, is the widest caption
    // AmountText can give.
    total->SetCaption(payments::AmountText(std::numeric_limits<payments::Sen>::min()));
    EXPECT_EQ(total->Caption(), "-92,233,720,368,547,758.08");
    auto* label = qobject_cast<QLabel*>(total->Widget());
    ASSERT_NE(label, nullptr);
    // Polishing applies the style and font first, so sizeHint measures the text as it will be
    // drawn.
    label->ensurePolished();
    // The failure names the parent form, telling which of the two screens' labels is too narrow.
    EXPECT_LE(label->sizeHint().width(), label->width()) << total->Parent().Name().toStdString();
  }
}

TEST_F(PrintPaymentListingTest, PrintOpensTheChosenLayoutOfAListWithLines) {
  // Without this table the print offers the layout menu; the test at the end, with the table left
  // in place, shows the pay type choosing the layout.
  Exec("DROP TABLE tblTimeSheet_Rate_Formula");
  frmPrint_Payment_Listing& screen = Screen();
  // The menu answer is queued before the press, so the scripted UI picks layout B when the popup
  // appears.
  Ui().AnswerMenu("mnBankListingB");
  screen.cmdPrint.Press();
  const auto menus = Ui().Prompts(forms::PromptKind::PopupMenu);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].details, (QStringList{"Bank Listing (A)", "Bank Listing (B)"}));
  ASSERT_EQ(printed_.size(), 1u);
  EXPECT_EQ(printed_[0], "Bank Listing B.rpt | " + std::string(kFormulaStart) +
                             " AND {tblPayment_Listing_Details.Amount} >0");

  // After Clear All no line is listed, so the next print only shows a message and records nothing.
  screen.mnClear_All.Click();
  Ui().Clear();
  Ui().AnswerMenu("mnBankListingA");
  screen.cmdPrint.Press();
  EXPECT_EQ(printed_.size(), 1u);
  ASSERT_EQ(Ui().Prompts(forms::PromptKind::MsgBox).size(), 1u);
  EXPECT_EQ(Ui().Prompts(forms::PromptKind::MsgBox)[0].text, "No record to print.");
  EXPECT_EQ(Ui().Prompts(forms::PromptKind::MsgBox)[0].title, "No Record");
}

TEST_F(PrintPaymentListingTest, WithRateFormulasThePayTypeChoosesTheLayout) {
  frmPrint_Payment_Listing& screen = Screen();
  screen.cboAmount.SetListIndex(0);
  // With a cash pay type and then with none, no menu is shown. The first print uses the plain
  // layout and the second layout B.
  screen.cboPay_Type.SetText("Cash (1)");
  screen.cmdPrint.Press();
  screen.cboPay_Type.SetText("");
  screen.cmdPrint.Press();
  EXPECT_TRUE(Ui().Prompts(forms::PromptKind::PopupMenu).empty());
  ASSERT_EQ(printed_.size(), 2u);
  EXPECT_EQ(printed_[0].substr(0, 18), "Bank Listing.rpt |");
  EXPECT_EQ(printed_[1].substr(0, 20), "Bank Listing B.rpt |");
}

}  // namespace

namespace {

TEST_F(PrintPaymentListingTest, ABusinessUnitCodeWithAnApostropheIsText) {
  // The doubled quote stores the code as K'CH.
  Exec("INSERT INTO Category VALUES ('K''CH', 'KUCHING', 3)");
  AddEmployee("E06", "FATIMAH", "2", "MBB", "K''CH");
  // Two statements run in one Exec: the payslip in unit K'CH, then its listing line of 400.
  Exec("INSERT INTO Payslip (PaySlip_No, Employee_No, Batch, Pay_Mode, Pay_Date, Project, Position_Code, BU_Code, "
       "Basic) VALUES ('PS06', 'E06', 'B2506', 'M', '2025-06-30 00:00:00', 'P1', 'CLK', 'K''CH', 400);"
       "INSERT INTO tblPayment_Listing_Details VALUES ('2025/06/001', 'PS06', 'E06', 400, '', 'MBB', '5E06', "
       "'FATIMAH', '', 'ICE06', '00000008', '2', 'NO')");
  frmPrint_Payment_Listing& screen = Screen();
  EXPECT_EQ(Column(screen.ListViewPaymentToDisk, 2), (std::vector<std::string>{"E01", "E02", "E02", "E05", "E06"}));
  // The unit code's quote is doubled again inside the formula, so K'CH is read as one quoted
  // value.
  EXPECT_EQ(SystemFunction::ReportSelectionFormula,
            "{tblPayment_Listing_Details.Payment_Ref_No} = '2025/06/001'  AND {Payslip.BU_Code} IN [ 'BU1',  'BU2',  "
            "'K''CH'] "
            " AND {tblPayment_Listing_Details.Amount} >0");
}

}  // namespace
