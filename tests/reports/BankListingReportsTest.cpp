#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>

#include "PageImage.h"
#include "PdfText.h"
#include "ReportFileFixture.h"
#include "WorkbookReader.h"
#include "platform/report/engine/PageRenderer.h"
#include "platform/report/engine/SheetRenderer.h"
#include "platform/winenv/Clock.h"

namespace {

// March 2024. Listing 2024/03/001 pays E002's payslip in two lines (800.00
// to her mother's RHB account, the rest to her own), E004 in cash, and
// E001's son a line of 0.00 that the amount filter leaves out. E003's RHB
// account has twenty digits and E007's HSBC one leading zeros. Listing
// 2024/03/002 is another; E006 is daily-paid, P6 a February payslip.
constexpr const char* kListings = R"(
  INSERT INTO Category (Category_Code, Description) VALUES
    ('KCH', 'KUCHING ESTATE'), ('BKI', 'BINTULU PALM OIL MILL');
  INSERT INTO Pay_Type (Pay_Type, Description) VALUES ('B', 'BANK'), ('C', 'CASH'), ('Q', 'CHEQUE');
  INSERT INTO Bank (Bank_Code, Description) VALUES
    ('MBB', 'MALAYAN BANKING BERHAD'), ('RHB', 'RHB BANK BERHAD'), ('PBB', 'PUBLIC BANK BERHAD'),
    ('HSBC', 'HSBC BANK MALAYSIA BERHAD');
  INSERT INTO Employee (Employee_No, Employee_Name, IC_No, Category, Pay_Type, Bank, Bank_Account_No,
                        Bank_Account_Name_Holder, Account_Holder_New_IC) VALUES
    ('E001', 'AHMAD BIN ALI', '800101-14-5678', 'KCH', 'B', 'MBB', '514012345678', 'AHMAD BIN ALI', '800101-14-5678'),
    ('E002', 'TAN MEI LING', '880808-13-1234', 'BKI', 'B', 'PBB', '3184567890', 'TAN MEI LING', '880808-13-1234'),
    ('E003', 'NUR AISYAH BINTI HASSAN', '950315-13-5566', 'KCH', 'B', 'RHB', '21200001234567890123',
     'NUR AISYAH BINTI HASSAN', '950315-13-5566'),
    ('E004', 'MUTHU A/L RAMASAMY', '770707-13-7777', 'KCH', 'C', NULL, NULL, NULL, NULL),
    ('E005', 'WAN NORAZLINA BINTI WAN ABDUL RAHMAN SHAHABUDDIN', '900202-13-2222', 'BKI', 'B', 'MBB',
     '164012987654', 'WAN NORAZLINA BINTI WAN ABDUL RAHMAN SHAHABUDDIN', '900202-13-2222'),
    ('E006', 'LING KAH WAI', '910909-13-9999', 'KCH', 'B', 'RHB', '21200005555', 'LING KAH WAI', '910909-13-9999'),
    ('E007', 'CHONG WEI MING', '830303-13-3333', 'KCH', 'B', 'HSBC', '001234567890123456', 'CHONG WEI MING',
     '830303-13-3333');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, BU_Code, Basic, EESEPF) VALUES
    ('P1', 'E001', 'M', '2024-03-31 00:00:00', 'KCH', 1700, 200),
    ('P2', 'E002', 'M', '2024-03-31 00:00:00', 'BKI', 2250, 250),
    ('P3', 'E003', 'M', '2024-03-31 00:00:00', 'KCH', 2645.67, 300),
    ('P4', 'E004', 'M', '2024-03-31 00:00:00', 'KCH', 1000, 100),
    ('P5', 'E005', 'M', '2024-03-31 00:00:00', 'BKI', 3456.78, 380),
    ('P6', 'E003', 'M', '2024-02-29 00:00:00', 'KCH', 2645.67, 300),
    ('P7', 'E006', 'D', '2024-03-31 00:00:00', 'KCH', 900, 99),
    ('P8', 'E007', 'M', '2024-03-31 00:00:00', 'KCH', 4200, 462);
  INSERT INTO tblPayment_Listing_Header (Payment_Ref_No, Date_Create, Description, Pay_Date_From, Pay_Date_To, Batch)
    VALUES ('2024/03/001', '31-03-2024', 'MARCH 2024 SALARY', '01-03-2024', '31-03-2024', 'M0324'),
           ('2024/03/002', '31-03-2024', 'MARCH 2024 BONUS', '01-03-2024', '31-03-2024', 'B0324');
  INSERT INTO tblPayment_Listing_Details (Payment_Ref_No, Payslip_No, Employee_No, Amount, Relationship, Bank,
      Account_No, Account_Holder, Account_Holder_Old_NRIC, Account_Holder_New_NRIC, IDD, Pay_Type, Foreigner_New)
    VALUES
    ('2024/03/001', 'P1', 'E001', 1500, '', 'MBB', '514012345678', 'AHMAD BIN ALI', '', '800101-14-5678', '00000001', 'B', 'NO'),
    ('2024/03/001', 'P2', 'E002', 800, 'MOTHER', 'RHB', '21200009876543', 'LEE AH MOI', '', '550101-13-5050', '00000002', 'B', 'NO'),
    ('2024/03/001', 'P2', 'E002', 1200, '', 'PBB', '3184567890', 'TAN MEI LING', '', '880808-13-1234', '00000003', 'B', 'NO'),
    ('2024/03/001', 'P3', 'E003', 2345.67, '', 'RHB', '21200001234567890123', 'NUR AISYAH BINTI HASSAN', '',
     '950315-13-5566', '00000004', 'B', 'NO'),
    ('2024/03/001', 'P4', 'E004', 900, '', '', '', 'MUTHU A/L RAMASAMY', '', '', '00000005', 'C', 'NO'),
    ('2024/03/001', 'P5', 'E005', 3076.78, '', 'MBB', '164012987654',
     'WAN NORAZLINA BINTI WAN ABDUL RAHMAN SHAHABUDDIN', '', '900202-13-2222', '00000006', 'B', 'NO'),
    ('2024/03/001', 'P1', 'E001', 0, 'SON', 'MBB', '514099999999', 'ALI BIN AHMAD', '', '050505-13-0505', '00000007', 'B', 'NO'),
    ('2024/03/001', 'P8', 'E007', 3738, '', 'HSBC', '001234567890123456', 'CHONG WEI MING', '', '830303-13-3333',
     '00000008', 'B', 'NO'),
    ('2024/03/002', 'P1', 'E001', 500, '', 'MBB', '514012345678', 'AHMAD BIN ALI', '', '800101-14-5678', '00000001', 'B', 'NO');
)";

