/*
 * Writes the group's sister company next to the company being generated and returns the ODBC data
 * sources that must point at it. SisterDataSources turns the company code into the names the
 * reports look up. WriteSisterCompany writes one small company under the first of those names,
 * covering the company's months, and maps every name to that single file.
 */
#include "SisterCompany.h"

#include <QStringList>

#include "CompanyWriter.h"
#include "platform/db/Connection.h"

namespace demo {
namespace {

constexpr int kSisterEmployees = 16;
// Apart from the company's own, so that the sister's people and pay differ.
constexpr std::uint64_t kSisterSequence = 0x51575445;

// The sister the manpower cost report merges, then the one the manpower
// position tables count, for a company code.
QStringList SisterDataSources(const QString& companyCode) {
  // For "KDT_RN_PZ" the list is "KDT_RN", "KDT_WQ_PZ". For "KDT_RN" both entries are "KDT_WQ", and
  // removing duplicates leaves one.
  QStringList names{companyCode == "KDT_RN" ? "KDT_WQ" : "KDT_RN"};
  if (companyCode == "KDT_RN") names << "KDT_WQ";
  else if (companyCode == "KDT_WQ") names << "KDT_RN";
  else if (companyCode == "KDT_RN_PZ") names << "KDT_WQ_PZ";
  else names << "KDT_RN_PZ";
  names.removeDuplicates();
  names.removeAll(companyCode);
  return names;
}

}  // namespace

std::vector<odbcini::DataSource> WriteSisterCompany(const DemoOptions& options, const QDateTime& now,
                                                    const DemoResult& company) {
  const QStringList names = SisterDataSources(options.companyCode);
  if (names.isEmpty()) return {};
  DemoOptions sister = options;
  sister.companyCode = names.first();
  sister.employees = kSisterEmployees;
  // XOR with a fixed value gives the sister a sequence of its own that still follows from the
  // company's seed.
  sister.seed = options.seed ^ kSisterSequence;
  DemoResult written;
  written.companyDatabase = CompanyDatabasePath(sister.companyCode);
  written.firstMonth = company.firstMonth;
  written.lastMonth = company.lastMonth;
  WriteCompany(sister, now, written);
  WriteStatementsOfLastYear(sister.seed, now, written);
  {
    db::Connection connection;
    connection.OpenFile(written.companyDatabase);
    // This overwrites the profile that WriteCompany stored, so the sister's reports carry a name
    // and registration of their own.
    connection.ExecuteNative(
        "UPDATE SA_Company_Profile SET Company_Name = 'DEMO ENGINEERING SERVICES SDN BHD', "
        "Company_Address_Line_1 = 'LOT 88, JALAN PENDING', Company_Address_Line_2 = 'DES09023456', "
        "Company_Registration_Number = '200901023456'");
  }
  std::vector<odbcini::DataSource> sources;
  for (const QString& name : names) sources.push_back({name, written.companyDatabase});
  return sources;
}

}  // namespace demo
