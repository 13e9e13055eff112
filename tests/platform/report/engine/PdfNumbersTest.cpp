#include <gtest/gtest.h>

#include <string>

#include "platform/report/engine/PdfNumbers.h"

namespace {

struct NumberCase {
  double value;
  int decimals;
  const char* written;
};

// Fixed point, rounded half away from zero at the places asked for, the
// fraction's leading zeros kept and its trailing ones left out, no sign on
// what rounds to nothing; each appended after what the stream holds.
TEST(PdfNumbersTest, NumbersAreWrittenAsAPdfReadsThem) {
  const NumberCase cases[] = {
      {0, 2, "0"},          {12, 2, "12"},          {12.5, 2, "12.5"},        {0.05, 2, "0.05"},
      {-0.05, 2, "-0.05"},  {0.004, 2, "0"},        {-0.004, 2, "0"},         {0.005, 2, "0.01"},
      {566.929, 2, "566.93"}, {841.89, 2, "841.89"}, {-28.346, 3, "-28.346"}, {0.2, 3, "0.2"},
      {0.0001, 4, "0.0001"}, {1.0203, 4, "1.0203"}, {7.5, 0, "8"},           {123456789012.25, 2, "123456789012.25"},
  };
  for (const NumberCase& c : cases) {
    std::string out = "x ";
    report::AppendNumber(out, c.value, c.decimals);
    EXPECT_EQ(out, std::string("x ") + c.written) << c.value << " to " << c.decimals;
  }
  std::string integers;
  for (const int64_t value : {int64_t{0}, int64_t{-7}, int64_t{9876543210}}) {
    report::AppendInteger(integers, value);
    integers += ' ';
  }
  EXPECT_EQ(integers, "0 -7 9876543210 ");
}

}  // namespace
