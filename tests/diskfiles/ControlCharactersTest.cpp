/*
 * Checks the rule that every disk and bank file writer applies to text taken from the data. Free
 * text, such as a name or a holder, has each control character written as one blank and loses the
 * characters its code page cannot hold. An identifier holding such a character is refused with a
 * DiskFileError whose message names the field, its owner and the 1-based position. Small builders
 * make one record of each writer from a given name or identifier, with the other fields fixed.
 * ExpectEach runs a table of them and compares either the bytes written or the refusal's text. The
 * online banking case needs a return screen's list: OnlineBankingDetail adds a row to frmRows and
 * unloads all forms when it is destroyed.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <vector>

#include "QtPrint.h"
#include "TempFolder.h"
#include "UnloadAllForms.h"
#include "diskfiles/ControlCharacters.h"
#include "diskfiles/Cp39Records.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/EpfFormARecords.h"
#include "diskfiles/MaybankAllotmentRecords.h"
#include "diskfiles/OnlinePaymentRecords.h"
#include "diskfiles/PaymentDataRecords.h"
#include "diskfiles/ReturnList.h"
#include "diskfiles/RhbFields.h"
#include "diskfiles/SocsoFileRecords.h"
#include "diskfiles/ZakatPaymentRecords.h"
#include "exports/OnlineBankingLayout.h"
#include "exports/OnlineBankingOutput.h"
#include "exports/OnlineBankingRecords.h"
#include "annual/BorangERecords.h"
#include "diskfiles/FixedWidthRecord.h"
#include "payments/CimbPaymentFile.h"
#include "payments/HsbcPaymentFile.h"
#include "payments/MaybankPayrollFile.h"
#include "payments/OdbcBankFile.h"
#include "payments/RhbBulkPayFile.h"
#include "platform/forms/Controls.h"

// A record as its bytes read, for a failure's message.
static void PrintTo(const QByteArray& bytes, std::ostream* out) { *out << '"' << bytes.toStdString() << '"'; }

namespace {

using diskfiles::DiskFileError;

// Padding for the expected fixed-width records, written as counts so each can be checked against a
// field's width.
QByteArray Blanks(int count) { return QByteArray(count, ' '); }

// 0x00 to 0x1F is 32 characters and 0x7F to 0x9F is 33; with the two separators that makes 67, so
// 67 blanks under either code page.
TEST(ControlCharactersTest, FreeTextWritesEachControlCharacterAsOneBlank) {
  QString controls;
  for (char16_t c = 0; c < 0x20; ++c) controls += QChar(c);
  for (char16_t c = 0x7F; c < 0xA0; ++c) controls += QChar(c);
  controls += QChar(0x2028);
  controls += QChar(0x2029);
  for (const auto page : {diskfiles::CodePage::Windows1252, diskfiles::CodePage::Unicode})
    EXPECT_EQ(diskfiles::FreeText(controls, page), QString(67, ' '));
  // Each character of a CR LF becomes its own blank, so the pair leaves two blanks: "A  B C".
  EXPECT_EQ(diskfiles::FreeText("A\r\nB\tC"), "A  B C");
  // The next-line character 0x85 and the line separator each become one blank.
  EXPECT_EQ(diskfiles::FreeText(QString("A") + QChar(0x85) + "B" + QChar(0x2028) + "C"), "A B C");
  // Printable characters, the blank and the characters of the code page
  // above 0x7F stay.
  const QString kept = QString::fromUtf8(" ~Zoë€Š") + QChar(0xA0);
  // The blank, printable ASCII, 0xA0 and characters of the single-byte page above 0x7F, such as ë,
  // € and Š, pass through unchanged.
  EXPECT_EQ(diskfiles::FreeText(kept), kept);
}

// A character the file's code page lacks is left out of a name, and the
// blanks it stood between close up; the name's other blanks stay as they are.
TEST(ControlCharactersTest, ANameLosesTheCharactersItsFileCannotHoldAndClosesUp) {
  // One name with the text expected under each code page.
  struct Case {
    const char* text;
    const char* windows1252;
    const char* unicode;
  };
  // Dropping 陈 closes its two neighbouring blanks to one, while the double blank between AH and
  // KOW stays. Ł is dropped but é is kept, since only Ł falls outside the single-byte page. Blanks
  // around "ALI" stay because nothing there is dropped.
  const Case cases[] = {
      {"LIM MEI LING 林美玲", "LIM MEI LING", "LIM MEI LING 林美玲"},
      {"林美玲 LIM MEI LING", "LIM MEI LING", "林美玲 LIM MEI LING"},
      {"TAN 陈 AH  KOW", "TAN AH  KOW", "TAN 陈 AH  KOW"},
      {"José Łim", "José im", "José Łim"},
      {"NUR 😀AINA", "NUR AINA", "NUR 😀AINA"},
      {"林美玲", "", "林美玲"},
      {"A\t林", "A", "A 林"},
      {"  ALI  ", "  ALI  ", "  ALI  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // FreeText called without a code page gives the single-byte result.
    EXPECT_EQ(diskfiles::FreeText(QString::fromUtf8(c.text)), QString::fromUtf8(c.windows1252));
    EXPECT_EQ(diskfiles::FreeText(QString::fromUtf8(c.text), diskfiles::CodePage::Unicode),
              QString::fromUtf8(c.unicode));
  }
  // Half a character outside the basic plane is no character at all.
  EXPECT_EQ(diskfiles::FreeText(QString("AB ") + QChar(0xD83D)), "AB");
}

// An identifier is never guessed at: a character the single-byte code page
// lacks refuses it in every file, a workbook too, named with its code, so
// that one that shows as nothing can still be found.
TEST(ControlCharactersTest, AnIdentifierHoldingACharacterItsFileCannotHoldIsRefused) {
  // One identifier and the fault phrase IdentifierFault must return.
  struct Case {
    QString text;
    const char* fault;  // empty: written as it is
  };
  const QString ic = QStringLiteral("850101-14-5678");
  // Places the character c fourth, after "123". A code point above the basic plane becomes a
  // surrogate pair yet still counts as one position.
  const auto at4 = [](char32_t c) { return QStringLiteral("123") + QString::fromUcs4(&c, 1) + "4"; };
  // Positions are 1-based: inserting at index 6 puts the separator at position 7. "Ä1234567" is
  // accepted because Ä is in the single-byte page.
  const Case cases[] = {
      {ic, ""},
      {QString::fromUtf8("Ä1234567"), ""},
      {QString(ic).insert(6, QChar(0x2028)), "holds a line separator (at position 7), which cannot stand in the file"},
      {QString(ic).insert(13, QChar(0x85)),
       "holds the control character 0x85 (at position 14), which cannot stand in the file"},
      {QString(ic).insert(0, QChar(0x2029)), "holds a paragraph separator (at position 1), which cannot stand in the file"},
      {QString::fromUtf8("A林1"), "holds the character \"林\" (U+6797, at position 2), which cannot stand in the file"},
      // One that shows as nothing or turns the text round is named by what
      // it is.
      {QString("12") + QChar(0x200B) + "3",
       "holds an invisible character (U+200B, at position 3), which cannot stand in the file"},
      {QString("12") + QChar(0x00AD) + "3",
       "holds an invisible character (U+00AD, at position 3), which cannot stand in the file"},
      {QString("1") + QChar(0x202E) + "23",
       "holds a direction character (U+202E, at position 2), which cannot stand in the file"},
      {QString("123") + QChar(0xFEFF), "holds an invisible character (U+FEFF, at position 4), which cannot stand in the file"},
      {QString::fromUtf8("😀1"), "holds the character \"😀\" (U+1F600, at position 1), which cannot stand in the file"},
      {QString("1") + QChar(0xDC00) + "2", "holds a broken character (at position 2), which cannot stand in the file"},
      // A replacement character, a braille blank, one of no character yet,
      // ones of private use and noncharacters.
      {at4(0xFFFD), "holds the character \"\uFFFD\" (U+FFFD, at position 4), which cannot stand in the file"},
      {at4(0x2800), "holds the character \"\u2800\" (U+2800, at position 4), which cannot stand in the file"},
      {at4(0x2065), "holds the character \"\u2065\" (U+2065, at position 4), which cannot stand in the file"},
      {at4(0xE000), "holds the character \"\uE000\" (U+E000, at position 4), which cannot stand in the file"},
      {at4(0x10FFFD),
       "holds the character \"\U0010FFFD\" (U+10FFFD, at position 4), which cannot stand in the file"},
      {at4(0xFDD0), "holds the character \"\uFDD0\" (U+FDD0, at position 4), which cannot stand in the file"},
      {at4(0xFFFE), "holds the character \"\uFFFE\" (U+FFFE, at position 4), which cannot stand in the file"},
      {at4(0x1FFFF), "holds the character \"\U0001FFFF\" (U+1FFFF, at position 4), which cannot stand in the file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    // IdentifierFault gives only the phrase, without the field, the owner or the closing full
    // stop; Identifier builds the whole sentence around it, as the try below shows.
    EXPECT_EQ(diskfiles::IdentifierFault(c.text), QString::fromUtf8(c.fault));
  }
  try {
    // The owner phrase is passed through ShownValue, so its CR LF shows in the message as a single
    // mark.
    diskfiles::Identifier(QString::fromUtf8("A12林"), "passport number",
                          "of the employee E007 (" + diskfiles::ShownValue("LIM\r\nMEI") + ")");
    // Reached only if Identifier returns instead of throwing.
    ADD_FAILURE() << "not refused";
  } catch (const DiskFileError& error) {
    EXPECT_EQ(error.Text(), QString::fromUtf8("The passport number of the employee E007 (LIM↵MEI) holds the character "
                                              "\"林\" (U+6797, at position 4), which cannot stand in the file."));
  }
}

// A message quotes a value on one line: a line break shows as a mark (a
// carriage return and line feed as one), another control character as a
// blank.
TEST(ControlCharactersTest, AQuotedValueShowsItsLineBreaksAsMarks) {
  // CR LF is one mark, while a lone CR, LF, 0x85, line or paragraph separator, vertical tab or
  // form feed each give a mark of their own. Tab and escape become blanks.
  const struct {
    QString value;
    const char* shown;
  } cases[] = {
      {"AHMAD BIN ALI", "AHMAD BIN ALI"},
      {"AHMAD\r\nBIN\nALI\r", "AHMAD↵BIN↵ALI↵"},
      {"A\r\rB", "A↵↵B"},
      {QString("A") + QChar(0x2028) + "B" + QChar(0x85) + "C" + QChar(0x2029) + QChar(0x0B) + QChar(0x0C), "A↵B↵C↵↵↵"},
      {"A\tB" + QString(QChar(0x1B)), "A B "},
      {QString::fromUtf8("林美玲"), "林美玲"},
  };
  for (const auto& c : cases) EXPECT_EQ(diskfiles::ShownValue(c.value), QString::fromUtf8(c.shown));
}

TEST(ControlCharactersTest, AnIdentifierHoldingAControlCharacterIsRefusedNamingTheFieldAndWhoseItIs) {
  // A valid identifier comes back unchanged; an empty one is accepted, and the owner argument may
  // be left out.
  EXPECT_EQ(diskfiles::Identifier("850101-14-5678", "identity card number", "of the employee E001 (ALI)"),
            "850101-14-5678");
  EXPECT_EQ(diskfiles::Identifier("", "identity card number"), "");
  struct Case {
    QString text;
    const char* whose;
    const char* told;
  };
  // Without an owner, the message reads "The account number holds …". Only the first faulty
  // character is reported: in "1", 0x7F, tab it is 0x7F at position 2.
  const Case cases[] = {
      {"12\t34", "of the employee E001 (ALI)",
       "The account number of the employee E001 (ALI) holds a tab (at position 3), which cannot stand in the file."},
      {"1234\r", "of the company",
       "The account number of the company holds a carriage return (at position 5), which cannot stand in the file."},
      {"\n", "", "The account number holds a line feed (at position 1), which cannot stand in the file."},
      {QString("12") + QChar(0x1B), "", "The account number holds the control character 0x1B (at position 3), which "
                                         "cannot stand in the file."},
      {QString("1") + QChar(0x7F) + "\t", "",
       "The account number holds the control character 0x7F (at position 2), which cannot stand in the file."},
      // The owner's name, shown as messages show values, shows its line
      // break as a mark: the message stays on one line.
      {"1\t", "of the employee E001 (A\r\nB)",
       "The account number of the employee E001 (A↵B) holds a tab (at position 2), which cannot stand in the "
       "file."},
  };
  for (const Case& c : cases) {
    try {
      // The owner goes through ShownValue, as the writers' own callers pass it.
      diskfiles::Identifier(c.text, "account number", diskfiles::ShownValue(QString::fromUtf8(c.whose)));
      // Reached only if the identifier was accepted.
      ADD_FAILURE() << "not refused: " << c.told;
    } catch (const DiskFileError& error) {
      EXPECT_EQ(error.Text(), QString::fromUtf8(c.told));
    }
  }
}

// A return screen's list, for the online banking export's records.
class frmRows : public forms::Form {
 public:
  // Adds a column for each index up to ReturnList::kNewIcNo, so the row can carry the employee
  // number and the new identity card number.
  frmRows() : Form("frmRows") {
    for (int column = 0; column <= ReturnList::kNewIcNo; ++column) ListViewAdvance.ColumnHeaders().Add("", 1000);
  }
  forms::ListView ListViewAdvance{this, "ListViewAdvance"};
};

// Builds one layout field linked by name to a record value, with its width and the splitter
// written after it.
onlinebanking::FieldRow Linked(qint64 sortId, const char* formatType, const char* link, int length,
                               const char* splitter) {
  onlinebanking::FieldRow field;
  field.formatType = formatType;
  field.sortId = sortId;
  field.source = onlinebanking::SourceOf(link);
  field.recordLink = link;
  field.fieldType = "LS";
  field.length = length;
  field.splitter = splitter;
  return field;
}

// One detail record of an online banking text file whose layout separates
// the employee number from the name by a tab of its own: the employee's
// number, name and new identity card number.
class OnlineBankingDetail {
 public:
  // The row's text is the name, with E001 and the identity card number set as its subitems. row_
  // keeps the row for the record context.
  OnlineBankingDetail(const QString& name, const QString& newIc) {
    forms::ListItem& row = forms::Forms::get<frmRows>().ListViewAdvance.ListItems().Add(name);
    row.SetSubItems(ReturnList::kEmployeeNo, "E001");
    row.SetSubItems(ReturnList::kNewIcNo, newIc);
    row_ = &row;
  }
  // Unloads every form, frmRows and its added row among them, when the detail is destroyed.
  ~OnlineBankingDetail() { UnloadAllForms(); }

  QByteArray Written() {
    // The employee number is 6 wide and followed by a tab, the name is 10 wide and followed by
    // "|", and the identity card number is 12 wide. So "AHMAD\r\nALI" gives "E001  \tAHMAD
    // ALI|850101145678" and a CR LF line end.
    const std::vector<onlinebanking::FieldRow> layout{Linked(1, "DETAIL", "Employee No.", 6, "\t"),
                                                      Linked(2, "DETAIL", "Employee Name", 10, "|"),
                                                      Linked(3, "DETAIL - STOP", "New IC No.", 12, "")};
    const onlinebanking::Totals totals;
    const onlinebanking::ScreenValues screen;
    // Empty totals and screen values; the pay period is given as text.
    const onlinebanking::RecordContext context{totals, QString(), row_, screen, "03-2024"};
    const QString path = folder_.File("UPLOAD.TXT");
    const std::unique_ptr<onlinebanking::Output> output =
        onlinebanking::OpenOutput(onlinebanking::OutputKind::Text, path);
    onlinebanking::ExportProcess(*output, layout, context);
    // Finish comes before the file is read back.
    output->Finish();
    QFile file(path);
    // "<missing>" can match no expected record, so a file that was not written fails the
    // comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

 private:
  TempFolder folder_;
  // Points into frmRows' list and stays valid until the destructor unloads the forms.
  const forms::ListItem* row_ = nullptr;
};

// The written line of each file, without its line end.
QByteArray Cp39Detail(const QString& name, const QString& newIc) {
  // Every field but the name and the new identity card number is fixed, so each case varies one
  // value.
  Cp39::Employee e;
  e.employeeNo = "E001";
  e.name = name;
  e.taxCode = "SG 10234567890";
  e.sex = "M";
  e.maritalStatus = "M";
  e.newIcNo = newIc;
  e.countryCode = "MY";
  e.taxSen = 15001;
  return Cp39::DetailRecord(e).Bytes();
}

QByteArray EpfMember(const QString& name, const QString& epfNumber) {
  // Only the name and the EPF number vary; the identity card number and the amounts are fixed.
  return EpfFormA::MemberRecord({"E001", name, epfNumber, "850101-14-5678", 1000, 1100, 100000}).Bytes();
}

QByteArray ZakatDetail(const QString& name, const QString& oldIc) {
  return ZakatPayment::DetailRecord({"E001", name, oldIc, "900202-13-1234", 5000}).Bytes();
}

// Shared by the Borang 8A and EIS lines; the fixed name "Lee Ann" is the owner named in EisLine's
// refusal.
SocsoFile::Employee SocsoEmployee(const QString& name) {
  SocsoFile::Employee e;
  e.employeeNo = "E001";
  e.name = name;
  e.socsoNumber = "850101-14-5678";
  e.icNo = "850101-14-5678";
  e.payPeriod = "03-2024";
  e.socsoTotalSen = 3555;
  e.eisTotalSen = 790;
  return e;
}

QByteArray Borang8A(const QString& name) {
  return SocsoFile::Borang8ALine(SocsoFile::EmployerFields("E1234-5678", "123456-X"), SocsoEmployee(name))->Bytes();
}

QByteArray EisLine(const QString& icNo) {
  SocsoFile::Employee e = SocsoEmployee("Lee Ann");
  e.icNo = icNo;
  return SocsoFile::EisLine(SocsoFile::EmployerFields("E1234-5678", "123456-X"), "032024", e)->Bytes();
}

QByteArray RhbText(const QString& name, const QString& socsoNo) {
  return RhbFields::TextRecord({"E042", name, "850101-14-5678", socsoNo, "12.50"}).Bytes();
}

const MaybankAllotment::Company kAllotmentCompany{"brelt", "n04", "", "", "Brelt Marine Sdn Bhd"};

QByteArray AllotmentCredit(const QString& holder, const QString& accountNo) {
  return MaybankAllotment::DiskCredit(
             {accountNo, 123456, holder, "", "850101-14-5678", "MBBEMYKL", "of line 3 (AHMAD BIN ALI)"})
      .Bytes();
}

QByteArray AllotmentOnline(const QString& holder, const QString& newIc) {
  // The same record with the payment date and the company fields of kAllotmentCompany.
  return MaybankAllotment::OnlinePayment(
             {"5140-1234-5678", 123456, holder, "A1234567", newIc, "MBBEMYKL", "of line 4 (NUR AINA)"},
             QDate(2022, 12, 5), kAllotmentCompany)
      .Bytes();
}

QByteArray PaymentData(const QString& name, const QString& accountNo) {
  // The account goes through AccountField before Detail, so its refusal names no owner: "The
  // account number holds …".
  return PaymentDataRecords::Detail(PaymentDataRecords::AccountField(accountNo), 150000, name, "", "A1234567")
      .Bytes();
}

QByteArray OnlinePayment(const QString& holder, const QString& bankCode) {
  return OnlinePaymentRecords::Detail(holder, "", "900202-13-1234", bankCode, "5140-1234-5678", 25050).Bytes();
}

// One writer's record made from a value of the data: the bytes written, or
// the refusal the clerk is told.
struct WriterCase {
  // Label given to SCOPED_TRACE, so a failure names the writer and the case.
  const char* writer;
  std::function<QByteArray()> record;
  // An empty value means the case expects a DiskFileError.
  QByteArray written;  // empty: refused
  // The refusal's whole text, compared only for refused cases.
  const char* told = "";
};

// A record that is written must match its expected bytes. A DiskFileError must be expected and
// match its text. Any other exception is left to gtest.
void ExpectEach(const std::vector<WriterCase>& cases) {
  for (const WriterCase& c : cases) {
    SCOPED_TRACE(c.writer);
    try {
      const QByteArray written = c.record();
      EXPECT_EQ(written, c.written);
      // Without this check, a writer that returned no bytes would match the empty value of a
      // refused case.
      EXPECT_FALSE(written.isEmpty()) << "written, not refused";
    } catch (const DiskFileError& error) {
      EXPECT_TRUE(c.written.isEmpty()) << "refused: " << error.Text().toStdString();
      EXPECT_EQ(error.Text(), QString::fromUtf8(c.told));
    }
  }
}

// Every writer under the one rule: a name keeps its record whole, each
// control character a blank, and an identifier holding one refuses the
// file. The records are worked out by hand from each file's layout.
TEST(ControlCharactersTest, EveryWriterKeepsANameOnOneLineAndRefusesSuchAnIdentifier) {
  // Worked from the layouts: the CP39 name "A\r\nB" becomes "A  B", 4 characters plus 56 blanks to
  // fill 60. The zakat name comes out in capitals, with its DEL a blank beside the space. The
  // allotment holder's identity card number has its carriage return at position 14, counted with
  // the dashes.
  ExpectEach({
      {"CP39 detail, a name split by CR LF",
       [] { return Cp39Detail("A\r\nB", "850101-14-5678"); },
       "D" "1023456789" "0" "A  B" + Blanks(56) + Blanks(12) + "850101145678" + Blanks(12) + "MY" "00015001"
       "00000000" "E001" + Blanks(6)},
      {"CP39 detail, a tab in the new identity card number",
       [] { return Cp39Detail("Ahmad bin Abu", "8501011\t45678"); },
       {},
       "The new identity card number of the employee E001 (Ahmad bin Abu) holds a tab (at position 8), which "
       "cannot stand in the file."},
      {"EPF Form A member, a tab in the name",
       [] { return EpfMember("Tan\tAh Kow", "12345678"); },
       "02" "0000000000012345678" "850101145678" + Blanks(3) + "Tan Ah Kow" + Blanks(30) + "E001" + Blanks(16) +
           "000001000" "000001100" "000000000100000"},
      {"EPF Form A member, a line feed in the EPF number",
       [] { return EpfMember("Tan Ah Kow", "1234\n5678"); },
       {},
       "The EPF number of the employee E001 (Tan Ah Kow) holds a line feed (at position 5), which cannot stand in "
       "the file."},
      {"EPF Form A, a carriage return in the employer's EPF number",
       [] { return EpfFormA::EmployerNumberField("E12\r345").toLatin1(); },
       {},
       "The EPF number of the company holds a carriage return (at position 4), which cannot stand in the file."},
      {"zakat detail, a DEL in the name",
       [] { return ZakatDetail(QString("Siti") + QChar(0x7F) + " Aminah", ""); },
       "D" + Blanks(6) + Blanks(12) + "900202131234" "000000000005000" "SITI  AMINAH" + Blanks(28) + "PENDAPATAN" +
           Blanks(30)},
      {"zakat detail, an escape in the old identity card number",
       [] { return ZakatDetail("Siti Aminah", QString("A123") + QChar(0x1B) + "4567"); },
       {},
       "The old identity card number of the employee E001 (Siti Aminah) holds the control character 0x1B (at "
       "position 5), which cannot stand in the file."},
      {"SOCSO Borang 8A line, a name split by CR LF",
       [] { return Borang8A("Lee\r\nAnn"); },
       "E12345678   " "123456-X" + Blanks(12) + "850101145678" "LEE  ANN" + Blanks(142) + "032024"
       "00000000003555" + Blanks(9)},
      {"EIS line, a tab in the identity card number",
       [] { return EisLine("850101\t14-5678"); },
       {},
       "The identity card number of the employee E001 (Lee Ann) holds a tab (at position 7), which cannot stand "
       "in the file."},
      {"SOCSO files, a tab in the employer's SOCSO code",
       [] { return SocsoFile::EmployerFields("E1234\t5678", "123456-X").socsoCodeField.toLatin1(); },
       {},
       "The SOCSO code of the company holds a tab (at position 6), which cannot stand in the file."},
      {"RHB SOCSO text line, a tab in the name",
       [] { return RhbText("Tan\tAh Kow", "123456789"); },
       Blanks(9) + "850101145678" "123456789" + Blanks(4) + "Tan Ah Kow" + Blanks(35) + "1250"},
      {"RHB SOCSO text line, a tab in the SOCSO number",
       [] { return RhbText("Tan Ah Kow", "12345\t789"); },
       {},
       "The SOCSO number of the employee E042 (Tan Ah Kow) holds a tab (at position 6), which cannot stand in the "
       "file."},
      {"home allotment diskette credit, a holder split by CR LF",
       [] { return AllotmentCredit("AHMAD\r\nBIN ALI", "114012345678"); },
       "D" + Blanks(6) + "C" "MBBEMYKL" + Blanks(3) + "114012345678" + Blanks(5) + "000000000123456"
       "AHMAD  BIN ALI" + Blanks(26) + Blanks(2) + Blanks(12) + "850101145678" + Blanks(92) + "0000"},
      {"home allotment diskette credit, a tab in the account",
       [] { return AllotmentCredit("AHMAD BIN ALI", "11401\t345678"); },
       {},
       "The account number of line 3 (AHMAD BIN ALI) holds a tab (at position 6), which cannot stand in the "
       "file."},
      {"home allotment online payment, a tab in the holder",
       [] { return AllotmentOnline("NUR\tAINA", "900202-13-1234"); },
       "D" + Blanks(20) + "SALARY" + Blanks(14) + "000000000123456" + Blanks(62) + "20221205" "20221205" +
           Blanks(1) + "MBBEMYKL" "5140-1234-5678" + Blanks(6) + "NUR AINA" + Blanks(32) + "900202131234" +
           Blanks(3) + "A1234567" + Blanks(890)},
      // Its place is counted in the number as stored, dashes and all.
      {"home allotment online payment, a carriage return ending the holder's new identity card number",
       [] { return AllotmentOnline("NUR AINA", "900202-13-123\r"); },
       {},
       "The holder's new identity card number of line 4 (NUR AINA) holds a carriage return (at position 14), which "
       "cannot stand in the file."},
      {"payment data detail, a line feed in the name",
       [] { return PaymentData("ALI\nBIN ABU", "1234-5678901234"); },
       "774038516043288" "12345678901234" "000000000150000" "ALI BIN ABU" + Blanks(9) + "A1234567" + Blanks(4) +
           Blanks(3)},
      {"payment data detail, a tab ending the account",
       [] { return PaymentData("ALI BIN ABU", "12-345678901\t"); },
       {},
       "The account number holds a tab (at position 12), which cannot stand in the file."},
      {"online payment detail, a holder split by CR LF",
       [] { return OnlinePayment("LIM\r\nMEI", "001"); },
       "D0000000 " "LIM  MEI" + Blanks(32) + Blanks(12) + "900202131234" + Blanks(12) + "015" "001"
       "514012345678" + Blanks(8) + "000000000025050" + Blanks(254)},
      {"online payment detail, a DEL in the bank code",
       [] { return OnlinePayment("LIM MEI", QString("0") + QChar(0x7F) + "1"); },
       {},
       "The bank code holds the control character 0x7F (at position 2), which cannot stand in the file."},
      {"online banking text file, a name split by CR LF beside the layout's own tab",
       [] { return OnlineBankingDetail("AHMAD\r\nALI", "850101-14-5678").Written(); },
       "E001  \tAHMAD  ALI|850101145678\r\n"},
      {"online banking text file, a tab in the new identity card number",
       [] { return OnlineBankingDetail("AHMAD ALI", "8501011\t45678").Written(); },
       {},
       "The field No. 3 \"New IC No.\" of the employee E001 (AHMAD ALI) holds a tab (at position 8), which cannot "
       "stand in the file."},
  });
}

// A payment line of the bank files: employee E001 paid RM 1,500.00.
payments::SavedLine BankLine(const QString& holder, const QString& accountNo, const QString& icNo) {
  // The holder fills both the employee and account-holder names, and the identity number fills all
  // three identity fields, so one argument tests each field it reaches.
  payments::SavedLine line;
  line.employeeNo = "E001";
  line.employeeName = holder;
  // 150000 sen is RM 1,500.00, the "1500.00" and "00000150000" of the expected lines.
  line.sen = 150000;
  line.bankName = "MALAYAN BANKING BERHAD";
  line.onlineBankCode = "MBBEMYKL";
  line.achCode = "02";
  line.routingId = "12";
  line.accountNo = accountNo;
  line.accountHolder = holder;
  line.holderNewNric = icNo;
  line.icNo = icNo;
  line.newIcNo = icNo;
  line.payslipNo = "P0001";
  return line;
}

QByteArray CimbDetail(const QString& holder, const QString& accountNo) {
  // Takes the second record of the file, which the table compares as the payment's detail line.
  return CimbPaymentFile::Records({"ORG", "ACME"}, "31-12-2022", "SALARY",
                                  {BankLine(holder, accountNo, "850101145678")})[1]
      .Bytes();
}

// The "ODBC Bank" detail record and the payment's reference record after it.
QByteArray OdbcDetail(const QString& name, const QString& payslipNo) {
  payments::SavedLine line = BankLine(name, "5140-1234-5678", "850101145678");
  // Overridden so that the reference record after the detail can carry a faulty payslip number.
  line.payslipNo = payslipNo;
  const auto records =
      OdbcBankFile::Records({"ACME SDN BHD", "1234567", "12345"}, QDate(2022, 12, 5), QDate(2022, 12, 31), {line});
  // The two records are joined with "\n", so one comparison checks both.
  return records[1].Bytes() + "\n" + records[2].Bytes();
}

// The field of the Maybank payroll file's detail line by its number, once
// the line is known to hold its 337 fields and no more.
QByteArray MaybankField(const QString& holder, const QString& icNo, int number) {
  const QByteArray detail =
      MaybankPayrollFile::Records({"ORG01", "5140123456"}, "2022123114",
                                  {BankLine(holder, "5140-1234-5678", icNo)})[1]
          .Bytes();
  const QList<QByteArray> fields = detail.split('|');
  // Fields are numbered from 1. Any other count gives "<n fields>", which shows the count in the
  // failure instead of indexing past the list.
  return fields.size() == 337 ? fields[number - 1] : "<" + QByteArray::number(fields.size()) + " fields>";
}

QByteArray RhbBulkPayDetail(const QString& holder, const QString& icNo) {
  RhbBulkPayFile::Batch batch;
  batch.payrollCode = "PAY";
  batch.payDate = "31122022";
  batch.batchStamp = "311220221430";
  batch.reference = "SALARY DEC";
  // The first record of this file is the detail line.
  return RhbBulkPayFile::Records(batch, {BankLine(holder, "5140-1234-5678", icNo)})[0].Bytes();
}

QByteArray HsbcPayment(const QString& holder, const QString& accountNo) {
  const HsbcPaymentFile::Batch batch{"C1", "N1", "123", "REF", "20221231", "ACME",
                                     QDateTime(QDate(2022, 12, 5), QTime(14, 30))};
  // The third record is the payment line compared.
  return HsbcPaymentFile::Records(batch, {BankLine(holder, accountNo, "850101145678")})[2].Bytes();
}

QByteArray BorangELine(const QString& name, const QString& icNo) {
  BorangE::Statement statement;
  statement.employeeNo = "E001";
  statement.employeeName = name;
  statement.employeeTaxCode = "SG 12345678901";
  statement.icNo = icNo;
  statement.category = "1";
  statement.taxBorne = "2";
  // The Borang E line is wrapped as a literal, so it comes out as bytes like the other writers'
  // records.
  return diskfiles::FixedWidthRecord().Literal(BorangE::Line(statement)).Bytes();
}

// A Latin name followed by Chinese characters: in a single-byte file the Chinese part and the
// blank before it are dropped.
const QString kChineseName = QString::fromUtf8("LIM MEI LING 林美玲");
// Adds a CR LF as well, which gives the two blanks of "LIM  MEI LING".
const QString kSplitHolder = QString::fromUtf8("LIM\r\nMEI LING 林美玲");

// The bank files and the files whose names came out as "LIM MEI LING ???"
// under the same rule: a name keeps its record whole and loses only what its
// file cannot hold; an identifier with a character its file cannot hold, or
// with a control character, refuses the file naming the employee and the
// field, its line breaks shown as marks.
TEST(ControlCharactersTest, EveryBankFileAndEveryNameFollowTheSameRule) {
  // Bank file refusals take another form: "The payment of employee E001 cannot be written: the
  // <field> "<value>" holds …", ending "No file was written.", with the value shown with marks. A
  // tab in a holder becomes one blank, as in payroll field 20. The fullwidth digit U+FF18 is
  // refused in an account number.
  ExpectEach({
      {"CIMB detail, a holder split by CR LF with a name in Chinese characters after it",
       [] { return CimbDetail(kSplitHolder, "1234567890"); },
       "02" "12" "00000" "1234567890" + Blanks(6) + "LIM  MEI LING" + Blanks(27) + "00000150000" + Blanks(30) +
           "850101145678" + Blanks(8) + "2" "SALARY" + Blanks(14)},
      {"CIMB detail, a next-line character in the account",
       [] { return CimbDetail("LIM MEI LING", QString("12345") + QChar(0x85) + "67890"); },
       {},
       "The payment of employee E001 cannot be written: the account number \"12345↵67890\" holds the control "
       "character 0x85 (at position 6), which cannot stand in the file. No file was written."},
      {"ODBC Bank detail and reference, a name in Chinese characters after the latin one",
       [] { return OdbcDetail(kChineseName, "P0001"); },
       "02" "514012345678" + Blanks(8) + "00000000000150000" "C" + Blanks(8) + "PAY December 2022" + Blanks(3) +
           Blanks(20) + "PAY122022LIMMEILING" + Blanks(1) + "000000012" "LIMMEILING" + Blanks(12) + Blanks(95) +
           "N" + Blanks(233) + "\n" "21" "P0001" + Blanks(70)},
      {"ODBC Bank reference, a line feed in the payslip number",
       [] { return OdbcDetail("LIM MEI LING", "P00\n01"); },
       {},
       "The payment of employee E001 cannot be written: the payslip number \"P00↵01\" holds a line feed (at "
       "position 4), which cannot stand in the file. No file was written."},
      {"Maybank payroll file, the holder's field of a holder split by CR LF",
       [] { return MaybankField(kSplitHolder, "850101-14-5678", 20); },
       "LIM  MEI LING"},
      {"Maybank payroll file, a tab in the holder",
       [] { return MaybankField("LIM\tMEI LING", "850101-14-5678", 20); },
       "LIM MEI LING"},
      {"Maybank payroll file, a line separator in the identity card number",
       [] { return MaybankField("LIM MEI LING", QString("850101") + QChar(0x2028) + "14-5678", 25); },
       {},
       "The payment of employee E001 cannot be written: the identity card number \"850101↵14-5678\" holds a line "
       "separator (at position 7), which cannot stand in the file. No file was written."},
      {"RHB BulkPay detail, a tab in the holder",
       [] { return RhbBulkPayDetail("TAN\tAH KOW 陈", "850101145678"); },
       "10,10,PAY0001,1500.00,MBBEMYKL,2,TAN AH KOW,514012345678,01,850101145678,,,,SALARY DEC" +
           QByteArray(20, ',')},
      {"RHB BulkPay detail, a carriage return ending the identity number",
       [] { return RhbBulkPayDetail("TAN AH KOW", "850101145678\r"); },
       {},
       "The payment of employee E001 cannot be written: the identity number \"850101145678↵\" holds a carriage "
       "return (at position 13), which cannot stand in the file. No file was written."},
      {"HSBC payment line, a holder split by CR LF",
       [] { return HsbcPayment(kSplitHolder, "5140-1234-5678"); },
       "SECPTY,514012345678,LIM  MEI LING,E001,02,,,1500.00,20221231,,,,,,N,N"},
      {"HSBC payment line, a character of no code page in the account",
       [] { return HsbcPayment("LIM MEI LING", QString::fromUtf8("5140-1234-567８")); },
       {},
       "The payment of employee E001 cannot be written: the account number \"51401234567８\" holds the character "
       "\"８\" (U+FF18, at position 12), which cannot stand in the file. No file was written."},
      {"Borang E line, a name in Chinese characters after the latin one",
       [] { return BorangELine(kChineseName, "850101-14-5678"); },
       "LIM MEI LING|12345678901|850101145678|1|2" + QByteArray(13, '|')},
      {"Borang E line, a next-line character in the identity number",
       [] { return BorangELine("LIM MEI LING", QString("850101") + QChar(0x85) + "145678"); },
       {},
       "The identity number of the statement of employee E001 holds the control character 0x85 (at position 7), "
       "which cannot stand in the file."},
      {"CP39 detail, a name in Chinese characters after the latin one",
       [] { return Cp39Detail(kChineseName, "850101-14-5678"); },
       "D" "1023456789" "0" "LIM MEI LING" + Blanks(48) + Blanks(12) + "850101145678" + Blanks(12) + "MY" "00015001"
       "00000000" "E001" + Blanks(6)},
      {"CP39 detail, a line separator in the new identity card number",
       [] { return Cp39Detail("Ahmad bin Abu", QString("850101") + QChar(0x2028) + "14-5678"); },
       {},
       "The new identity card number of the employee E001 (Ahmad bin Abu) holds a line separator (at position 7), "
       "which cannot stand in the file."},
      {"CP39 detail, a tax too wide for its field of an employee whose name is split by CR LF",
       [] {
         Cp39::Employee e;
         e.employeeNo = "E001";
         e.name = "Ahmad\r\nbin Abu";
         e.newIcNo = "850101-14-5678";
         // 100000000 sen is RM 1,000,000.00, one sen over the field's greatest value of RM
         // 999,999.99. The message shows the name's CR LF as a mark.
         e.taxSen = 100000000;
         return Cp39::DetailRecord(e).Bytes();
       },
       {},
       "The tax deducted of the employee E001 (Ahmad↵bin Abu), RM 1,000,000.00, does not fit its field: it holds "
       "RM 0.00 to RM 999,999.99."},
      {"payment-to-disk DATAFILE detail, a name in Chinese characters after the latin one",
       [] { return PaymentData(kChineseName, "1234-5678901234"); },
       "774038516043288" "12345678901234" "000000000150000" "LIM MEI LING" + Blanks(8) + "A1234567" + Blanks(4) +
           Blanks(3)},
  });
}

// The employee number is the employer's own reference, which the clerk
// cannot shorten: the EPF and CP39 files write the first characters their
// field holds. An identity card number is never cut: cut, it would name
// another person.
TEST(ControlCharactersTest, EmployeeNumbersAreCutToTheirFieldAndIdentitiesAreNot) {
  // 22 characters: the EPF member record keeps the first 20 ("PAYROLL-2026-0000123") and the CP39
  // detail keeps 10 ("PAYROLL-20").
  const QString longNumber = QStringLiteral("PAYROLL-2026-000012345");
  ExpectEach({
      {"EPF Form A member, an employee number of 22 characters",
       [&] {
         return EpfFormA::MemberRecord({longNumber, "Tan Ah Kow", "12345678", "850101-14-5678", 1000, 1100, 100000})
             .Bytes();
       },
       "02" "0000000000012345678" "850101145678" + Blanks(3) + "Tan Ah Kow" + Blanks(30) + "PAYROLL-2026-0000123"
       "000001000" "000001100" "000000000100000"},
      {"EPF Form A member, an identity card number of 16 characters",
       [&] {
         // A 16-character identity card number against a field of 15 is refused, not cut.
         return EpfFormA::MemberRecord({"E001", "Tan Ah Kow", "12345678", "8501011456789012", 1000, 1100, 100000})
             .Bytes();
       },
       {},
       "The identity card number of the employee E001 (Tan Ah Kow), \"8501011456789012\", has 16 characters, and "
       "its field in the file holds 15; correct it in the employee's record."},
      {"CP39 detail, an employee number of 22 characters",
       [&] {
         Cp39::Employee e;
         e.employeeNo = longNumber;
         e.name = "Ahmad bin Abu";
         e.taxCode = "SG 10234567890";
         e.newIcNo = "850101-14-5678";
         e.countryCode = "MY";
         e.taxSen = 15001;
         // With the dashes taken out, "850101-14-56781" has 13 digits against a field of 12, in
         // the case below; the message quotes the number without its dashes.
         return Cp39::DetailRecord(e).Bytes();
       },
       "D" "1023456789" "0" "Ahmad bin Abu" + Blanks(47) + Blanks(12) + "850101145678" + Blanks(12) + "MY"
       "00015001" "00000000" "PAYROLL-20"},
      {"CP39 detail, a new identity card number of 13 digits",
       [] { return Cp39Detail("Ahmad bin Abu", "850101-14-56781"); },
       {},
       "The new identity card number of the employee E001 (Ahmad bin Abu), \"8501011456781\", has 13 characters, "
       "and its field in the file holds 12; correct it in the employee's record."},
  });
}

}  // namespace
