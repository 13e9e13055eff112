#include <cmath>

#include "BuiltinCalls.h"
#include "ScriptCase.h"

namespace {

using namespace builtin_calls;

// Doubles out, Null through; outside a function's domain ScriptError 5, past
// a Double's range ScriptError 6.
TEST(MathFunctionsTest, RootsPowersLogarithmsAndAngles) {
  ExpectCalls({
      {"Sqr", {Lng(16)}, Dbl(4)},
      {"Sqr", {Int(0)}, Dbl(0)},
      {"Sqr", {Text("2.25")}, Dbl(1.5)},
      {"Exp", {Int(0)}, Dbl(1)},
      {"Log", {Int(1)}, Dbl(0)},
      {"Log", {Dbl(std::exp(2.0))}, Dbl(2)},
      {"Sin", {Int(0)}, Dbl(0)},
      {"Cos", {Int(0)}, Dbl(1)},
      {"Tan", {Int(0)}, Dbl(0)},
      {"Atn", {Int(0)}, Dbl(0)},
      {"Sqr", {Null()}, Null()},
      {"Log", {Null()}, Null()},
  });
  ExpectErrors({
      {"Sqr", {Lng(-1)}, 5},
      {"Log", {Int(0)}, 5},
      {"Log", {Lng(-1)}, 5},
      {"Exp", {Lng(1000)}, 6},
      {"Sin", {Text("x")}, 13},
  });
}

// The language's own generator: a negative argument restarts it at a seed
// of its own (Rnd(-1) is always 0.224007...), 0 repeats the last number, and
// Randomize with a number after Rnd(-1) gives the same sequence again.
TEST(MathFunctionsTest, RndAndRandomizeRepeatWhereTheLanguageRepeats) {
  ExpectResults({
      {"Rnd(-1)", "r = Rnd(-1)", "Double:0.2240070104599"},
      {"same negative, same number", "a = Rnd(-7) : b = Rnd : c = Rnd(-7)\nr = (a = c) And (b <> a)", "Boolean:True"},
      {"0 repeats", "a = Rnd : r = (Rnd(0) = a)", "Boolean:True"},
      {"between 0 and 1", "r = True\nFor i = 1 To 1000\nx = Rnd\nIf x < 0 Or x >= 1 Then r = False\nNext",
       "Boolean:True"},
      {"Randomize repeats after Rnd(-1)",
       "x = Rnd(-1) : Randomize 3 : a = Rnd & Rnd\nx = Rnd(-1) : Randomize 3 : b = Rnd & Rnd\nr = (a = b)",
       "Boolean:True"},
      {"Randomize alone", "Randomize\nr = Rnd < 1", "Boolean:True"},
  });
}

}  // namespace
