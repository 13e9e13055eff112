#include <QFileInfo>

#include "BankFileFixture.h"
#include "payments/frmHSBC_Bank.h"

namespace {

constexpr const char* kFileName = "RC_Payment_SP_05122022143015.TXT";
constexpr const char* kTitle = "Payment to Disk";

class HsbcPaymentFileTest : public BankFileTest {
 protected:
  // The HSBC item as the clerk chooses it; `action` is what the clerk does in
  // the dialog, which the print screen has filled.
  void Choose(std::function<void(frmHSBC_Bank&)> action) {
    ChoosePayType("Bank Transfer (B)");
    Ui().AnswerModal([action](forms::Form& form) { action(dynamic_cast<frmHSBC_Bank&>(form)); });
    screen->mnHSBC_Click();
  }
  static void TypeIdentifiersAndConfirm(frmHSBC_Bank& dialog) {
    dialog.txtHSBC_Connect_Customer_ID.SetText("CONNECT01");
    dialog.txtHSBCNet_Customer_ID.SetText("NET0001");
    dialog.txtPayment_Date.SetText("31-12-2022");
    dialog.cmdConfirm_Click();
  }
  QString Target() const { return Desktop() + "/" + kFileName; }
  static QString Stored() {
    const db::Recordset rows = DBConnection::CompanyConnection().OpenNative(
        "SELECT Bank_Name || ':' || Bank_Account_No || ':' || Corporate_Parameter_1 || ':' || Corporate_Parameter_2 "
        "FROM tblPayment_To_Disk_Parameter");
    return rows.RecordCount() ? rows.Fields(0).toString() : QString();
  }
};

// The ticked lines of the split payslip's allotment and the own line, by
// employee number, each to its own account; the batch header counts and
// totals the lines written. The identifiers are kept for the next time.
TEST_F(HsbcPaymentFileTest, WritesTheTickedLinesAndKeepsTheIdentifiers) {
  Tick({1, 2});
  QStringList preset;
  Choose([&preset](frmHSBC_Bank& dialog) {
    preset = {dialog.txtPayment_Date.Text(), dialog.txtPayment_Refrence.Text(),
              dialog.txtHSBC_Connect_Customer_ID.Text(), dialog.txtHSBCNet_Customer_ID.Text(),
              dialog.txtCompany_Bank_Account_No.Text()};
    TypeIdentifiersAndConfirm(dialog);
  });

  EXPECT_EQ(preset, (QStringList{"01-12-2022", "DECEMBER SALARY", "ORG123", "", "514012345678"}));
  EXPECT_EQ(ReadBytes(Target()), ExpectedBankFile("HSBC_" + QString(kFileName)));
  EXPECT_EQ(Stored(), "HSBC:514012345678:CONNECT01:NET0001");
  // Once written, the clerk is told where the file is.
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text, "Confirm to export records to disk ");
  EXPECT_EQ(messages[1].text, "Operation completed.\n\nThe file was written to:\n" + Target());
  EXPECT_TRUE(QFileInfo::exists(Target()));
  EXPECT_EQ(Ui().Prompts(forms::PromptKind::OpenFile).size(), 1u);

  Ui().Clear();
  Choose([&preset](frmHSBC_Bank& dialog) {
    preset = {dialog.txtHSBC_Connect_Customer_ID.Text(), dialog.txtHSBCNet_Customer_ID.Text(),
              dialog.txtCompany_Bank_Account_No.Text()};
  });
  EXPECT_EQ(preset, (QStringList{"CONNECT01", "NET0001", "514012345678"}));
}

// A second file in the same second would bear the first one's name: it
// replaces it only when the clerk agrees.
TEST_F(HsbcPaymentFileTest, ASecondFileOfTheSameNameAsksFirst) {
  Tick({1});
  Choose(TypeIdentifiersAndConfirm);
  const QByteArray first = ReadBytes(Target());
  Tick({1, 2});
  Ui().Clear();
  Ui().Answer(forms::vbOK);
  Ui().Answer(forms::vbNo);
  Choose(TypeIdentifiersAndConfirm);
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].text, "The file " + Target() + " already exists. Replace it?");
  EXPECT_EQ(ReadBytes(Target()), first);
  EXPECT_TRUE(Ui().Prompts(forms::PromptKind::OpenFile).empty());
}

// Nothing is quoted in this file: a comma in a value refuses it, naming the
// employee; no ticked row, or a missing field, writes nothing.
TEST_F(HsbcPaymentFileTest, NothingIsWrittenWhenAValueWouldSplitItsLine) {
  struct Case {
    const char* update;
    std::initializer_list<int> ticked;
    const char* message;
  };
  const Case cases[] = {
      {"UPDATE tblPayment_Listing_Details SET Account_Holder = 'Said, Rohani' WHERE IDD = '00000002'", {1, 2},
       "employee E002"},
      {"UPDATE SA_Company_Profile SET Company_Name = 'Contoh, Sdn Bhd'", {1, 2}, "company name"},
      {"SELECT 1", {}, "No record to export"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.update);
    Exec("BEGIN");
    Exec(c.update);
    ShowListing();
    Tick(c.ticked);
    Ui().Clear();
    Choose(TypeIdentifiersAndConfirm);
    EXPECT_TRUE(DesktopFiles().isEmpty());
    const auto messages = Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(messages.back().text.contains(c.message)) << messages.back().text.toStdString();
    EXPECT_EQ(messages.back().title, kTitle);
    Exec("ROLLBACK");
  }
  Ui().Clear();
  Choose([](frmHSBC_Bank& dialog) {
    dialog.txtPayment_Refrence.SetText(" ");
    TypeIdentifiersAndConfirm(dialog);
  });
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "Payment Reference is required");
  EXPECT_TRUE(Stored().isEmpty());
}

}  // namespace
