#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <functional>
#include <limits>
#include <vector>

#include "TempFolder.h"
#include "diskfiles/ControlCharacters.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/MaybankAllotmentRecords.h"
#include "diskfiles/OnlinePaymentRecords.h"
#include "diskfiles/PaymentDataRecords.h"
#include "diskfiles/SenAmount.h"
#include "payments/CimbPaymentFile.h"
#include "payments/HsbcPaymentFile.h"
#include "payments/MaybankPayrollFile.h"
#include "payments/OdbcBankFile.h"
#include "payments/PublicBankWorkbook.h"
#include "payments/RhbBulkPayFile.h"

namespace {

using diskfiles::DiskFileError;
using diskfiles::LineFaults;
using diskfiles::LineValue;

// A character put into an account or an identity number, and how every
// message names it.
struct Character {
  const char* what;
  QString text;
  const char* named;  // in an account, after "holds "
  const char* inIdentity;  // in an identity number, after "holds "
};

QString Ucs4(char32_t c) { return QString::fromUcs4(&c, 1); }

const std::vector<Character>& Characters() {
  static const std::vector<Character> characters{
      {"a variation selector, pasted with emoji-styled digits", Ucs4(0xFE0F), "a variation selector, U+FE0F",
       "a variation selector (U+FE0F"},
      {"a combining acute accent", Ucs4(0x0301), "a combining mark, U+0301", "a combining mark (U+0301"},
      {"a right-to-left mark", Ucs4(0x200F), "a direction character, U+200F", "a direction character (U+200F"},
      {"a character beyond the basic plane", Ucs4(0x1F600), "the character \"😀\", U+1F600",
       "the character \"😀\" (U+1F600"},
      {"a line feed", "\n", "a line feed", "a line feed ("},
      {"a no-break space", Ucs4(0x00A0), "a blank other than the plain one, U+00A0",
       "a blank other than the plain one (U+00A0"},
  };
  return characters;
}

// What a message must never hold: a character that shows as nothing or as
// part of another, half of a pair, a mark standing for an unknown one, or a
// line break that would split it.
void ExpectReadable(const QString& message) {
  for (const char32_t c : {char32_t(0xFE0F), char32_t(0x0301), char32_t(0x200F), char32_t(0xFFFD), char32_t('\n')})
    EXPECT_FALSE(message.contains(Ucs4(c))) << "U+" << std::hex << unsigned(c) << " in " << message.toStdString();
  for (qsizetype i = 0; i < message.size(); ++i) {
    if (message[i].isHighSurrogate() && i + 1 < message.size() && message[i + 1].isLowSurrogate()) {
      ++i;
      continue;
    }
    EXPECT_FALSE(message[i].isSurrogate()) << "half a pair at " << i << " of " << message.toStdString();
  }
}

payments::SavedLine BankLine(const QString& accountNo, const QString& identity) {
  payments::SavedLine line;
  line.employeeNo = "E001";
  line.employeeName = "LIM MEI LING";
  line.sen = 150000;
  line.bankCode = "MBB";
  line.bankRow = true;
  line.bankName = "MALAYAN BANKING BERHAD";
  line.onlineBankCode = "MBBEMYKL";
  line.achCode = "02";
  line.routingId = "12";
  line.accountNo = accountNo;
  line.accountHolder = "LIM MEI LING";
  line.holderNewNric = identity;
  line.icNo = identity;
  line.newIcNo = identity;
  line.payslipNo = "P0001";
  return line;
}

MaybankAllotment::Payment AllotmentPayment(const QString& accountNo, const QString& identity) {
  return {accountNo, 150000, "LIM MEI LING", "A1234567", identity, "MBBEMYKL", "of line 3 (LIM MEI LING)"};
}

using FaultsOf = std::function<LineFaults(const QString& accountNo, const QString& identity)>;

struct Writer {
  const char* name;
  FaultsOf faults;
  bool checksIdentity;
};

const std::vector<Writer>& Writers() {
  static const std::vector<Writer> writers{
      {"Maybank payroll file",
       [](const QString& a, const QString& i) { return MaybankPayrollFile::Faults(BankLine(a, i)); }, true},
      {"CIMB file", [](const QString& a, const QString& i) { return CimbPaymentFile::Faults(BankLine(a, i)); }, true},
      {"ODBC Bank file", [](const QString& a, const QString& i) { return OdbcBankFile::Faults(BankLine(a, i)); },
       false},
      {"HSBC file", [](const QString& a, const QString& i) { return HsbcPaymentFile::Faults(BankLine(a, i)); }, false},
      {"RHB BulkPay file", [](const QString& a, const QString& i) { return RhbBulkPayFile::Faults(BankLine(a, i)); },
       true},
      {"Public Bank workbook",
       [](const QString& a, const QString& i) { return PublicBankWorkbook::Faults(BankLine(a, i)); }, true},
      {"home allotment diskette and payment-to-disk daily file",
       [](const QString& a, const QString& i) { return MaybankAllotment::DiskFaults(AllotmentPayment(a, i)); }, true},
      {"home allotment online file",
       [](const QString& a, const QString& i) { return MaybankAllotment::OnlineFaults(AllotmentPayment(a, i)); }, true},
      {"payment-to-disk online file",
       [](const QString& a, const QString& i) {
         return OnlinePaymentRecords::Faults("A1234567", i, "012", a, 150000);
       },
       true},
      {"payment-to-disk data file",
       [](const QString& a, const QString& i) { return PaymentDataRecords::Faults(a, 150000, i, "A1234567"); }, true},
  };
  return writers;
}

QString FaultOf(const LineFaults& faults, LineValue value) {
  for (const diskfiles::LineFault& fault : faults)
    if (fault.value == value) return fault.reason;
  return {};
}

// Each character in an account and in an identity number, by writer: every
// file refuses it the one way, naming the character by its code (a
// character beyond the basic plane whole, not by a half of its pair) and its
// place in the value as stored.
TEST(IdentifierCharactersTest, EveryWriterNamesEachCharacterByCodeAndPlace) {
  const QString account = "5140%112345678";     // the character at position 5
  const QString identity = "850101%1-14-5678";  // the character at position 7
  for (const Writer& writer : Writers()) {
    for (const Character& c : Characters()) {
      SCOPED_TRACE(std::string(writer.name) + ", " + c.what);
      const QString accountFault =
          FaultOf(writer.faults(account.arg(c.text), "850101-14-5678"), LineValue::Account);
      EXPECT_TRUE(accountFault.contains(QString::fromUtf8(c.named) + (QString::fromUtf8(c.named).contains(',')
                                                                          ? ", at position 5"
                                                                          : " at position 5")))
          << accountFault.toStdString();
      ExpectReadable(accountFault);
      if (!writer.checksIdentity) continue;
      const QString identityFault = FaultOf(writer.faults("5140-1234-5678", identity.arg(c.text)), LineValue::Identity);
      // The workbook, which could hold any script, refuses it too.
      EXPECT_TRUE(identityFault.contains(QString::fromUtf8(c.inIdentity)) &&
                  identityFault.contains("at position 7), which cannot stand in the file"))
          << identityFault.toStdString();
      ExpectReadable(identityFault);
    }
  }
}

// An identity number is quoted as stored, not as its field holds it (its
// blanks and dashes taken out, cut to twelve characters): the place named
// is the place in what the clerk sees on the employee's record.
TEST(IdentifierCharactersTest, AnIdentityNumberIsQuotedAsStored) {
  const QString stored = "8501" + Ucs4(0x200B) + "01-14-5678";
  const QString told = QString::fromUtf8(
      "the holder's new identity card number \"8501◌01-14-5678\" holds an invisible character (U+200B, at position "
      "5), which cannot stand in the file");
  EXPECT_EQ(FaultOf(MaybankAllotment::DiskFaults(AllotmentPayment("5140-1234-5678", stored)), LineValue::Identity),
            told);
  EXPECT_EQ(FaultOf(MaybankAllotment::OnlineFaults(AllotmentPayment("5140-1234-5678", stored)), LineValue::Identity),
            told);
  EXPECT_EQ(FaultOf(OnlinePaymentRecords::Faults("A1234567", stored, "012", "5140-1234-5678", 150000),
                    LineValue::Identity),
            told);
  EXPECT_EQ(FaultOf(PaymentDataRecords::Faults("1234-5678901234", 150000, stored, "A1234567"), LineValue::Identity),
            QString::fromUtf8("the holder's identity card number \"8501◌01-14-5678\" holds an invisible character "
                              "(U+200B, at position 5), which cannot stand in the file"));
  // The old number of the online file, of which the record takes eight
  // characters, is judged whole as well.
  MaybankAllotment::Payment payment = AllotmentPayment("5140-1234-5678", "850101-14-5678");
  payment.holderOldIc = "A1234567" + Ucs4(0xFE0F);
  EXPECT_EQ(FaultOf(MaybankAllotment::OnlineFaults(payment), LineValue::Identity),
            QString::fromUtf8("the holder's old identity card number \"A1234567◌\" holds a variation selector "
                              "(U+FE0F, at position 9), which cannot stand in the file"));
}

// The bank code in CIMB's refusal of a routing code is shown as every
// message shows a value: a direction mark or a line break in it neither
// turns nor breaks the message.
TEST(IdentifierCharactersTest, CimbQuotesTheBankCodeOfARoutingCodeSafely) {
  payments::SavedLine line = BankLine("1234567890", "850101145678");
  line.bankCode = "CI" + Ucs4(0x200F) + "MB\nX";
  line.routingId = "1\t2";
  EXPECT_EQ(FaultOf(CimbPaymentFile::Faults(line), LineValue::Bank),
            QString::fromUtf8("the routing code of the bank CI◌MB↵X (a direction character, U+200F, at position 3) "
                              "\"1 2\" holds a tab (at position 2), which cannot stand in the file"));
}

// A name with the accents of its language keeps them in a message; an
// accent on a digit is marked and named.
TEST(IdentifierCharactersTest, AMarkOnALetterIsPartOfItAndOneOnADigitIsNamed) {
  const QString name = "JOSE" + Ucs4(0x0301) + " " + QString::fromUtf8("கமலா");
  EXPECT_EQ(diskfiles::ShownValue(name), name);
  EXPECT_EQ(diskfiles::ShownValue("12" + Ucs4(0x0301) + "3"),
            QString::fromUtf8("12◌3 (a combining mark, U+0301, at position 3)"));
  EXPECT_EQ(diskfiles::ShownValue(Ucs4(0x0301) + "A"),
            QString::fromUtf8("◌A (a combining mark, U+0301, at position 1)"));
  EXPECT_EQ(diskfiles::ShownValue("1" + Ucs4(0xFE0F) + Ucs4(0x20E3)),
            QString::fromUtf8("1◌◌ (a variation selector, U+FE0F, at position 2; a combining mark, U+20E3, at "
                              "position 3)"));
}

// 95 lines of 999,999,999,999,999.00 add up past what whole sen can count:
// every bank file refuses before writing, with that reason or, where a line
// cannot carry such an amount, with the line's; none writes a total that
// has wrapped round.
TEST(IdentifierCharactersTest, EveryWriterRefusesATotalPastWhatItCanCount) {
  constexpr qint64 kMostSen = 99'999'999'999'999'900;
  std::vector<payments::SavedLine> lines;
  for (int i = 0; i < 95; ++i) {
    payments::SavedLine line = BankLine("5140-1234-5678", "850101145678");
    line.sen = kMostSen;
    lines.push_back(line);
  }
  const QString pastCounting = QString::fromUtf8(
      "The amounts of the file's lines add up to more than 92,233,720,368,547,758.07, the most a total can hold: "
      "check the amounts of the lines chosen.");
  TempFolder folder;
  const QString workbook = folder.File("PB.xls");
  const struct {
    const char* writer;
    std::function<void()> write;
    QString told;
  } cases[] = {
      {"Maybank payroll file", [&] { MaybankPayrollFile::Records({"ORG01", "5140123456"}, "2022123114", lines); },
       pastCounting},
      {"RHB BulkPay file",
       [&] {
         RhbBulkPayFile::Batch batch;
         batch.payrollCode = "PAY";
         batch.payDate = "31122022";
         batch.batchStamp = "311220221430";
         RhbBulkPayFile::Records(batch, lines);
       },
       pastCounting},
      {"ODBC Bank file",
       [&] {
         OdbcBankFile::Records({"ACME SDN BHD", "1234567", "12345"}, QDate(2022, 12, 5), QDate(2022, 12, 31), lines);
       },
       pastCounting},
      {"HSBC file",
       [&] {
         const QDateTime made(QDate(2022, 12, 5), QTime(14, 30));
         HsbcPaymentFile::Records({"C1", "N1", "123", "REF", "20221231", "ACME", made}, lines);
       },
       pastCounting},
      {"Public Bank workbook", [&] { PublicBankWorkbook::Save(workbook, QDate(2022, 12, 5), lines); }, pastCounting},
      {"CIMB file, whose line holds eleven digits of sen",
       [&] { CimbPaymentFile::Records({"ORG", "ACME"}, "31-12-2022", "SALARY", lines); },
       "The payment of employee E001 cannot be written: the amount in sen \"99999999999999900\" is longer than its 11 "
       "characters. No file was written."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.writer);
    QString told;
    try {
      c.write();
    } catch (const DiskFileError& error) {
      told = error.Text();
    }
    EXPECT_EQ(told, c.told);
  }
  EXPECT_FALSE(QFile::exists(workbook));
  // Up to the last sen that can be counted, the sum is exact.
  const qint64 most = std::numeric_limits<qint64>::max();
  EXPECT_EQ(diskfiles::AddedSen(most - 1, 1), most);
  EXPECT_THROW(diskfiles::AddedSen(most, 1), DiskFileError);
}

}  // namespace
