/*
 * Checks the Jet-style Format function through the shared fixture, where each pair holds an SQL
 * expression and the text its result should show. The cases cover date and time tokens, text that
 * may or may not be a date, named formats, rounding, number placeholders, and the sections for
 * negative, zero and Null. The last test runs Format over the rows of a table, with a pattern read
 * from each row and with one constant pattern.
 */
#include "JetFunctionsFixture.h"

namespace {

using JetFunctionsFormatTest = JetFunctionsFixture;

// m and mm mean minutes after an hour token or before a seconds token, so hh:mm:ss gives 14:07:09
// and HH:MM gives 14:07; anywhere else they mean the month. An AM/PM or A/P part switches to a
// 12-hour clock and keeps the letter case it is written in, so 00:30 becomes 12:30 am. Quoted text
// and backslash-escaped letters are copied as they stand.
TEST_F(JetFunctionsFormatTest, DateTokensInEitherLetterCase) {
  ExpectAll({
      {"Format('2025-03-05 14:07:09', 'd')", "5"},
      {"Format('2025-03-05 14:07:09', 'dd')", "05"},
      {"Format('2025-03-05 14:07:09', 'ddd')", "Wed"},
      {"Format('2025-03-05 14:07:09', 'dddd')", "Wednesday"},
      {"Format('2025-03-05 14:07:09', 'm')", "3"},
      {"Format('2025-03-05 14:07:09', 'mm')", "03"},
      {"Format('2025-03-05 14:07:09', 'mmm')", "Mar"},
      {"Format('2025-03-05 14:07:09', 'MMMM')", "March"},
      {"Format('2025-03-05 14:07:09', 'yy')", "25"},
      {"Format('2025-03-05 14:07:09', 'yyyy')", "2025"},
      {"Format('2025-03-05 14:07:09', 'YYYY')", "2025"},
      {"Format('2025-03-05 14:07:09', 'h')", "14"},
      {"Format('2025-03-05 04:07:09', 'hh')", "04"},
      {"Format('2025-03-05 14:07:09', 'n')", "7"},
      {"Format('2025-03-05 14:07:09', 'nn')", "07"},
      {"Format('2025-03-05 14:07:09', 's')", "9"},
      {"Format('2025-03-05 14:07:09', 'ss')", "09"},
      {"Format('2025-03-05 14:07:09', 'hh:mm:ss')", "14:07:09"},
      {"Format('2025-03-05 14:07:09', 'HH:MM dd/MM')", "14:07 05/03"},
      {"Format('2025-03-05 14:07:09', 'h:nn AM/PM')", "2:07 PM"},
      {"Format('2025-03-05 00:30:00', 'hh:nn am/pm')", "12:30 am"},
      {"Format('2025-03-05 09:30:00', 'h A/P')", "9 A"},
      {"Format('2025-03-05', 'dd-MM-yyyy')", "05-03-2025"},
      {"Format('2025-03-05', 'MM-yyyy')", "03-2025"},
      {"Format('2025-03-05', 'mm-yyyy')", "03-2025"},
      {"Format('2025-03-05', 'MM-YYYY')", "03-2025"},
      {"Format('2025-03-05', 'yyyyMM')", "202503"},
      {"Format('2025-03-05', 'yyyyMMdd')", "20250305"},
      {"Format('2025-03-05', 'yyyy-MM')", "2025-03"},
      {"Format('2025-03-05', 'yyyy-mm-dd')", "2025-03-05"},
      {"Format('2025-03-05', 'dd \"of\" mmmm')", "05 of March"},
      {"Format('2025-03-05', '\\d\\a\\y d')", "day 5"},
  });
}

// Text dates are formatted as the dates they name; a text that is no date
// (an empty or "-" termination date) comes back as it is. A text that reads
// as a number is that number, and a number used as a date is a serial date.
TEST_F(JetFunctionsFormatTest, TextDatesAndTextThatIsNoDate) {
  // Text dates are read day first unless the first number cannot be a month: '05/03/2025' is 5
  // March, but '12/13/2025' is 13 December.
  ExpectAll({
      {"Format('05-03-2025', 'MM-yyyy')", "03-2025"},
      {"Format('05/03/2025', 'yyyy-MM-dd')", "2025-03-05"},
      {"Format('05-Mar-2025', 'dd-MM-yyyy')", "05-03-2025"},
      {"Format('12/13/2025', 'dd-mm-yyyy')", "13-12-2025"},
      {"Format('', 'YYYY')", ""},
      {"Format('-', 'YYYY')", "-"},
      {"Format('abc', '0.00')", "abc"},
      {"Format(NULL, 'yyyy')", "Null"},
      {"Format(45721, 'dd-MM-yyyy')", "05-03-2025"},
      {"Format('2025', 'yyyy')", "1905"},
  });
}

// Names match in any case. General Date leaves out a midnight time, so a date alone gives just
// 5/3/2025. The Yes/No style formats give the false word only for zero, so -1 and 2 both give the
// true word.
TEST_F(JetFunctionsFormatTest, NamedFormats) {
  ExpectAll({
      {"Format('2025-03-05 14:07:09', 'Short Date')", "5/3/2025"},
      {"Format('2025-03-05 14:07:09', 'Medium Date')", "05-Mar-25"},
      {"Format('2025-03-05 14:07:09', 'Long Date')", "Wednesday, 5 March, 2025"},
      {"Format('2025-03-05 14:07:09', 'Short Time')", "14:07"},
      {"Format('2025-03-05 14:07:09', 'Medium Time')", "02:07 PM"},
      {"Format('2025-03-05 14:07:09', 'Long Time')", "2:07:09 PM"},
      {"Format('2025-03-05 14:07:09', 'General Date')", "5/3/2025 2:07:09 PM"},
      {"Format('2025-03-05', 'general date')", "5/3/2025"},
      {"Format(1234.5, 'Standard')", "1,234.50"},
      {"Format(1234.5, 'Fixed')", "1234.50"},
      {"Format(-0.5, 'Fixed')", "-0.50"},
      {"Format(0.5, 'Percent')", "50.00%"},
      {"Format(1234.5, 'General Number')", "1234.5"},
      {"Format(0, 'Yes/No')", "No"},
      {"Format(-1, 'True/False')", "True"},
      {"Format(2, 'On/Off')", "On"},
  });
}

// Numbers round half away from zero on the digits they show: 2.675 is 2.68
// although its binary value is a little below.
TEST_F(JetFunctionsFormatTest, NumberFormatsRoundHalfAwayFromZero) {
  // A carry runs through every digit: 9.995 becomes 10.00, and 999.5 gains a thousands group as
  // 1,000.
  ExpectAll({
      {"Format(2.675, '0.00')", "2.68"},
      {"Format(1.005, '0.00')", "1.01"},
      {"Format(-2.5, '0')", "-3"},
      {"Format(1234567.005, '#,##0.00')", "1,234,567.01"},
      {"Format(-1234567.005, '#,##0.00')", "-1,234,567.01"},
      {"Format(999.5, '#,##0')", "1,000"},
      {"Format(9.995, '0.00')", "10.00"},
      {"Format(0.12345, '0.00%')", "12.35%"},
      {"Format(1e-7, '0.00')", "0.00"},
      {"Format(-0.001, '0.00')", "-0.00"},
  });
}

// An integer part with more digits than placeholders keeps all of them. A comma at the end of the
// digits divides by a thousand, so 1234567 becomes 1234.567, written 1,235. With no pattern, a
// number drops a trailing .0 and text comes back unchanged.
TEST_F(JetFunctionsFormatTest, NumberPlaceholdersAndLiterals) {
  ExpectAll({
      {"Format(0, '#,##0.00')", "0.00"},
      {"Format(0.5, '#,##0.00')", "0.50"},
      {"Format(1234.5, '###0.00')", "1234.50"},
      {"Format(12, '00000')", "00012"},
      {"Format(123456, '00')", "123456"},
      {"Format(2025, '0000')", "2025"},
      {"Format('2025', '0000')", "2025"},
      {"Format(5, '0000')", "0005"},
      {"Format(0.5, '#.##')", ".5"},
      {"Format(1, '#.##')", "1."},
      {"Format(12.5, '.00')", "12.50"},
      {"Format(1234567, '#,##0,')", "1,235"},
      {"Format(123456789012345678, '#,##0')", "123,456,789,012,345,678"},
      {"Format('1234.5', '#,##0.00')", "1,234.50"},
      {"Format(5, '\"RM \"0.00')", "RM 5.00"},
      {"Format(5, '\\#0')", "#5"},
      {"Format(1.5)", "1.5"},
      {"Format(100.0)", "100"},
      {"Format('05-03-2025')", "05-03-2025"},
  });
}

// The negative section writes the value without its sign, so -5 under (0) is (5). An empty
// negative section falls back to the first section with a minus sign.
TEST_F(JetFunctionsFormatTest, SectionsForNegativeZeroAndNull) {
  ExpectAll({
      {"Format(-5, '0;(0)')", "(5)"},
      {"Format(5, '0;(0);\"zero\"')", "5"},
      {"Format(0, '0;(0);\"zero\"')", "zero"},
      {"Format(-5, '0;;\"zero\"')", "-5"},
      {"Format(NULL, '0;(0);\"zero\";\"none\"')", "none"},
      {"Format(-1234.5, '#,##0.00;(#,##0.00)')", "(1,234.50)"},
  });
}

// A format read once is kept for a constant format argument; a format that
// changes from row to row is read for each row.
TEST_F(JetFunctionsFormatTest, FormatsThatChangeFromRowToRow) {
  // Value has no declared type, so each row keeps the type it was inserted with: a real, an
  // integer, a text and an integer.
  connection.ExecuteNative(
      "CREATE TABLE Formats (Id INTEGER, Value, Pattern TEXT);"
      "INSERT INTO Formats VALUES (1, 1.5, '0.00'), (2, 2, '000'), (3, '2025-03-05', 'yyyy'), (4, 7, '0.00');");
  const db::Recordset rs =
      connection.OpenNative("SELECT Format(Value, Pattern), Format(Value, '0') FROM Formats ORDER BY Id");
  QStringList patterned, constant;
  for (const auto& row : rs.Rows()) {
    patterned << row[0].toString();
    constant << row[1].toString();
  }
  EXPECT_EQ(patterned, QStringList({"1.50", "002", "2025", "7.00"}));
  // Under the constant '0', 1.5 rounds half away to 2 and the text date becomes its serial number
  // 45721. Row 2's own pattern 000 pads 2 to 002.
  EXPECT_EQ(constant, QStringList({"2", "2", "45721", "7"}));
}

}  // namespace
