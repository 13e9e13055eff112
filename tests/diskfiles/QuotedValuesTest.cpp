/*
 * Tests how a value is quoted inside a message. Characters that show as nothing, direction
 * controls and broken surrogates are drawn as ◌ and named after the value by code point and
 * one-based position. A line break shows as ↵, and right-to-left text is set apart between U+2068
 * and U+2069. Each kind of value is then passed through real message builders: account and width
 * checks, identifiers, SOCSO and EPF records, bank references and typed dates. These confirm the
 * value appears whole and that a "%" inside it is never taken as one of the message's own numbered
 * places. Finally, messages are laid out with QTextLayout to confirm their own left-to-right text
 * stays in order on screen.
 */
#include <gtest/gtest.h>

#include <QTextLayout>
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "diskfiles/ControlCharacters.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/EpfFormARecords.h"
#include "diskfiles/IdentifierFit.h"
#include "diskfiles/LineRules.h"
#include "diskfiles/ShownValue.h"
#include "diskfiles/SocsoFileRecords.h"
#include "foundation/DateText.h"
#include "payments/BankFileRefusal.h"

namespace {

using diskfiles::DiskFileError;

// Characters that draw nothing or turn text round, used to build faulty values. The Arabic name
// supplies a right-to-left run.
const QChar kZeroWidthSpace(0x200B);
const QChar kSoftHyphen(0x00AD);
const QChar kRightToLeftOverride(0x202E);
const QString kArabicName = QString::fromUtf8("محمد");

// The value with `c` put in before its character at `index`.
QString With(QString value, qsizetype index, QChar c) { return value.insert(index, c); }

// A value as messages show it, character by character.
TEST(QuotedValuesTest, AValueShowsWhatShowsAsNothingByMarkCodeAndPlace) {
  // Positions are one-based: With("12345678", 4, ...) puts the character at index 4, told as
  // position 5. They count code points: "\r\n" counts as two before B, so the space after it is at
  // 5. The emoji counts as one, so "😀1" plus the space puts it at 3. A lone low surrogate is told
  // with no code.
  const struct {
    QString value;
    const char* shown;
  } cases[] = {
      {"12345678", "12345678"},
      {"A24B20C%1D%3", "A24B20C%1D%3"},
      {With("12345678", 4, kZeroWidthSpace), "1234◌5678 (an invisible character, U+200B, at position 5)"},
      {With("12345678", 4, kSoftHyphen), "1234◌5678 (an invisible character, U+00AD, at position 5)"},
      {With("AHMAD BIN ALI", 6, kRightToLeftOverride),
       "AHMAD ◌BIN ALI (a direction character, U+202E, at position 7)"},
      {QString(QChar(0xFEFF)) + "E001" + QChar(0x200E),
       "◌E001◌ (an invisible character, U+FEFF, at position 1; a direction character, U+200E, at position 6)"},
      // Places count characters: a line break of two, and one character
      // beyond the basic plane, count as they are stored.
      {"A\r\nB" + QString(kZeroWidthSpace), "A↵B◌ (an invisible character, U+200B, at position 5)"},
      {QString::fromUtf8("😀1") + kZeroWidthSpace, "😀1◌ (an invisible character, U+200B, at position 3)"},
      {QString("1") + QChar(0xDC00) + "2", "1◌2 (a broken character at position 2)"},
      // Written right to left, it is set apart from the message.
      {kArabicName,
       "\u2068"
       "محمد"
       "\u2069"},
      {"E001 " + kArabicName + kRightToLeftOverride,
       "\u2068"
       "E001 محمد◌"
       "\u2069"
       " (a direction character, U+202E, at position 10)"},
  };
  // Each value is shown on its own; the trace names the value in any failure.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.toStdString());
    EXPECT_EQ(diskfiles::ShownValue(c.value), QString::fromUtf8(c.shown));
  }
  // QuotedValue wraps the shown value in double quotes and keeps the note outside them. In the
  // next check, the zero-width space is inserted at index 6 first, and the soft hyphen at index 4
  // then pushes it to index 7, told as position 8. The soft hyphen's position 5 is passed in, so
  // only the space is named.
  EXPECT_EQ(diskfiles::QuotedValue(With("12345678", 4, kZeroWidthSpace)),
            QString::fromUtf8("\"1234◌5678\" (an invisible character, U+200B, at position 5)"));
  // A character the message names itself is not named again.
  EXPECT_EQ(diskfiles::QuotedValue(With(With("12345678", 6, kZeroWidthSpace), 4, kSoftHyphen), 5),
            QString::fromUtf8("\"1234◌56◌78\" (an invisible character, U+200B, at position 8)"));
}

