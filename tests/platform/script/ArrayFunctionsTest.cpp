/*
 * Checks the array built-ins Array, UBound, LBound, Split, Join and Filter through the shared call
 * tables. Each case names the function, its already evaluated arguments, and either the expected
 * result or the error number. Expected arrays are built with ArrayOf, whose arrays start at index
 * 0. Texts wraps a list of C strings as such an array of String values.
 */
#include <memory>

#include "BuiltinCalls.h"

namespace {

using namespace builtin_calls;

// Builds a one-dimensional array of String values in the order given, for the expected results of
// Split and Filter.
Value Texts(std::initializer_list<const char*> texts) {
  std::vector<Value> elements;
  for (const char* text : texts) elements.push_back(Text(text));
  return ArrayOf(std::move(elements));
}

TEST(ArrayFunctionsTest, ArrayAndItsBounds) {
  // A two-dimensional array with upper bounds 2 and 3, so UBound gives 2 for dimension 1 (the
  // default) and 3 for dimension 2; dimensions 0 and 3 lie outside its rank and raise error 9.
  auto grid = std::make_shared<script::Array>(std::vector<int>{2, 3});
  const Value table = Value::FromArray(grid);
  ExpectCalls({
      {"Array", {Lng(1), Text("a"), Null()}, ArrayOf({Lng(1), Text("a"), Null()})},
      {"Array", {}, ArrayOf({})},
      {"UBound", {ArrayOf({Lng(1), Lng(2), Lng(3)})}, Lng(2)},
      {"UBound", {ArrayOf({})}, Lng(-1)},
      {"UBound", {table}, Lng(2)},
      {"UBound", {table, Lng(2)}, Lng(3)},
      {"LBound", {table, Lng(2)}, Lng(0)},
      {"LBound", {ArrayOf({})}, Lng(0)},
  });
  ExpectErrors({
      {"UBound", {table, Lng(3)}, 9},
      {"UBound", {table, Lng(0)}, 9},
      {"LBound", {table, Lng(3)}, 9},
      {"UBound", {Text("abc")}, 13},
      {"LBound", {Empty()}, 13},
  });
}

TEST(ArrayFunctionsTest, SplitAndJoin) {
  // Split's third argument caps the number of pieces, and the last piece keeps the rest: 2 gives
  // "a" and "b,c", 0 gives an empty array and -1 means no cap. A fourth argument of 1 matches the
  // delimiter without regard to case, so only then does "X" split. With no delimiter Split cuts at
  // spaces, which is why "," stays whole.
  ExpectCalls({
      {"Split", {Text("a,b,,c"), Text(",")}, Texts({"a", "b", "", "c"})},
      {"Split", {Text("a b")}, Texts({"a", "b"})},
      {"Split", {Text("a,b,c"), Text(","), Lng(2)}, Texts({"a", "b,c"})},
      {"Split", {Text("a,b,c"), Text(","), Lng(1)}, Texts({"a,b,c"})},
      {"Split", {Text("a,b"), Text(","), Lng(0)}, ArrayOf({})},
      {"Split", {Text("aXbxc"), Text("x")}, Texts({"aXb", "c"})},
      {"Split", {Text("aXbxc"), Text("x"), Lng(-1), Lng(1)}, Texts({"a", "b", "c"})},
      {"Split", {Text("a::b"), Text("::")}, Texts({"a", "b"})},
      {"Split", {Text(""), Text(",")}, ArrayOf({})},
      {"Split", {Text("abc"), Text("")}, Texts({"abc"})},
      {"Split", {Text(",")}, Texts({","})},
      {"Join", {Texts({"a", "b", "c"}), Text("-")}, Text("a-b-c")},
      {"Join", {Texts({"a", "b"})}, Text("a b")},
      {"Join", {Texts({"a", "b"}), Text("")}, Text("ab")},
      {"Join", {ArrayOf({Lng(1), Dbl(2.5), Bool(true), Empty()}), Text(",")}, Text("1,2.5,True,")},
      {"Join", {ArrayOf({})}, Text("")},
  });
  ExpectErrors({
      {"Split", {Null()}, 94},
      {"Split", {Text("a"), Text(","), Lng(-2)}, 5},
      {"Join", {Text("abc")}, 13},
      {"Join", {Value::FromArray(std::make_shared<script::Array>(std::vector<int>{1, 1}))}, 13},
  });
}

// Join puts back exactly what Split took apart, empty pieces included.
TEST(ArrayFunctionsTest, SplitThenJoinGivesTheTextBack) {
  // ";a;;b;" has empty pieces at both ends and ";" splits into two empty texts, so Join must keep
  // each one to give the text back.
  for (const char* text : {"a;b;c", ";a;;b;", ";", "abc", "a;;"}) {
    std::vector<Value> splitArgs{Text(text), Text(";")};
    std::vector<Value> joinArgs{Call("Split", splitArgs), Text(";")};
    EXPECT_TRUE(SameValue(Call("Join", joinArgs), Text(text))) << text;
  }
}

// Filter keeps the elements holding the text (or, with include False, the
// others) as texts, in order; none kept is an empty array.
TEST(ArrayFunctionsTest, FilterKeepsOrDropsTheElementsHoldingAText) {
  const Value names = ArrayOf({Text("Ali"), Text("Bala"), Text("ali baba")});
  // Without a compare argument case counts, so only "ali baba" holds "ali"; compare 1 adds "Ali"
  // but not "Bala". Numbers are matched and returned as text, so 10 keeps "10" and "110" but not
  // "20".
  ExpectCalls({
      {"Filter", {names, Text("ali")}, ArrayOf({Text("ali baba")})},
      {"Filter", {names, Text("ali"), Bool(true), Lng(1)}, ArrayOf({Text("Ali"), Text("ali baba")})},
      {"Filter", {names, Text("ali"), Bool(false)}, ArrayOf({Text("Ali"), Text("Bala")})},
      {"Filter", {ArrayOf({Lng(10), Lng(20), Lng(110)}), Lng(10)}, ArrayOf({Text("10"), Text("110")})},
      {"Filter", {names, Text("zz")}, ArrayOf({})},
  });
  ExpectErrors({
      {"Filter", {Text("Ali"), Text("a")}, 13},
      {"Filter", {Null(), Text("a")}, 94},
      {"Filter", {names, Null()}, 94},
      {"Filter", {names, Text("a"), Bool(true), Lng(2)}, 5},
  });
}

}  // namespace
