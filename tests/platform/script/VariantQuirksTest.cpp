/*
 * Each row gives a label, a script that sets r, and the value r must end with, written as subtype
 * and value (for example "Double:2"). The rows fix the subtype each operator produces, how text
 * and Empty convert, how Null passes through operators, when Integers widen to Long and Long
 * widens to Double, and where rounding goes half to even.
 */
#include "ScriptCase.h"

// VBScript's ways with Variants, which clerks' scripts lean on without
// knowing: texts that add, Null that spreads, Empty that is 0 or "", Integers
// that grow instead of overflowing, rounding half to even.
namespace {

// A numeric text used with + next to a number becomes a Double, not an Integer. Two texts join
// instead. & treats a single Null as "" and gives Null only when both sides are Null.
TEST(VariantQuirksTest, PlusAndAmpersand) {
  ExpectResults({
      {"numeric text plus number adds", "r = \"1\" + 1", "Double:2"},
      {"two texts join", "r = \"1\" + \"1\"", "String:11"},
      {"text plus Empty is the text", "r = \"a\" + Empty", "String:a"},
      {"& with Null", "r = \"a\" & Null", "String:a"},
      {"Null & Null", "r = Null & Null", "Null"},
      {"& of numbers", "r = 1 & 2", "String:12"},
      {"texts subtract as numbers", "r = \"3\" - \"1\"", "Double:2"},
      {"texts multiply as numbers", "r = \"5\" * \"2\"", "Double:10"},
      {"minus of a text", "r = -\"3\"", "Double:-3"},
  });
}

// Null And False is False because False decides the result whatever Null is, while Null And True
// stays Null. Or with True and Imp from False work the same way. Empty in arithmetic is an Integer
// 0.
TEST(VariantQuirksTest, NullAndEmpty) {
  ExpectResults({
      {"Null in arithmetic", "r = 1 + Null", "Null"},
      {"Null compared with Null", "r = Null = Null", "Null"},
      {"a value compared with Null", "r = 1 < Null", "Null"},
      {"Null And False", "r = Null And False", "Boolean:False"},
      {"Null And True", "r = Null And True", "Null"},
      {"Null Or True", "r = Null Or True", "Boolean:True"},
      {"False Imp Null", "r = False Imp Null", "Boolean:True"},
      {"Empty plus a number", "Dim x\nr = x + 1", "Integer:1"},
      {"Empty times a number", "Dim x\nr = x * 2", "Integer:0"},
      {"Empty equals 0", "Dim x\nr = x = 0", "Boolean:True"},
      {"Empty equals \"\"", "Dim x\nr = x = \"\"", "Boolean:True"},
      {"Empty & text", "Dim x\nr = x & \"z\"", "String:z"},
  });
}

TEST(VariantQuirksTest, NumbersGrowAndRound) {
  ExpectResults({
      {"Booleans in arithmetic", "r = True + True", "Integer:-2"},
      {"Boolean times a number", "r = True * 5", "Integer:-5"},
      {"Integer sum grows to Long", "r = 32767 + 1", "Long:32768"},
      {"Integer product grows to Long", "r = 200 * 200", "Long:40000"},
      {"Integer difference grows to Long", "x = -32767\nr = x - 2", "Long:-32769"},
      {"negating the smallest Integer", "x = -32767 - 1\nr = -x", "Long:32768"},
      {"-32768 written is a Long", "r = -32768", "Long:-32768"},
      {"Long grows to Double", "r = 2147483647 + 1", "Double:2147483648"},
      {"/ always gives a Double", "r = 4 / 2", "Double:2"},
      {"/ with a fraction", "r = 10 / 4", "Double:2.5"},
      {"\\ of Integers stays an Integer", "r = 7 \\ 2", "Integer:3"},
      {"\\ rounds 7.5 up to even", "r = 7.5 \\ 2", "Long:4"},
      {"\\ rounds 6.5 down to even", "r = 6.5 \\ 2", "Long:3"},
      {"Mod rounds half to even", "r = 2.5 Mod 2", "Long:0"},
      {"Mod of a rounded operand", "r = 5.5 Mod 4", "Long:2"},
      {"Mod keeps the dividend's sign", "r = -7 Mod 3", "Integer:-1"},
      {"Int rounds down", "r = Int(-2.5)", "Double:-3"},
      {"Fix cuts toward zero", "r = Fix(-2.5)", "Double:-2"},
      {"CInt rounds 2.5 to even", "r = CInt(2.5)", "Integer:2"},
      {"CInt rounds 3.5 to even", "r = CInt(3.5)", "Integer:4"},
      {"Round(2.5)", "r = Round(2.5)", "Double:2"},
      {"0.1 + 0.2 shows as 0.3", "r = CStr(0.1 + 0.2)", "String:0.3"},
      {"Len of a number", "r = Len(12345)", "Long:5"},
  });
}

// Two numeric texts compare as text, and "10" < "9" because "1" sorts before "9". A binary
// comparison puts "a" after "B". Select Case matches the text "5" against the number 5.
TEST(VariantQuirksTest, Comparisons) {
  ExpectResults({
      {"numeric text against a number compares numbers", "r = \"10\" > 9", "Boolean:True"},
      {"numeric text equals the number", "r = \"9\" = 9", "Boolean:True"},
      {"two numeric texts compare as texts", "r = \"10\" < \"9\"", "Boolean:True"},
      {"a text that is no number is greater", "r = \"abc\" > 99999", "Boolean:True"},
      {"texts compare binary", "r = \"a\" < \"B\"", "Boolean:False"},
      {"Integer equals Double", "r = 1 = 1.0", "Boolean:True"},
      {"True equals -1", "r = True = -1", "Boolean:True"},
      {"Select Case of a numeric text", "Select Case \"5\"\nCase 5\nr = 1\nCase Else\nr = 2\nEnd Select", "Integer:1"},
      {"dates compare with date texts", "r = #1/15/2020# > \"14/01/2020\"", "Boolean:True"},
  });
}

// On numbers the operators work bit by bit: 5 And 3 is 101 & 011 = 1, and 6 Xor 3 is 110 ^ 011 =
// 5. Not 0 is -1. The text "True" takes part as a Boolean.
TEST(VariantQuirksTest, LogicalOperatorsAreBitwiseOnNumbers) {
  ExpectResults({
      {"Not 0", "r = Not 0", "Integer:-1"},
      {"Not True", "r = Not True", "Boolean:False"},
      {"And of Integers", "r = 5 And 3", "Integer:1"},
      {"Or of Longs", "r = 65536 Or 1", "Long:65537"},
      {"Xor of Integers", "r = 6 Xor 3", "Integer:5"},
      {"Boolean text with a Boolean", "r = \"True\" And True", "Boolean:True"},
      {"Boolean with a number", "r = True And 6", "Integer:6"},
  });
}

// The day numbers agree with each other: 1 January 2020 is 43831, and 1 February, 31 days later,
// is 43862. Subtracting two dates gives a Double count of days.
TEST(VariantQuirksTest, Dates) {
  ExpectResults({
      {"a date plus days", "r = #1/31/2020# + 1", "Date:43862"},
      {"days between dates", "r = #1/2/2020# - #1/1/2020#", "Double:1"},
      {"a date less days", "r = #1/2/2020# - 1", "Date:43831"},
  });
}

}  // namespace