// The text of one message built from a value.
using Message = std::function<QString(const QString& value)>;

// Gives the reason of the first fault, or an empty text when the check found nothing.
QString FirstFault(const diskfiles::LineFaults& faults) { return faults.empty() ? QString() : faults.front().reason; }

// Runs a builder that should refuse, and returns the DiskFileError's text. It returns empty if
// nothing was thrown; any other exception type passes through.
QString Refusal(const std::function<void()>& build) {
  try {
    build();
  } catch (const DiskFileError& error) {
    return error.Text();
  }
  return {};
}

// Hands the account back unchanged, so the check sees the value exactly as the case gives it.
QString AsStored(const QString& accountNo) { return accountNo; }

// The account field is 10 wide, so "12345678901" with 11 characters is refused for its length.
const Message kAccount = [](const QString& value) {
  diskfiles::LineFaults faults;
  diskfiles::CheckAccount(faults, value, {&AsStored, "-"}, 10);
  return FirstFault(faults);
};
// A holder field of 5, so every holder value in the cases is too long and is quoted in the
// message.
const Message kHolderWidth = [](const QString& value) {
  diskfiles::LineFaults faults;
  diskfiles::CheckWidth(faults, diskfiles::LineValue::Holder, "account holder", value, 5);
  return FirstFault(faults);
};
// The hash total needs 6 trailing digits; "12-34%1" ends in "%1" and so has none.
const Message kHashDigits = [](const QString& value) {
  diskfiles::LineFaults faults;
  diskfiles::CheckTotalDigits(faults, value, value, 6, "hash total");
  return FirstFault(faults);
};
const Message kIdentity = [](const QString& value) {
  diskfiles::LineFaults faults;
  diskfiles::CheckIdentifier(faults, diskfiles::LineValue::Identity, "identity number", value);
  return FirstFault(faults);
};
// A 12-wide field: "A%3%1B1234567890" has 16 characters, and its "%3%1" must survive beside the
// employee text filled into the same message.
const Message kPassport = [](const QString& value) {
  return Refusal([&] {
    diskfiles::FittingIdentifier(value, "passport number", "of the employee E001 (ALI)", 12,
                                 "the employee's record");
  });
};
// Dashes are dropped before counting: "E12%1-5678901234" becomes 15 characters against a field of
// 12.
const Message kSocsoCode = [](const QString& value) {
  return Refusal([&] { SocsoFile::EmployerFields(value, "123456-X"); });
};
// The EPF number "12\t345678" holds a tab at position 3, so every call is refused. Only the name
// varies, shown inside the parentheses after the employee number.
const Message kEpfMember = [](const QString& name) {
  return Refusal([&] { EpfFormA::MemberRecord({"E001", name, "12\t345678", "850101-14-5678", 1000, 1100, 100000}); });
};
// The reference "REF%1%2" has 7 characters against 5, so the payment is always refused, and the
// employee number is what the case varies.
const Message kBankReference = [](const QString& employeeNo) {
  return Refusal([&] { payments::RefuseWider(employeeNo, "the reference", "REF%1%2", 5); });
};
// ReadDayMonthYear reports an unreadable date by throwing std::invalid_argument; its what() text
// is the message checked.
const Message kTypedDate = [](const QString& typed) {
  try {
    SystemFunction::DateText::ReadDayMonthYear(typed);
  } catch (const std::invalid_argument& error) {
    return QString::fromStdString(error.what());
  }
  return QString();
};

