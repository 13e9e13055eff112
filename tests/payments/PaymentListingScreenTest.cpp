/*
 * Drives the payment listing screen and its search screen through their forms, against a database
 * seeded in SetUp. Process fills the list from a batch's payslips. Save and Update write a header
 * row and its detail lines, Delete removes them, and the search lists stored listings to load.
 * Assertions read the screen's controls, the prompts the fixture records, and the tables dumped as
 * '|'-joined text. Listing() hands back the same loaded form each time, so what one step typed
 * stays until New or an unload clears it.
 */
#include <gtest/gtest.h>

#include "PaymentListingFixture.h"
#include "payments/frmPayment_Listing.h"
#include "payments/frmPayment_Listing_Search.h"
#include "platform/forms/Forms.h"

namespace {

// Two batches of payslips: B2506 pays AHMAD (own account) and BEE (through
// two allotments); B2505 pays AHMAD alone.
class PaymentListingScreenTest : public PaymentListingTest {
 protected:
  void SetUp() override {
    PaymentListingTest::SetUp();
    AddEmployee("E01", "AHMAD", "2", "MBB");
    AddEmployee("E02", "BEE", "2", "MBB", "BU2");
    AddPayslip("PS01", "E01", 2500);
    // PS02 belongs to business unit BU2, the only unit the search test's clerk is granted.
    AddPayslip("PS02", "E02", 1000, "B2506", "2025-06-30", "BU2");
    // With the allotment below, PS02's 1000 ends up as 300 to the wife's account, 350 to the son's
    // and 350 to BEE's own, as kJuneLines shows.
    AddAllotment("E02", 1, 300, 0, "WIFE", "RHB");
    AddAllotment("E02", 2, 0, 50, "SON", "PBB");
    AddPayslip("PS03", "E01", 2400, "B2505", "2025-05-31");
    // SITI is tied to the 'PAYMENT LISTING' screen, so a new listing proposes her. ALI is only a
    // choice in the list.
    Exec("INSERT INTO tblPerson_In_Charge (Name) VALUES ('SITI'), ('ALI');"
         "INSERT INTO tblPerson_In_Charge_Screen VALUES ('PAYMENT LISTING', 'SITI')");
    // The header stores this user as the one who added and updated it.
    SystemFunction::UserId = "admin";
  }

  static frmPayment_Listing& Listing() { return forms::Forms::get<frmPayment_Listing>(); }

  // Processes batch B2506 of June and fills the header fields.
  static void ProcessJune(const QString& description = "JUNE SALARY") {
    frmPayment_Listing& listing = Listing();
    listing.txtDescription.SetText(description);
    listing.cboBatch.SetText("B2506");
    listing.cmdProcess.Press();
    // Drops the prompts Process raised, so a test counts only those its own steps bring up.
    Ui().Clear();
  }

