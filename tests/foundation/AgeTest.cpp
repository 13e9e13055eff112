/*
 * Pins winenv::Clock to a date, then checks that CalculateAge counts whole years from a
 * "dd-MM-yyyy" birth date and throws std::invalid_argument on text that holds no date.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/Age.h"
#include "platform/winenv/Clock.h"

namespace {

using SystemFunction::CalculateAge;

class AgeTest : public ::testing::Test {
 protected:
  // Releases the pinned clock so that later tests read the real time.
  void TearDown() override { winenv::Clock::Release(); }
};

TEST_F(AgeTest, WholeYearsCountFromTheBirthdayOn) {
  // The age goes up on the birthday itself. A 29 February birth turns 25 on 1 March 2025 in a
  // common year, and is still 24 on 29 February 2024 in a leap year.
  const struct {
    QDate today;
    const char* birth;
    int age;
  } cases[] = {
      {QDate(2025, 3, 5), "05-03-1990", 35},
      {QDate(2025, 3, 5), "06-03-1990", 34},
      {QDate(2025, 3, 5), "04-03-1990", 35},
      {QDate(2025, 3, 5), "05-03-2025", 0},
      {QDate(2025, 2, 28), "29-02-2000", 24},
      {QDate(2025, 3, 1), "29-02-2000", 25},
      {QDate(2024, 2, 29), "29-02-2000", 24},
      {QDate(2025, 12, 31), "01-01-2025", 0},
  };
  for (const auto& c : cases) {
    winenv::Clock::Fix(QDateTime(c.today, QTime(9, 0)));
    EXPECT_EQ(CalculateAge(c.birth), c.age) << c.birth << " on " << c.today.toString().toStdString();
  }
}

// An empty text, non-digit parts and a date missing its year all throw.
TEST_F(AgeTest, TextWithoutADateFails) {
  for (const char* text : {"", "ab-cd-efgh", "05-03"}) EXPECT_THROW(CalculateAge(text), std::invalid_argument) << text;
}

}  // namespace