const QString kCompany = QStringLiteral("SYARIKAT CONTOH SDN BHD");

// The print screen's formula for listing 2024/03/001 with both business
// units ticked and the amount filter at ">0", and the pay type piece the
// screen adds when "BANK (B)" is chosen.
const QString kListingFormula = QStringLiteral(
    "{tblPayment_Listing_Details.Payment_Ref_No} = '2024/03/001'  AND {Payslip.BU_Code} IN [ 'BKI', 'KCH']  "
    "AND {tblPayment_Listing_Details.Amount} >0");
const QString kBankPayTypePiece = QStringLiteral(" AND {tblPayment_Listing_Details.Pay_Type} = 'B' ");

// The monthly selection as the program sets it on the launcher's first
// fields: the bank pay type, Maybank left out.
const QString kMonthlyFormula = QStringLiteral(
    "{View_Bank_Listing.Pay_Mode} = {?PayMode} and {@PayDate} in {?PayDateFrom} to {?PayDateTo} and "
    "not ({View_Bank_Listing.Description} like 'MALAYAN*')  AND "
    "{View_Bank_Listing.Employee_Name} in {?EmpNameFrom} to {?EmpNameTo} and "
    "{View_Bank_Listing.Pay_Type_Description} = {?PayType} ");

struct ListingCase {
  const char* file;
  QVariantList parameters;
  QString selection;
  const char* expected;
  const char* grandTotal;
  int payments;
};