// Each value through the messages that quote it: what shows as nothing is
// named by its code and place, and the numbers of the message stay its own
// however many "%" the value holds.
TEST(QuotedValuesTest, EachMessageQuotesTheValueAsItIsWithItsNumbers) {
  // The message member refers to the Message objects above, which live for the whole program, so
  // the reference stays valid.
  const struct {
    const char* what;
    const Message& message;
    QString value;
    const char* told;
  } cases[] = {
      {"a plain account too long", kAccount, "12345678901",
       "the account \"12345678901\" has 11 characters as this file writes it, and its field holds 10"},
      {"an account with a zero-width space", kAccount, With("12345678", 4, kZeroWidthSpace),
       "the account \"1234◌5678\" holds an invisible character, U+200B, at position 5, which this file cannot "
       "carry"},
      {"an account with a soft hyphen", kAccount, With("12345678", 4, kSoftHyphen),
       "the account \"1234◌5678\" holds an invisible character, U+00AD, at position 5, which this file cannot "
       "carry"},
      {"an account with a right-to-left override", kAccount, With("12345678", 2, kRightToLeftOverride),
       "the account \"12◌345678\" holds a direction character, U+202E, at position 3, which this file cannot carry"},
      {"an account with two invisible characters", kAccount,
       With(With("12345678", 6, kZeroWidthSpace), 4, kSoftHyphen),
       "the account \"1234◌56◌78\" (an invisible character, U+200B, at position 8) holds an invisible character, "
       "U+00AD, at position 5, which this file cannot carry"},
      {"an account with a no-break space", kAccount, With("12345678", 4, QChar(0x00A0)),
       "the account \"1234\u00A05678\" holds a blank other than the plain one, U+00A0, at position 5, which this "
       "file cannot carry"},
      {"an account with a plain blank", kAccount, "1234 5678",
       "the account \"1234 5678\" holds a blank at position 5, which this file cannot carry"},
      {"an account holding %1", kAccount, "12%1", "the account \"12%1\" holds \"%\", which this file cannot carry"},
      {"a holder holding %1", kHolderWidth, "A24B20C%1D",
       "the account holder \"A24B20C%1D\" has 10 characters, and its field in this file holds 5"},
      {"a holder holding %3", kHolderWidth, "AB%3CDEF",
       "the account holder \"AB%3CDEF\" has 8 characters, and its field in this file holds 5"},
      {"a holder with a right-to-left override", kHolderWidth, With("AHMAD BIN ALI", 6, kRightToLeftOverride),
       "the account holder \"AHMAD ◌BIN ALI\" (a direction character, U+202E, at position 7) has 14 characters, and "
       "its field in this file holds 5"},
      {"an account holding %1 without the digits of the total", kHashDigits, "12-34%1",
       "the account \"12-34%1\" does not end in the 6 digits that this file's hash total is made from"},
      {"an identity with a zero-width space", kIdentity, With("850101145678", 6, kZeroWidthSpace),
       "the identity number \"850101◌145678\" holds an invisible character (U+200B, at position 7), which cannot "
       "stand in the file"},
      {"a passport holding %3 and %1", kPassport, "A%3%1B1234567890",
       "The passport number of the employee E001 (ALI), \"A%3%1B1234567890\", has 16 characters, and its field in "
       "the file holds 12; correct it in the employee's record."},
      {"a SOCSO code holding %1", kSocsoCode, "E12%1-5678901234",
       "The employer's SOCSO code \"E12%15678901234\" has 15 characters without its dashes; its field holds 12."},
      {"a name with a right-to-left override", kEpfMember, With("ALI BIN ABU", 3, kRightToLeftOverride),
       "The EPF number of the employee E001 (ALI◌ BIN ABU (a direction character, U+202E, at position 4)) holds a "
       "tab (at position 3), which cannot stand in the file."},
      {"a name written right to left", kEpfMember, kArabicName,
       "The EPF number of the employee E001 (\u2068" "محمد" "\u2069) holds a tab (at position 3), which cannot "
       "stand in the file."},
      {"an employee number with a right-to-left override", kBankReference, With("E001", 1, kRightToLeftOverride),
       "The payment of employee E◌001 (a direction character, U+202E, at position 2) cannot be written: the "
       "reference \"REF%1%2\" is longer than its 5 characters. No file was written."},
      {"a typed date with a zero-width space", kTypedDate, With("01-01-2025", 4, kZeroWidthSpace),
       "Type mismatch: \"01-0◌1-2025\" (an invisible character, U+200B, at position 5) is not a date"},
  };
  // Each case runs on its own; the trace names the case in any failure.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.message(c.value), QString::fromUtf8(c.told));
  }
}

