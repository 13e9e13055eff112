#include "BankFileFixture.h"
#include "payments/BankRoute.h"

namespace {

constexpr const char* kFileName = "RC_Payment_SP_05122022143015.TXT";
constexpr const char* kTitle = "Payment to Disk";

class MaybankPayrollFileTest : public BankFileTest {
 protected:
  // The Maybank item as the clerk chooses it, with a pay type on the screen.
  void Export() {
    ChoosePayType("Bank Transfer (B)");
    screen->mnMaybank_Click();
  }
  QString Target() const { return Desktop() + "/" + kFileName; }
};

// The two ticked lines of the worked example: the employee's own line to
// Maybank and an allotment to another holder at another bank, in the order
// of the employees' names, each with its own account, holder and identity
// card. The split payslip's cash line is not ticked and is not written.
TEST_F(MaybankPayrollFileTest, WritesTheTickedLinesWithTheirHashTotal) {
  Tick({1, 2});
  Export();

  EXPECT_EQ(ReadBytes(Target()), ExpectedBankFile(kFileName));
  EXPECT_EQ(DesktopFiles(), QStringList{kFileName});
  // Once written, the clerk is told where the file is.
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text, "Confirm to export records to disk ");
  EXPECT_EQ(messages[0].style, forms::vbOKCancel);
  EXPECT_EQ(messages[0].title, kTitle);
  EXPECT_EQ(messages[1].text, "Operation completed.\n\nThe file was written to:\n" + Target());
  const auto opened = Ui().Prompts(forms::PromptKind::OpenFile);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].text, Target());
}

// One ticked line of a payslip split over two accounts writes that line
// alone; the trailer counts, totals and hashes it alone.
TEST_F(MaybankPayrollFileTest, OneTickedLineOfASplitPayslipIsThatLineAlone) {
  Tick({2});
  Export();

  const QList<QByteArray> lines = ReadBytes(Target()).split('\n');
  ASSERT_EQ(lines.size(), 4);  // header, one detail, trailer and the end
  EXPECT_TRUE(lines[1].startsWith("01|IG|Staff Payroll||05122022|||00001|||MYR|500.00|"));
  EXPECT_EQ(lines[2], "99|1|500.00|20" + QByteArray(26, '|') + "\r");
}

// A row finds its saved line by its payslip and employee numbers exactly as
// stored: a row whose numbers differ from its line's in letters' case alone,
// which the database takes for one, finds none, and the file is refused,
// naming the row with both numbers as shown and as stored; nothing is paid.
TEST_F(MaybankPayrollFileTest, ARowWhoseNumbersDifferInCaseFromItsLinesIsRefusedNamingBoth) {
  Tick({1, 2});
  const forms::ListItemCollection& rows = screen->ListViewPaymentToDisk.ListItems();
  for (const int column : {1, 2}) rows(1).SetSubItems(column, rows(1).SubItems(column).toLower());
  Export();

  EXPECT_TRUE(DesktopFiles().isEmpty());
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].text.toStdString(),
            ("The file cannot be written: the line of a row of the list was changed in the saved listing "
             "2022/12/001 since the list was loaded: No. 1 (payslip p001, employee e001, 1,234.56): its Payslip No. "
             "is \"P001\" in the payroll now, not \"p001\" as when the list was loaded, and its Employee No is "
             "\"E001\" in the payroll now, not \"e001\" as when the list was loaded. To pay the rows as now stored, "
             "" + payments::kListShownAgain + ". No file was written.")
                .toStdString());
}

// A line pays into Maybank ("IT") when its bank's name begins with the word
// "MAYBANK" or "MALAYAN" in any case; into another bank ("IG") otherwise.
TEST_F(MaybankPayrollFileTest, ALineIsMaybanksByItsBanksNameInAnyCase) {
  struct Case {
    const char* name;
    const char* kind;
  };
  const Case cases[] = {{"maybank islamic berhad", "01|IT|"},  {"MALAYAN BANKING", "01|IT|"},
                        {"mAyBaNk", "01|IT|"},                 {"Maybank \u00c9tranger", "01|IT|"},
                        {"Bank mAyBaNk", "01|IG|"},            {"UNITED MALAYAN BANKING CORP", "01|IG|"},
                        {"Mayban Finance", "01|IG|"},          {"Malaysia Building Society", "01|IG|"},
                        {"\uff2daybank", "01|IG|"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("UPDATE Bank SET Description = '" + QString::fromUtf8(c.name) + "' WHERE Bank_Code = 'MBB'");
    QFile::remove(Target());
    ShowListing();
    Tick({1});
    Export();
    const QList<QByteArray> lines = ReadBytes(Target()).split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[1].startsWith(c.kind)) << lines[1].constData();
  }
}

