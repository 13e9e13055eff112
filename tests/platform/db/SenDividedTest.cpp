// sen_divided: whole sen shared out by a count, to the sen, in integers.
#include "JetFunctionsFixture.h"

namespace {

using SenDividedTest = JetFunctionsFixture;

// Half a sen or more rounds away from zero, whatever the signs; the figures
// past what a double holds to the sen stay exact; nothing to divide, or no
// count, is Null; a value that is no whole number is refused.
TEST_F(SenDividedTest, DividesWholeSenToTheSenHalfAwayFromZero) {
  ExpectAll({
      {"sen_divided(200001, 2)", "100001"},
      {"sen_divided(200000, 2)", "100000"},
      {"sen_divided(-200001, 2)", "-100001"},
      {"sen_divided(200001, -2)", "-100001"},
      {"sen_divided(-200001, -2)", "100001"},
      {"sen_divided(100, 3)", "33"},
      {"sen_divided(200, 3)", "67"},
      {"sen_divided(-200, 3)", "-67"},
      {"sen_divided(0, 7)", "0"},
      {"sen_divided(1999999999999997, 2)", "999999999999999"},
      {"sen_divided(9223372036854775807, 2)", "4611686018427387904"},
      {"sen_divided(-9223372036854775807 - 1, 3)", "-3074457345618258603"},
      {"sen_divided(NULL, 2)", "Null"},
      {"sen_divided(100, NULL)", "Null"},
      {"sen_divided(100, 0)", "Null"},
      {"sen_divided(100.5, 2)", "[Type mismatch]"},
      {"sen_divided('100', 2)", "[Type mismatch]"},
      {"sen_divided(-9223372036854775807 - 1, -1)", "[Overflow]"},
  });
}

}  // namespace