const ListingCase kCases[] = {
    {"Bank Listing.rpt", {kCompany, "Employee No."}, kListingFormula, "Bank Listing.txt", "13,560.45", 7},
    {"Bank Listing B.rpt", {kCompany, "Employee Name", ""}, kListingFormula + kBankPayTypePiece,
     "Bank Listing B.txt", "12,660.45", 6},
    {"Bank Listing (Monthly).rpt",
     {kCompany, "FINANCE MANAGER", "LIM SOON HOCK", "M", "Bank", "2024-03-01", "2024-03-31", "*", "00000000",
      "ZZZZZZZZ"},
     kMonthlyFormula, "Bank Listing (Monthly).txt", "8,083.67", 3},
};

class BankListingReportsTest : public testing::Test {
 protected:
  BankListingReportsTest() { winenv::Clock::Fix(QDateTime(QDate(2024, 4, 1), QTime(9, 0))); }
  ~BankListingReportsTest() override { winenv::Clock::Release(); }
  void SetUp() override { fixture.Insert(QString::fromLatin1(kListings)); }

  static report::ReportDocument Open(const ListingCase& c) {
    report::ReportDocument document = ReportFileFixture::OpenReport(QString::fromLatin1(c.file), c.parameters);
    document.SetRecordSelectionFormula(c.selection);
    return document;
  }

  ReportFileFixture fixture;
  TempFolder folder;
};

TEST_F(BankListingReportsTest, ListsTheChosenLinesWithTheirAccountsAndTotals) {
  for (const ListingCase& c : kCases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(fixture.RenderText(Open(c)).toStdString(),
              ReportFileFixture::ExpectedText(QString::fromLatin1(c.expected)).toStdString());
  }
}

// What the clerk signs: the totals, and every account number whole as
// the text it is, leading zeros kept, never rounded into an exponent.
TEST_F(BankListingReportsTest, PdfShowsTheTotalsAndWholeAccountNumbers) {
  for (const ListingCase& c : kCases) {
    SCOPED_TRACE(c.file);
    const report::ReportContent content = fixture.Compute(Open(c));
    const QString path = folder.File(QStringLiteral("listing.pdf"));
    report::RenderPdf(content, path);
    const QStringList pages = PdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages.first();
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("Grand total +%1 payment\\(s\\) +%2")
                                                     .arg(c.payments)
                                                     .arg(QRegularExpression::escape(c.grandTotal)))))
        << page.toStdString();
    for (const char* account : {"21200001234567890123", "001234567890123456"})
      EXPECT_TRUE(page.contains(QLatin1String(account))) << account;
    EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral("\\dE\\+\\d"), QRegularExpression::CaseInsensitiveOption)));

    SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR),
               QString::fromLatin1(c.file).chopped(4) + QStringLiteral("-page1.png"));
  }
}

// Exported from the viewer to a workbook, an account number stays a text
// cell with every digit and leading zero, where a number cell would keep
// fifteen digits and show an exponent; amounts stay numbers.
TEST_F(BankListingReportsTest, TheWorkbookKeepsAccountNumbersAsText) {
  const QString path = folder.File(QStringLiteral("listing.xls"));
  report::RenderWorkbook(fixture.Compute(Open(kCases[0])), report::SheetLayout::Formatted, path);
  QString error;
  const std::optional<ReadWorkbook> book = ReadWithIndependentReader(path, &error);
  ASSERT_TRUE(book) << error.toStdString();
  QStringList accounts;
  bool amountIsNumber = false;
  for (const auto& [place, cell] : book->cells) {
    if (cell.value.startsWith(QLatin1String("2120000123")) || cell.value.startsWith(QLatin1String("00123")) ||
        cell.value.startsWith(QLatin1String("2.12")) || cell.value.startsWith(QLatin1String("1.23")))
      accounts << cell.type + ' ' + cell.value;
    if (cell.type == QLatin1String("Numeric") && qAbs(cell.value.toDouble() - 2345.67) < 0.001) amountIsNumber = true;
  }
  EXPECT_EQ(accounts, (QStringList{"Text 21200001234567890123", "Text 001234567890123456"}));
  EXPECT_TRUE(amountIsNumber);
}