// A bank whose name holds MALAYAN but begins with another word is another
// bank: its line goes as an interbank payment ("IG") under its own code.
TEST_F(MaybankPayrollFileTest, ABankThatOnlyHoldsMaybanksNameIsAnotherBank) {
  Exec("INSERT INTO Bank (Bank_Code, Description, Online_Bank_Code, ACH_Code, Rounting_ID) VALUES "
       "('UMBC', 'UNITED MALAYAN BANKING CORP', 'UMBCMYKL', 'IBG', '40')");
  Exec("UPDATE tblPayment_Listing_Details SET Bank = 'UMBC' WHERE IDD = '00000001'");
  ShowListing();
  Tick({1, 2});
  Export();

  EXPECT_EQ(ReadBytes(Target()), ExpectedBankFile("RC_Payment_SP_05122022143015-other-malayan.TXT"));
}

TEST_F(MaybankPayrollFileTest, NothingIsWrittenWithoutAPaymentOrAConfirmation) {
  struct Case {
    const char* name;
    std::function<void(MaybankPayrollFileTest&)> arrange;
    const char* message;
    const char* title;
  };
  const Case cases[] = {
      {"no row ticked", [](MaybankPayrollFileTest& t) { t.Tick({}); }, "No record to export", kTitle},
      {"cancelled", [](MaybankPayrollFileTest&) { Ui().Answer(forms::vbCancel); }, nullptr, nullptr},
      {"the ticked line is gone",
       [](MaybankPayrollFileTest& t) {
         t.Tick({1});
         Exec("DELETE FROM tblPayment_Listing_Details WHERE IDD = '00000001'");
       },
       "The file cannot be written: a row of the list is no longer in the saved listing 2022/12/001, which was "
       "changed since the list was loaded: No. 1 (payslip P001, employee E001, 1,234.56). To pay the rows as now "
       "stored, "
       "close this file's window if one is open, press Cancel on the Print screen and Print on the Payment Listing "
       "screen, and tick the rows anew. No file was written.",
       kTitle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ui().Clear();
    c.arrange(*this);
    Export();
    EXPECT_TRUE(DesktopFiles().isEmpty());
    const auto messages = Messages();
    ASSERT_FALSE(messages.empty());
    if (c.message) {
      EXPECT_EQ(messages.back().text, c.message);
      EXPECT_EQ(messages.back().title, c.title);
    }
    EXPECT_TRUE(Ui().Prompts(forms::PromptKind::OpenFile).empty());
    ShowListing();
  }
}

// Asked for any other format than Maybank's, the run has no record to
// write: it writes no file and says so, whatever is ticked.
TEST_F(MaybankPayrollFileTest, AFormatWithNoRecordWritesNoFile) {
  Tick({1, 2});
  ChoosePayType("Bank Transfer (B)");
  screen->ConfirmPaymentToDiskNewFormat("D", {}, {}, {}, {}, {}, "NO");
  EXPECT_TRUE(DesktopFiles().isEmpty());
  const auto messages = Messages();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().text, "No record to output to disk.");
  EXPECT_TRUE(Ui().Prompts(forms::PromptKind::OpenFile).empty());
}

TEST_F(MaybankPayrollFileTest, APayTypeIsRequired) {
  screen->mnMaybank_Click();
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Pay Type is required.");
  EXPECT_EQ(messages[0].title, "Required");
  EXPECT_TRUE(DesktopFiles().isEmpty());
}

// A value that would split its line, or an account that is no account number
// or cannot give the hash its six digits, refuses the file with one message
// naming the employee and saying what is wrong, quoting the value; no file
// is left.
TEST_F(MaybankPayrollFileTest, ValuesThatBreakTheFileRefuseIt) {
  struct Case {
    const char* column;
    const char* value;
    const char* named;
  };
  const Case cases[] = {
      {"Account_No", "1234|567890", "the account \"1234|567890\" holds \"|\", which this file cannot carry"},
      {"Account_Holder", "Ahmad|bin Abu",
       "the account holder \"Ahmad|bin Abu\" holds \"|\", which separates this file's fields"},
      {"Account_No", "1234\r\n5678-9012", "holds a carriage return at position 5, which this file cannot carry"},
      {"Account_No", "12345", "the account \"12345\" does not end in the 6 digits that this file's hash total is made from"},
      {"Account_No", "1234 5678", "the account \"1234 5678\" holds a blank at position 5"},
      {"Account_No", "1234-56AB-9012", "the account \"1234-56AB-9012\" holds \"A\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Exec(QStringLiteral("UPDATE tblPayment_Listing_Details SET %1 = '%2' WHERE IDD = '00000001'")
             .arg(c.column, c.value));
    ShowListing();
    Tick({1, 2});
    Ui().Clear();
    Export();
    EXPECT_TRUE(DesktopFiles().isEmpty());
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[1].text.contains("employee E001")) << messages[1].text.toStdString();
    EXPECT_TRUE(messages[1].text.contains(c.named)) << messages[1].text.toStdString();
    EXPECT_EQ(messages[1].title, kTitle);
    Exec("UPDATE tblPayment_Listing_Details SET Account_No = '1234-5678-9012', Account_Holder = 'Ahmad bin Abu' "
         "WHERE IDD = '00000001'");
  }
}

