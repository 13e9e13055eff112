// A date prints as its day, however the machine's time zone keeps time.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <QVariant>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/report/engine/ValueText.h"

namespace {

// The process kept in a time zone while it lives, as a machine set to it is.
class LocalZone {
 public:
  explicit LocalZone(const char* zone) {
    if (const char* was = std::getenv("TZ")) was_ = was;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~LocalZone() {
    if (was_) setenv("TZ", was_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  LocalZone(const LocalZone&) = delete;
  LocalZone& operator=(const LocalZone&) = delete;

 private:
  std::optional<std::string> was_;
};

struct DateCase {
  const char* format;
  const char* day;     // a day as its date
  const char* moment;  // 10:30:15 on that day, as a date and time
};

// Havana's clocks go from midnight to one on 10 March 2024: that day has no
// midnight there, and still prints as itself; so does a day of Kuala
// Lumpur's, and a moment of either.
TEST(DateTextTest, ADayPrintsAsItselfInAnyTimeZone) {
  const DateCase cases[] = {
      {"dd-MM-yyyy", "10-03-2024", "10-03-2024"},
      {"MM-yyyy", "03-2024", "03-2024"},
  };
  for (const char* zone : {"America/Havana", "Asia/Kuala_Lumpur"}) {
    const LocalZone kept(zone);
    const QDate day(2024, 3, 10);
    for (const DateCase& c : cases) {
      EXPECT_EQ(report::ValueText(QVariant(day), QString::fromLatin1(c.format)), QString::fromLatin1(c.day))
          << zone << " " << c.format;
      EXPECT_EQ(report::ValueText(QVariant(QDateTime(day, QTime(10, 30, 15))), QString::fromLatin1(c.format)),
                QString::fromLatin1(c.moment))
          << zone << " " << c.format;
    }
    EXPECT_EQ(report::ValueText(QVariant(QDate()), QStringLiteral("dd-MM-yyyy")), QString()) << zone;
  }
}

}  // namespace
