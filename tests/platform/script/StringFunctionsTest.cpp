/*
 * Table tests of the string built-ins. Each ExpectCalls row gives a function name, its arguments
 * and the value it must return, and each ExpectErrors row gives the error number the call must
 * raise. The tables cover positions counted from 1, trimming, repeating, character codes,
 * searching, replacing, comparing, how Null passes through text but fails as a number, and which
 * arguments out of range are refused.
 */
#include "BuiltinCalls.h"

namespace {

using namespace builtin_calls;

// A number is measured as its text, so 12.5 has length 4 and Left(12345, 2) is "12". Empty counts
// as "". A length past the end is cut off, and a start past the end gives "". A start of 2.5 acts
// as 2.
TEST(StringFunctionsTest, PiecesOfTextCountFromOne) {
  ExpectCalls({
      {"Len", {Text("abc")}, Lng(3)},
      {"Len", {Text("")}, Lng(0)},
      {"Len", {Dbl(12.5)}, Lng(4)},
      {"Len", {Empty()}, Lng(0)},
      {"Left", {Text("abcdef"), Lng(3)}, Text("abc")},
      {"Left", {Text("ab"), Lng(5)}, Text("ab")},
      {"Left", {Lng(12345), Int(2)}, Text("12")},
      {"Right", {Text("abcdef"), Lng(2)}, Text("ef")},
      {"Right", {Text("abcdef"), Lng(0)}, Text("")},
      {"Mid", {Text("abcdef"), Lng(2), Lng(3)}, Text("bcd")},
      {"Mid", {Text("abcdef"), Lng(1), Lng(1)}, Text("a")},
      {"Mid", {Text("abcdef"), Lng(3)}, Text("cdef")},
      {"Mid", {Text("abc"), Lng(2), Lng(10)}, Text("bc")},
      {"Mid", {Text("abc"), Lng(5)}, Text("")},
      {"Mid", {Text("abc"), Dbl(2.5)}, Text("bc")},
  });
}

// Only blanks are trimmed, not tabs or line breaks.
TEST(StringFunctionsTest, TrimsCaseSpacesAndRepeats) {
  // String repeats only the first character of a text. A code above 255 is reduced by 256, so 321
  // becomes 65 and gives the same "AA" as 65. A Boolean is upper-cased as its text "TRUE".
  ExpectCalls({
      {"Trim", {Text("  a b  ")}, Text("a b")},
      {"LTrim", {Text("  a b  ")}, Text("a b  ")},
      {"RTrim", {Text("  a b  ")}, Text("  a b")},
      {"Trim", {Text("\ta\t")}, Text("\ta\t")},
      {"Trim", {Text("   ")}, Text("")},
      {"UCase", {Text("MixEd 1")}, Text("MIXED 1")},
      {"LCase", {Text("MixEd 1")}, Text("mixed 1")},
      {"UCase", {Bool(true)}, Text("TRUE")},
      {"Space", {Lng(3)}, Text("   ")},
      {"Space", {Lng(0)}, Text("")},
      {"String", {Lng(3), Text("xyz")}, Text("xxx")},
      {"String", {Lng(2), Lng(65)}, Text("AA")},
      {"String", {Lng(2), Lng(321)}, Text("AA")},
      {"StrReverse", {Text("abc")}, Text("cba")},
      {"StrReverse", {Text("")}, Text("")},
  });
}

// Codes are those of the Windows code page, which puts the euro at 128.
TEST(StringFunctionsTest, CharactersAndTheirCodes) {
  // Asc reads only the first character, so "abc" gives 97, and the number 5 is read as the text
  // "5", giving 53. A character with no code in the code page, such as "ā", gives 63.
  ExpectCalls({
      {"Chr", {Lng(65)}, Text("A")},
      {"Chr", {Lng(13)}, Text("\r")},
      {"Chr", {Lng(128)}, Text("€")},
      {"Chr", {Lng(233)}, Text("é")},
      {"Asc", {Text("A")}, Int(65)},
      {"Asc", {Text("abc")}, Int(97)},
      {"Asc", {Text("€")}, Int(128)},
      {"Asc", {Text("é")}, Int(233)},
      {"Asc", {Text("ā")}, Int(63)},
      {"Asc", {Lng(5)}, Int(53)},
  });
}

// A numeric first argument is the start: from 4, the "c" of "abcabc" is found at 6. Compare 1
// ignores case and 0 does not. An empty search text is found at the start itself, and a start past
// the end gives 0. For InStrRev the match must end at or before the start: with a start of 5 the
// "c" at 6 is skipped and 3 is found, and with a start of 2 "bc" (ending at 3) is not found. A
// start of -1 means the end.
TEST(StringFunctionsTest, InStrFindsFromAStartWithEitherComparison) {
  ExpectCalls({
      {"InStr", {Text("abcabc"), Text("c")}, Lng(3)},
      {"InStr", {Lng(4), Text("abcabc"), Text("c")}, Lng(6)},
      {"InStr", {Text("abc"), Text("x")}, Lng(0)},
      {"InStr", {Lng(1), Text("ABC"), Text("b"), Lng(1)}, Lng(2)},
      {"InStr", {Lng(1), Text("ABC"), Text("b"), Lng(0)}, Lng(0)},
      {"InStr", {Text("abc"), Text("")}, Lng(1)},
      {"InStr", {Lng(2), Text("abc"), Text("")}, Lng(2)},
      {"InStr", {Text(""), Text("a")}, Lng(0)},
      {"InStr", {Lng(5), Text("abc"), Text("a")}, Lng(0)},
      {"InStr", {Text("12345"), Lng(34)}, Lng(3)},
      {"InStrRev", {Text("abcabc"), Text("c")}, Lng(6)},
      {"InStrRev", {Text("abcabc"), Text("c"), Lng(5)}, Lng(3)},
      {"InStrRev", {Text("abcabc"), Text("BC"), Lng(-1), Lng(1)}, Lng(5)},
      {"InStrRev", {Text("abcabc"), Text("bc"), Lng(2)}, Lng(0)},
      {"InStrRev", {Text("abc"), Text("")}, Lng(3)},
      {"InStrRev", {Text("abc"), Text("a"), Lng(4)}, Lng(0)},
  });
}

// Replace returns the text from start on.
TEST(StringFunctionsTest, ReplaceFromAStartUpToACount) {
  // With a start of 3, "a-b-c" loses "a-" and gives "b+c". The inserted text is not searched
  // again, so each "a" becomes "aa" once, giving six. An empty search text or a count of 0 leaves
  // the text as it is. Empty start and count act as the defaults. Numbers are replaced as text:
  // the zeros of 1000 become 9s.
  ExpectCalls({
      {"Replace", {Text("a-b-c"), Text("-"), Text("+")}, Text("a+b+c")},
      {"Replace", {Text("a-b-c"), Text("-"), Text("")}, Text("abc")},
      {"Replace", {Text("a-b-c"), Text("-"), Text("+"), Lng(1), Lng(1)}, Text("a+b-c")},
      {"Replace", {Text("a-b-c"), Text("-"), Text("+"), Lng(3)}, Text("b+c")},
      {"Replace", {Text("a-b-c"), Text("-"), Text("+"), Lng(9)}, Text("")},
      {"Replace", {Text("aAa"), Text("a"), Text("x")}, Text("xAx")},
      {"Replace", {Text("aAa"), Text("a"), Text("x"), Lng(1), Lng(-1), Lng(1)}, Text("xxx")},
      {"Replace", {Text("aAa"), Text("a"), Text("x"), Empty(), Empty(), Lng(1)}, Text("xxx")},
      {"Replace", {Text("aaa"), Text("a"), Text("aa")}, Text("aaaaaa")},
      {"Replace", {Text("abc"), Text(""), Text("x")}, Text("abc")},
      {"Replace", {Text("abc"), Text("b"), Text("x"), Lng(1), Lng(0)}, Text("abc")},
      {"Replace", {Lng(1000), Lng(0), Lng(9)}, Text("1999")},
  });
}

// The default comparison is by code, so "A" sorts before "a". Compare 1 makes them equal, and a
// prefix sorts before the longer text.
TEST(StringFunctionsTest, StrCompOrdersByCodeOrIgnoringCase) {
  ExpectCalls({
      {"StrComp", {Text("a"), Text("b")}, Int(-1)},
      {"StrComp", {Text("b"), Text("a")}, Int(1)},
      {"StrComp", {Text("abc"), Text("abc")}, Int(0)},
      {"StrComp", {Text("A"), Text("a")}, Int(-1)},
      {"StrComp", {Text("A"), Text("a"), Lng(1)}, Int(0)},
      {"StrComp", {Text("ab"), Text("abc")}, Int(-1)},
  });
}

// Null text comes back as Null; a Null length or position, or Null given to
// StrReverse, Replace, Chr or Asc, is "Invalid use of Null".
TEST(StringFunctionsTest, NullTextPassesThroughNullNumbersAreErrors) {
  // InStr with two arguments takes Null as the text and returns Null. With three arguments the
  // same leading Null is the start, and that is error 94 below.
  ExpectCalls({
      {"Len", {Null()}, Null()},
      {"Left", {Null(), Lng(1)}, Null()},
      {"Right", {Null(), Lng(1)}, Null()},
      {"Mid", {Null(), Lng(2)}, Null()},
      {"Trim", {Null()}, Null()},
      {"LTrim", {Null()}, Null()},
      {"RTrim", {Null()}, Null()},
      {"UCase", {Null()}, Null()},
      {"LCase", {Null()}, Null()},
      {"String", {Lng(2), Null()}, Null()},
      {"String", {Null(), Text("a")}, Null()},
      {"InStr", {Null(), Text("a")}, Null()},
      {"InStr", {Lng(1), Text("a"), Null()}, Null()},
      {"InStrRev", {Text("a"), Null()}, Null()},
      {"StrComp", {Null(), Text("a")}, Null()},
  });
  ExpectErrors({
      {"Left", {Text("abc"), Null()}, 94},
      {"Mid", {Text("abc"), Null()}, 94},
      {"Space", {Null()}, 94},
      {"InStr", {Null(), Text("abc"), Text("a")}, 94},
      {"Replace", {Null(), Text("a"), Text("b")}, 94},
      {"Replace", {Text("abc"), Null(), Text("b")}, 94},
      {"StrReverse", {Null()}, 94},
      {"Chr", {Null()}, 94},
      {"Asc", {Null()}, 94},
  });
}

TEST(StringFunctionsTest, ArgumentsOutOfRangeAreInvalidProcedureCalls) {
  // Only -1 is allowed below 1 for InStrRev's start and for Replace's count, so 0 and -2 fail.
  // String refuses an empty character text, and Chr accepts only 0 to 255.
  ExpectErrors({
      {"Mid", {Text("abc"), Lng(0)}, 5},
      {"Mid", {Text("abc"), Lng(-1), Lng(1)}, 5},
      {"Mid", {Text("abc"), Lng(1), Lng(-1)}, 5},
      {"Left", {Text("abc"), Lng(-1)}, 5},
      {"Right", {Text("abc"), Lng(-1)}, 5},
      {"Space", {Lng(-1)}, 5},
      {"String", {Lng(-1), Text("a")}, 5},
      {"String", {Lng(2), Text("")}, 5},
      {"Chr", {Lng(-1)}, 5},
      {"Chr", {Lng(256)}, 5},
      {"Asc", {Text("")}, 5},
      {"InStr", {Lng(0), Text("abc"), Text("a")}, 5},
      {"InStr", {Lng(1), Text("abc"), Text("a"), Lng(2)}, 5},
      {"InStrRev", {Text("abc"), Text("a"), Lng(0)}, 5},
      {"InStrRev", {Text("abc"), Text("a"), Lng(-2)}, 5},
      {"Replace", {Text("abc"), Text("a"), Text("b"), Lng(0)}, 5},
      {"Replace", {Text("abc"), Text("a"), Text("b"), Lng(1), Lng(-2)}, 5},
      {"StrComp", {Text("a"), Text("b"), Lng(3)}, 5},
  });
  // A length given as a non-numeric text, or InStr given three texts so that the first must be a
  // start, raises 13 instead of 5. A huge Chr code still raises 5.
  ExpectErrors({
      {"Left", {Text("abc"), Text("two")}, 13},
      {"InStr", {Text("abc"), Text("abc"), Text("a")}, 13},
      {"Chr", {Lng(70000000)}, 5},
  });
}

// ChrW and AscW by Unicode code (AscW above 32767 negative, as an
// Integer); Escape and Unescape as the language writes and reads %XX and
// %uXXXX.
TEST(StringFunctionsTest, UnicodeCodesAndEscapes) {
  // ChrW maps a negative code up by 65536, so -1 gives U+FFFF. AscW maps back down, so U+FFFF
  // gives 65535 - 65536 = -1. Escape writes characters up to 255 as %XX (é as %E9) and others as
  // %uXXXX. Unescape leaves malformed or short sequences as they are and accepts lowercase hex.
  ExpectCalls({
      {"ChrW", {Lng(8364)}, Text("€")},
      {"ChrW", {Lng(65)}, Text("A")},
      {"ChrW", {Lng(-1)}, Value::String(QString(QChar(0xFFFF)))},
      {"AscW", {Text("€uro")}, Int(8364)},
      {"AscW", {Value::String(QString(QChar(0xFFFF)))}, Int(-1)},
      {"Escape", {Text("a b&é€")}, Text("a%20b%26%E9%u20AC")},
      {"Escape", {Text("Az09@*_+-./")}, Text("Az09@*_+-./")},
      {"Escape", {Null()}, Null()},
      {"Unescape", {Text("a%20b%26%E9%u20AC")}, Text("a b&é€")},
      {"Unescape", {Text("100% %zz %u12 %4")}, Text("100% %zz %u12 %4")},
      {"Unescape", {Text("%u20ac%41")}, Text("€A")},
      {"Unescape", {Null()}, Null()},
  });
  // Codes from -32768 to 65535 are accepted, so 65536 and -32769 are out of range. AscW of Null is
  // error 94, unlike Escape and Unescape, which pass Null through.
  ExpectErrors({
      {"ChrW", {Lng(65536)}, 5},
      {"ChrW", {Lng(-32769)}, 5},
      {"AscW", {Text("")}, 5},
      {"AscW", {Null()}, 94},
  });
}

}  // namespace
