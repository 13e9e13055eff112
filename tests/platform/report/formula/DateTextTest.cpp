// Totext's dates are written by the evaluator itself: the texts must be the
// ones the date's own formatting gives, for every part Totext allows.
#include <gtest/gtest.h>

#include <QDateTime>

#include "platform/report/formula/Values.h"

namespace {

TEST(DateTextTest, EveryAllowedPartWritesWhatTheDateItselfWrites) {
  const QDate dates[] = {QDate(2026, 1, 5), QDate(2026, 12, 31), QDate(2000, 2, 29), QDate(1999, 10, 1),
                         QDate(2005, 7, 9), QDate(1000, 1, 1),   QDate(9999, 12, 31), QDate(999, 3, 4),
                         QDate()};
  const char* formats[] = {"MM", "M", "dd", "d", "yyyy", "yy", "dd-MM-yyyy", "d/M/yy", "yyyy.MM.dd", "MM yyyy",
                           "dd--MM", ""};
  for (const QDate& date : dates)
    for (const char* format : formats)
      EXPECT_EQ(report::formula::DateText(QDateTime(date, QTime(13, 45)), format).toStdString(),
                date.toString(QString::fromLatin1(format)).toStdString())
          << date.toString(Qt::ISODate).toStdString() << " " << format;
}

}  // namespace
