/*
 * Checks how net pay is split into allotment shares and how the payment listing screen lists each
 * payslip's lines. `SplitNetPay` runs over a table of cases, and for each one the shares plus the
 * leftover must add back up to the net pay. The fixture seeds nine employees with payslips and
 * standing allotments. `Process` then fills the batch and dates and presses Process, and the tests
 * compare the listed rows, the total label and the prompts.
 */
#include <gtest/gtest.h>

#include "PaymentListingFixture.h"
#include "payments/NetPaySplit.h"
#include "payments/frmPayment_Listing.h"
#include "platform/forms/Forms.h"

namespace {

using payments::Sen;
using payments::StandingAllotment;
using Rows = std::vector<std::vector<std::string>>;

// `StandingAllotment` is built as {amount, percentage}: `Fixed` sets only the amount in sen, and
// `Percent` only the percentage.
StandingAllotment Fixed(Sen amount) { return {amount, 0}; }
StandingAllotment Percent(double percentage) { return {0, percentage}; }

TEST(NetPaySplitTest, TheSharesAndTheLeftoverAddUpToTheNetPay) {
  struct Case {
    const char* name;
    Sen net;
    std::vector<StandingAllotment> allotments;
    std::vector<Sen> shares;
    Sen leftover;
  };
  // In the halves case, 50% of 33333 is 16666.5, rounded away from zero to 16667. The second 50%
  // would also be 16667, but only 16666 is left, so it gets 16666.
  const Case cases[] = {
      {"fixed, fixed, all the rest", 300000, {Fixed(50000), Fixed(100000), Percent(100)}, {50000, 100000, 150000}, 0},
      {"two shares of what the fixed leave", 300000, {Percent(30), Percent(70)}, {90000, 210000}, 0},
      {"a percentage reduces what is left", 100000, {Percent(50), Fixed(80000)}, {50000, 50000}, 0},
      {"fixed amounts past the net pay", 100000, {Fixed(80000), Fixed(50000), Fixed(30000)}, {80000, 20000, 0}, 0},
      {"an allotment larger than the net pay", 200000, {Fixed(250000)}, {200000}, 0},
      {"the rest goes to the own account", 200000, {Fixed(50000)}, {50000}, 150000},
      {"amount and percentage both 0", 50000, {Percent(0)}, {0}, 50000},
      {"a percentage above 100 pays what is left", 100000, {Percent(150)}, {100000}, 0},
      {"halves round away from zero, within what is left", 33333, {Percent(50), Percent(50)}, {16667, 16666}, 0},
      {"a negative net pay goes to the first fixed allotment", -25000, {Fixed(30000), Percent(50)}, {-25000, 0}, 0},
      {"a negative net pay without fixed allotments", -25000, {Percent(40)}, {-10000}, -15000},
  };
  for (const Case& c : cases) {
    const payments::NetPaySplit split = payments::SplitNetPay(c.net, c.allotments);
    EXPECT_EQ(split.shares, c.shares) << c.name;
    EXPECT_EQ(split.leftover, c.leftover) << c.name;
    // Starts from the leftover and adds every share, so the sum must equal the net pay in every
    // case, even negative ones.
    Sen paid = split.leftover;
    for (Sen share : split.shares) paid += share;
    EXPECT_EQ(paid, c.net) << c.name;
  }
}

// One employee per way of being paid, all in batch B2506 but for GANESH.
class ListingComputationTest : public PaymentListingTest {
 protected:
  void SetUp() override {
    PaymentListingTest::SetUp();
    AddEmployee("E01", "AHMAD", "2", "MBB");
    AddEmployee("E02", "BEE", "2", "MBB");
    AddEmployee("E03", "CHONG", "2", "RHB");
    AddEmployee("E04", "DEVI", "1", "");
    AddEmployee("E05", "ELLY", "3", "", "BU2");
    AddEmployee("E06", "FARID", "2", "MBB");
    AddEmployee("E07", "GANESH", "2", "MBB");
    AddEmployee("E08", "HUSNA", "2", "PBB", "BU1", "YES");
    AddEmployee("E09", "IVAN", "2", "RHB");
    // Every amount column the net pay reads; Others is not one of them.
    Exec("INSERT INTO Payslip (PaySlip_No, Employee_No, Batch, Pay_Mode, Pay_Date, Project, Position_Code, BU_Code, "
         "Basic, Overtime, Bonus, \"Allowance\", AdjPay, LeavePay, Others, EESEPF, EESSOCSO, EESSIP, Deduction, "
         "TaxAfterZakat, BF, CP38, ThisZakat, Advance) VALUES ('PS01', 'E01', 'B2506', 'M', '2025-06-30 00:00:00', "
         "'P1', 'CLK', 'BU1', 3000, 100.25, NULL, 50, 0, 0, 999, 330, 14.75, 5.9, 0, 20, 1, NULL, 10, 5)");
    AddPayslip("PS02", "E02", 1000);
    AddAllotment("E02", 1, 0, 50, "FATHER", "");
    AddAllotment("E02", 2, 800, 0, "WIFE", "RHB");
    AddPayslip("PS03", "E03", 2000);
    AddAllotment("E03", 1, 2500, 0);
    AddPayslip("PS04", "E04", 1200);
    AddPayslip("PS05", "E05", 1500, "B2506", "2025-06-30", "BU2");
    AddPayslip("PS06", "E06", 800, "B2506", "2025-06-30", "BU1", "NOPE");
    AddPayslip("PS07", "E07", 700, "B2505");
    AddPayslip("PS08", "E08", 900, "B2506", "2025-06-10");
    AddPayslip("PS09", "E09", 2000);
    AddAllotment("E09", 1, 500, 0, "BROTHER", "MBB");
  }

