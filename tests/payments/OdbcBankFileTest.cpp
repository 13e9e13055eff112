#include "BankFileFixture.h"
#include "payments/OdbcBankFile.h"
#include "payments/frmODBC_Bank.h"

namespace {

constexpr const char* kFileName = "ODBC_Pay05122022143015.TXT";

class OdbcBankFileTest : public BankFileTest {
 protected:
  frmODBC_Bank& Dialog() {
    frmODBC_Bank& dialog = forms::Forms::get<frmODBC_Bank>();
    dialog.txtPayment_Date.SetText("31-12-2022");
    dialog.txtBranch_No.SetText("12");
    dialog.txtCompany_Name.SetText("ACME PAYROLL");
    dialog.txtCompany_AC.SetText("456");
    return dialog;
  }
  static QStringList Stored() {
    QStringList rows;
    const db::Recordset stored = DBConnection::CompanyConnection().OpenNative(
        "SELECT ID || ':' || Company_Name || ':' || Company_AC_No || ':' || Brach_No FROM tblODBC_Bank_Disk ORDER BY ID");
    for (const db::Recordset::Row& row : stored.Rows()) rows << row[0].toString();
    return rows;
  }
};

// The day number of 5 December 2022 is 039; the two ticked lines of
// different payslips in name order, each with its reference record; the
// trailer counts and totals the lines written.
TEST_F(OdbcBankFileTest, WritesTheTickedLinesWithTheirReferences) {
  Tick({1, 2});
  Dialog().cmdConfirm_Click();

  EXPECT_EQ(ReadBytes(Desktop() + "/" + kFileName), ExpectedBankFile(kFileName));
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Operation completed.\n\nThe file was written to:\n" + Desktop() + "/" + kFileName);
  EXPECT_EQ(Ui().Prompts(forms::PromptKind::OpenFile).size(), 1u);
  EXPECT_EQ(Stored(), QStringList{"1:ACME PAYROLL:456:12"});
}

// One ticked line of a split payslip is one detail record, and the trailer
// counts it once, with its own amount.
TEST_F(OdbcBankFileTest, OneTickedLineOfASplitPayslipIsCountedAsWritten) {
  Tick({2});
  Dialog().cmdConfirm_Click();
  const QList<QByteArray> lines = ReadBytes(Desktop() + "/" + kFileName).split('\n');
  ASSERT_EQ(lines.size(), 5);
  EXPECT_EQ(lines[3].left(27), "030000010000000000000050000");
}

TEST_F(OdbcBankFileTest, DayNumbersAndCleaning) {
  struct Case {
    QDate today;
    const char* dayNumber;
  };
  for (const Case& c : {Case{QDate(2024, 12, 25), "061"}, Case{QDate(2099, 12, 31), "142"}}) {
    const auto records = OdbcBankFile::Records({"A", "1", "1"}, c.today, c.today, {});
    EXPECT_EQ(records[0].Bytes().mid(2, 3), c.dayNumber);
  }
  EXPECT_EQ(OdbcBankFile::ReplaceInvalidCharacter("12-345 678/9"), "123456789");
  EXPECT_EQ(OdbcBankFile::ReplaceInvalidCharacter("a-b c/d\\e.f*g+h|i~j#k_l'm"), "abcdefghijklm");
}

// The parameters are kept only once every field is given, and in the one
// row the dialog shows: another row keeps its values.
TEST_F(OdbcBankFileTest, TheParametersAreKeptInTheirOwnRowOnceComplete) {
  Exec("INSERT INTO tblODBC_Bank_Disk (Company_Name, Company_AC_No, Brach_No) VALUES ('OLD', '1', '1'), "
       "('OTHER', '2', '2')");
  frmODBC_Bank& dialog = forms::Forms::get<frmODBC_Bank>();
  EXPECT_EQ(dialog.txtCompany_Name.Text(), "OLD");
  dialog.txtBranch_No.SetText("");
  dialog.cmdConfirm_Click();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "Branch No. is required.");
  EXPECT_EQ(Messages()[0].title, "Required");
  EXPECT_EQ(Stored(), (QStringList{"1:OLD:1:1", "2:OTHER:2:2"}));

  Tick({1});
  Dialog().cmdConfirm_Click();
  EXPECT_EQ(Stored(), (QStringList{"1:ACME PAYROLL:456:12", "2:OTHER:2:2"}));
}

// The branch goes into the header as five digits: the box takes digits
// alone, and a branch holding anything else (pasted in, or kept from
// before) is refused before anything is kept or written.
TEST_F(OdbcBankFileTest, TheBranchIsDigitsAlone) {
  frmODBC_Bank& dialog = Dialog();
  for (const int key : {int('A'), int('b'), int('-'), int(' '), int('.')}) {
    int typed = key;
    dialog.txtBranch_No.KeyPress(typed);
    EXPECT_EQ(typed, 0) << key;
  }
  for (const int key : {int('0'), int('9'), 8}) {
    int typed = key;
    dialog.txtBranch_No.KeyPress(typed);
    EXPECT_EQ(typed, key);
  }

  Tick({1, 2});
  for (const char* branch : {"12AB3", "1-234", "12 34"}) {
    SCOPED_TRACE(branch);
    FreshScriptedUi();
    Dialog().txtBranch_No.SetText(branch);
    dialog.cmdConfirm_Click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, QStringLiteral("Branch No. \"%1\" is not a branch number: type the branch's number "
                                                 "at the bank in digits alone, up to five.")
                                      .arg(branch));
    EXPECT_EQ(Messages()[0].title, "Required");
    EXPECT_TRUE(DesktopFiles().isEmpty());
    EXPECT_TRUE(Stored().isEmpty());
  }
}

TEST_F(OdbcBankFileTest, AnAccountWiderThanItsFieldRefusesTheFile) {
  Exec("UPDATE tblPayment_Listing_Details SET Account_No = '123456789012345678901' WHERE IDD = '00000001'");
  ShowListing();
  Tick({1, 2});
  Dialog().cmdConfirm_Click();
  EXPECT_TRUE(DesktopFiles().isEmpty());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(Messages()[0].text.contains("employee E001"));
}

}  // namespace
