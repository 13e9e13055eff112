/*
 * Exercises the VB-style functions that queries on the connection can call: rounding and
 * conversion, text functions, InStr, Null handling, IIf, jet_concat, jet_num and the Last
 * aggregate. Most tests hand the shared fixture pairs of an expression and its expected text, with
 * an error written as its message in brackets. The row tests build a table with ExecuteNative,
 * read it back with OpenNative and compare every cell. This shows that a value kept for the whole
 * statement still gives each row its own answer.
 */
#include "JetFunctionsFixture.h"

namespace {

using JetFunctionsTest = JetFunctionsFixture;

// VB's Round, CInt and CLng round half to even; Format rounds half away from
// zero. Both work on the decimal digits a number shows, not its binary value.
TEST_F(JetFunctionsTest, RoundingToWholeNumbersAndDecimals) {
  // Half to even works on the shown digits: 2.675 rounds up to 2.68 because 7 is odd, 2.685 stays
  // at 2.68 because 8 is even, and 0.125 becomes 0.12. CInt stops at 32767 and CLng at 2147483647;
  // one more overflows.
  ExpectAll({
      {"Round(2.5)", "2"},
      {"Round(3.5)", "4"},
      {"Round(-2.5)", "-2"},
      {"Round(2.675, 2)", "2.68"},
      {"Round(2.685, 2)", "2.68"},
      {"Round(0.125, 2)", "0.12"},
      {"Round(1.23451, 3)", "1.235"},
      {"Round('2.5')", "2"},
      {"typeof(Round(2.4))", "integer"},
      {"typeof(Round(2.999, 2))", "real"},
      {"Round(7, 2)", "7"},
      {"Round(2.5, -1)", "[Invalid procedure call or argument]"},
      {"CInt(3.5)", "4"},
      {"CInt(2.5)", "2"},
      {"CInt(-2.5)", "-2"},
      {"CInt('12.5')", "12"},
      {"CInt(32767.4)", "32767"},
      {"CInt(32768)", "[Overflow]"},
      {"CInt('abc')", "[Type mismatch]"},
      {"CLng(1.5)", "2"},
      {"CLng(2147483647)", "2147483647"},
      {"CLng(2147483648)", "[Overflow]"},
      {"Format(2.5, '0')", "3"},
      {"Format(2.685, '0.00')", "2.69"},
  });
}

// Int rounds down and Fix rounds toward zero, so -2.5 gives -3 and -2. Val reads a leading number
// and skips spaces inside it, so ' 1 2 3' is 123. It stops at the first other character, such as
// the comma in '1,234', and gives 0 when nothing reads.
TEST_F(JetFunctionsTest, NumberConversions) {
  ExpectAll({
      {"Int(2.7)", "2"},
      {"Int(-2.5)", "-3"},
      {"Fix(-2.5)", "-2"},
      {"Int('3.9')", "3"},
      {"typeof(Int(2.7))", "integer"},
      {"Int('x')", "[Type mismatch]"},
      {"Abs(-3)", "3"},
      {"Abs(-2.5)", "2.5"},
      {"Abs('-4')", "4"},
      {"CDbl('1,234.5')", "1234.5"},
      {"typeof(CDbl(3))", "real"},
      {"CDbl('12abc')", "[Type mismatch]"},
      {"CDbl(Format(1.7976931348623157e308, '0.00'))", "[Type mismatch]"},
      {"CStr(1.5)", "1.5"},
      {"CStr(100.0)", "100"},
      {"typeof(CStr(5))", "text"},
      {"Val('12abc')", "12"},
      {"Val('')", "0"},
      {"Val('abc')", "0"},
      {"Val(' 1 2 3')", "123"},
      {"Val('-1.5e2x')", "-150"},
      {"Val('.5')", "0.5"},
      {"Val('1,234')", "1"},
      {"Val(12.5)", "12.5"},
  });
}

// Lengths and positions count 16-bit units, as VB's strings do. LEFT and
// RIGHT are keywords of the engine's SQL, which calls them by quoted name.
TEST_F(JetFunctionsTest, TextFunctions) {
  // 'Àb😀' has length 4 because the emoji is a surrogate pair, so Right takes both halves and
  // Mid('a😀b', 4) starts just after it. Trim strips spaces only and leaves a tab.
  ExpectAll({
      {"\"Left\"('abcdef', 3)", "abc"},
      {"\"Left\"('abc', 10)", "abc"},
      {"\"Left\"('abc', 0)", ""},
      {"\"Left\"('abc', -1)", "[Invalid procedure call or argument]"},
      {"\"Left\"(12345, 2)", "12"},
      {"\"Right\"('abcdef', 2)", "ef"},
      {"\"Right\"('ab', 5)", "ab"},
      {"Mid('abcdef', 2, 3)", "bcd"},
      {"Mid('abcdef', 4)", "def"},
      {"Mid('abc', 5)", ""},
      {"Mid('abc', 0)", "[Invalid procedure call or argument]"},
      {"Len('abc')", "3"},
      {"Len('')", "0"},
      {"Len(12.5)", "4"},
      {"Len('Àb😀')", "4"},
      {"\"Left\"('ÀbC', 2)", "Àb"},
      {"\"Right\"('x😀', 2)", "😀"},
      {"Mid('a😀b', 4)", "b"},
      {"Trim('  a b  ')", "a b"},
      {"LTrim('  a ')", "a "},
      {"RTrim('  a ')", "  a"},
      {"Trim(char(9) || 'a')", "\ta"},
      {"UCase('abc1')", "ABC1"},
      {"LCase('ÀBC')", "àbc"},
  });
}

// Jet SQL compares text without regard to case, and InStr in a query does
// the same unless it is asked for a binary compare (0).
TEST_F(JetFunctionsTest, InStrFindsTextWithoutRegardToCase) {
  // A start of 0 is refused, a start past the end gives 0, and an empty search text is found at 1.
  ExpectAll({
      {"InStr('Hello', 'l')", "3"},
      {"InStr('Hello', 'L')", "3"},
      {"InStr(4, 'Hello', 'l')", "4"},
      {"InStr(1, 'Hello', 'L', 0)", "0"},
      {"InStr(1, 'Hello', 'L', 1)", "3"},
      {"InStr('Hello', 'z')", "0"},
      {"InStr('Hello', '')", "1"},
      {"InStr('', 'a')", "0"},
      {"InStr(10, 'Hello', 'l')", "0"},
      {"InStr(0, 'Hello', 'l')", "[Invalid procedure call or argument]"},
      {"InStr('àbc', 'B')", "2"},
      {"InStr('😀bc', 'C')", "4"},
  });
}

// A text that stays the same over the rows (the list of ticked employees)
// is folded once for the statement: every row still finds its own word, in
// any case, and a text that changes from row to row is searched afresh.
TEST_F(JetFunctionsTest, InStrOverTheRowsOfAQueryFindsEachRowsText) {
  connection.ExecuteNative(
      "CREATE TABLE Words (Id INTEGER, Word TEXT, Line TEXT);"
      "INSERT INTO Words VALUES (1, 'zze001zz', 'ab'), (2, 'ZZE107ZZ', 'AB'), (3, 'zze10zz', 'xab'),"
      " (4, 'E001', 'b'), (5, 'é', 'É'), (6, NULL, 'a'), (7, '', 'a')");
  // The first argument is the text 'ZZZE001ZZZ','ZZE107ZZ' with its quotes doubled inside the SQL
  // literal. zze001zz starts at 3, after the quote and one Z, and ZZE107ZZ starts at 15. zze10zz
  // is found nowhere, because neither match goes on with a Z.
  const db::Recordset rows = connection.OpenNative(
      "SELECT InStr('''ZZZE001ZZZ'',''ZZE107ZZ''', Word), InStr(Line, 'B'), InStr('xxÉ', Word) FROM Words ORDER BY Id");
  const std::vector<std::vector<QVariant>> expected = {
      {QVariant(3), QVariant(2), QVariant(0)}, {QVariant(15), QVariant(2), QVariant(0)},
      {QVariant(0), QVariant(3), QVariant(0)}, {QVariant(5), QVariant(1), QVariant(0)},
      {QVariant(0), QVariant(0), QVariant(3)}, {QVariant(), QVariant(0), QVariant()},
      {QVariant(1), QVariant(0), QVariant(1)}};
  ASSERT_EQ(rows.RecordCount(), static_cast<int>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i)
    for (size_t column = 0; column < 3; ++column)
      EXPECT_EQ(rows.Rows()[i][column].toString(), expected[i][column].toString()) << "row " << i + 1 << ", " << column;
}

// One figure formatted in several columns of a row and over several rows,
// each column by its own format: each call writes its own format's text.
TEST_F(JetFunctionsTest, FormatOverTheRowsOfAQueryWritesEachColumnsFormat) {
  // Columns 0 and 3 share one format text, while 1 and 2 differ within the same row, so each call
  // has to keep its own format. 0.125 gives 0.13 under 0.00 and 0.1 under 0.0.
  connection.ExecuteNative(
      "CREATE TABLE Figures (Id INTEGER, Amount REAL);"
      "INSERT INTO Figures VALUES (1, 2.685), (2, 2.685), (3, 1234.5), (4, 0.125), (5, -2.685)");
  const db::Recordset rows = connection.OpenNative(
      "SELECT Format(Amount, '0.00'), Format(Amount, '0.0'), Format(Amount, '#,##0.00'), Format(Amount, '0.00'), "
      "Format(Amount) FROM Figures ORDER BY Id");
  const std::vector<QStringList> expected = {{"2.69", "2.7", "2.69", "2.69", "2.685"},
                                             {"2.69", "2.7", "2.69", "2.69", "2.685"},
                                             {"1234.50", "1234.5", "1,234.50", "1234.50", "1234.5"},
                                             {"0.13", "0.1", "0.13", "0.13", "0.125"},
                                             {"-2.69", "-2.7", "-2.69", "-2.69", "-2.685"}};
  ASSERT_EQ(rows.RecordCount(), static_cast<int>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i)
    for (int column = 0; column < 5; ++column)
      EXPECT_EQ(rows.Rows()[i][column].toString(), expected[i][column]) << "row " << i + 1 << ", " << column;
}

TEST_F(JetFunctionsTest, NullPassesThroughAndIsTestedAsJetDoes) {
  // Only Nz and IsNull turn Null into a value. Nz gives empty text or its second argument, and
  // IsNull answers with Jet's -1 or 0, so empty text is not Null.
  ExpectAll({
      {"\"Left\"(NULL, 2)", "Null"},
      {"Mid(NULL, 1)", "Null"},
      {"Len(NULL)", "Null"},
      {"Trim(NULL)", "Null"},
      {"UCase(NULL)", "Null"},
      {"InStr(NULL, 'a')", "Null"},
      {"Round(NULL)", "Null"},
      {"CInt(NULL)", "Null"},
      {"Int(NULL)", "Null"},
      {"Abs(NULL)", "Null"},
      {"Val(NULL)", "Null"},
      {"CStr(NULL)", "Null"},
      {"Year(NULL)", "Null"},
      {"CDate(NULL)", "Null"},
      {"DateSerial(NULL, 1, 1)", "Null"},
      {"DateDiff('d', NULL, '2025-01-01')", "Null"},
      {"DateAdd('d', 1, NULL)", "Null"},
      {"Format(NULL, '0.00')", "Null"},
      {"jet_num(NULL)", "Null"},
      {"Nz(NULL)", ""},
      {"typeof(Nz(NULL))", "text"},
      {"Nz(NULL, 0)", "0"},
      {"Nz(5, 0)", "5"},
      {"\"IsNull\"(NULL)", "-1"},
      {"\"IsNull\"('')", "0"},
  });
}

// IIf replaces SQLite's own iif, which reads 'True' as the number 0.
TEST_F(JetFunctionsTest, IIfTakesTheFalsePartForNullAndZero) {
  // Text is read as a truth word or a number, with surrounding spaces ignored, so ' false ' and
  // '0.0' take the false part. Text that is neither is a type mismatch. The lower-case iif reaches
  // the same function because function names are matched without regard to case.
  ExpectAll({
      {"IIf(1, 'a', 'b')", "a"},
      {"IIf(-1, 'a', 'b')", "a"},
      {"IIf(0, 'a', 'b')", "b"},
      {"IIf(NULL, 'a', 'b')", "b"},
      {"IIf(2 > 1, 'a', 'b')", "a"},
      {"iif('True', 'a', 'b')", "a"},
      {"IIf(' false ', 'a', 'b')", "b"},
      {"IIf('0.0', 'a', 'b')", "b"},
      {"IIf('x', 'a', 'b')", "[Type mismatch]"},
      {"IIf(1, NULL, 'b')", "Null"},
  });
}

TEST_F(JetFunctionsTest, ConcatenationTreatsNullAsEmptyAndWritesNumbersAsVbDoes) {
  // Numbers are written as VB writes them. 0.1 + 0.2 shows as 0.3, fifteen digits stay plain while
  // 1e15 becomes 1E+15, and 0.00001 becomes 1E-05.
  ExpectAll({
      {"jet_concat(NULL, NULL)", "Null"},
      {"jet_concat(NULL, 'a')", "a"},
      {"jet_concat('a', NULL)", "a"},
      {"jet_concat('', NULL)", ""},
      {"jet_concat(100.0, '')", "100"},
      {"jet_concat(1.5, 'x')", "1.5x"},
      {"jet_concat(-0.5, '')", "-0.5"},
      {"jet_concat(5, 7)", "57"},
      {"typeof(jet_concat(5, 7))", "text"},
      {"jet_concat(0.1 + 0.2, '')", "0.3"},
      {"jet_concat(1234567.891, '')", "1234567.891"},
      {"jet_concat(123456789012345.0, '')", "123456789012345"},
      {"jet_concat(1e15, '')", "1E+15"},
      {"jet_concat(0.0001, '')", "0.0001"},
      {"jet_concat(0.00001, '')", "1E-05"},
      {"jet_concat(-2.5e-20, '')", "-2.5E-20"},
  });
}

TEST_F(JetFunctionsTest, NumbersReadFromTextCompareAsJetCompares) {
  // Trimmed text that reads as a number, with thousands commas allowed, becomes that number, and
  // an integer when it is whole, as with '2025.0'. Any other text, including the empty one, comes
  // back unchanged.
  ExpectAll({
      {"typeof(jet_num('2025'))", "integer"},
      {"jet_num(' 2025 ')", "2025"},
      {"typeof(jet_num('2025.0'))", "integer"},
      {"jet_num('2.50')", "2.5"},
      {"jet_num('-03')", "-3"},
      {"jet_num('abc')", "abc"},
      {"typeof(jet_num(''))", "text"},
      {"jet_num('1,234')", "1234"},
      {"jet_num('12 34')", "12 34"},
      {"jet_num(5)", "5"},
      {"Year('2025-03-05') = jet_num('2025')", "1"},
      {"DateDiff('m', '2025-01-31', '2025-04-01') <= jet_num('3')", "1"},
  });
}

// Last gives each group the value of its last row, Null included.
TEST_F(JetFunctionsTest, LastTakesTheLastRowOfEachGroup) {
  // E1's rows run Clerk then Manager, and E2's end with a Null, so Last follows the order the rows
  // were inserted in.
  connection.ExecuteNative(
      "CREATE TABLE Position_History (Employee_No TEXT, Description TEXT);"
      "INSERT INTO Position_History VALUES ('E1', 'Clerk'), ('E2', 'Driver'), ('E1', 'Manager'), "
      "('E2', 'Guard'), ('E2', NULL), ('E3', 'Cook');");
  const db::Recordset rs = connection.OpenNative(
      "SELECT Employee_No, Last(Description) FROM Position_History GROUP BY Employee_No ORDER BY Employee_No");
  ASSERT_EQ(rs.RecordCount(), 3);
  EXPECT_EQ(rs.Rows()[0][1].toString(), "Manager");
  EXPECT_TRUE(db::Recordset::IsNull(rs.Rows()[1][1]));
  EXPECT_EQ(rs.Rows()[2][1].toString(), "Cook");
  // WHERE 0 passes no rows, so the aggregate's single row holds Null.
  EXPECT_TRUE(db::Recordset::IsNull(connection.OpenNative("SELECT Last(Description) FROM Position_History WHERE 0")
                                        .Fields(0)));
}

}  // namespace
