// The pay dates an export run names in its completion message, read from
// the work table of a run on the test's small company (payslips of
// 10-01-2025, 15-01-2025, 31-01-2025 and 28-02-2025).
#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "exports/ExportPayDates.h"

TEST_F(ExportTest, TheCompletionNamesThePayDatesExportedInCalendarOrder) {
  struct Case {
    const char* name;
    const char* from;
    const char* to;
    bool withoutPayslip;
    bool found;
    const char* sentence;
  };
  // The cases run in order on one fixture: the March range finds nothing, so Run returns false and
  // the dates of the single-day case before it remain. With withoutPayslip, E1 counts by its last
  // January payslip (31-01) and E2 by its only one (10-01), so 15-01-2025 drops out.
  const Case cases[] = {
      {"a month of three pay dates", "01-01-2025", "31-01-2025", false, true,
       "Pay dates exported: 10-01-2025, 15-01-2025 and 31-01-2025."},
      {"a range across a month's end", "15-01-2025", "28-02-2025", false, true,
       "Pay dates exported: 15-01-2025, 31-01-2025 and 28-02-2025."},
      {"a single day", "31-01-2025", "31-01-2025", false, true, "Pay dates exported: 31-01-2025."},
      {"a range without payslips keeps the last run's dates", "01-03-2025", "31-03-2025", false, false,
       "Pay dates exported: 31-01-2025."},
      {"employees by their last payslip", "01-01-2025", "31-01-2025", true, true,
       "Pay dates exported: 10-01-2025 and 31-01-2025."},
  };
  for (const Case& c : cases) {
    // Hiding "[Employee No]" leaves the pay dates the run exports unaffected.
    ExportRequest request = January({"[Employee No]"});
    request.payDateFrom = c.from;
    request.payDateTo = c.to;
    request.withoutPayslip = c.withoutPayslip;
    EXPECT_EQ(Run(request), c.found) << c.name;
    EXPECT_EQ(ExportPayDates::Sentence(ExportPayDates::Exported(temp)).toStdString(), c.sentence) << c.name;
  }
}

TEST(ExportPayDatesTest, MoreThanADozenDatesAreToldByTheirNumberFirstAndLast) {
  QStringList twelve;
  // The day is padded to two digits, so day 1 gives "01-11-2026".
  for (int day = 1; day <= 12; ++day) twelve << QStringLiteral("%1-11-2026").arg(day, 2, 10, QLatin1Char('0'));
  EXPECT_EQ(ExportPayDates::Sentence(twelve).toStdString(),
            "Pay dates exported: 01-11-2026, 02-11-2026, 03-11-2026, 04-11-2026, 05-11-2026, 06-11-2026, "
            "07-11-2026, 08-11-2026, 09-11-2026, 10-11-2026, 11-11-2026 and 12-11-2026.");
  // A thirteenth date turns the list into a count with the first and last dates only: 13, from
  // 01-11-2026 to 14-12-2026.
  EXPECT_EQ(ExportPayDates::Sentence(twelve + QStringList{"14-12-2026"}).toStdString(),
            "Pay dates exported: 13, from 01-11-2026 to 14-12-2026.");
}
