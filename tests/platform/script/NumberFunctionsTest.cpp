#include "BuiltinCalls.h"

namespace {

using namespace builtin_calls;

// Int rounds down, Fix toward zero; whole numbers and dates keep their
// subtype, texts become Doubles.
TEST(NumberFunctionsTest, IntAndFix) {
  ExpectCalls({
      {"Int", {Dbl(-2.5)}, Dbl(-3)},
      {"Int", {Dbl(2.5)}, Dbl(2)},
      {"Int", {Dbl(-0.1)}, Dbl(-1)},
      {"Fix", {Dbl(-2.5)}, Dbl(-2)},
      {"Fix", {Dbl(2.9)}, Dbl(2)},
      {"Int", {Int(-3)}, Int(-3)},
      {"Int", {Lng(100000)}, Lng(100000)},
      {"Int", {Text("2.7")}, Dbl(2)},
      {"Int", {Bool(true)}, Int(-1)},
      {"Fix", {Empty()}, Int(0)},
      {"Int", {DateTime(2024, 1, 31, 18, 0, 0)}, DateTime(2024, 1, 31)},
      {"Int", {Null()}, Null()},
      {"Fix", {Null()}, Null()},
  });
}

// Round takes ties to the even digit, on the decimal digits the number
// shows: 2.675 is 2.675, not the binary 2.67499999...
TEST(NumberFunctionsTest, RoundHalfToEven) {
  ExpectCalls({
      {"Round", {Dbl(2.5)}, Dbl(2)},
      {"Round", {Dbl(3.5)}, Dbl(4)},
      {"Round", {Dbl(-2.5)}, Dbl(-2)},
      {"Round", {Dbl(2.51)}, Dbl(3)},
      {"Round", {Dbl(2.675), Lng(2)}, Dbl(2.68)},
      {"Round", {Dbl(2.665), Lng(2)}, Dbl(2.66)},
      {"Round", {Dbl(1.005), Lng(2)}, Dbl(1)},
      {"Round", {Dbl(0.125), Lng(2)}, Dbl(0.12)},
      {"Round", {Dbl(-1.2345), Lng(3)}, Dbl(-1.234)},
      {"Round", {Dbl(1.5), Lng(5)}, Dbl(1.5)},
      {"Round", {Text("2.5")}, Dbl(2)},
      {"Round", {Int(12), Lng(1)}, Int(12)},
      {"Round", {Lng(7)}, Lng(7)},
      {"Round", {Null()}, Null()},
  });
  ExpectErrors({
      {"Round", {Dbl(1.5), Lng(-1)}, 5},
      {"Round", {Text("x")}, 13},
  });
}

// Abs widens the subtype where the magnitude does not fit: -32768 has no
// positive Integer.
TEST(NumberFunctionsTest, AbsAndSgn) {
  ExpectCalls({
      {"Abs", {Int(-3)}, Int(3)},
      {"Abs", {Int(-32767 - 1)}, Lng(32768)},
      {"Abs", {Lng(-5)}, Lng(5)},
      {"Abs", {Lng(-2147483647 - 1)}, Dbl(2147483648.0)},
      {"Abs", {Dbl(-2.5)}, Dbl(2.5)},
      {"Abs", {Text("-4")}, Dbl(4)},
      {"Abs", {Bool(true)}, Int(1)},
      {"Abs", {Null()}, Null()},
      {"Sgn", {Dbl(-0.5)}, Int(-1)},
      {"Sgn", {Lng(0)}, Int(0)},
      {"Sgn", {Text("3")}, Int(1)},
      {"Sgn", {Empty()}, Int(0)},
  });
  ExpectErrors({
      {"Sgn", {Null()}, 94},
      {"Abs", {Text("abc")}, 13},
  });
}

// Integers are written in 16 bits, everything else in 32.
TEST(NumberFunctionsTest, Hex) {
  ExpectCalls({
      {"Hex", {Lng(255)}, Text("FF")},
      {"Hex", {Lng(0)}, Text("0")},
      {"Hex", {Int(-1)}, Text("FFFF")},
      {"Hex", {Lng(-1)}, Text("FFFFFFFF")},
      {"Hex", {Dbl(-1)}, Text("FFFFFFFF")},
      {"Hex", {Dbl(10.5)}, Text("A")},
      {"Hex", {Text("4096")}, Text("1000")},
      {"Hex", {Empty()}, Text("0")},
      {"Hex", {Null()}, Null()},
  });
  ExpectErrors({{"Hex", {Dbl(4294967296.0)}, 6}});
}

// The machine's settings: two decimals, a leading zero, a minus sign and
// thousands grouped; an argument left out (Empty) takes its setting.
TEST(NumberFunctionsTest, FormatNumber) {
  ExpectCalls({
      {"FormatNumber", {Dbl(1234.5)}, Text("1,234.50")},
      {"FormatNumber", {Lng(20000), Lng(5)}, Text("20,000.00000")},
      {"FormatNumber", {Dbl(1234.567), Lng(2)}, Text("1,234.57")},
      {"FormatNumber", {Dbl(1234.567), Lng(0)}, Text("1,235")},
      {"FormatNumber", {Dbl(1.005), Lng(2)}, Text("1.01")},
      {"FormatNumber", {Dbl(-1234.5), Lng(1)}, Text("-1,234.5")},
      {"FormatNumber", {Lng(1), Lng(-1)}, Text("1.00")},
      {"FormatNumber", {Dbl(0.2), Empty(), Lng(0)}, Text(".20")},
      {"FormatNumber", {Dbl(0.2), Empty(), Lng(-1)}, Text("0.20")},
      {"FormatNumber", {Lng(-50), Empty(), Empty(), Lng(0)}, Text("-50.00")},
      {"FormatNumber", {Lng(-50), Empty(), Empty(), Lng(-1)}, Text("(50.00)")},
      {"FormatNumber", {Lng(1000000), Empty(), Empty(), Empty(), Lng(0)}, Text("1000000.00")},
      {"FormatNumber", {Lng(1000000), Empty(), Empty(), Empty(), Lng(-2)}, Text("1,000,000.00")},
      {"FormatNumber", {Text("1,234")}, Text("1,234.00")},
      {"FormatNumber", {Lng(0)}, Text("0.00")},
  });
  ExpectErrors({
      {"FormatNumber", {Text("abc")}, 13},
      {"FormatNumber", {Lng(1), Lng(-2)}, 5},
  });
}

// Oct writes like Hex; RGB packs red, green and blue, a part above 255
// counting as 255.
TEST(NumberFunctionsTest, OctAndRgb) {
  ExpectCalls({
      {"Oct", {Lng(8)}, Text("10")},
      {"Oct", {Int(-1)}, Text("177777")},
      {"Oct", {Lng(-1)}, Text("37777777777")},
      {"Oct", {Null()}, Null()},
      {"RGB", {Lng(255), Lng(0), Lng(0)}, Lng(255)},
      {"RGB", {Lng(0), Lng(0), Lng(255)}, Lng(16711680)},
      {"RGB", {Lng(300), Lng(1), Dbl(0.4)}, Lng(511)},
  });
  ExpectErrors({
      {"Oct", {Text("x")}, 13},
      {"RGB", {Lng(-1), Lng(0), Lng(0)}, 5},
      {"RGB", {Null(), Lng(0), Lng(0)}, 94},
  });
}

// Money in ringgit and percentages, with FormatNumber's settings and
// arguments.
TEST(NumberFunctionsTest, FormatCurrencyAndFormatPercent) {
  ExpectCalls({
      {"FormatCurrency", {Dbl(1234.5)}, Text("RM1,234.50")},
      {"FormatCurrency", {Dbl(-1234.5)}, Text("-RM1,234.50")},
      {"FormatCurrency", {Dbl(-2), Lng(0), Empty(), Lng(-1)}, Text("(RM2)")},
      {"FormatCurrency", {Dbl(0.5), Lng(2), Lng(0)}, Text("RM.50")},
      {"FormatCurrency", {Text("1234567"), Lng(0), Empty(), Empty(), Lng(0)}, Text("RM1234567")},
      {"FormatPercent", {Dbl(0.125)}, Text("12.50%")},
      {"FormatPercent", {Dbl(-0.5), Lng(0)}, Text("-50%")},
      {"FormatPercent", {Dbl(1234.5), Lng(1)}, Text("123,450.0%")},
  });
  ExpectErrors({
      {"FormatCurrency", {Text("abc")}, 13},
      {"FormatPercent", {Lng(1), Lng(-2)}, 5},
      {"FormatCurrency", {Null()}, 13},
  });
}

}  // namespace
