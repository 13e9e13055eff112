#include <QDir>
#include <QFileInfo>

#include "BankFileFixture.h"
#include "TempFolder.h"
#include "WorkbookReader.h"
#include "diskfiles/DiskFileError.h"
#include "payments/PublicBankWorkbook.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"

namespace {

constexpr const char* kFileName = "514012345678PR22123101.xls";

class PublicBankWorkbookTest : public BankFileTest {
 protected:
  void SetUp() override {
    BankFileTest::SetUp();
    if (!WorkbookReaderAvailable()) GTEST_SKIP() << "perl with Spreadsheet::ParseExcel is not installed";
  }

  std::optional<ReadWorkbook> Export() {
    screen->mnPublic_Bank_Click();
    QString error;
    std::optional<ReadWorkbook> book = ReadWithIndependentReader(Desktop() + "/" + kFileName, &error);
    EXPECT_TRUE(book) << error.toStdString();
    return book;
  }

  // A payment row as read back: each of the columns A to U, a number
  // compared as a number.
  static void ExpectRow(const ReadWorkbook& book, int row, const std::vector<QString>& texts, double amount) {
    for (int column = 0; column < 21; ++column) {
      SCOPED_TRACE(QStringLiteral("row %1 column %2").arg(row + 1).arg(column).toStdString());
      const ReadCell* cell = book.Cell("Sheet1", row, column);
      ASSERT_TRUE(cell);
      EXPECT_EQ(cell->borders, "1,1,1,1");
      if (column == 6) {
        EXPECT_EQ(cell->type, "Numeric");
        EXPECT_DOUBLE_EQ(cell->value.toDouble(), amount);
        EXPECT_EQ(cell->format, "#,##0.00");
        continue;
      }
      EXPECT_EQ(cell->type, "Text");
      EXPECT_EQ(cell->value, column < static_cast<int>(texts.size()) ? texts[column] : QString());
    }
  }
};

// Every bank line of the listing, ticked or not, never the cash or cheque
// lines; each with its own account, holder and identification (the
// allotment's holder by her old card); an account as text; the total eleven
// rows below the last payment.
TEST_F(PublicBankWorkbookTest, TheListingsBankLinesReadBackCellByCell) {
  Tick({3});
  const auto book = Export();
  ASSERT_TRUE(book);

  const ReadCell* title = book->Cell("Sheet1", 0, 0);
  ASSERT_TRUE(title);
  EXPECT_EQ(title->value, "PAYMENT DATE : \r(DD/MM/YYYY)");
  EXPECT_TRUE(title->bold);
  EXPECT_TRUE(title->wrap);
  EXPECT_EQ(book->Cell("Sheet1", 0, 1)->value, "05/12/2022");
  EXPECT_EQ(book->Cell("Sheet1", 1, 0)->value, "Payment Type/ Mode : PBB/IBG/REN");
  EXPECT_EQ(book->Cell("Sheet1", 1, 4)->value,
            "ID Type:\r\nFor Intrabank & IBG\r\nNI , OI, BR, PL, ML, PP\r\n\r\nFor Rentas\r\nNI, OI, BR, OT\"");
  EXPECT_EQ(book->Cell("Sheet1", 1, 14)->value, "Joint Beneficiary Identification No. ");
  EXPECT_EQ(book->Cell("Sheet1", 1, 15)->value,
            "Joint ID Type:\r\nFor Intrabank & IBG\r\nNI , OI, BR, PL, ML, PP\r\n\r\nFor Rentas\r\nNI , OI, BR, OT");
  EXPECT_EQ(book->Cell("Sheet1", 1, 20)->value, "E-mail Content Line 5 (will be shown in bene email)");
  EXPECT_EQ(book->Cell("Sheet1", 2, 1)->value, "(M) - Char:20 - N");
  EXPECT_EQ(book->Cell("Sheet1", 2, 20)->value, "(O) - Char: 40 - AN");

  const QString salary = "SALARY";
  ExpectRow(*book, 3,
            {"IBG", "1234-5678-9012", "MBBEMYKL", "Ahmad bin Abu", "NI", "850101-14-5678", {}, salary, {},
             "ahmad@example.com", {}, {}, {}, {}, {}, {}, {}, salary},
            1234.56);
  ExpectRow(*book, 4,
            {"PBB", "0000111222", "PBBEMYKL", "Rohani binti Said", "OI", "A0202020", {}, salary, {}, {}, {}, {}, {},
             {}, {}, {}, {}, salary},
            500);
  ExpectRow(*book, 5,
            {"IBG", "1234567890", "RHBBMYKL", "Chong Wei Ming Jos\u00e9 Fernandes de Albuquerque", "NI",
             "900303-03-3333", {}, salary, {}, "chong@example.com", {}, {}, {}, {}, {}, {}, {}, salary},
            1500.75);
  ExpectRow(*book, 6,
            {"IBG", "9999-123456", "RHBBMYKL", "Lim, Mei Ling", "OT", "None", {}, salary, {}, {}, {}, {}, {}, {}, {},
             {}, {}, salary},
            250);
  for (int row = 7; row < 18; ++row)
    for (int column = 0; column < 21; ++column) EXPECT_FALSE(book->Cell("Sheet1", row, column)) << row;
  const ReadCell* total = book->Cell("Sheet1", 18, 0);
  ASSERT_TRUE(total);
  EXPECT_EQ(total->value, "TOTAL:");
  EXPECT_TRUE(total->bold);
  const ReadCell* sum = book->Cell("Sheet1", 18, 6);
  ASSERT_TRUE(sum);
  EXPECT_DOUBLE_EQ(sum->value.toDouble(), 3485.31);
  EXPECT_EQ(sum->format, "#,##0.00");

  // The clerk is told what it pays, ticks or not, before and after.
  const QString pays =
      "This file pays every bank transfer line of the listing, ticked or not: 4 payments, RM 3,485.31.";
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text, pays + "\n\nWrite the file?");
  EXPECT_EQ(messages[1].text, "File already export to (" + Desktop() + "/" + kFileName + ")\n\n" + pays +
                                  "\n\nThe ticked line is not in the file:\nIts pay type Cash (C) is cash or cheque, "
                                  "which no bank's file pays: untick it:\nline No. 3 of employee E002 (Siti Aminah), "
                                  "RM 300.00.");
  for (const auto& message : messages) EXPECT_EQ(message.title, "Disk");
}