  static std::string Headers() {
    return NativeText("SELECT * FROM tblPayment_Listing_Header ORDER BY Payment_Ref_No").toStdString();
  }
  // IDD is the line's running number, so ordering by reference then IDD fixes the row order
  // compared.
  static std::string Lines() {
    return NativeText("SELECT Payment_Ref_No, Payslip_No, Employee_No, Amount, Relationship, Bank, Account_No, "
                      "Account_Holder, Account_Holder_Old_NRIC, Account_Holder_New_NRIC, IDD, Pay_Type, Foreigner_New "
                      "FROM tblPayment_Listing_Details ORDER BY Payment_Ref_No, IDD")
        .toStdString();
  }
};

const char* const kJuneLines =
    "2025/06/001|PS01|E01|2500||MBB|5E01|AHMAD||ICE01|00000001|2|NO\n"
    "2025/06/001|PS02|E02|300|WIFE|RHB|7E021|HOLDER E02 1||AICE021|00000002|2|NO\n"
    "2025/06/001|PS02|E02|350|SON|PBB|7E022|HOLDER E02 2||AICE022|00000003|2|NO\n"
    "2025/06/001|PS02|E02|350||MBB|5E02|BEE||ICE02|00000004|2|NO";

TEST_F(PaymentListingScreenTest, ANewListingStartsWithTheMonthOfToday) {
  // With today fixed at 10 Feb 2024, the pay dates span that month, and 29-02 shows that To takes
  // the real last day of a leap-year February.
  winenv::Clock::Fix(QDateTime(QDate(2024, 2, 10), QTime(8, 0)));
  frmPayment_Listing& listing = Listing();
  EXPECT_EQ(listing.Caption(), "Payment Listing");
  EXPECT_EQ(listing.txtPayment_Ref_No.Text(), "");
  EXPECT_EQ(listing.txtDate_Create.Text(), "10-02-2024");
  EXPECT_EQ(listing.txtPay_Date_From.Text(), "01-02-2024");
  EXPECT_EQ(listing.txtPay_Date_To.Text(), "29-02-2024");
  EXPECT_EQ(listing.cboBatch.Text(), "");
  EXPECT_EQ(listing.cboPerson_In_Charge.Text(), "SITI");
  // B2506 comes before B2505. ALI is listed before SITI although inserted after her.
  EXPECT_EQ(listing.cboBatch.ListCount(), 2);
  EXPECT_EQ(listing.cboBatch.List(0), "B2506");
  EXPECT_EQ(listing.cboPerson_In_Charge.List(0), "ALI");
  EXPECT_EQ(listing.cmdSave.Caption(), "&Save");
  // Print stays off until a listing with lines is saved.
  EXPECT_FALSE(listing.cmdPrint.Enabled());
}

TEST_F(PaymentListingScreenTest, SaveChecksEveryRequiredFieldBeforeAnyWrite) {
  struct Case {
    const char* description;
    const char* from;
    const char* to;
    const char* batch;
    const char* message;
  };
  // Each case blanks one field and fills every field checked before it. A lone space counts as
  // blank.
  const Case cases[] = {
      {" ", "01-06-2025", "30-06-2025", "B2506", "Description is required."},
      {"JUNE", "", "30-06-2025", "B2506", "Pay Date From is required."},
      {"JUNE", "01-06-2025", " ", "B2506", "Pay Date To is required."},
      {"JUNE", "01-06-2025", "30-06-2025", "", "Batch is required."},
  };
  for (const Case& c : cases) {
    frmPayment_Listing& listing = Listing();
    listing.txtDescription.SetText(c.description);
    listing.txtPay_Date_From.SetText(c.from);
    listing.txtPay_Date_To.SetText(c.to);
    listing.cboBatch.SetText(c.batch);
    // Cleared so that exactly one prompt must come from this press.
    Ui().Clear();
    listing.cmdSave.Press();
    ASSERT_EQ(Prompts().size(), 1u) << c.message;
    EXPECT_EQ(Prompts()[0].text, c.message);
    EXPECT_EQ(Prompts()[0].title, "Required");
  }
  EXPECT_EQ(Headers(), "");
}

TEST_F(PaymentListingScreenTest, SavingTwiceStoresOneListing) {
  // The apostrophes check that the description reaches the table as typed.
  ProcessJune("O'BRIEN'S PAY");
  Listing().cboPerson_In_Charge.SetText("ALI");
  // The first press inserts after the confirmation the fixture accepts. The reference comes from
  // the June creation date, and the caption turns to Update.
  Listing().cmdSave.Press();
  ASSERT_EQ(Prompts().size(), 1u);
  EXPECT_EQ(Prompts()[0].text, "Are you want to save the record ?");
  EXPECT_EQ(Prompts()[0].title, "Save");
  EXPECT_EQ(Listing().txtPayment_Ref_No.Text(), "2025/06/001");
  EXPECT_EQ(Listing().cmdSave.Caption(), "&Update");
  EXPECT_TRUE(Listing().cmdPrint.Enabled());

  // The second press is an update at a later clock. The creating user, 15-06-2025 and 09:30:05
  // stay, the last three fields take admin, 16-06-2025 and 10:00:00, and there is still one header
  // row.
  winenv::Clock::Fix(QDateTime(QDate(2025, 6, 16), QTime(10, 0, 0)));
  Listing().cmdSave.Press();
  EXPECT_EQ(Headers(),
            "2025/06/001|15-06-2025|O'BRIEN'S PAY|01-06-2025|30-06-2025|B2506|ALI|admin|15-06-2025|09:30:05|admin|"
            "16-06-2025|10:00:00");
  EXPECT_EQ(Lines(), kJuneLines);
}

TEST_F(PaymentListingScreenTest, NoMeansNothingIsSaved) {
  ProcessJune();
  // The queued No answers the save confirmation.
  Ui().Answer(forms::vbNo);
  Listing().cmdSave.Press();
  EXPECT_EQ(Headers(), "");
  EXPECT_EQ(Listing().cmdSave.Caption(), "&Save");
}

TEST_F(PaymentListingScreenTest, ReferencesCountOnWithinTheMonthOfCreation) {
  struct Case {
    const char* name;
    std::vector<const char*> stored;
    const char* created;
    const char* next;
  };
  // Only references of the creation month count, and the next one is one past the greatest numeric
  // suffix, padded to three digits. For example, 007 and 002 give 008, and AB012 gives 013. 999
  // and 1000 give 1001, so suffixes compare as numbers, where as text 999 would be greatest.
  const Case cases[] = {
      {"the first of a month", {"2025/05/004"}, "15-06-2025", "2025/06/001"},
      {"after the greatest, not after the last", {"2025/06/007", "2025/06/002"}, "15-06-2025", "2025/06/008"},
      {"a freed greatest number is used again", {"2025/06/001"}, "03-06-2025", "2025/06/002"},
      {"an older suffix with two letters before it", {"2025/06/AB012"}, "15-06-2025", "2025/06/013"},
      {"past 999 a fourth digit", {"2025/06/999", "2025/06/998"}, "15-06-2025", "2025/06/1000"},
      {"and on past 1000", {"2025/06/999", "2025/06/1000"}, "15-06-2025", "2025/06/1001"},
      {"past 9999 a fifth", {"2025/06/9999", "2025/06/1000"}, "15-06-2025", "2025/06/10000"},
  };
  for (const Case& c : cases) {
    Exec("DELETE FROM tblPayment_Listing_Header");
    for (const char* reference : c.stored)
      Exec(QString("INSERT INTO tblPayment_Listing_Header (Payment_Ref_No) VALUES ('%1')").arg(reference));
    EXPECT_EQ(Listing().AutomaticNumber(c.created), c.next) << c.name;
  }
}

TEST_F(PaymentListingScreenTest, DeleteRemovesTheListingAndClearsTheScreen) {
  // With no reference on screen, Delete only asks for one.
  Listing().cmdDelete.Press();
  ASSERT_EQ(Prompts().size(), 1u);
  EXPECT_EQ(Prompts()[0].text, "Payment Ref. No. is required.");

  ProcessJune();
  Listing().cmdSave.Press();
  // The line's reference begins with the saved one's. Its surviving the delete shows that details
  // are removed by the exact reference, not by prefix.
  Exec("INSERT INTO tblPayment_Listing_Details (Payment_Ref_No, Payslip_No) VALUES ('2025/06/0011', 'PS01')");
  Ui().Clear();
  Ui().Answer(forms::vbNo);
  Listing().cmdDelete.Press();
  EXPECT_EQ(Prompts()[0].text, "Are you sure to delete this record ?");
  EXPECT_EQ(Prompts()[0].title, "Delete");
  // Enter answers No: the listing stays unless the clerk chooses Yes.
  EXPECT_EQ(Prompts()[0].style, forms::vbYesNo + forms::vbDefaultButton2);
  EXPECT_NE(Headers(), "");

  // Pressed again, the confirmation is accepted. The header goes, the other reference's line
  // stays, and the screen resets to a new listing.
  Listing().cmdDelete.Press();
  EXPECT_EQ(Headers(), "");
  EXPECT_EQ(NativeText("SELECT Payment_Ref_No FROM tblPayment_Listing_Details"), "2025/06/0011");
  EXPECT_EQ(Listing().txtPayment_Ref_No.Text(), "");
  EXPECT_EQ(Listing().ListViewPaymentToDisk.ListItems().Count(), 0);
  EXPECT_EQ(Listing().cmdSave.Caption(), "&Save");
}

// Each pay date's picker opens under its own field, wherever the listing
// stands, not at the screen's edge.
TEST_F(PaymentListingScreenTest, TheDayPickerOpensUnderTheDateItFills) {
  frmPayment_Listing& listing = Listing();
  // Moved away from the screen's origin, so a picker opened at a fixed place would not land under
  // the field.
  listing.Move(1500, 900);
  for (forms::TextBox* field : {&listing.txtPay_Date_From, &listing.txtPay_Date_To}) {
    SCOPED_TRACE(field->Name().toStdString());
    // The field's bottom-left corner in screen coordinates, where its picker must open.
    const QPoint under = field->Widget()->mapToGlobal(QPoint(0, field->Widget()->height()));
    QPoint opened;
    // Runs when the modal picker shows and records where it stands.
    Ui().AnswerModal([&](forms::Form& picker) { opened = picker.pos(); });
    (field == &listing.txtPay_Date_From ? listing.cmdPay_Date_From : listing.cmdPay_Date_To).Press();
    EXPECT_EQ(Ui().Prompts(forms::PromptKind::Modal).back().text, "frmCalendar");
    EXPECT_EQ(opened, under);
  }
}

TEST_F(PaymentListingScreenTest, ALoadedListingShowsItsStoredLines) {
  ProcessJune();
  Listing().cmdSave.Press();
  Listing().cmdNew.Press();
  QString reference = "2025/06/001";
  // Loads the saved listing by reference after New has emptied the screen.
  Listing().DisplayResult(reference);
  EXPECT_EQ(Listing().txtDescription.Text(), "JUNE SALARY");
  EXPECT_EQ(Listing().cboBatch.Text(), "B2506");
  // Column 4 shows amounts with thousands separators and two decimals. Column 7 shows the bank's
  // name with its code in brackets.
  EXPECT_EQ(Column(Listing().ListViewPaymentToDisk, 4),
            (std::vector<std::string>{"2,500.00", "300.00", "350.00", "350.00"}));
  EXPECT_EQ(Column(Listing().ListViewPaymentToDisk, 7),
            (std::vector<std::string>{"MAYBANK (MBB)", "RHB BANK (RHB)", "PUBLIC BANK (PBB)", "MAYBANK (MBB)"}));
  EXPECT_EQ(Listing().lblTotalPayslipAmt.Caption(), "3,500.00");
  EXPECT_TRUE(Listing().cmdPrint.Enabled());
}

// The stored lines are always those of the stored batch and dates: a
// listing whose batch was changed (which empties the list) is computed for
// the new batch when it is updated, and one left as loaded keeps its lines.
TEST_F(PaymentListingScreenTest, UpdatingKeepsTheLinesOfTheListingsBatch) {
  ProcessJune();
  Listing().cmdSave.Press();

  Listing().cmdNew.Press();
  QString reference = "2025/06/001";
  Listing().DisplayResult(reference);
  // The caption is set by hand so that Save takes the update path for the loaded listing.
  Listing().cmdSave.SetCaption("&Update");
  Listing().cmdSave.Press();
  EXPECT_EQ(Lines(), kJuneLines);

  // A new batch and its month, with the list emptied as a batch change leaves it. The update
  // recomputes lines for B2505, whose one payslip PS03 replaces the four June lines with IDD
  // starting again at 00000001, while the reference stays 2025/06/001.
  Listing().cboBatch.SetText("B2505");
  Listing().txtPay_Date_From.SetText("01-05-2025");
  Listing().txtPay_Date_To.SetText("31-05-2025");
  Listing().ListViewPaymentToDisk.ListItems().Clear();
  Listing().cmdSave.Press();
  EXPECT_EQ(Lines(), "2025/06/001|PS03|E01|2400||MBB|5E01|AHMAD||ICE01|00000001|2|NO");
  EXPECT_EQ(NativeText("SELECT Batch, Pay_Date_From FROM tblPayment_Listing_Header"), "B2505|01-05-2025");
  EXPECT_EQ(Listing().ListViewPaymentToDisk.ListItems().Count(), 1);
}

// A saved listing holding a second line of PS01 written "ps01", which the
// database takes for PS01: Update refuses it, naming both lines, before it
// asks anything, and stores nothing; the listing made anew from the
// payslips (Process Payment) pays PS01 once and is updated.
TEST_F(PaymentListingScreenTest, UpdateRefusesAListingThatPaysAPayslipTwice) {
  ProcessJune();
  Listing().cmdSave.Press();
  Exec("INSERT INTO tblPayment_Listing_Details SELECT Payment_Ref_No, 'ps01', Employee_No, Amount, Relationship, Bank, "
       "Account_No, Account_Holder, Account_Holder_Old_NRIC, Account_Holder_New_NRIC, '00000005', Pay_Type, "
       "Foreigner_New FROM tblPayment_Listing_Details WHERE IDD = '00000001'");
  // A snapshot to show that the refused update writes nothing.
  const std::string stored = Lines();
  Listing().cmdNew.Press();
  QString reference = "2025/06/001";
  Listing().DisplayResult(reference);
  Listing().cmdSave.SetCaption("&Update");
  Ui().Clear();
  Listing().cmdSave.Press();
  ASSERT_EQ(Prompts().size(), 1u);
  EXPECT_EQ(Prompts()[0].text,
            "The listing cannot be saved: it would pay a payslip twice, as the database takes payslip numbers that "
            "differ only in their letters' case for one payslip: one payslip written \"PS01\" and \"ps01\": line "
            "No. 1 of employee E01 (AHMAD), RM 2,500.00; line No. 5 of employee E01 (AHMAD), RM 2,500.00. Press "
            "Process Payment to make the listing anew from the payslips, then Update. Nothing was saved.");
  EXPECT_EQ(Lines(), stored);

  // Process rebuilds the list from the payslips, so PS01 appears once, and the update stores the
  // four June lines numbered 1 to 4.
  Listing().cmdProcess.Press();
  Ui().Clear();
  Listing().cmdSave.Press();
  EXPECT_EQ(Lines(), kJuneLines);
}

// Without Process the list is empty, yet the header still gets the first June reference.
TEST_F(PaymentListingScreenTest, AnEmptyListSavesTheHeaderAloneWithPrintOff) {
  Listing().txtDescription.SetText("NOTHING YET");
  Listing().cboBatch.SetText("B2506");
  Listing().cmdSave.Press();
  EXPECT_EQ(NativeText("SELECT Payment_Ref_No FROM tblPayment_Listing_Header"), "2025/06/001");
  EXPECT_EQ(Lines(), "");
  EXPECT_FALSE(Listing().cmdPrint.Enabled());
}

class PaymentListingSearchTest : public PaymentListingScreenTest {
 protected:
  void SetUp() override {
    PaymentListingScreenTest::SetUp();
    // Besides two June listings and one May listing, one names a batch no payslip has and one has
    // an empty reference. Neither of these two is listed below.
    const char* const headers[][2] = {
        {"2025/06/002", "B2505"}, {"2025/06/003", "B2506"}, {"2025/05/010", "B2505"},
        {"2025/06/004", "NO SUCH BATCH"}, {"", "B2506"}};
    for (const auto& header : headers)
      Exec(QString("INSERT INTO tblPayment_Listing_Header (Payment_Ref_No, Description, Batch, Add_User) VALUES "
                   "('%1', 'LISTING %1', '%2', 'admin')")
               .arg(header[0], header[1]));
  }
};

TEST_F(PaymentListingSearchTest, ListsTheListingsWhoseBatchTheUserMaySee) {
  struct Case {
    const char* user;
    std::vector<std::string> references;
  };
  GrantBusinessUnit("clerk", "BU2");
  // admin sees the three listings, newest reference first. The clerk, granted only BU2, sees just
  // the B2506 listing, the batch holding PS02.
  const Case cases[] = {
      {"admin", {"2025/06/003", "2025/06/002", "2025/05/010"}},
      {"clerk", {"2025/06/003"}},
  };
  Listing();
  for (const Case& c : cases) {
    SystemFunction::UserId = c.user;
    frmPayment_Listing_Search& search = forms::Forms::get<frmPayment_Listing_Search>();
    EXPECT_EQ(search.Caption(), "Search");
    EXPECT_EQ(Column(search.ListViewSearch, 1), c.references) << c.user;
    EXPECT_EQ(Column(search.ListViewSearch, 0).size(), c.references.size());
    // Unloaded so the next user's search is built afresh.
    forms::Forms::Unload<frmPayment_Listing_Search>();
  }
}

TEST_F(PaymentListingSearchTest, ADoubleClickLoadsTheListingForUpdate) {
  ProcessJune();
  // 2025/06/002 to 004 already exist, so this save takes 005.
  Listing().cmdSave.Press();  // 2025/06/005
  Listing().cmdNew.Press();
  Ui().AnswerModal([](forms::Form& form) {
    auto& search = dynamic_cast<frmPayment_Listing_Search&>(form);
    ASSERT_EQ(Column(search.ListViewSearch, 1).front(), "2025/06/005");
    // ListItems counts from 1, and item 1 is the newest, the listing just saved.
    search.ListViewSearch.SetSelectedItem(&search.ListViewSearch.ListItems()(1));
    search.ListViewSearch.DblClick();
  });
  Listing().cmdPayment_Search.Press();
  EXPECT_EQ(Listing().txtPayment_Ref_No.Text(), "2025/06/005");
  EXPECT_EQ(Listing().cmdSave.Caption(), "&Update");
  EXPECT_EQ(Listing().ListViewPaymentToDisk.ListItems().Count(), 4);
}

}  // namespace

