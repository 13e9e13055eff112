/*
 * Tests FixedWidthRecord, which appends fields left to right and counts its width in bytes. The
 * first table checks how each field kind pads or cuts a value. The second checks which numbers are
 * refused with a DiskFileError rather than shortened. A third table matches the exact messages for
 * amounts and counts that do not fit. The last test checks the Windows-1252 conversion and a text
 * field that is cut in bytes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/winenv/Cp1252Text.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/FixedWidthRecord.h"

namespace {

using diskfiles::DiskFileError;
using diskfiles::FixedWidthRecord;

// Each case pairs a name for failure messages with a lambda that appends fields to a fresh record,
// plus the bytes the record must then hold.
struct FieldCase {
  const char* name;
  std::function<void(FixedWidthRecord&)> field;
  QByteArray expected;
};

TEST(FixedWidthRecord, EachFieldTakesExactlyItsWidth) {
  // Text keeps the leading characters, while ZeroFilledTail keeps the trailing ones: "123456789"
  // at width 4 gives "6789". ZeroFilledDigits takes its digits as text, so the twenty-digit value
  // fits a width of 21. It zero-fills to the width, so "000123" at width 4 becomes "0123".
  const FieldCase cases[] = {
      {"text padded", [](auto& r) { r.Text("AB", 5); }, "AB   "},
      {"text cut at its end", [](auto& r) { r.Text("ABCDEFG", 5); }, "ABCDE"},
      {"text exact", [](auto& r) { r.Text("ABCDE", 5); }, "ABCDE"},
      {"empty text", [](auto& r) { r.Text("", 3); }, "   "},
      {"text keeps inner and outer blanks", [](auto& r) { r.Text(" A B", 6); }, " A B  "},
      {"tail zero-filled", [](auto& r) { r.ZeroFilledTail("12-34", 8); }, "00012-34"},
      {"tail keeps the last characters", [](auto& r) { r.ZeroFilledTail("123456789", 4); }, "6789"},
      {"empty tail", [](auto& r) { r.ZeroFilledTail("", 3); }, "000"},
      {"number zero-filled", [](auto& r) { r.ZeroFilled(1234, 9); }, "000001234"},
      {"zero", [](auto& r) { r.ZeroFilled(0, 3); }, "000"},
      {"number exact", [](auto& r) { r.ZeroFilled(999, 3); }, "999"},
      {"long digits", [](auto& r) { r.ZeroFilledDigits("12345678901234567890", 21); }, "012345678901234567890"},
      {"digits with leading zeros", [](auto& r) { r.ZeroFilledDigits("000123", 4); }, "0123"},
      {"no digits", [](auto& r) { r.ZeroFilledDigits("", 2); }, "00"},
      {"blank-filled", [](auto& r) { r.BlankFilled(1234, 7); }, "   1234"},
      {"blank-filled negative", [](auto& r) { r.BlankFilled(-1234, 7); }, "  -1234"},
      {"literal", [](auto& r) { r.Literal("DSK"); }, "DSK"},
      {"fields in order", [](auto& r) { r.Literal("02").Text("X", 2).ZeroFilled(7, 3); }, "02X 007"},
  };
  for (const FieldCase& c : cases) {
    // A new record for each case, so fields from earlier cases never add to the expected bytes.
    FixedWidthRecord record;
    c.field(record);
    EXPECT_EQ(record.Bytes(), c.expected) << c.name;
    // The width must equal the byte count; these cases are ASCII, so bytes and characters agree
    // here.
    EXPECT_EQ(record.Width(), c.expected.size()) << c.name;
  }
}

// A number never loses digits: it is refused, so no record goes out shifted.
TEST(FixedWidthRecord, RefusesANumberThatDoesNotFitItsField) {
  // The expected bytes are left empty because every case must throw before it yields a record. A
  // negative number is refused by ZeroFilled, while BlankFilled allows one if its sign fits the
  // width.
  const FieldCase cases[] = {
      {"too wide", [](auto& r) { r.ZeroFilled(1000, 3); }, {}},
      {"negative", [](auto& r) { r.ZeroFilled(-1, 3); }, {}},
      {"digits too wide", [](auto& r) { r.ZeroFilledDigits("1234", 3); }, {}},
      {"not digits", [](auto& r) { r.ZeroFilledDigits("12-3", 9); }, {}},
      {"blank-filled too wide", [](auto& r) { r.BlankFilled(-100, 3); }, {}},
  };
  for (const FieldCase& c : cases) {
    FixedWidthRecord record;
    EXPECT_THROW(c.field(record), DiskFileError) << c.name;
  }
}

// A value of the data that does not fit is refused naming what it is and
// whose, so that the clerk knows which row to correct.
TEST(FixedWidthRecord, AValueThatDoesNotFitIsRefusedNamingIt) {
  // Each case carries the full text the error must hold.
  struct Case {
    const char* name;
    std::function<void(FixedWidthRecord&)> field;
    const char* message;
  };
  // Amount takes sen and quotes the value in ringgit: 100000 becomes RM 1,000.00 and -5 becomes RM
  // -0.05. Count quotes its plain number. Both messages name the width in digits.
  const Case cases[] = {
      {"amount too wide", [](auto& r) { r.Amount(100000, 5, "amount of line 3 of employee E001 (AHMAD)"); },
       "The amount of line 3 of employee E001 (AHMAD), RM 1,000.00, does not fit its field of 5 digits."},
      {"negative amount", [](auto& r) { r.Amount(-5, 5, "amount of payslip P1 (SITI)"); },
       "The amount of payslip P1 (SITI), RM -0.05, does not fit its field of 5 digits."},
      {"count too wide", [](auto& r) { r.Count(100000, 5, "number of the file's payments"); },
       "The number of the file's payments, 100000, does not fit its field of 5 digits."},
  };
  for (const Case& c : cases) {
    FixedWidthRecord record;
    try {
      c.field(record);
      // Reached only if nothing was thrown.
      ADD_FAILURE() << c.name << ": not refused";
    } catch (const DiskFileError& error) {
      EXPECT_EQ(error.Text(), c.message) << c.name;
    }
  }
  FixedWidthRecord record;
  // Values that exactly fit are written: 99999 fills five digits, and 7 becomes 007.
  record.Amount(99999, 5, "amount").Count(7, 3, "count");
  EXPECT_EQ(record.Bytes(), QByteArray("99999007"));
}

// One byte per character in Windows-1252; what it lacks is "?".
TEST(FixedWidthRecord, WritesWindows1252BytesAndCountsWidthInThem) {
  EXPECT_EQ(winenv::ToCp1252(QString::fromUtf8("Renée €5 “ok” – Œ")),
            QByteArray("Ren\xE9" "e \x80" "5 \x93ok\x94 \x96 \x8C"));
  EXPECT_EQ(winenv::ToCp1252(QString::fromUtf8("Łukasz 李 😀")), QByteArray("?ukasz ? ?"));
  EXPECT_EQ(winenv::ToCp1252(QString(QChar(0x81)) + QChar(0x9F)), QByteArray("??"));
  // A surrogate without its partner is one unknown character, wherever it stands.
  EXPECT_EQ(winenv::ToCp1252(QString(QChar(0xD83D)) + "a" + QChar(0xDE00) + QChar(0xD83D)), QByteArray("?a??"));

  FixedWidthRecord record;
  // The emoji turns into a single "?", so the eight bytes end at the "a" of "Tan" and the literal
  // follows right after.
  record.Text(QString::fromUtf8("Zoë 😀 Tan"), 8).Literal("|");
  EXPECT_EQ(record.Bytes(), QByteArray("Zo\xEB ? Ta|"));
}

}  // namespace