// With no business unit ticked the print screen's formula contradicts
// itself, and the listing prints no line.
TEST_F(BankListingReportsTest, AFormulaWithNoUnitTickedPrintsNoLine) {
  const QString none = QStringLiteral(
      "{tblPayment_Listing_Details.Payment_Ref_No} = '2024/03/001'  AND "
      "{tblPayment_Listing_Details.Payment_Ref_No} = '' AND {tblPayment_Listing_Details.Amount} >0");
  for (const char* file : {"Bank Listing.rpt", "Bank Listing B.rpt"}) {
    SCOPED_TRACE(file);
    ListingCase c = kCases[0];
    c.file = file;
    c.parameters = QString::fromLatin1(file).endsWith(QLatin1String("B.rpt")) ? QVariantList{kCompany, "", ""} : QVariantList{kCompany, ""};
    c.selection = none;
    EXPECT_EQ(fixture.Compute(Open(c)).body.rowCount, 0);
  }
}

// A line is printed under the bank it is sent to: one whose bank code has no
// bank row under that code, as a transfer, never among the cash and cheque
// payments; a transfer naming no bank apart from them too; a pay type
// without its row by its code. Layout B heads each bank's lines; layout A
// names the bank and pay type on each line.
TEST_F(BankListingReportsTest, EveryLineIsPrintedUnderTheBankItIsSentToOrByItsCode) {
  fixture.Insert(QStringLiteral(R"(
    INSERT INTO tblPayment_Listing_Details (Payment_Ref_No, Payslip_No, Employee_No, Amount, Relationship, Bank,
        Account_No, Account_Holder, Account_Holder_Old_NRIC, Account_Holder_New_NRIC, IDD, Pay_Type, Foreigner_New)
      VALUES
      ('2024/03/003', 'P1', 'E001', 100, '', 'AMB', '165330367062', 'AHMAD BIN ALI', '', '', '00000001', 'B', 'NO'),
      ('2024/03/003', 'P2', 'E002', 200, '', '', '', 'TAN MEI LING', '', '', '00000002', 'B', 'NO'),
      ('2024/03/003', 'P4', 'E004', 300, '', '', '', 'MUTHU A/L RAMASAMY', '', '', '00000003', 'C', 'NO'),
      ('2024/03/003', 'P3', 'E003', 400, '', 'RHB', '21200001234567890123', 'NUR AISYAH BINTI HASSAN', '', '',
       '00000004', 'X', 'NO'),
      ('2024/03/003', 'P5', 'E005', 500, '', '', '', 'WAN NORAZLINA', '', '', '00000005', 'X', 'NO');
    INSERT INTO tblPayment_Listing_Header (Payment_Ref_No, Date_Create, Description, Pay_Date_From, Pay_Date_To, Batch)
      VALUES ('2024/03/003', '31-03-2024', 'MARCH 2024 SALARY', '01-03-2024', '31-03-2024', 'M0324');
  )"));
  const QString selection = QStringLiteral("{tblPayment_Listing_Details.Payment_Ref_No} = '2024/03/003' ");
  struct Line {
    const char* employee;
    const char* group;    // layout B's heading over it
    const char* bank;     // layout A's bank column
    const char* payType;  // layout A's pay type column
  };
  const Line lines[] = {
      {"E001", "Bank code AMB: no such bank in the payroll's bank codes",
       "AMB (no such bank in the payroll's bank codes)", "BANK"},
      {"E002", "Bank transfer naming no bank", "", "BANK"},
      {"E004", "No bank account (cash or cheque)", "", "CASH"},
      {"E003", "RHB BANK BERHAD", "RHB BANK BERHAD", "X (no such pay type)"},
      {"E005", "No bank account, and pay type X is not in the payroll's pay types", "", "X (no such pay type)"},
  };
  // Each printed text by its place: "x y" gives the text.
  const auto texts = [this](const ListingCase& c) {
    std::map<QString, QString> placed;
    static const QRegularExpression kText(QStringLiteral("^(?:text|field) (\\S+) (\\S+) \\S+ \\S+ \"(.*)\""));
    for (const QString& line : fixture.RenderText(Open(c)).split('\n')) {
      const QRegularExpressionMatch match = kText.match(line);
      // A text wrapped in its box reads as one.
      if (match.hasMatch())
        placed[match.captured(1) + ' ' + match.captured(2)] = match.captured(3).replace(QStringLiteral("\\n"), " ");
    }
    return placed;
  };
  ListingCase b = kCases[1];
  b.selection = selection;
  std::map<QString, QString> groupOf;  // by employee
  QString group;
  // Layout B, in the order printed: each heading at the left, each line's employee at 146 mm.
  static const QRegularExpression kHeading(QStringLiteral("^text 15 \\S+ 180 5 \"(.*)\" bold$"));
  static const QRegularExpression kEmployee(QStringLiteral("^text 146 \\S+ 24 5 \"(E\\d+)\""));
  for (const QString& line : fixture.RenderText(Open(b)).split('\n')) {
    const QRegularExpressionMatch heading = kHeading.match(line);
    if (heading.hasMatch()) group = heading.captured(1);
    const QRegularExpressionMatch employee = kEmployee.match(line);
    if (employee.hasMatch()) groupOf[employee.captured(1)] = group;
  }
  ListingCase a = kCases[0];
  a.selection = selection;
  const std::map<QString, QString> placedA = texts(a);
  for (const Line& line : lines) {
    SCOPED_TRACE(line.employee);
    EXPECT_EQ(groupOf[line.employee], line.group);
    // Layout A: the line's row by its employee at 24 mm, its pay type at 91 and its bank at 108.
    QString y;
    for (const auto& [place, text] : placedA)
      if (place.startsWith(QLatin1String("24 ")) && text == QLatin1String(line.employee)) y = place.mid(3);
    ASSERT_FALSE(y.isEmpty());
    EXPECT_EQ(placedA.count("91 " + y) ? placedA.at("91 " + y) : QString(), line.payType);
    EXPECT_EQ(placedA.count("108 " + y) ? placedA.at("108 " + y) : QString(), line.bank);
  }
}

// The monthly listing pays each payslip's net pay as the payment files pay
// it: TAN MEI LING's P2 of basic 2,250.00 (stored as text), other earnings
// 300.00 that her payslip does not print, EPF 250.00 and an EIS share of
// 4.50 pays 2,250.00 - 250.00 - 4.50 = 1,995.50, and the totals add it.
TEST_F(BankListingReportsTest, TheMonthlyListingPaysTheNetPayThePaymentFilesPay) {
  fixture.Insert(QStringLiteral("UPDATE Payslip SET Basic = '2,250.00', Others = 300, EESSIP = 4.5 "
                                "WHERE PaySlip_No = 'P2'"));
  const QString text = fixture.RenderText(Open(kCases[2]));
  EXPECT_TRUE(text.contains(QStringLiteral("field 260 57 22 5 \"1,995.50\""))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("field 250 63 32 5 \"1,995.50\" bold right"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("\"8,079.17\""))) << text.toStdString();
}

}  // namespace