// An account of more than fifteen digits stays text, every digit kept.
TEST_F(PublicBankWorkbookTest, LongAccountsStayText) {
  Exec("UPDATE tblPayment_Listing_Details SET Account_No = '1234567890123456789' WHERE IDD = '00000001'");
  ShowListing();
  const auto book = Export();
  ASSERT_TRUE(book);
  const ReadCell* account = book->Cell("Sheet1", 3, 1);
  ASSERT_TRUE(account);
  EXPECT_EQ(account->type, "Text");
  EXPECT_EQ(account->value, "1234567890123456789");
}

// Without a bank line nothing is saved, and the user is told, each ticked
// line named.
TEST_F(PublicBankWorkbookTest, NoBankLineSavesNothing) {
  Exec("UPDATE tblPayment_Listing_Details SET Pay_Type = 'C'");
  ShowListing();
  screen->mnPublic_Bank_Click();
  EXPECT_TRUE(DesktopFiles().isEmpty());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text,
            "No record to output to disk.\n\nNone of the 6 ticked lines is in the file:\nIts pay type Cash (C) is "
            "cash or cheque, which no bank's file pays: untick it:\nline No. 1 of employee E001 (Ahmad bin Abu), RM "
            "1,234.56;\nline No. 2 of employee E002 (Siti Aminah), RM 500.00;\nline No. 3 of employee E002 (Siti "
            "Aminah), RM 300.00;\nline No. 4 of employee E003 (Chong Wei), RM 1,500.75;\nline No. 5 of employee E004 "
            "(Lim Ah Kow), RM 250.00;\nline No. 6 of employee E005 (Kumar a/l Raju), RM 0.05.");
}

// The workbook is named after the company's debit account, which address
// line 3 of the profile holds: a line that is not an account number is
// refused, naming it and where to correct it, and nothing is saved.
using PublicBankDebitAccountTest = BankFileTest;

TEST_F(PublicBankDebitAccountTest, AddressLine3MustBeTheDebitAccountNumber) {
  for (const char* line : {"93450 KUCHING", "", "5140-1234-5678", "KUCHING 514012345678"}) {
    SCOPED_TRACE(line);
    FreshScriptedUi();
    Exec(QStringLiteral("UPDATE SA_Company_Profile SET Company_Address_Line_3 = '%1'").arg(line));
    screen->mnPublic_Bank_Click();
    EXPECT_TRUE(DesktopFiles().isEmpty());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text,
              QStringLiteral("The file cannot be written: the company's debit account number, kept in address line 3 "
                             "of the company profile, reads \"%1\"; it must be the account number in digits alone. "
                             "Correct address line 3 in the company profile. No file was written.")
                  .arg(line));
    EXPECT_EQ(Messages()[0].title, "Disk");
  }
  FreshScriptedUi();
  Exec("UPDATE SA_Company_Profile SET Company_Address_Line_3 = ' 514012345678 '");
  screen->mnPublic_Bank_Click();
  EXPECT_EQ(DesktopFiles(), QStringList{kFileName});
}

// The bank reads the first sheet alone: with the three heading rows, the
// eleven empty rows and the total, 65,521 lines fill it to its last row
// (65,536) and one line more is refused with the reason before anything is
// written.
TEST(PublicBankWorkbookRowsTest, LinesPastOneSheetAreRefusedBeforeAnythingIsWritten) {
  TempFolder folder;
  payments::SavedLine line;
  line.accountNo = "1234567890";
  line.sen = 100;
  const QString fits = folder.File("fits.xls");
  PublicBankWorkbook::Save(fits, QDate(2022, 12, 5), std::vector<payments::SavedLine>(65521, line));
  EXPECT_TRUE(QFileInfo::exists(fits));

  const QString refused = folder.File("refused.xls");
  try {
    PublicBankWorkbook::Save(refused, QDate(2022, 12, 5), std::vector<payments::SavedLine>(65522, line));
    ADD_FAILURE() << "65,522 lines were not refused";
  } catch (const diskfiles::DiskFileError& error) {
    EXPECT_EQ(error.Text().toStdString(),
              "The Public Bank workbook needs 65,537 rows, more than the 65,536 rows of an Excel 97-2003 worksheet, "
              "and it must stay on one worksheet. Nothing was written.");
  }
  EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{"fits.xls"});
}