// The reports that split a bank's lines from the others' select by the same
// rule: the condition takes exactly the descriptions the rule takes, Null
// and the names that merely hold a bank's name left out.
TEST_F(MaybankPayrollFileTest, TheReportsSplitABanksLinesByTheFilesRule) {
  using payments::OwnBank;
  Exec("INSERT INTO Bank (Bank_Code, Description) VALUES ('UMBC', 'UNITED MALAYAN BANKING CORP'), "
       "('MBI', 'Maybank Islamic'), ('MB2', '  maybank'), ('PRH', 'PRHBANK'), ('RHI', 'rhb islamic'), "
       "('CIMX', ' CIMB BANK'), ('APO', 'O''Reilly Bank'), ('NUL', NULL)");
  for (const OwnBank bank : {OwnBank::Maybank, OwnBank::Rhb, OwnBank::Cimb}) {
    SCOPED_TRACE(static_cast<int>(bank));
    QStringList byRule, bySql;
    const db::Recordset all = DBConnection::CompanyConnection().OpenNative("SELECT Bank_Code, Description FROM Bank");
    for (const db::Recordset::Row& row : all.Rows())
      if (payments::IsOwnBank(row[1].toString(), bank)) byRule << row[0].toString();
    const db::Recordset taken = DBConnection::CompanyConnection().OpenRecordset(
        "SELECT b.Bank_Code FROM Bank b WHERE " + payments::OwnBankCondition("b.Description", bank));
    for (const db::Recordset::Row& row : taken.Rows()) bySql << row[0].toString();
    byRule.sort();
    bySql.sort();
    EXPECT_EQ(bySql, byRule);
    EXPECT_FALSE(byRule.isEmpty());
  }
  EXPECT_EQ(payments::OwnBankCondition("b.Description", OwnBank::Maybank),
            "(b.Description IN ('  maybank', 'Malayan Banking Berhad', 'Maybank Islamic'))");
}

// Every file knows its own bank by one rule: the bank's description, its
// leading blanks aside, begins with one of that bank's names as a whole
// word, its ASCII letters in any case; a bank's Islamic arm is the bank's.
TEST(OwnBankTest, EveryFileKnowsItsOwnBankByTheNameItsDescriptionBeginsWith) {
  using payments::OwnBank;
  struct Case {
    const char* name;
    OwnBank bank;
    bool own;
  };
  const Case cases[] = {
      {"MALAYAN BANKING BERHAD", OwnBank::Maybank, true},
      {"Maybank Islamic", OwnBank::Maybank, true},
      {"Maybank Islamic Berhad", OwnBank::Maybank, true},
      {"  maybank", OwnBank::Maybank, true},
      {"MAYBANK (\u00c9PARGNE)", OwnBank::Maybank, true},
      {"Maybank-Islamic", OwnBank::Maybank, true},
      {"UNITED MALAYAN BANKING CORP", OwnBank::Maybank, false},
      {"Bank: malayan banking", OwnBank::Maybank, false},
      {"MALAYAN\u0301 BANK", OwnBank::Maybank, false},
      {"MAYBANK2U", OwnBank::Maybank, false},
      {"MALAYANBANK", OwnBank::Maybank, false},
      {"\tMAYBANK", OwnBank::Maybank, false},
      {"\uff2dAYBANK", OwnBank::Maybank, false},
      {"MAYBAN\u212a", OwnBank::Maybank, false},
      {"Public Bank Berhad", OwnBank::Maybank, false},
      {"MALAYA BANK", OwnBank::Maybank, false},
      {"", OwnBank::Maybank, false},
      {"rhb bank", OwnBank::Rhb, true},
      {"RHB", OwnBank::Rhb, true},
      {"rhb islamic", OwnBank::Rhb, true},
      {"PRHBANK", OwnBank::Rhb, false},
      {"RHBANK", OwnBank::Rhb, false},
      {"RHB\U00010400", OwnBank::Rhb, false},
      {"Maybank", OwnBank::Rhb, false},
      {" CIMB BANK", OwnBank::Cimb, true},
      {"cimb islamic", OwnBank::Cimb, true},
      {"C\u0131MB BANK", OwnBank::Cimb, false},
      {"RHB Bank Berhad", OwnBank::Cimb, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(payments::IsOwnBank(QString::fromUtf8(c.name), c.bank), c.own) << c.name << " " << static_cast<int>(c.bank);
}

}  // namespace