namespace {

// Leaving a field as the clerk does: entering it, changing its text, leaving.
void TypeInto(forms::Control& control, forms::Field& field, const QString& text) {
  // The focus handlers around the change let the screen react to leaving the field as it does for
  // a clerk.
  control.GotFocus();
  field.SetText(text);
  control.LostFocus();
}

TEST_F(PaymentListingScreenTest, AChangedBatchOrPayDateEmptiesTheList) {
  struct Case {
    const char* name;
    std::function<void(frmPayment_Listing&)> change;
    int rows;
    const char* to;
  };
  // Retyping the same batch or changing the person keeps the four rows. Another batch or either
  // pay date empties the list, and a new From also sets To to it, 05-06-2025.
  const Case cases[] = {
      {"the same batch again", [](auto& l) { TypeInto(l.cboBatch, l.cboBatch, "B2506"); }, 4, "30-06-2025"},
      {"another batch", [](auto& l) { TypeInto(l.cboBatch, l.cboBatch, "B2505"); }, 0, "30-06-2025"},
      {"a From date, which To follows", [](auto& l) { TypeInto(l.txtPay_Date_From, l.txtPay_Date_From, "05-06-2025"); },
       0, "05-06-2025"},
      {"a To date", [](auto& l) { TypeInto(l.txtPay_Date_To, l.txtPay_Date_To, "29-06-2025"); }, 0, "29-06-2025"},
      {"a person in charge", [](auto& l) { TypeInto(l.cboPerson_In_Charge, l.cboPerson_In_Charge, "ALI"); }, 4,
       "30-06-2025"},
  };
  for (const Case& c : cases) {
    // Each case starts from a new listing form with June processed again.
    UnloadAllForms();
    ProcessJune();
    ASSERT_EQ(Listing().ListViewPaymentToDisk.ListItems().Count(), 4);
    c.change(Listing());
    EXPECT_EQ(Listing().ListViewPaymentToDisk.ListItems().Count(), c.rows) << c.name;
    EXPECT_EQ(Listing().txtPay_Date_To.Text(), c.to) << c.name;
  }
}

TEST_F(PaymentListingScreenTest, ABatchThatIsNoEntryIsCleared) {
  // B2599 is not one of the batch list's entries.
  TypeInto(Listing().cboBatch, Listing().cboBatch, "B2599");
  EXPECT_EQ(Listing().cboBatch.Text(), "");
  ASSERT_EQ(Prompts().size(), 1u);
  EXPECT_EQ(Prompts()[0].text, "Record not found.");
}

}  // namespace
