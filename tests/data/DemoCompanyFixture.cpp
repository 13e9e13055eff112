/*
 * Writes demo companies into temporary folders with the clock fixed, pointing the drives and
 * odbc.ini environment variables at each folder. Small() writes one shared company once, after
 * seeding its odbc.ini with an existing section. It then points the environment back at that
 * company on every call, because writing any other company moves it away.
 */
#include "DemoCompanyFixture.h"

#include <QFile>
#include <memory>

#include "platform/winenv/Clock.h"

namespace demotest {

demo::DemoResult WriteCompanyIn(const TempFolder& folder, demo::DemoOptions options) {
  qputenv("BRELTPAY_DRIVES", folder.File("drives").toUtf8());
  qputenv("ODBCINI", folder.File("odbc.ini").toUtf8());
  winenv::Clock::Fix(FixedNow());
  try {
    demo::DemoResult result = demo::WriteDemoCompany(options);
    winenv::Clock::Release();
    return result;
  } catch (...) {
    // The clock is released on failure too, then the exception passes on to the caller.
    winenv::Clock::Release();
    throw;
  }
}

const SmallCompany& Small() {
  static const std::unique_ptr<SmallCompany> company = [] {
    auto written = std::make_unique<SmallCompany>();
    {
      QFile ini(written->folder.File("odbc.ini"));
      if (ini.open(QIODevice::WriteOnly | QIODevice::Text))
        ini.write("; set up by hand\n[Payroll2019]\nDriver = SQLite3\nDatabase = /srv/old/payroll2019.db\n");
    }
    demo::DemoOptions options;
    options.employees = SmallCompany::kEmployees;
    options.months = SmallCompany::kMonths;
    options.seed = 7;
    written->result = WriteCompanyIn(written->folder, options);
    return written;
  }();
  qputenv("BRELTPAY_DRIVES", company->folder.File("drives").toUtf8());
  qputenv("ODBCINI", company->folder.File("odbc.ini").toUtf8());
  return *company;
}

QVariant Scalar(db::Connection& connection, const QString& sql) {
  db::Recordset rows = connection.OpenNative(sql);
  // A query with no rows gives a null QVariant.
  return rows.Eof() ? QVariant() : rows.Fields(0);
}

}  // namespace demotest
