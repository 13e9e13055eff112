#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <vector>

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
#include "platform/forms/Controls.h"

namespace {

using diskfiles::DiskFileError;

QByteArray Blanks(int count) { return QByteArray(count, ' '); }

TEST(ControlCharactersTest, FreeTextWritesEachControlCharacterAsOneBlank) {
  QString controls;
  for (char16_t c = 0; c < 0x20; ++c) controls += QChar(c);
  controls += QChar(0x7F);
  EXPECT_EQ(diskfiles::FreeText(controls), QString(33, ' '));
  EXPECT_EQ(diskfiles::FreeText("A\r\nB\tC"), "A  B C");
  // Printable characters, the blank and the characters above 0x7F stay.
  const QString kept = QString::fromUtf8(" ~Zoë") + QChar(0x80) + QChar(0xA0);
  EXPECT_EQ(diskfiles::FreeText(kept), kept);
}

TEST(ControlCharactersTest, AnIdentifierHoldingAControlCharacterIsRefusedNamingTheFieldAndWhoseItIs) {
  EXPECT_EQ(diskfiles::Identifier("850101-14-5678", "identity card number", "of the employee E001 (ALI)"),
            "850101-14-5678");
  EXPECT_EQ(diskfiles::Identifier("", "identity card number"), "");
  struct Case {
    QString text;
    const char* whose;
    const char* told;
  };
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
      // The owner's name is free text: the message stays on one line.
      {"1\t", "of the employee E001 (A\r\nB)",
       "The account number of the employee E001 (A  B) holds a tab (at position 2), which cannot stand in the "
       "file."},
  };
  for (const Case& c : cases) {
    try {
      diskfiles::Identifier(c.text, "account number", c.whose);
      ADD_FAILURE() << "not refused: " << c.told;
    } catch (const DiskFileError& error) {
      EXPECT_EQ(error.Text().toStdString(), c.told);
    }
  }
}

// A return screen's list, for the online banking export's records.
class frmRows : public forms::Form {
 public:
  frmRows() : Form("frmRows") {
    for (int column = 0; column <= ReturnList::kNewIcNo; ++column) ListViewAdvance.ColumnHeaders().Add("", 1000);
  }
  forms::ListView ListViewAdvance{this, "ListViewAdvance"};
};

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
  OnlineBankingDetail(const QString& name, const QString& newIc) {
    forms::ListItem& row = forms::Forms::get<frmRows>().ListViewAdvance.ListItems().Add(name);
    row.SetSubItems(ReturnList::kEmployeeNo, "E001");
    row.SetSubItems(ReturnList::kNewIcNo, newIc);
    row_ = &row;
  }
  ~OnlineBankingDetail() { UnloadAllForms(); }

  QByteArray Written() {
    const std::vector<onlinebanking::FieldRow> layout{Linked(1, "DETAIL", "Employee No.", 6, "\t"),
                                                      Linked(2, "DETAIL", "Employee Name", 10, "|"),
                                                      Linked(3, "DETAIL - STOP", "New IC No.", 12, "")};
    const onlinebanking::Totals totals;
    const onlinebanking::ScreenValues screen;
    const onlinebanking::RecordContext context{totals, QString(), row_, screen, "03-2024"};
    const QString path = folder_.File("UPLOAD.TXT");
    const std::unique_ptr<onlinebanking::Output> output =
        onlinebanking::OpenOutput(onlinebanking::OutputKind::Text, path);
    onlinebanking::ExportProcess(*output, layout, context);
    output->Finish();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

 private:
  TempFolder folder_;
  const forms::ListItem* row_ = nullptr;
};

// The written line of each file, without its line end.
QByteArray Cp39Detail(const QString& name, const QString& newIc) {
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
  return EpfFormA::MemberRecord({"E001", name, epfNumber, "850101-14-5678", 1000, 1100, 100000}).Bytes();
}

QByteArray ZakatDetail(const QString& name, const QString& oldIc) {
  return ZakatPayment::DetailRecord({"E001", name, oldIc, "900202-13-1234", 5000}).Bytes();
}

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
  return MaybankAllotment::OnlinePayment(
             {"5140-1234-5678", 123456, holder, "A1234567", newIc, "MBBEMYKL", "of line 4 (NUR AINA)"},
             QDate(2022, 12, 5), kAllotmentCompany)
      .Bytes();
}

QByteArray PaymentData(const QString& name, const QString& accountNo) {
  return PaymentDataRecords::Detail(PaymentDataRecords::AccountField(accountNo), 150000, name, "", "A1234567")
      .Bytes();
}

QByteArray OnlinePayment(const QString& holder, const QString& bankCode) {
  return OnlinePaymentRecords::Detail(holder, "", "900202-13-1234", bankCode, "5140-1234-5678", 25050).Bytes();
}

// Every writer under the one rule: a name keeps its record whole, each
// control character a blank, and an identifier holding one refuses the
// file. The records are worked out by hand from each file's layout.
TEST(ControlCharactersTest, EveryWriterKeepsANameOnOneLineAndRefusesSuchAnIdentifier) {
  struct Case {
    const char* writer;
    std::function<QByteArray()> record;
    QByteArray written;  // empty: refused
    const char* told = "";
  };
  const Case cases[] = {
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
      {"home allotment online payment, a carriage return ending the holder's new identity card number",
       [] { return AllotmentOnline("NUR AINA", "900202-13-123\r"); },
       {},
       "The holder's new identity card number of line 4 (NUR AINA) holds a carriage return (at position 12), which "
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.writer);
    try {
      const QByteArray written = c.record();
      EXPECT_EQ(written, c.written);
      EXPECT_FALSE(written.isEmpty()) << "written, not refused";
    } catch (const DiskFileError& error) {
      EXPECT_TRUE(c.written.isEmpty()) << "refused: " << error.Text().toStdString();
      EXPECT_EQ(error.Text().toStdString(), c.told);
    }
  }
}

}  // namespace