// Treats L, R and AL letters and EN and AN digits as strong; blanks, punctuation, quotes and
// invisible controls are skipped by the order check.
bool IsStrong(QChar c) {
  const QChar::Direction d = c.direction();
  return d == QChar::DirL || d == QChar::DirEN || d == QChar::DirR || d == QChar::DirAL || d == QChar::DirAN;
}

// Whether each left-to-right letter and digit of the message outside any
// part set apart stands on the screen after every letter and digit written
// before it, of the message or of a value.
bool InOrderOnScreen(const QString& message) {
  QTextLayout layout(message);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(100000);
  layout.endLayout();
  // furthest is the rightmost place of any strong character so far, including those set apart or
  // written right to left. apart counts isolates opened (U+2068) minus those closed (U+2069).
  qreal furthest = 0;
  int apart = 0;
  for (qsizetype i = 0; i < message.size(); ++i) {
    const QChar c = message[i];
    if (c == QChar(0x2068)) ++apart;
    if (c == QChar(0x2069)) --apart;
    if (!IsStrong(c)) continue;
    // The place is read for every strong character, so a later character of the message must stand
    // right of an earlier set-apart value too.
    const qreal x = line.cursorToX(static_cast<int>(i));
    const bool own = apart == 0 && (c.direction() == QChar::DirL || c.direction() == QChar::DirEN);
    // A half-pixel allowance absorbs rounding; a character of the message itself standing left of
    // something written before it means the line was turned round.
    if (own && x + 0.5 < furthest) return false;
    furthest = std::max(furthest, x);
  }
  return true;
}


// A value that turns text round, or one written right to left before a
// number of the message, leaves the message's own words and numbers where
// they stand.
TEST(QuotedValuesTest, AMessageKeepsItsOwnTextInOrderWhateverTheValue) {
  // U+202E inside the name, at index 3, turns round whatever follows it when left unclosed.
  const QString overriding = With("ALI BIN ABU", 3, kRightToLeftOverride);
  // The Arabic name quoted raw, directly before a number of the message.
  const QString beforeANumber = "the allowance \"" + kArabicName + "\" 430.00 on the statement";
  // The check itself sees the faults: the values as they stand turn the
  // message round.
  ASSERT_FALSE(InOrderOnScreen("of the employee E001 (" + overriding + ") holds a tab"));
  // Both raw messages must fail the check, which shows that the check itself can see text turned
  // round.
  ASSERT_FALSE(InOrderOnScreen(beforeANumber));
  // The same values through the real builders, and the raw sentence rebuilt with QuotedValue, must
  // all keep the message's own words and numbers in order.
  for (const QString& message : {kEpfMember(overriding), kEpfMember(kArabicName),
                                 kHolderWidth(With("AHMAD BIN ALI", 6, kRightToLeftOverride)),
                                 kAccount(With("12345678", 2, kRightToLeftOverride)),
                                 "the allowance " + diskfiles::QuotedValue(kArabicName) + " 430.00 on the statement"}) {

    SCOPED_TRACE(message.toStdString());
    EXPECT_TRUE(InOrderOnScreen(message));
  }
}

}  // namespace