// InsertLine writes one payment row where it is told, columns A to U each
// framed, the amount a number: the holder identified by the old card before
// the new, by "None" without either; a row of another number leaves the
// rows around it alone; a value the workbook cannot carry refuses it.
TEST_F(PublicBankWorkbookTest, InsertLineWritesOnePaymentRow) {
  const auto line = [](const char* oldNric, const char* newNric, qint64 sen) {
    payments::SavedLine saved;
    saved.employeeNo = "E001";
    saved.achCode = "IBG";
    saved.accountNo = "1234-5678";
    saved.onlineBankCode = "MBBEMYKL";
    saved.accountHolder = "Siti Aminah";
    saved.holderOldNric = oldNric;
    saved.holderNewNric = newNric;
    saved.email = "siti@example.com";
    saved.sen = sen;
    return saved;
  };
  struct Case {
    int row;
    payments::SavedLine line;
    std::vector<QString> texts;
    double amount;
  };
  const std::vector<QString> account{"IBG", "1234-5678", "MBBEMYKL", "Siti Aminah"};
  const auto texts = [&](const char* idType, const char* identity) {
    std::vector<QString> row = account;
    row.insert(row.end(), {idType, identity, {}, "SALARY", {}, "siti@example.com", {}, {}, {}, {}, {}, {}, {},
                           "SALARY"});
    return row;
  };
  const Case cases[] = {
      {3, line("A1234567", "800101145678", 150075), texts("OI", "A1234567"), 1500.75},
      {5, line(" ", "800101145678", 5), texts("NI", "800101145678"), 0.05},
      {9, line("", "", 100000000), texts("OT", "None"), 1000000.00},
  };
  sheet::Workbook book;
  sheet::Worksheet& sheet = book.AddSheet("Sheet1");
  for (const Case& c : cases) PublicBankWorkbook::InsertLine(c.line, sheet, c.row);
  payments::SavedLine broken = line("", "", 100);
  broken.accountNo = "1234\n5678";
  EXPECT_THROW(PublicBankWorkbook::InsertLine(broken, sheet, 4), diskfiles::DiskFileError);
  const QString path = Desktop() + "/rows.xls";
  book.Save(path);

  QString error;
  const std::optional<ReadWorkbook> read = ReadWithIndependentReader(path, &error);
  ASSERT_TRUE(read) << error.toStdString();
  for (const Case& c : cases) ExpectRow(*read, c.row, c.texts, c.amount);
  for (const int empty : {6, 7, 8, 10})
    for (int column = 0; column < 21; ++column) EXPECT_FALSE(read->Cell("Sheet1", empty, column)) << empty;
}

// The print screen frames one cell by its address: a thin line on each
// edge, its value and its other looks kept; a cell not written yet is
// framed empty; an address that names no cell is refused.
TEST_F(PublicBankWorkbookTest, SetOutLineFramesTheCellItsAddressNames) {
  sheet::Workbook book;
  sheet::Worksheet& sheet = book.AddSheet("Sheet1");
  sheet::CellStyle bold;
  bold.font.bold = true;
  sheet.SetText(1, 2, "HEADING", bold);
  sheet.SetText(1, 3, "NEXT", bold);
  sheet.SetNumber(4, 255, 12.5);

  screen->SetOutLine("C2", sheet);
  screen->SetOutLine("a1", sheet);
  screen->SetOutLine("IV5", sheet);
  for (const char* address : {"", "C", "2", "2C", "IW1", "C0", "C65537", "ABC1", "C2 "})
    EXPECT_THROW(screen->SetOutLine(address, sheet), sheet::SheetError) << address;
  const QString path = Desktop() + "/framed.xls";
  book.Save(path);

  QString error;
  const std::optional<ReadWorkbook> read = ReadWithIndependentReader(path, &error);
  ASSERT_TRUE(read) << error.toStdString();
  struct Case {
    int row, column;
    const char* value;
    const char* borders;
    bool bold;
  };
  const Case cases[] = {
      {1, 2, "HEADING", "1,1,1,1", true},
      {1, 3, "NEXT", "0,0,0,0", true},
      {0, 0, "", "1,1,1,1", false},
      {4, 255, "12.5", "1,1,1,1", false},
  };
  for (const Case& c : cases) {
    const ReadCell* cell = read->Cell("Sheet1", c.row, c.column);
    ASSERT_TRUE(cell) << c.row << "," << c.column;
    EXPECT_EQ(cell->value, c.value) << c.row << "," << c.column;
    EXPECT_EQ(cell->borders, c.borders) << c.row << "," << c.column;
    EXPECT_EQ(cell->bold, c.bold) << c.row << "," << c.column;
  }
}

}  // namespace
