#include "BankFileFixture.h"
#include "payments/CimbPaymentFile.h"
#include "payments/frmCIMB_Disk.h"

namespace {

constexpr const char* kFileName = "AP05122022143015.txt";

class CimbPaymentFileTest : public BankFileTest {
 protected:
  // The dialog as the print screen opens it, the payment date changed.
  frmCIMB_Disk& Dialog() {
    frmCIMB_Disk& dialog = forms::Forms::get<frmCIMB_Disk>();
    dialog.txtPayment_Date.SetText("31-12-2022");
    return dialog;
  }
  QString Target() const { return Desktop() + "/" + kFileName; }
};

TEST_F(CimbPaymentFileTest, TheDialogOpensOnTodayAndItsMonth) {
  frmCIMB_Disk& dialog = forms::Forms::get<frmCIMB_Disk>();
  EXPECT_EQ(dialog.Caption(), "CIMB Payment Date");
  EXPECT_EQ(dialog.txtPayment_Date.Text(), "05-12-2022");
  EXPECT_EQ(dialog.txtPaymentDescription.Text(), "SALARY DEC 2022");
}

// The listing's bank lines, ticked or not, and nothing else: the split
// payslip's cash line and the cheque line stay out. The allotment pays the
// other holder's own account under that holder's name and identity card;
// a name over forty characters is cut; the trailer counts and totals the
// lines written.
TEST_F(CimbPaymentFileTest, WritesTheListingsBankLinesEachToItsOwnAccount) {
  Tick({});
  Dialog().cmdConfirm_Click();

  EXPECT_EQ(ReadBytes(Target()), ExpectedBankFile(kFileName));
  const QString pays =
      "This file pays every bank transfer line of the listing, ticked or not: 4 payments, RM 3,485.31.";
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[0].text, pays + "\n\nWrite the file?");
  EXPECT_EQ(Messages()[1].text, "Operation completed.\n\n" + pays + "\n\nThe file was written to:\n" + Target());
  const auto opened = Ui().Prompts(forms::PromptKind::OpenFile);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].text, Target());
}

// The holder's identity: the line's new and old numbers first. On the
// employee's own line, whose old number a computed listing leaves empty, the
// old number of the employee's own account holder comes before the passport;
// a line paid to another holder takes neither from the employee.
TEST_F(CimbPaymentFileTest, OwnLinesFallBackToTheHoldersOldIcBeforeThePassport) {
  Exec("UPDATE tblPayment_Listing_Details SET Account_Holder_New_NRIC = '  ' WHERE IDD IN ('00000001', '00000004')");
  Exec("UPDATE Employee SET Account_Holder_Old_IC = '', Passport_No = 'P1111111' WHERE Employee_No = 'E001'");
  Exec("UPDATE Employee SET Account_Holder_Old_IC = 'A7777777', Passport_No = 'P3333333' WHERE Employee_No = 'E003'");
  Exec("UPDATE Employee SET Account_Holder_Old_IC = 'K1111111' WHERE Employee_No = 'E004'");
  ShowListing();
  Dialog().cmdConfirm_Click();
  EXPECT_EQ(ReadBytes(Target()), ExpectedBankFile("AP05122022143015-own-holder.txt"));
}

TEST_F(CimbPaymentFileTest, CountAndTotalInSen) {
  std::vector<payments::SavedLine> lines(3);
  const qint64 sen[] = {10010, 20020, 5};
  for (int i = 0; i < 3; ++i) {
    lines[i].employeeNo = QStringLiteral("E%1").arg(i);
    lines[i].accountNo = "1";
    lines[i].accountHolder = "A";
    lines[i].sen = sen[i];
  }
  const auto records = CimbPaymentFile::Records({"ORG", "ACME"}, "31-12-2022", "SALARY", lines);
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[1].Bytes().mid(65, 11), "00000010010");
  EXPECT_EQ(records[4].Bytes(), "030000030000000030035");
}

// No bank line writes no file; a value wider than its field refuses the file
// naming the employee.
TEST_F(CimbPaymentFileTest, NothingIsWrittenWithoutABankLineOrWhenAValueDoesNotFit) {
  struct Case {
    const char* update;
    const char* message;
  };
  const Case cases[] = {
      {"UPDATE tblPayment_Listing_Details SET Pay_Type = 'C' WHERE Pay_Type = 'B'", "No record to output to disk."},
      {"UPDATE tblPayment_Listing_Details SET Account_No = '12345678901234567' WHERE IDD = '00000004'",
       "employee E003"},
      {"UPDATE tblPayment_Listing_Details SET Account_Holder_New_NRIC = '123456789012345678901' WHERE IDD = '00000004'",
       "employee E003"},
      {"UPDATE Bank SET Rounting_ID = '123' WHERE Bank_Code = 'RHB'", "employee E003"},
      {"UPDATE tblPayment_Listing_Details SET Amount = -1 WHERE IDD = '00000004'", "employee E003"},
      {"UPDATE tblPayment_Listing_Details SET Account_Holder = '' WHERE IDD = '00000002'", "employee E002"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.update);
    Exec("BEGIN");
    Exec(c.update);
    ShowListing();
    Ui().Clear();
    Dialog().cmdConfirm_Click();
    EXPECT_TRUE(DesktopFiles().isEmpty());
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(c.message)) << messages[0].text.toStdString();
    Exec("ROLLBACK");
  }
}

// The routing code stands in two characters and moves every field after it
// when longer: every line paid into that bank is named in the one message,
// told which bank's row and column hold it, how long it may be and where to
// correct it, and no file is written.
TEST_F(CimbPaymentFileTest, ALongerRoutingCodeIsRefusedNamingTheBanksRow) {
  Exec("UPDATE Bank SET Rounting_ID = 'RHB0218' WHERE Bank_Code = 'RHB'");
  ShowListing();
  Ui().Clear();
  Dialog().cmdConfirm_Click();
  EXPECT_TRUE(DesktopFiles().isEmpty());
  ASSERT_EQ(Messages().size(), 1u);
  const QString line =
      ": its bank RHB (RHB Bank Berhad) has the routing code \"RHB0218\" in the Routing ID column of its row in the "
      "Bank table, and this file takes a routing code of at most 2 characters: correct the bank's codes in the "
      "payroll's bank codes, or make its pay type cash or cheque in the payroll's employee records; then press "
      "Process Payment, Update and Print on the Payment Listing screen (this file pays every bank transfer, ticked "
      "or not)";
  EXPECT_EQ(Messages()[0].text, "The file cannot be written: 2 of its lines cannot go into it as they stand:\n"
                                "line No. 4 of employee E003 (Chong Wei), RM 1,500.75" + line +
                                    ";\nline No. 5 of employee E004 (Lim Ah Kow), RM 250.00" +
                                    line + ".\nNo file was written.");
}

TEST_F(CimbPaymentFileTest, APaymentDateIsRequired) {
  frmCIMB_Disk& dialog = forms::Forms::get<frmCIMB_Disk>();
  dialog.txtPayment_Date.SetText(" ");
  dialog.cmdConfirm_Click();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "Please enter payment date.");
  EXPECT_EQ(Messages()[0].style, forms::vbExclamation);
  EXPECT_EQ(Messages()[0].title, "Payment Date");
  EXPECT_TRUE(DesktopFiles().isEmpty());
}

}  // namespace