  static frmPayment_Listing& Listing() { return forms::Forms::get<frmPayment_Listing>(); }

  // Clears the ui before pressing, so `Prompts()` holds only what this press showed.
  static void Process(const QString& batch, const QString& from, const QString& to) {
    frmPayment_Listing& listing = Listing();
    listing.cboBatch.SetText(batch);
    listing.txtPay_Date_From.SetText(from);
    listing.txtPay_Date_To.SetText(to);
    Ui().Clear();
    listing.cmdProcess.Press();
  }
};

// PS02's 1,000 net pays 500 (50%) to FATHER, and the WIFE's fixed 800 is capped at the 500 left.
// PS03's 2,500 allotment takes the whole 2,000. PS09 pays 500 to BROTHER and the 1,500 left to
// IVAN's own account. PS07, in batch B2505, is absent, and all rows sum to 12,173.60.
const Rows kWholeBatch = {
    {"1", "PS01", "E01", "AHMAD", "2,773.60", "", "BANK (2)", "MAYBANK (MBB)", "5E01", "AHMAD", "", "ICE01", "NO"},
    {"2", "PS02", "E02", "BEE", "500.00", "FATHER", "BANK (2)", "", "7E021", "HOLDER E02 1", "", "AICE021", "NO"},
    {"3", "PS02", "E02", "BEE", "500.00", "WIFE", "BANK (2)", "RHB BANK (RHB)", "7E022", "HOLDER E02 2", "", "AICE022",
     "NO"},
    {"4", "PS03", "E03", "CHONG", "2,000.00", "WIFE", "BANK (2)", "RHB BANK (RHB)", "7E031", "HOLDER E03 1", "",
     "AICE031", "NO"},
    {"5", "PS04", "E04", "DEVI", "1,200.00", "", "CASH (1)", " ()", "", "DEVI", "", "ICE04", "NO"},
    {"6", "PS05", "E05", "ELLY", "1,500.00", "", "CHEQUE (3)", " ()", "", "ELLY", "", "ICE05", "NO"},
    {"7", "PS06", "E06", "FARID", "800.00", "", "BANK (2)", "MAYBANK (MBB)", "5E06", "FARID", "", "ICE06", "NO"},
    {"8", "PS08", "E08", "HUSNA", "900.00", "", "BANK (2)", "PUBLIC BANK (PBB)", "5E08", "HUSNA", "", "ICE08", "YES"},
    {"9", "PS09", "E09", "IVAN", "500.00", "BROTHER", "BANK (2)", "MAYBANK (MBB)", "7E091", "HOLDER E09 1", "",
     "AICE091", "NO"},
    {"10", "PS09", "E09", "IVAN", "1,500.00", "", "BANK (2)", "RHB BANK (RHB)", "5E09", "IVAN", "", "ICE09", "NO"},
};

TEST_F(ListingComputationTest, EachPayslipIsPaidWholeThroughItsLines) {
  Process("B2506", "01-06-2025", "30-06-2025");
  EXPECT_EQ(Rows(Listing().ListViewPaymentToDisk), kWholeBatch);
  EXPECT_EQ(Listing().lblTotalPayslipAmt.Caption(), "12,173.60");
  ASSERT_EQ(Prompts().size(), 1u);
  EXPECT_EQ(Prompts()[0].text, "Process completed.");
  EXPECT_EQ(Prompts()[0].title, "Successfully Process");
}

TEST_F(ListingComputationTest, DatesAndAccessNarrowThePayslips) {
  struct Case {
    const char* name;
    const char* user;
    const char* from;
    const char* to;
    std::vector<std::string> payslips;
    const char* total;
  };
  // The totals follow from the whole batch. Dropping PS08's 900, dated the 10th, gives 11,273.60.
  // Dropping ELLY's 1,500 (BU2) for a user granted only BU1 gives 10,673.60.
  const Case cases[] = {
      {"from the 15th", "admin", "15-06-2025", "30-06-2025",
       {"PS01", "PS02", "PS02", "PS03", "PS04", "PS05", "PS06", "PS09", "PS09"}, "11,273.60"},
      {"one date alone lists the whole batch", "admin", "", "30-06-2025",
       {"PS01", "PS02", "PS02", "PS03", "PS04", "PS05", "PS06", "PS08", "PS09", "PS09"}, "12,173.60"},
      {"From after To lists nothing", "admin", "30-06-2025", "01-06-2025", {}, "0.00"},
      {"a single day includes its payslips", "admin", "10-06-2025", "10-06-2025", {"PS08"}, "900.00"},
      {"a user granted the head office alone", "clerk", "01-06-2025", "30-06-2025",
       {"PS01", "PS02", "PS02", "PS03", "PS04", "PS06", "PS08", "PS09", "PS09"}, "10,673.60"},
  };
  // Granted once before the loop; each case then switches the current user.
  GrantBusinessUnit("clerk", "BU1");
  for (const Case& c : cases) {
    SystemFunction::UserId = c.user;
    Process("B2506", c.from, c.to);
    EXPECT_EQ(Column(Listing().ListViewPaymentToDisk, 1), c.payslips) << c.name;
    EXPECT_EQ(Listing().lblTotalPayslipAmt.Caption(), c.total) << c.name;
  }
}

TEST_F(ListingComputationTest, ABatchWithApostrophesIsText) {
  AddEmployee("E10", "JOHN", "2", "MBB");
  // The batch is stored through a SQL literal with doubled quotes and typed raw below. Listing
  // PS10 alone shows the typed text was matched as a value.
  AddPayslip("PS10", "E10", 400, "O''NEIL'' OR ''''=''");
  Process("O'NEIL' OR ''='", "", "");
  EXPECT_EQ(Column(Listing().ListViewPaymentToDisk, 1), std::vector<std::string>{"PS10"});
}

TEST_F(ListingComputationTest, NoBatchAsksForOneAndKeepsTheList) {
  // The first press fills the list with the ten rows; the blank batch's press then prompts and
  // leaves them listed.
  Process("B2506", "", "");
  Process("  ", "", "");
  ASSERT_EQ(Prompts().size(), 1u);
  EXPECT_EQ(Prompts()[0].text, "Batch is required.");
  EXPECT_EQ(Prompts()[0].title, "Required");
  EXPECT_EQ(Listing().ListViewPaymentToDisk.ListItems().Count(), 10);
}

}  // namespace
