#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include "DemoCompany.h"
#include "TempFolder.h"
#include "platform/db/Connection.h"

namespace demotest {

// The moment the test companies are written: their last pay month is June 2025.
inline QDateTime FixedNow() { return QDateTime(QDate(2025, 6, 15), QTime(9, 30, 0)); }

// Writes a demo company under folder (its drives and its odbc.ini there), with
// the clock fixed at FixedNow(). The environment points at the folder
// afterwards, so that data source names resolve to what was written.
demo::DemoResult WriteCompanyIn(const TempFolder& folder, demo::DemoOptions options);

// A small company written once for the tests that only read it.
struct SmallCompany {
  static constexpr int kEmployees = 150;
  static constexpr int kMonths = 14;
  TempFolder folder;
  demo::DemoResult result;
};
const SmallCompany& Small();

// The first value of the first row of a native query.
QVariant Scalar(db::Connection& connection, const QString& sql);

}  // namespace demotest
